/*
 * Reads numbers from settings text and checks them against a range chosen by their kind. A
 * TSettingsNumber carries the raw text and where it came from. Read parses that text as a whole
 * number or a float; text that does not parse gives the default, or 0 without one, and a parsed
 * value goes through Bounded. Bounded returns an in-range value unchanged and replaces an
 * out-of-range one with the default. It throws ESettingsError naming the file, section, key and
 * text only when no default was given.
 */
#include "lib/foundation/SettingsNumbers.h"

#include <cmath>

#include "lib/foundation/ExtIniFiles.h"
#include "platform/files/Path.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Format.h"

namespace {

struct TRange {
  double Min, Max;
};

// Gives each kind's closed range; Length and Offset share one that is symmetric about zero.
TRange RangeOf(TNumberKind kind) {
  switch (kind) {
    case TNumberKind::Count: return {0, kMaxSettingsCount};
    case TNumberKind::Size: return {0, kMaxFormUnits};
    case TNumberKind::Length:
    case TNumberKind::Offset: return {-kMaxFormUnits, kMaxFormUnits};
    case TNumberKind::FontSize: return {-kMaxFontPoints, kMaxFontPoints};
    case TNumberKind::Step: return {kMinStep, kMaxFormUnits};
    case TNumberKind::Decimals: return {0, kMaxDecimals};
    case TNumberKind::Scale: return {kMinScale, kMaxScale};
    case TNumberKind::LineWidth: return {0, kMaxLineWidth};
    case TNumberKind::Flags: return {0, kMaxFlags};
    case TNumberKind::Ratio: return {-kMaxRatio, kMaxRatio};
  }
  // Reached only for a value outside the listed kinds; the range [0, 0] then accepts only 0.
  return {0, 0};
}

// The number the text holds, or nothing when it holds none.
std::optional<double> Parse(const std::string& text, bool whole) {
  if (whole) {
    int32_t value = 0;
    // Whole mode accepts only integer text, so "1.5" does not parse and falls back to the default.
    if (rtl::TryStrToInt(text, value)) return value;
  } else if (double value = 0; rtl::TryStrToFloat(text, value)) {
    return value;
  }
  return std::nullopt;
}

double Read(TNumberKind kind, const TSettingsNumber& number, std::optional<double> def, bool whole = false) {
  const std::optional<double> value = Parse(number.Text, whole);
  // Unparsable or empty text never throws, and its default is returned without a range check.
  if (!value) return def.value_or(0);
  return Bounded(kind, *value, number, def);
}

int Whole(TNumberKind kind, const TSettingsNumber& number, std::optional<double> def) {
  // The checked double is narrowed to int; in whole mode it was parsed as an integer, and a
  // default is truncated toward zero.
  return static_cast<int>(Read(kind, number, def, true));
}

}  // namespace

TSettingsNumber::TSettingsNumber(const TExtStringList& list, std::string_view key)
    : Text(list.GetValue(key)),
      Place{list.Source.File, list.Source.Section, list.Source.KeyPrefix + std::string(key)} {}

TSettingsNumber::TSettingsNumber(const TExtIniFile& ini, std::string_view section, std::string_view key)
    : Text(ini.ReadString(section, key, "")),
      Place{rtl::ExtractFileName(ini.FileName()), std::string(section), std::string(key)} {}

TSettingsNumber::TSettingsNumber(std::string text, TSettingsPlace place)
    : Text(std::move(text)), Place(std::move(place)) {}

bool InRange(TNumberKind kind, double value) {
  const TRange range = RangeOf(kind);
  // A step of 0 is accepted whatever the step range says.
  if (kind == TNumberKind::Step && value == 0) return true;
  // Non-finite values are rejected outright.
  return std::isfinite(value) && value >= range.Min && value <= range.Max;
}

double Bounded(TNumberKind kind, double value, const TSettingsNumber& number, std::optional<double> def) {
  if (InRange(kind, value)) return value;
  // An out-of-range value that has a default is replaced, not clamped; e.g. a Decimals value above
  // kMaxDecimals with default 2 gives 2.
  if (def) return *def;
  const TSettingsPlace& p = number.Place;
  throw rtl::ESettingsError("設定値が範囲外です。" + p.File + " [" + p.Section + "] " + p.Key + " = " + number.Text);
}

double ReadNumber(TNumberKind kind, const TSettingsNumber& number, double def) { return Read(kind, number, def); }

int ReadCount(const TSettingsNumber& number, int def) { return Whole(TNumberKind::Count, number, def); }
// Overloads without a default throw when the text parses to an out-of-range value, while text that
// does not parse still gives 0.
int ReadCount(const TSettingsNumber& number) { return Whole(TNumberKind::Count, number, {}); }
double ReadSize(const TSettingsNumber& number, double def) { return Read(TNumberKind::Size, number, def); }
double ReadSize(const TSettingsNumber& number) { return Read(TNumberKind::Size, number, {}); }
double ReadLength(const TSettingsNumber& number, double def) { return Read(TNumberKind::Length, number, def); }
double ReadLength(const TSettingsNumber& number) { return Read(TNumberKind::Length, number, {}); }
int ReadFontSize(const TSettingsNumber& number, int def) { return Whole(TNumberKind::FontSize, number, def); }
double ReadStep(const TSettingsNumber& number) { return Read(TNumberKind::Step, number, {}); }
double ReadOffset(const TSettingsNumber& number, double def) { return Read(TNumberKind::Offset, number, def); }
int ReadDecimals(const TSettingsNumber& number, int def) { return Whole(TNumberKind::Decimals, number, def); }
int ReadDecimals(const TSettingsNumber& number) { return Whole(TNumberKind::Decimals, number, {}); }
double ReadScale(const TSettingsNumber& number, double def) { return Read(TNumberKind::Scale, number, def); }
int ReadLineWidth(const TSettingsNumber& number, int def) { return Whole(TNumberKind::LineWidth, number, def); }
int ReadLineWidth(const TSettingsNumber& number) { return Whole(TNumberKind::LineWidth, number, {}); }
int ReadFlags(const TSettingsNumber& number, int def) { return Whole(TNumberKind::Flags, number, def); }
double ReadRatio(const TSettingsNumber& number, double def) { return Read(TNumberKind::Ratio, number, def); }
int ReadWhole(TNumberKind kind, const TSettingsNumber& number, int def) { return Whole(kind, number, def); }
