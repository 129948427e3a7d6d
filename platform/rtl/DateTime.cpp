/*
 * Converts between calendar dates and TDateTime day counts by way of a day number counted from
 * 1970-01-01. Encoding first checks that the date exists, then shifts that day number by the fixed
 * offset to day 0 of TDateTime. Decoding floors the value, shifts it back and splits the day
 * number into year, month and day. Today reads the local clock and encodes only its date.
 */
#include "platform/rtl/DateTime.h"

#include <cmath>
#include <ctime>

#include "platform/rtl/Errors.h"

namespace rtl {
namespace {

// Days of the proleptic Gregorian calendar counted from 1970-01-01.
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
  // Years are counted from March, so a leap day falls at the end of the year. DaysFromCivil(1970,
  // 1, 1) runs as year 1969, era 4, yoe 369, doy 306 and doe 135080, and 4 * 146097 + 135080 -
  // 719468 gives 0.
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

void CivilFromDays(long long z, int& year, int& month, int& day) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(static_cast<long long>(yoe) + era * 400 + (month <= 2));
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// 1899-12-30, day 0 of TDateTime, counted from 1970-01-01.
constexpr long long kEpochOffset = -25569;

}  // namespace

bool TryEncodeDate(int year, int month, int day, TDateTime& date) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
    return false;
  // Subtracting the negative offset adds 25569, so 1970-01-01 encodes as 25569.0.
  date = static_cast<TDateTime>(DaysFromCivil(year, month, day) - kEpochOffset);
  return true;
}

TDateTime EncodeDate(int year, int month, int day) {
  TDateTime date = 0;
  if (!TryEncodeDate(year, month, day, date)) throw EConvertError("Invalid argument to date encode");
  return date;
}

void DecodeDate(TDateTime date, int& year, int& month, int& day) {
  // Flooring drops the time of day and keeps dates before day 0 right: -0.5 floors to -1, which
  // decodes as 1899-12-29.
  CivilFromDays(static_cast<long long>(std::floor(date)) + kEpochOffset, year, month, day);
}

TDateTime Today() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace rtl
