/*
 * Splits a cell value into parts at its line breaks, picks a side for each part, re-justifies each
 * text within its own length and gives it a box. The box is a half of the row's width, or under
 * Rows an equal slice of its height. SideOf reads the side from the full-width signs and from zero
 * values, and Swapped mirrors the side afterwards.
 */
#include "prf/src/Draw/Data/SeparatedText.h"

#include <algorithm>

#include "lib/foundation/ExtString.h"
#include "platform/rtl/StrUtils.h"
#include "prf/src/PrtParts/YekDrawTools.h"

namespace {

enum class TSide { Left, Right, Centre };

// Every line, empty ones included, at CR LF and the escapes "#13#10" and "#$D#$A".
std::vector<std::string> Parts(const std::string& value) {
  const std::string text = ReplaceAll(ReplaceAll(value, "#13#10", "\r\n"), "#$D#$A", "\r\n");
  std::vector<std::string> parts;
  size_t start = 0;
  // There is always one part more than there are breaks, e.g. "a\r\n" gives "a" and an empty part,
  // and an empty value gives one empty part.
  for (size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2)
    parts.push_back(text.substr(start, at - start));
  parts.push_back(text.substr(start));
  return parts;
}

bool IsZeroPart(const std::string& part) {
  std::string number = part;
  // The full-width plus and minus and "±" are stripped so that a signed zero is still tested as
  // zero.
  for (const char* sign : {"＋", "－", "±"}) number = ReplaceAll(number, sign, "");
  return IsZeroValueText(rtl::Trim(number));
}

bool Contains(const std::string& text, const char* what) { return text.find(what) != std::string::npos; }

TSide SideOf(const std::string& part, int32_t zeroAlign) {
  const bool zero = !rtl::Trim(part).empty() && IsZeroPart(part);
  // Minus is tested before plus, so a part holding both goes right; a zero under any ZeroAlign
  // other than 0 or 2 falls through to the blank test and is centred.
  if (Contains(part, "－") || (zero && zeroAlign == 2)) return TSide::Right;
  if (Contains(part, "＋") || (zero && zeroAlign == 0)) return TSide::Left;
  return rtl::Trim(part).empty() ? TSide::Left : TSide::Centre;
}

TSide Swap(TSide side) {
  return side == TSide::Left ? TSide::Right : side == TSide::Right ? TSide::Left : side;
}

// The text padded with blanks to its own length, as its side places it.
std::string Justify(const std::string& text, TSide side) {
  if (side == TSide::Right) return text;
  const std::string core = side == TSide::Centre ? rtl::Trim(text) : rtl::TrimLeft(text);
  // E.g. "  12 " centred: core "12", pad 3, front 2, giving "  12 "; left-aligned, the core is "12
  // ", giving "12   ". A right part is returned unchanged.
  const size_t pad = text.size() > core.size() ? text.size() - core.size() : 0;
  const size_t front = side == TSide::Centre ? pad - pad / 2 : 0;
  return std::string(front, ' ') + core + std::string(pad - front, ' ');
}

}  // namespace

std::vector<TSeparatedPart> SeparateValue(const std::string& value, const TDblBox& row,
                                          const TSeparateOptions& options) {
  std::vector<std::string> parts = Parts(value);
  // Collapses only when there are at least two parts and every one of them is zero; the first part
  // is kept.
  if (options.AdjustZero && parts.size() > 1 && std::all_of(parts.begin(), parts.end(), IsZeroPart)) {
    parts.resize(1);
    if (options.PlusMinusZero) parts[0] = "±" + rtl::Trim(parts[0]);
  }
  const size_t n = parts.size();
  std::vector<TSeparatedPart> result;
  for (size_t i = 0; i < n; ++i) {
    // Without Rows, exactly two parts always go left then right, whatever their signs.
    TSide side = !options.Rows && n == 2 ? (i == 0 ? TSide::Left : TSide::Right) : SideOf(parts[i], options.ZeroAlign);
    if (options.Swapped) side = Swap(side);
    TSeparatedPart part;
    part.Text = Justify(parts[i], side);
    if (options.Rows) {
      const double h = row.Height / static_cast<double>(n);
      part.Box = {row.X, row.Y + h * static_cast<double>(i), row.Width, h};
      // Align is set only under Rows; parts laid out in halves keep -1.
      part.Align = side == TSide::Left ? 32 : side == TSide::Right ? 34 : 33;
    } else {
      const double half = row.Width / 2;
      // A centred part gets a half-width box a quarter in, e.g. a row 40 wide puts left at X,
      // centre at X + 10 and right at X + 20, each 20 wide.
      const double x = side == TSide::Left ? row.X : side == TSide::Right ? row.X + half : row.X + half / 2;
      part.Box = {x, row.Y, half, row.Height};
    }
    result.push_back(part);
  }
  return result;
}
