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

// Part texts from the most significant down: empty before the first non-zero
// part, which carries the sign; a zero part after it is " 0".
class TPartWriter {
public:
  TPartWriter(bool negative, bool signAlways) : sign_(negative ? "-" : signAlways ? "+" : "") {}

  std::string Next(int64_t part) {
    if (!started_ && part == 0) return std::string();
    if (started_) return part == 0 ? std::string(" 0") : std::to_string(part);
    started_ = true;
    return sign_ + std::to_string(part);
  }

private:
  std::string sign_;
  bool started_ = false;
};

struct TParts {
  int64_t Degrees = 0, Minutes = 0, Seconds = 0;
  bool HasDegrees = false, HasMinutes = false, HasSeconds = false;
};

// The value in seconds (or minutes, type 2 of AngleToText) split by the
// divisors of the parts that are present.
TParts Split(int64_t magnitude, bool degrees, bool minutes, bool seconds) {
  TParts p;
  p.HasDegrees = degrees;
  p.HasMinutes = minutes;
  p.HasSeconds = seconds;
  int64_t rest = magnitude;
  if (degrees) {
    const int64_t unit = seconds ? 3600 : 60;
    p.Degrees = rest / unit;
    rest %= unit;
  }
  if (minutes && seconds) {
    p.Minutes = rest / 60;
    p.Seconds = rest % 60;
  } else if (minutes) {
    p.Minutes = rest;
  } else {
    p.Seconds = rest;
  }
  return p;
}

struct TMarks {
  bool Degrees, Minutes, Seconds;
};

TAngleText Compose(const std::string& input, int64_t value, int32_t type, const TParts& parts, bool signAlways,
                   const TMarks& marks) {
  TAngleText out;
  if (value == 0) {
    if (!IsBlank(input)) {
      out.Degrees = PadLeft("", 4);
      out.Minutes = PadLeft(type == 2 ? "0" : "", 3);
      out.Seconds = PadLeft("0", 3);
      out.Combined = type == 2 ? out.Minutes + "'" : out.Seconds + "\"";
    }
  } else {
    TPartWriter writer(value < 0, signAlways);
    out.Degrees = PadLeft(parts.HasDegrees ? writer.Next(parts.Degrees) : "", 4);
    out.Minutes = PadLeft(parts.HasMinutes ? writer.Next(parts.Minutes) : "", 3);
    out.Seconds = PadLeft(parts.HasSeconds ? writer.Next(parts.Seconds) : "", 3);
    if (marks.Degrees && !IsBlank(out.Degrees)) out.Combined += out.Degrees + kDegreeMark;
    if (marks.Minutes && !IsBlank(out.Minutes)) out.Combined += out.Minutes + "'";
    if (marks.Seconds && !IsBlank(out.Seconds)) out.Combined += out.Seconds + "\"";
  }
  out.Combined = PadLeft(out.Combined, input.size());
  return out;
}

}  // namespace

TAngleText AngleToText(const std::string& text, int32_t type) {
  if (!IsAngleType(type)) return TAngleText{"", "", "", text};
  const bool minutesInput = type == 2;
  const int64_t value = TKstring::StrToIntEx(text) % (minutesInput ? 21600 : 1296000);
  const TParts parts = Split(std::llabs(value), true, true, !minutesInput);
  return Compose(text, value, type, parts, false, TMarks{true, true, true});
}

TAngleText AngleToSignedText(const std::string& text, int32_t type) {
  if (!IsAngleType(type)) return TAngleText{"", "", "", text};
  const int64_t value = static_cast<int64_t>(TKstring::StrToIntEx(text)) * (type == 2 ? 60 : 1);
  const TParts parts = Split(std::llabs(value), type == 5, type != 1, true);
  return Compose(text, value, type, parts, true, TMarks{type == 5, type != 1, type != 2});
}
