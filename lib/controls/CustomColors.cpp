/*
 * Converts the sixteen custom colours to and from registry string values, one
 * "Color<letter>=<hex>" line per value. Loading starts from all white and overwrites only the
 * values that are strings and parse as that index's line. Any rtl::Exception during loading resets
 * every colour to white. Saving writes all sixteen lines and ignores any failure.
 */
#include "lib/controls/CustomColors.h"

#include "platform/registry/Registry.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/StrUtils.h"

namespace {

// White is both the fallback for any line that cannot be read and the largest colour a line may
// hold.
constexpr int32_t kWhite = 0xFFFFFF;

// The index is written in hexadecimal, so each index from 0 to 15 takes a single digit after "C".
std::string ValueName(int index) { return rtl::Format("C%x", {index}); }

}  // namespace

std::string CustomColorsKey(std::string_view section) {
  std::string key = "Software\\Varlo\\CustomColors";
  // With an empty section the colours sit directly in the base key. Otherwise they sit in a subkey
  // named after the section.
  if (!section.empty()) key.append("\\").append(section);
  return key;
}

std::string CustomColorLine(int index, int32_t color) {
  // The letter is 'A' + index, so index 0 gives "ColorA" and index 15 gives "ColorP". The colour
  // is zero-padded to at least six hexadecimal digits.
  return rtl::Format("Color%s=%.6x", {std::string(1, static_cast<char>('A' + index)), color});
}

int32_t ReadCustomColorLine(int index, std::string_view line) {
  const std::string name = rtl::Format("Color%s=", {std::string(1, static_cast<char>('A' + index))});
  // The prefix "ColorA=" is 7 characters, so only lines of 8 to 15 characters get past this check:
  // one to eight digits, which cannot overflow 32 bits. The prefix is compared without regard to
  // case.
  if (line.size() <= name.size() || line.size() > name.size() + 8 || !rtl::SameText(line.substr(0, name.size()), name))
    return kWhite;
  uint32_t value = 0;
  for (char c : line.substr(name.size())) {
    const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (digit < 0) return kWhite;
    value = value << 4 | static_cast<uint32_t>(digit);
  }
  // Eight digits can exceed 0xFFFFFF; such a value gives white.
  return value <= static_cast<uint32_t>(kWhite) ? static_cast<int32_t>(value) : kWhite;
}

TCustomColors LoadCustomColors(std::string_view section) {
  TCustomColors colors;
  colors.fill(kWhite);
  try {
    rtl::TRegistry reg;
    if (!reg.OpenKeyReadOnly(CustomColorsKey(section))) return colors;
    for (int i = 0; i < kCustomColorCount; ++i) {
      // A value that is missing or of another type leaves that colour white.
      if (reg.GetDataType(ValueName(i)) == rtl::TRegDataType::rdString)
        colors[i] = ReadCustomColorLine(i, reg.ReadString(ValueName(i)));
    }
  } catch (const rtl::Exception&) {
    // Colours already read are thrown away as well, so a failure never leaves the set half read.
    colors.fill(kWhite);
  }
  return colors;
}

void SaveCustomColors(std::string_view section, const TCustomColors& colors) {
  try {
    rtl::TRegistry reg;
    // Passing true creates the key when it does not exist.
    if (!reg.OpenKey(CustomColorsKey(section), true)) return;
    for (int i = 0; i < kCustomColorCount; ++i) reg.WriteString(ValueName(i), CustomColorLine(i, colors[i]));
  } catch (const rtl::Exception&) {
  }
}
