/*
 * Builds the LQN2000 cover page, which prints the project heading, the offices and up to five
 * entries per sheet. LoadPageSettings collects the related work-type pairs, filtered by
 * KshSelection when the lengths match, and loads the captions, the project texts and the page
 * options. It also derives sheets_, from the item count when Syumoku is non-zero and otherwise
 * from the pairs. DrawSheet then prints the heading, the offices and the entries, the seal strikes
 * and the overlays, and the branch and supervisor words when DrawSyutKan is set. The caption
 * objects are reused: their Text is overwritten before each draw.
 */
#include "plugins/LQN2000/LQN20003.h"

#include "lib/drawing/ExtCanvas.h"
#include "platform/rtl/StrUtils.h"
#include "prf/src/Attribute/Custom/AttributeValues.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/Tools_YekWin/YekCursors.h"
#include "plugins/LQN2000/LQN20000.h"
#include "plugins/LQN2000/ValueTexts.h"

namespace {

constexpr int32_t kSpread = 4;
constexpr int32_t kSpreadCentred = 0x24;
constexpr uint8_t kPenCopy = 4;
constexpr int32_t kEntriesPerSheet = 5;
constexpr int32_t kBranchOffice = 1, kSupervisor = 2;

void DrawCaption(lqn2000::TDrawTitle& caption, double x, double y, double width) {
  const double values[] = {x, y, width};
  caption.Draw(values);
}

// Two black lines of width 1 at y 56.4 and 56.6 from x1 to x2.
void DrawDoubleStrike(TExtCanvas& canvas, double x1, double x2) {
  canvas.SetPen(0, 1, kDashSolid, kPenCopy);
  canvas.Line(x1, 56.4, x2, 56.4);
  canvas.Line(x1, 56.6, x2, 56.6);
}

}  // namespace

TLQN20003::TLQN20003(const std::string& name) : TFrmOrigin(name) {}

void TLQN20003::LoadPageSettings() {
  TFrmOrigin::LoadPageSettings();
  Pairs = CollectRelatedWorkTypes(Data);
  // KshSelection holds one character per pair, and '-' drops that pair; when the lengths differ,
  // every pair is kept.
  if (KshSelection.size() == Pairs.size()) {
    TWorkTypePairs selected;
    for (size_t i = 0; i < Pairs.size(); ++i)
      if (KshSelection[i] != '-') selected.push_back(Pairs[i]);
    Pairs = std::move(selected);
  }
  // The loaded text serves both as the supervisor caption's name in LoadTitleText and as the word
  // printed by DrawSyutKanWords.
  KanFntTtl = ReadStoredText(PageSettings, "KanFntTtl", "$監督官");
  Kou1.LoadTitleText(*this, "工事名１");
  Kou2.LoadTitleText(*this, "工事名２");
  Ttl.LoadTitleText(*this, "タイトル");
  Ksh.LoadTitleText(*this, "工種名");
  Sbt.LoadTitleText(*this, "種別名");
  Kmk.LoadTitleText(*this, "測定項目・記号");
  Jimu.LoadTitleText(*this, "事務所名");
  Syut.LoadTitleText(*this, "出張所");
  Kan.LoadTitleText(*this, KanFntTtl);
  Ukeoi.LoadTitleText(*this, "請負者名");
  const TQDVKojDat& project = Plugin->KojDat();
  Kou1.Text = project.GetValue("(KOU1)");
  Kou2.Text = project.GetValue("(KOU2)");
  Jimu.Text = project.GetValue("(JIMU)");
  Syut.Text = project.GetValue("(SHUCO)");
  Kan.Text = project.GetValue("(KANTK)");
  Ukeoi.Text = project.GetValue("(UKEOI)");
  LoadOptions();
  // A DHTitle of 1 makes DrawHead print 品質管理表; any other value prints 出来形管理表.
  DHTitle = static_cast<TPrfDll&>(*Plugin).ReadDataSection("").ReadInteger("DHTitle", 0);
  if (Syumoku != 0) {
    const int32_t items = Plugin->ItemCount();
    // Five items per sheet: 0 or 5 items give 1 sheet, 6 give 2 and 11 give 3.
    sheets_ = items == 0 ? 1 : (items - 1) / kEntriesPerSheet + 1;
  } else {
    // An empty pair list still yields one sheet, with no entries drawn.
    const int32_t pairs = Pairs.empty() ? 1 : static_cast<int32_t>(Pairs.size());
    sheets_ = (pairs - 1) / kEntriesPerSheet + 1;
  }
}

void TLQN20003::LoadOptions() {
  TtlTxt = ReadStoredText(PageSettings, "TtlTxt", "");
  Syumoku = PageSettings.ReadInteger("Syumoku", 0);
  // The default of 3 sets both bits, so both the branch office and the supervisor are printed.
  SyutKan = PageSettings.ReadInteger("SyutKan", 3);
  SKSyut = PageSettings.ReadBool("SKSyut", false);
  SKKan = PageSettings.ReadBool("SKKan", false);
  DrawSyutKan = PageSettings.ReadBool("DrawSyutKan", false);
  Inkan = PageSettings.ReadBool("Inkan", false);
  for (size_t i = 0; i < InkLin.size(); ++i) InkLin[i] = PageSettings.ReadBool("InkLin " + std::to_string(i), false);
  YosiPos = ReadPos(PageSettings, "YosiPos");
  SCmtPos = ReadPos(PageSettings, "SCmtPos");
  YosiNo = ReadStoredText(PageSettings, "YosiNo", "");
  SCmt0 = ReadStoredText(PageSettings, "SCmt0", "");
  SCmt1 = ReadStoredText(PageSettings, "SCmt1", "");
}

void TLQN20003::DrawSheet(int32_t sheet) {
  DrawHead();
  DrawOffices();
  if (Syumoku != 0) {
    DrawItems(sheet);
  } else {
    DrawPairs(sheet);
  }
  TExtCanvas& canvas = *Plugin->DrawCanvas;
  canvas.SetPen(0, 1, kDashSolid, kPenCopy);
  for (size_t i = 0; i < InkLin.size(); ++i)
    if (Inkan && InkLin[i]) canvas.Line(136 + 7.0 * i, 10, 129 + 7.0 * i, 14);
  DrawOverlaySection("");
  // The overlay section "0" is drawn only while Inkan is set.
  if (Inkan) DrawOverlaySection("0");
  if (DrawSyutKan) DrawSyutKanWords();
}

void TLQN20003::DrawHead() {
  DrawFormNotes(*Plugin, SCmtPos, SCmt0, SCmt1, YosiPos, YosiNo);
  TExtCanvas& canvas = *Plugin->DrawCanvas;
  Plugin->ResetCanvas();
  canvas.SetFontSize(20);
  DrawTextAt(canvas, 96, 22, 20, kSpread, DHTitle == 1 ? "品質管理表" : "出来形管理表");
  if (Syumoku == 0) {
    Ttl.Text = TtlTxt;
    DrawCaption(Ttl, 47, 22, 48);
  }
  DrawCaption(Kou2, 28, 16, 72);
  // Kou1 is raised by Kou2.Size / 12 only when Kou2's text is not blank after trimming.
  DrawCaption(Kou1, 28, rtl::Trim(Kou2.Text).empty() ? 16 : 16 - Kou2.Size / 12, 72);
}

void TLQN20003::DrawOffices() {
  TExtCanvas& canvas = *Plugin->DrawCanvas;
  DrawCaption(Jimu, 17, 57, 32);
  // With both bits set, the two offices get 14.5-wide captions at 56 and 78.5 and strikes at
  // 71.5–77.5 and 94–100. With one bit set, one 37-wide caption goes at 56 and its strike at
  // 94–100.
  const bool branch = (SyutKan & kBranchOffice) != 0, supervisor = (SyutKan & kSupervisor) != 0;
  if (branch && supervisor) {
    if (SKSyut) {
      DrawDoubleStrike(canvas, 71.5, 77.5);
    } else {
      DrawCaption(Syut, 56, 57, 14.5);
    }
    if (SKKan) {
      DrawDoubleStrike(canvas, 94, 100);
    } else {
      DrawCaption(Kan, 78.5, 57, 14.5);
    }
  } else if (branch || supervisor) {
    // The strike flag that applies is the one belonging to whichever bit is set.
    if (branch ? SKSyut : SKKan) {
      DrawDoubleStrike(canvas, 94, 100);
    } else {
      DrawCaption(branch ? Syut : Kan, 56, 57, 37);
    }
  }
  DrawCaption(Ukeoi, 114, 57, 32);
}

void TLQN20003::DrawKind(const std::string& workType, const std::string& kind, double x, double y, double width) {
  Sbt.Text = kind;
  DrawCaption(Sbt, x, y, width);
  Ksh.Text = workType;
  // Ksh is raised by Sbt.Size / 12 above a non-empty kind, for example one unit for a 12-point
  // Sbt; with no kind it takes the kind's own line.
  DrawCaption(Ksh, x, kind.empty() ? y : y - Sbt.Size / 12, width);
}

void TLQN20003::DrawItems(int32_t sheet) {
  DrawKind(Plugin->GetKoushuName(), Plugin->GetShubetsuName(), 47, 22, 48);
  const int32_t count = Plugin->ItemCount();
  for (int32_t i = 1; i <= kEntriesPerSheet; ++i) {
    // Item numbers are 1-based: sheet 0 shows items 1–5 and sheet 1 shows 6–10. Slots past the
    // item count are still drawn, with empty text, at y 29 to 49.
    const int32_t item = kEntriesPerSheet * sheet + i;
    std::string text;
    if (item <= count) {
      const std::string name = Plugin->Items(item).GetName(), symbol = Plugin->Items(item).GetKigo();
      // The two-space separator is added only when both the name and the symbol are present.
      text = name + (!name.empty() && !symbol.empty() ? "  " : "") + symbol;
    }
    Kmk.Text = text;
    DrawCaption(Kmk, 66, 24 + 5.0 * i, 40);
  }
}

void TLQN20003::DrawPairs(int32_t sheet) {
  for (int32_t i = 0; i < kEntriesPerSheet; ++i) {
    // The index is 0-based, so sheet 1 takes pairs 5–9; it is computed in 64 bits so that no sheet
    // number can overflow it. Slots out of range are skipped, not drawn empty.
    const int64_t k = int64_t{sheet} * kEntriesPerSheet + i;
    if (k < 0 || k >= static_cast<int64_t>(Pairs.size())) continue;
    const auto& [workType, kind] = Pairs[static_cast<size_t>(k)];
    DrawKind(workType, kind, 66, 29 + 5.0 * i, 40);
  }
}

void TLQN20003::DrawSyutKanWords() {
  TExtCanvas& canvas = *Plugin->DrawCanvas;
  Plugin->ResetCanvas();
  const bool branch = (SyutKan & kBranchOffice) != 0, supervisor = (SyutKan & kSupervisor) != 0;
  if (branch && supervisor) {
    // With both bits set, each word goes over the place its office's strike takes.
    DrawTextAt(canvas, 71.5, 56.5, 6, kSpreadCentred, "出張所");
    DrawTextAt(canvas, 94, 56.5, 6, kSpreadCentred, KanFntTtl);
  } else if (branch || supervisor) {
    // The word of the one printed bit, over the place its strike takes.
    DrawTextAt(canvas, 94, 56.5, 6, kSpreadCentred, branch ? "出張所" : KanFntTtl);
  }
}
