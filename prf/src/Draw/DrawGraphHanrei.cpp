#include "prf/src/Draw/DrawGraphHanrei.h"

#include <algorithm>
#include <array>
#include <vector>

#include "lib/drawing/UnDrawText.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Format.h"
#include "prf/src/Attribute/DataHanrei/GraphHanreiAttribute.h"
#include "prf/src/Draw/HanreiParts.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/PrtParts/UNDrawLine.h"

namespace {

constexpr int kNiniLineCount = 3;

// An entry: tolerance kind 1 to 3, or free line 1 to 3 as 4 to 6.
std::string EntryFontKey(int entry) {
  static const char* const kKeys[] = {"規格値ライン", "管理基準値ライン", "社内規格値ライン",
                                      "任意線１",     "任意線２",         "任意線３"};
  return kKeys[entry - 1];
}

bool AnyNiniKikaku(const TGraphHanreiAttribute& attribute) {
  for (int i = 0; i < kKikakuKindCount; ++i)
    if (attribute.NiniKikaku(i)) return true;
  return false;
}

std::vector<int> Entries(const TGraphHanreiAttribute& attribute) {
  std::vector<int> entries;
  if (attribute.Keys.KikakuLineVisible) entries = ShownKinds(attribute);
  if (!attribute.Keys.NiniLineVisible || !AnyNiniKikaku(attribute)) return entries;
  for (int j = 0; j < kNiniLineCount; ++j)
    if (attribute.Nini().DnFlg(j) || attribute.Nini().UpFlg(j)) entries.push_back(kKikakuKindCount + 1 + j);
  return entries;
}

// The title of free line j (1 to 3).
std::string NiniLineTitle(TPrfOrigin& prf, const TGraphHanreiAttribute& attribute, int j) {
  auto percent = [&](bool upper, bool on) {
    return on ? rtl::Format("%d％", {TUNDrawLine::NiniLinePercent(prf, upper, j - 1)}) : std::string();
  };
  const std::string lower = percent(false, attribute.Nini().DnFlg(j - 1));
  const std::string upper = percent(true, attribute.Nini().UpFlg(j - 1));
  const bool sign = TUNDrawLine::NiniHugouOn(prf);
  if (lower == upper) return sign ? "±" + upper : upper;
  const std::string signedLower = sign && !lower.empty() ? "－" + lower : lower;
  const std::string signedUpper = sign && !upper.empty() ? "＋" + upper : upper;
  if (!lower.empty() && !upper.empty()) return signedLower + ", " + signedUpper;
  return lower.empty() ? signedUpper : signedLower;
}

std::string EntryTitle(TPrfOrigin& prf, const TGraphHanreiAttribute& attribute, int entry) {
  return entry <= kKikakuKindCount ? prf.GetKikakuTitle(entry)
                                   : NiniLineTitle(prf, attribute, entry - kKikakuKindCount);
}

}  // namespace

void TDrawGraphHanrei::Draw(TPrfOrigin* prf, const TDblBox& box, int colCount, int rowCount) const {
  if (!prf || !attribute_) throw rtl::Exception(kNoHanreiDrawObject);
  const TGraphHanreiKeys& keys = attribute_->Keys;
  if (!keys.Visible || !(keys.KikakuLineVisible || keys.NiniLineVisible)) return;
  const TDataXWPoint cols = Divide(std::vector<double>(std::max(colCount, 0), 1), box.X, box.Width);
  const double R = box.Height / std::max(rowCount, 1);
  int col = 0, row = 0;
  for (int entry : Entries(*attribute_)) {
    TFontCL font;
    attribute_->GetFont(EntryFontKey(entry), font);
    const TDataXWPoint parts = Divide({1, 1}, cols.TextLeft(col), cols.TextWidth(col));
    const double y = box.Y + row * R;
    if (keys.Direction == 0 || keys.Direction == 1) {
      const TDblBox sample = TextBox(parts, keys.Direction == 0 ? 0 : 1, y, R);
      const TDblBox title = TextBox(parts, keys.Direction == 0 ? 1 : 0, y, R);
      TExtCanvas& canvas = *prf->DrawCanvas;
      ApplyFontCLPen(*prf, font);
      canvas.SetBrushRec(InitBrushRec());
      canvas.Line(sample.X, y + R / 2, sample.X + sample.Width, y + R / 2);
      TFontCL titleFont = keys.TitleUseLineFont ? font : ResetFont(0);
      titleFont.Align = keys.Direction == 1 ? 0x22 : 0x20;
      DrawMultiLineText(*prf, title, EntryTitle(*prf, *attribute_, entry), titleFont);
    }
    if (keys.DrawOrder == 0 && ++row >= rowCount) {
      row = 0;
      ++col;
    } else if (keys.DrawOrder == 1 && ++col >= colCount) {
      col = 0;
      ++row;
    }
  }
}
