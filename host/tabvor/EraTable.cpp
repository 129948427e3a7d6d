#include "host/tabvor/EraTable.h"

#include "platform/rtl/DateTime.h"

namespace {

struct TEra {
  const char* Name;
  int Year, Month, Day;  // first day
};

// Each era runs from its first day up to the day before the next era's.
// 明治 counts from the start of 1868, as its first year was counted.
constexpr TEra kEras[] = {
    {"明治", 1868, 1, 1}, {"大正", 1912, 7, 30}, {"昭和", 1926, 12, 25},
    {"平成", 1989, 1, 8}, {"令和", 2019, 5, 1},
};
constexpr int kEraCount = sizeof kEras / sizeof kEras[0];

int DayKey(int y, int m, int d) { return y * 10000 + m * 100 + d; }
int FirstDayKey(const TEra& era) { return DayKey(era.Year, era.Month, era.Day); }

}  // namespace

std::optional<TEraDay> ToEraDate(int year, int month, int day) {
  rtl::TDateTime date;
  if (!rtl::TryEncodeDate(year, month, day, date)) return std::nullopt;
  int key = DayKey(year, month, day);
  for (int e = kEraCount - 1; e >= 0; --e)
    if (key >= FirstDayKey(kEras[e])) return TEraDay{kEras[e].Name, year - kEras[e].Year + 1, month, day};
  return std::nullopt;
}

std::optional<int> ToWesternYear(std::string_view era, int eraYear, int month, int day) {
  for (int e = 0; e < kEraCount; ++e) {
    if (era != kEras[e].Name) continue;
    if (eraYear < 1) return std::nullopt;
    int year = kEras[e].Year + eraYear - 1;
    rtl::TDateTime date;
    if (rtl::TryEncodeDate(year, month, day, date)) {
      int key = DayKey(year, month, day);
      if (key < FirstDayKey(kEras[e])) return std::nullopt;
      if (e + 1 < kEraCount && key >= FirstDayKey(kEras[e + 1])) return std::nullopt;
    }
    return year;
  }
  return std::nullopt;
}
