/*
 * Draws one sheet per measured item, each a histogram of that item's differences. LoadPageSettings
 * reads the common header, the histogram's own settings, the captions and the [Form Information]
 * options in that order. SetFixedHistogramSettings runs last, so its pens and widths always
 * replace whatever the load read. DrawSheet turns the sheet number into an item, writes the item
 * caption, chooses that item's histogram mode and division count, draws the histogram and finishes
 * with the overlay.
 */
#include "plugins/LQN2000/LQN20008.h"

#include <algorithm>

#include "lib/drawing/ExtCanvas.h"
#include "lib/foundation/SettingsNumbers.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/PrtParts/UNSoukatsuTools.h"

namespace {

// Position and width of the item caption, handed to ItemCaption.Draw as one array.
constexpr double kItemX = 12, kItemY = 20.5, kItemWidth = 15;
// The frequency divisions: 24, or 12 when no class counts more than 12.
constexpr int32_t kDivisions = 24, kFewDivisions = 12;

}  // namespace

void TLQN20008::LoadPageSettings() {
  TLQN2000Ttl::LoadPageSettings();
  Hist.LoadSettings(*Plugin, PageNumber);
  Adjust.X -= 3;
  Adjust.Y += 4;
  ItemCaption.LoadTitleText(*this, "測定項目・記号");
  Hist.ScaleCaption.LoadTitleText(*this, "目盛");
  LoadOptions();
  SetFixedHistogramSettings();
}

void TLQN20008::LoadOptions() {
  const TExtStringList& info = Plugin->FormInfo;
  // One setting drives both the average line and its label, as HstKKJ does for the limit lines
  // below.
  Hist.AveLine = Hist.AveMem = info.ReadBool("AveLine", false);
  HstKKJ = Hist.KikLine = Hist.KikMem = info.ReadBool("HstKKJ", false);
  KikKij = info.ReadInteger("KikKij", 0);
  CalKKJ = ReadFlags({info, "CalKKJ"}, 0);
  AllJkn = info.ReadBool("AllJkn", false);
}

void TLQN20008::SetFixedHistogramSettings() {
  Hist.SMemLine = Hist.DMemLine = true;
  Hist.WLeft = 17;
  Hist.WRight = 157;
  Hist.ClassPen.Width = 1;
  Hist.ClassPen.DashMask = kDashSolid;
  Hist.CentrePen.Width = 3;
  Hist.CentrePen.DashMask = kDashSolid;
  Hist.GridPen.Width = 1;
  Hist.GridPen.DashMask = kDashSolid;
}

// An empty data set still yields one sheet.
int32_t TLQN20008::SheetCount() const { return std::max(1, Plugin->ItemCount()); }

void TLQN20008::DrawSheet(int32_t sheet) {
  TLQN2000Ttl::DrawSheet(sheet);
  // Sheets count from 0 and items from 1, so sheet 0 draws item 1.
  const int32_t item = sheet + 1;
  Plugin->ResetCanvas();
  ItemCaption.Text = ItemText(item);
  const double values[] = {kItemX, kItemY, kItemWidth};
  ItemCaption.Draw(values);

  // A kind's limit lines are asked for only when HstKKJ is on and that kind's bit of KikKij is
  // set; KikKij 3 with HstKKJ gives both flags 1, KikKij 2 gives only the second.
  const int32_t kindFlag1 = HstKKJ && (KikKij & 1) ? 1 : 0;
  const int32_t kindFlag2 = HstKKJ && (KikKij & 2) ? 1 : 0;
  const int32_t items[] = {item};
  Hist.Mode = HistogramMode(item);
  Hist.LineWidth = 3;
  Hist.DMemCount = kDivisions;
  Hist.DMemRight = 15.5;
  // The count is set to 24 first and lowered afterwards. Example: a largest class of 9 gives 12
  // divisions, a largest class of 13 keeps 24.
  if (Hist.MaxFrequency(items, kindFlag1, kindFlag2) <= kFewDivisions) Hist.DMemCount = kFewDivisions;
  Hist.Draw(*Plugin->DrawCanvas, items, kindFlag1, kindFlag2);

  TExtCanvas& canvas = *Plugin->DrawCanvas;
  canvas.SetFontSize(9.6);
  canvas.SetFontWidthRatio(0.9);
  DrawOverlaySection("");
}

std::string TLQN20008::ItemText(int32_t item) {
  TKmkDatCls& cursor = Plugin->Items(item);
  const std::string name = cursor.GetName(), symbol = cursor.GetKigo();
  // Example: name "A" and symbol "B" give "A  B", with two blanks between them.
  if (!name.empty() && !symbol.empty()) return name + "  " + symbol;
  return name.empty() ? symbol : name;
}

int32_t TLQN20008::HistogramMode(int32_t item) {
  const bool varies = (AllJkn && Plugin->Items(item).ConditionCount() > 1) ||
                      (CalKKJ > 0 && Plugin->Items(item).Condition(MostFrequentCondition(*Plugin, item)).GetFlags() != 0);
  return varies ? lqn2000::THistgram::kModeAllPoints : lqn2000::THistgram::kModeMostFrequent;
}
