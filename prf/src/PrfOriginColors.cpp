// The colours, markers and canvas resets that the drawers ask of the plug-in
// object while they draw a sheet; items are printed-item indices from 1.
#include <iterator>
#include <string>

#include "platform/rtl/Format.h"
#include "prf/src/PrfOrigin.h"

namespace {

// The [Common Setting] keys of the tolerance colours of kinds 1 to 6:
// standard value, control reference value, in-house standard value and the
// free lines 1 to 3.
constexpr const char* kKikakuColorKeys[] = {"MCKik", "MCKij", "MCSnk", "MCOpt1", "MCOpt2", "MCOpt3"};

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
  if (settings.ReadBool("KKJOpt", false) && kind >= 1 && kind <= static_cast<int32_t>(std::size(kKikakuColorKeys)))
    return TintColor(settings.ReadColor(kKikakuColorKeys[kind - 1], 0x00FF00), tint);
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
