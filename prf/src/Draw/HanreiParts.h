// What the legend drawers share: their message, the tolerance kinds a legend
// shows, shares of a width with their text boxes, reset fonts, and the
// plug-in's percentage setting switched for the tolerance lookups.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "lib/drawing/DataXWPoint.h"
#include "lib/drawing/DblTypes2.h"
#include "lib/drawing/FontCL.h"

class TCustomPrfAttribute;
class TPrfOrigin;

// A legend drawer, or a legend frame drawer, without its plug-in object or
// its attribute.
inline constexpr char kNoHanreiDrawObject[] = "凡例描画オブジェクトがありません。";

// The tolerance kinds 1 (規格値), 2 (管理基準値) and 3 (社内規格値).
inline constexpr int kKikakuKindCount = 3;

// Those of the kinds, in their order, that the attribute's tolerance
// settings switch on; a kind the settings do not define is not shown.
std::vector<int> ShownKinds(const TCustomPrfAttribute& attribute, std::initializer_list<int> kinds = {1, 2, 3});

// The font key of the tolerance values of kind 1 to 3.
std::string KikakuFontKey(int kind);

// total divided by shares from left; each part's text box is the part less
// 5 % of its width on either side.
TDataXWPoint Divide(const std::vector<double>& shares, double left, double total);
// The text box of part n, top and height as given.
TDblBox TextBox(const TDataXWPoint& parts, int n, double top, double height);
// The whole of part n, top and height as given.
TDblBox PartBox(const TDataXWPoint& parts, int n, double top, double height);

// A font record in its reset state with the alignment set.
TFontCL ResetFont(int32_t align);
// The font with only its vertical alignment bits kept, and horizontal anchor h.
TFontCL WithAnchor(const TFontCL& font, int32_t h);

// The plug-in shows tolerances as percentages or as numbers while the scope
// lasts; the setting is restored when it ends.
class TKikakuPercentScope {
public:
  TKikakuPercentScope(TPrfOrigin& prf, bool percent);
  ~TKikakuPercentScope();
  TKikakuPercentScope(const TKikakuPercentScope&) = delete;
  TKikakuPercentScope& operator=(const TKikakuPercentScope&) = delete;

private:
  TPrfOrigin& prf_;
  uint8_t saved_;
};
