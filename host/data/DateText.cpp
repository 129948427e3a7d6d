/*
 * Turns a date into its year, month and day numbers and joins the parts the mask picks with the
 * four texts. When style is 0, EraYear supplies the year.
 */
#include "host/data/DateText.h"

namespace host {
namespace {

// Packs the date as yyyymmdd so that comparing integers compares dates, e.g. 2019-05-01 gives
// 20190501.
int Serial(const Date& d) { return d.Year * 10000 + d.Month * 100 + d.Day; }

}  // namespace

int EraYear(const Date& date) {
  if (!date.Valid()) return 0;
  if (Serial(date) >= 20190501) return date.Year - 2018;
  if (Serial(date) >= 19890108) return date.Year - 1988;
  return date.Year - 1925;
}

std::string DateText(const Date& date, int mask, int style, const std::array<std::string, 4>& texts) {
  if (!date.Valid() || (mask & 7) == 0) return std::string();
  std::string text = texts[0];
  bool any = false;
  auto add = [&](const std::string& separator, int number) {
    if (any) text += separator;
    text += std::to_string(number);
    any = true;
  };
  if (mask & 4) add(texts[1], style == 0 ? EraYear(date) : date.Year);
  if (mask & 2) add(texts[1], date.Month);
  // The day follows texts[2] only when the month is shown. With mask 5 (year and day), texts[1]
  // joins them, e.g. 2020-03-07, style 1 gives texts[0] "2020" texts[1] "7" texts[3].
  if (mask & 1) add((mask & 2) ? texts[2] : texts[1], date.Day);
  return text + texts[3];
}

}  // namespace host
