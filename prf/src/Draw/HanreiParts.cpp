/*
 * Small helpers shared by the legend drawers: which tolerance kinds to show, font keys, width
 * division into part and text boxes, font alignment records, and a scope that switches the
 * plug-in's percentage setting and restores it.
 */
#include "prf/src/Draw/HanreiParts.h"

#include "prf/src/Attribute/Custom/CustomPrfAttribute.h"
#include "prf/src/PrfOrigin.h"

namespace {

// The alignment bits that WithAnchor keeps; all the other bits are replaced by h.
constexpr int32_t kVerticalBits = 0x30;

}  // namespace

// Kinds outside 1 to 3 are dropped, and duplicates are kept as given.
std::vector<int> ShownKinds(const TCustomPrfAttribute& attribute, std::initializer_list<int> kinds) {
  std::vector<int> shown;
  for (int kind : kinds)
    if (kind >= 1 && kind <= kKikakuKindCount && attribute.KikakuVisible(kind - 1)) shown.push_back(kind);
  return shown;
}

std::string KikakuFontKey(int kind) {
  static const char* const kKeys[kKikakuKindCount] = {"規格値", "管理基準値", "社内規格値"};
  // kind must be 1 to 3; the index is not checked here.
  return kKeys[kind - 1];
}

TDataXWPoint Divide(const std::vector<double>& shares, double left, double total) {
  TDataXWPoint parts;
  parts.Setup(shares, total);
  parts.Left = left;
  return parts;
}

TDblBox TextBox(const TDataXWPoint& parts, int n, double top, double height) {
  return DblBox(parts.TextLeft(n), top, parts.TextWidth(n), height);
}

TDblBox PartBox(const TDataXWPoint& parts, int n, double top, double height) {
  return DblBox(parts.ColumnLeft(n), top, parts.ColumnWidth(n), height);
}

TFontCL ResetFont(int32_t align) {
  TFontCL font;
  font.Align = align;
  return font;
}

TFontCL WithAnchor(const TFontCL& font, int32_t h) {
  TFontCL anchored = font;
  // E.g. Align 34 with h 1 gives 32 + 1 = 33.
  anchored.Align = (font.Align & kVerticalBits) + h;
  return anchored;
}

// The old value is saved before the setter changes it.
TKikakuPercentScope::TKikakuPercentScope(TPrfOrigin& prf, bool percent) : prf_(prf), saved_(prf.KikakuPercent) {
  prf_.SetKikakuPercent(percent);
}

// The saved value is written back to the field directly, without going through the setter.
TKikakuPercentScope::~TKikakuPercentScope() { prf_.KikakuPercent = saved_; }
