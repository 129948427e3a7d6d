#include "prf/src/Tools_YekWin/AngleText.h"

#include <cstdlib>

#include "lib/foundation/ExtString.h"
#include "platform/rtl/StrUtils.h"

namespace {

constexpr const char* kDegreeMark = "ﾟ";

bool IsAngleType(int32_t type) { return type == 1 || type == 2 || type == 4 || type == 5; }

std::string PadLeft(const std::string& s, size_t width) {
  return s.size() < width ? std::string(width - s.size(), ' ') + s : s;
}

bool IsBlank(const std::string& s) { return rtl::Trim(s).empty(); }

// The parts of value, a whole number of seconds (of minutes when the angle
// has no seconds), as the host writes an item's angles: parts before the
// first non-zero one left out (the last part is always written), the first
// with the sign, the later ones in two digits; each followed by its mark.
TAngleText Compose(const std::string& input, int64_t value, bool withSeconds, const char* positiveSign) {
  TAngleText out;
  if (IsBlank(input)) return out;
  const uint64_t magnitude = static_cast<uint64_t>(std::llabs(value));
  const uint64_t parts[] = {withSeconds ? magnitude / 3600 : magnitude / 60,
                            withSeconds ? magnitude / 60 % 60 : magnitude % 60, magnitude % 60};
  std::string* texts[] = {&out.Degrees, &out.Minutes, &out.Seconds};
  const char* marks[] = {kDegreeMark, "'", "\""};
  const int count = withSeconds ? 3 : 2;
  int first = 0;
  while (first < count - 1 && parts[first] == 0) ++first;
  for (int i = first; i < count; ++i) {
    std::string digits = std::to_string(parts[i]);
    if (i > first && digits.size() < 2) digits = "0" + digits;
    *texts[i] = (i == first ? (value < 0 ? "-" : value > 0 ? positiveSign : "") : "") + digits;
    out.Combined += *texts[i] + marks[i];
  }
  out.Combined = PadLeft(out.Combined, input.size());
  return out;
}

}  // namespace

TAngleText AngleToText(const std::string& text, int32_t type) {
  if (!IsAngleType(type)) return TAngleText{"", "", "", text};
  const bool minutesInput = type == 2;
  const int64_t value = TKstring::StrToIntEx(text) % (minutesInput ? 21600 : 1296000);
  return Compose(text, value, !minutesInput, "");
}

TAngleText AngleToSignedText(const std::string& text, int32_t type) {
  if (!IsAngleType(type)) return TAngleText{"", "", "", text};
  return Compose(text, TKstring::StrToIntEx(text), type != 2, "+");
}
