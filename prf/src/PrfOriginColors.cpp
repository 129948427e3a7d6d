// The colours, markers and canvas resets that the drawers ask of the plug-in
// object while they draw a sheet (items are printed-item indices from 1), and
// the colours and pens of the fixed-layout plug-in's title texts.
#include <iterator>
#include <string>

#include "lib/foundation/SettingsNumbers.h"
#include "platform/rtl/Format.h"
#include "prf/src/PrfOrigin.h"

namespace {

// The [Common Setting] keys of the tolerance colours of kinds 1 to 6:
// standard value, control reference value, in-house standard value and the
// free lines 1 to 3.
constexpr const char* kKikakuColorKeys[] = {"MCKik", "MCKij", "MCSnk", "MCOpt1", "MCOpt2", "MCOpt3"};
// The fixed-layout plug-in has no in-house standard value: kinds 1 to 5.
constexpr const char* kFixedKikakuColorKeys[] = {"MCKik", "MCKij", "MCOpt1", "MCOpt2", "MCOpt3"};

template <size_t N>
const char* KikakuColorKey(const char* const (&keys)[N], int32_t kind) {
  return kind >= 1 && kind <= static_cast<int32_t>(N) ? keys[kind - 1] : nullptr;
}

}  // namespace

int32_t TPrfOrigin::ItemColor(int32_t n) {
  const TExtStringList& settings = CommonSettings();
  const int32_t mode = settings.IntValue0("KF");
  if (Monochrome || n < 1 || n > PrintedItems.Count() || mode == 0) return kNoColor;
  const int32_t color = settings.ReadColor(TExtStringList::IndexedName("KC", std::stoi(PrintedItems[n - 1])), kNoColor);
  return mode == 2 ? TintColor(color, 1) : color;
}

int32_t TPrfOrigin::KikakuColor(int32_t kind) {
  const TExtStringList& settings = CommonSettings();
  const int32_t tint = settings.IntValue0("MS");
  if (Monochrome || tint == 4) return kNoColor;
  const char* key =
      IsFixedLayout() ? KikakuColorKey(kFixedKikakuColorKeys, kind) : KikakuColorKey(kKikakuColorKeys, kind);
  if (settings.ReadBool("KKJOpt", false) && key) return TintColor(settings.ReadColor(key, 0x00FF00), tint);
  return TintColor(settings.ReadColor("MC", kNoColor), tint);
}

void TPrfOrigin::SetItemMark(int32_t n) {
  const std::string item = n >= 1 && n <= PrintedItems.Count() ? PrintedItems[n - 1] : std::string();
  MarkStyle->Prepare(*DrawCanvas, CommonSettings().GetValue("MK " + item), ItemColor(n));
}

void TPrfOrigin::AddSketchColor(int32_t n) {
  const int32_t color = ItemColor(n);
  const std::string symbol = Items(n).GetKigo();
  SketchRef->AddItemColor(symbol, color);
  if (n >= 1 && n <= ItemCount()) SketchColors.Add(symbol + "=" + rtl::Format("$%8.8x", {color}));
}

void TPrfOrigin::ResetCanvas() {
  DrawCanvas->ResetFont();
  DrawCanvas->SetFontName(TitleFontName);
}

void TPrfOrigin::NoteFill(const TDblBox& box, int32_t color) { sheetFills_.emplace_back(box, color); }

int32_t TPrfOrigin::FillUnder(const TDblBox& box) const {
  const double x = box.X + box.Width / 2, y = box.Y + box.Height / 2;
  for (auto fill = sheetFills_.rbegin(); fill != sheetFills_.rend(); ++fill) {
    const TDblBox& f = fill->first;
    if (f.X <= x && x <= f.X + f.Width && f.Y <= y && y <= f.Y + f.Height) return fill->second;
  }
  return kNoColor;
}

int32_t TPrfOrigin::TitleColor(const std::string& text) {
  const int n = TitleTexts.IndexOf(text) + 1;
  if (Monochrome || n == 0) return 0;
  return CommonSettings().ReadColor(TExtStringList::IndexedName("TC", n), kNoColor);
}

void TPrfOrigin::SetTitlePen(const std::string& text) {
  const TExtStringList& settings = CommonSettings();
  const int n = TitleTexts.IndexOf(text) + 1;
  const int32_t width = ReadLineWidth({settings, TExtStringList::IndexedName("LW", n)}, 0);
  const int32_t style = settings.IndexedIntValue0("LS", n);
  const bool dashed = width > 0 && style >= 0 && style < static_cast<int32_t>(std::size(kStandardDashMasks));
  DrawCanvas->SetPen(TitleColor(text), width > 0 ? width : 1, dashed ? kStandardDashMasks[style] : kDashSolid, 4);
}
