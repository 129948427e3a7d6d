// The project-data library: the header of the project that SetKojiFile
// opened, and era conversions. Exports are looked up by name by the plug-ins.
#include <cstring>
#include <filesystem>

#include "host/tabvor/EraTable.h"
#include "platform/files/Path.h"
#include "platform/rtl/DateTime.h"
#include "prf/src/Tools_YekWin/KojData.h"
#include "prf/src/Tools_YekWin/TabvorApi.h"

namespace {

// The state all exports share; Open stays false until SetKojiFile finds a regular file.
struct TOpenProject {
  TQDVKojDat Data;
  bool Open = false;
};

TOpenProject& Project() {
  static TOpenProject project;
  return project;
}

// Copies text with its terminator when buffer is given; the size it needs.
int32_t ServeText(const std::string& text, char* buffer) {
  // A null buffer only reports the size, so a caller can ask for the size first; a buffer must
  // hold text.size() + 1 bytes.
  if (buffer) std::memcpy(buffer, text.c_str(), text.size() + 1);
  return static_cast<int32_t>(text.size() + 1);
}

int32_t ServeField(TKojField field, char* buffer) {
  const TOpenProject& p = Project();
  // With no project open, every text export serves an empty string and returns 1.
  return ServeText(p.Open ? p.Data.GetValue(KojFieldTag(field)) : std::string(), buffer);
}

// The work period as western dates; the project files count years of 平成.
bool PeriodDates(rtl::TDateTime& start, rtl::TDateTime& end, int (&ymd)[6]) {
  const TOpenProject& p = Project();
  if (!p.Open) return false;
  const auto& k = p.Data.Kouki();
  // Kouki holds start year, month and day, then the end's; indices 0 and 3 are 平成 years, so year
  // 30 becomes 2018.
  for (int i = 0; i < 6; ++i) ymd[i] = i % 3 == 0 ? k[i] + 1988 : k[i];
  // A negative era year or a date that does not exist makes the period unavailable.
  return k[0] >= 0 && k[3] >= 0 && rtl::TryEncodeDate(ymd[0], ymd[1], ymd[2], start) &&
         rtl::TryEncodeDate(ymd[3], ymd[4], ymd[5], end);
}

bool FillEraDate(TEraDate& out, int year, int month, int day) {
  auto era = ToEraDate(year, month, day);
  if (!era) return false;
  std::memset(out.EraName, 0, sizeof out.EraName);
  // A name that fills the buffer has no terminator; WarekiToSeireki then reads it to the buffer's
  // end.
  std::memcpy(out.EraName, era->Era.data(), std::min(era->Era.size(), sizeof out.EraName));
  out.Year = era->Year;
  out.Month = era->Month;
  out.Day = era->Day;
  return true;
}

}  // namespace

extern "C" {

int32_t SetKojiFile(const char* path) {
  TOpenProject& p = Project();
  // Cleared first, so a failed call leaves no project open even if one was open before.
  p.Open = false;
  if (!path) return 0;
  std::error_code ec;
  // Only the existence check uses the Linux form; Load is given the path as passed.
  if (!std::filesystem::is_regular_file(rtl::ToLinuxPath(path), ec)) return 0;
  p.Data.Load(path);
  p.Open = true;
  return 1;
}

#define LQN_TABVOR_TEXT(name, field) \
  int32_t name(char* buffer) { return ServeField(field, buffer); }
LQN_TABVOR_TEXT(GetKojiBangou, kfKojiBangou)
LQN_TABVOR_TEXT(GetKojiName1, kfKojiName1)
LQN_TABVOR_TEXT(GetKojiName2, kfKojiName2)
LQN_TABVOR_TEXT(GetSekouPoint, kfSekouPoint)
LQN_TABVOR_TEXT(GetUkeoiName, kfUkeoiName)
LQN_TABVOR_TEXT(GetKantoku, kfKantoku)
LQN_TABVOR_TEXT(GetShutyou, kfShutyou)
LQN_TABVOR_TEXT(GetShunin, kfShunin)
LQN_TABVOR_TEXT(GetGenbadairi, kfGenbadairi)
LQN_TABVOR_TEXT(GetRosenName, kfRosenName)
LQN_TABVOR_TEXT(GetJimusyo, kfJimusyo)
#undef LQN_TABVOR_TEXT

int32_t GetKouki(TKoukiRecord* kouki) {
  rtl::TDateTime start, end;
  int ymd[6];
  if (!kouki || !PeriodDates(start, end, ymd)) return 0;
  TKoukiRecord record{};
  // The caller's record is written only when both dates convert, so a failure leaves it untouched.
  if (!FillEraDate(record.Start, ymd[0], ymd[1], ymd[2]) || !FillEraDate(record.End, ymd[3], ymd[4], ymd[5]))
    return 0;
  *kouki = record;
  return 1;
}

int32_t GetDateTKouki(double* dates) {
  rtl::TDateTime start, end;
  int ymd[6];
  if (!dates || !PeriodDates(start, end, ymd)) return 0;
  dates[0] = start;
  dates[1] = end;
  return 1;
}

int32_t WarekiToSeireki(TEraDate eraDate, int32_t* year) {
  if (!year) return 0;
  std::string era(eraDate.EraName, sizeof eraDate.EraName);
  // Cuts at the first NUL; a name with none keeps the whole buffer.
  era = era.substr(0, era.find('\0'));
  auto western = ToWesternYear(era, eraDate.Year, eraDate.Month, eraDate.Day);
  if (!western) return 0;
  *year = *western;
  return 1;
}

}  // extern "C"
