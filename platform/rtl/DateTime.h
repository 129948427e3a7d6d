// Calendar dates as day counts: a TDateTime is the number of days since
// 1899-12-30, with the time of day as its fraction.
#pragma once

namespace rtl {

using TDateTime = double;

// False for a date that does not exist (month 13, February 30, year 0...).
bool TryEncodeDate(int year, int month, int day, TDateTime& date);
// Throws EConvertError for a date that does not exist.
TDateTime EncodeDate(int year, int month, int day);
void DecodeDate(TDateTime date, int& year, int& month, int& day);
// Today's date in local time, without a time of day.
TDateTime Today();

}  // namespace rtl
