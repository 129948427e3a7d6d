/*
 * Loads the cover page's settings and draws its sheet. LoadPageSettings takes the switches from
 * the form info, the places and notes from the page settings, the captions, and then the texts
 * from the project data and the plugin's names. DrawSheet draws the notes, the project and work
 * captions, and the agent and measurer boxes with their stamp marks and seals, then ends with the
 * seal column. The print flags and the two seals loaded here are what DrawSheet and DrawPersonBox
 * read later.
 */
#include "plugins/LQN2000/LQN2000Ttl.h"

#include "lib/drawing/ExtCanvas.h"
#include "lib/foundation/SettingsNumbers.h"
#include "prf/src/Attribute/Custom/AttributeValues.h"
#include "prf/src/PrfOrigin.h"
#include "plugins/LQN2000/LQN20000.h"
#include "plugins/LQN2000/SealChoice.h"
#include "plugins/LQN2000/UNDrawInk.h"
#include "plugins/LQN2000/ValueTexts.h"

namespace {

constexpr int32_t kRed = 0x0000FF;
constexpr int32_t kBold = 700;
constexpr int32_t kLeftCentred = 0x20;
constexpr int32_t kSpread = 4;
constexpr int32_t kCentred = 0x21;
constexpr int32_t kCentredBottom = 1;
constexpr uint8_t kClearBrush = 1;
constexpr uint8_t kPenCopy = 4;

// A caption at a header position: its bottom 0.06 above the line.
void CaptionAt(lqn2000::TDrawTitle& caption, const TTtlPos& pos, double dy = 0) {
  // With dy zero the text's bottom sits 0.06 above pos.Y. A positive dy raises it further, which
  // lets one caption be stacked above another.
  const double values[] = {pos.X, pos.Y - 0.06 - dy, pos.W};
  caption.Draw(values);
}

}  // namespace

// X and Y are read as lengths and W as a size, under the keys name+".X", name+".Y" and name+".W".
TTtlPos ReadPos(const TExtStringList& section, const std::string& name) {
  return {ReadLength({section, name + ".X"}), ReadLength({section, name + ".Y"}), ReadSize({section, name + ".W"})};
}

void DrawFormNotes(TPrfOrigin& plugin, const TTtlPos& scmtPos, const std::string& scmt0, const std::string& scmt1,
                   const TTtlPos& yosiPos, const std::string& yosiNo) {
  TExtCanvas& canvas = *plugin.DrawCanvas;
  plugin.ResetCanvas();
  canvas.SetFontSize(12);
  canvas.SetTextColor(kRed, kNoColor);
  canvas.SetFontWeight(kBold);
  // The two notes are drawn in red bold, 0.5 above and 0.5 below scmtPos.Y.
  DrawTextAt(canvas, scmtPos.X, scmtPos.Y - 0.5, scmtPos.W, kLeftCentred, scmt0);
  DrawTextAt(canvas, scmtPos.X, scmtPos.Y + 0.5, scmtPos.W, kLeftCentred, scmt1);
  // The canvas is reset again so the form number is drawn in the plain font, not in red bold.
  plugin.ResetCanvas();
  DrawTextAt(canvas, yosiPos.X, yosiPos.Y, yosiPos.W, kLeftCentred, yosiNo);
}

// LoadOptions must run before LoadCaptions, because LoadCaptions tests DaiOn and StsOn.
void TLQN2000Ttl::LoadPageSettings() {
  TFrmOrigin::LoadPageSettings();
  LoadOptions();
  LoadPlaces();
  LoadCaptions();
  const TQDVKojDat& project = Plugin->KojDat();
  Kou1.Text = project.GetValue("(KOU1)");
  Kou2.Text = project.GetValue("(KOU2)");
  Ksh.Text = Plugin->GetKoushuName();
  Sbt.Text = Plugin->GetShubetsuName();
  Sts.Text = Plugin->GetSokuteishaName();
  // DSFlg picks the project key: nonzero reads "(SHUNIN)", zero reads "(GENDAI)". When DaiOn is
  // false the text stays empty.
  Dai.Text = DaiOn ? project.GetValue(DSFlg != 0 ? "(SHUNIN)" : "(GENDAI)") : std::string();
  // A box is printed only when it is switched on and its width is positive.
  printSts_ = StsOn && StsPos.W > 0;
  printDai_ = DaiOn && DaiPos.W > 0;
  printKoj_ = KojOn && KojPos.W > 0;
}

void TLQN2000Ttl::LoadOptions() {
  const TExtStringList& info = Plugin->FormInfo;
  StsOn = info.ReadBool("Sts", false);
  StsIn = info.ReadBool("StsIn", false);
  StsInCr = info.ReadBool("StsInCr", false);
  DaiEInk = info.ReadBool("DaiEInk", false);
  StsEInk = info.ReadBool("StsEInk", false);
  DaiOn = info.ReadBool("Dai", false);
  DSFlg = info.ReadInteger("DSFlg", 0);
  KojOn = info.ReadBool("KojOn", false);
  KKJBlank = info.ReadInteger("KKJBlank", 0);
  KKJBlankTxt = ReadStoredText(info, "KKJBlankTxt", "");
}

void TLQN2000Ttl::LoadPlaces() {
  KojPos = ReadPos(PageSettings, "KojPos");
  KshPos = ReadPos(PageSettings, "KshPos");
  SbtPos = ReadPos(PageSettings, "SbtPos");
  DaiPos = ReadPos(PageSettings, "DaiPos");
  StsPos = ReadPos(PageSettings, "StsPos");
  YosiPos = ReadPos(PageSettings, "YosiPos");
  SCmtPos = ReadPos(PageSettings, "SCmtPos");
  YosiNo = ReadStoredText(PageSettings, "YosiNo", "");
  SCmt0 = ReadStoredText(PageSettings, "SCmt0", "");
  SCmt1 = ReadStoredText(PageSettings, "SCmt1", "");
  InkRight = ReadLength({PageSettings, "Ink_Right"});
  const int32_t size = ReadWhole(TNumberKind::Length, {*Plugin->PluginIni, "Inkan Setting", "Siz"}, 0);
  // The seal size in the plugin's ini picks the key. For example, a size of 2 reads "Ink_Top 2".
  InkTop = ReadLength({PageSettings, "Ink_Top " + std::to_string(size)});
  // Seal 0 belongs to the agent box and seal 1 to the measurer box, matching DrawPersonBox's
  // index.
  for (int i = 0; i < 2; ++i) LoadSealMetafile(*Plugin, "SokInk", i, Seals[static_cast<size_t>(i)]);
}

void TLQN2000Ttl::LoadCaptions() {
  Kou1.LoadTitleText(*this, "工事名１");
  Kou2.LoadTitleText(*this, "工事名２");
  Ksh.LoadTitleText(*this, "工種名");
  Sbt.LoadTitleText(*this, "種別名");
  if (DaiOn) Dai.LoadTitleText(*this, "代理人又は技術者");
  if (StsOn) Sts.LoadTitleText(*this, "測定者");
  InkTitle.LoadTitleText(*this, "印鑑欄ﾀｲﾄﾙ");
  InkBody.LoadTitleText(*this, "印鑑欄内文字");
}

void TLQN2000Ttl::DrawSheet(int32_t) {
  DrawFormNotes(*Plugin, SCmtPos, SCmt0, SCmt1, YosiPos, YosiNo);
  if (printKoj_) {
    CaptionAt(Kou2, KojPos);
    // Kou1 goes on the line above Kou2 only when Kou2 has text. For example, a Kou2 size of 12
    // raises Kou1 by 1.
    CaptionAt(Kou1, KojPos, Kou2.Text.empty() ? 0 : Kou2.Size / 12);
  }
  CaptionAt(Sbt, SbtPos);
  // Ksh is raised only when it shares Sbt's row and Sbt has text.
  CaptionAt(Ksh, KshPos, KshPos.Y == SbtPos.Y && !Sbt.Text.empty() ? Sbt.Size / 12 : 0);
  if (printDai_) {
    CaptionAt(Dai, DaiPos);
    // Zero gives the agent caption, the same test that chose "(GENDAI)".
    DrawPersonBox(DaiPos, DSFlg == 0 ? "現場代理人" : "主任技術者", 0);
  }
  if (printSts_) {
    CaptionAt(Sts, StsPos);
    DrawPersonBox(StsPos, "測  定  者", 1);
  }
  const double values[] = {InkRight, InkTop, InkTop + 4, 10, 2};
  const lqn2000::TDrawTitle* fonts[] = {&InkTitle, &InkBody};
  DrawSealColumn(*Plugin, static_cast<TPrfDll&>(*Plugin).SealColumn, values, fonts);
}

void TLQN2000Ttl::DrawPersonBox(const TTtlPos& pos, const std::string& caption, int index) {
  TExtCanvas& canvas = *Plugin->DrawCanvas;
  // Index 0 uses DaiEInk; any other index uses StsEInk.
  const bool eSeal = index == 0 ? DaiEInk : StsEInk;
  const bool mark = StsIn || eSeal;
  Plugin->ResetCanvas();
  canvas.SetPen(0, 1, kDashSolid, kPenCopy);
  canvas.SetBrush(kNoColor, kClearBrush);
  // The underline runs from 10 left of X to 1 past the width. It is lengthened by 2 when a stamp
  // mark or a seal follows.
  canvas.Line(pos.X - 10, pos.Y, pos.X + pos.W + 1 + (mark ? 2 : 0), pos.Y);
  DrawTextAt(canvas, pos.X - 9, pos.Y - 0.06, 8, kSpread, caption);
  // The mark's place: where the longer underline leaves room for it, with
  // or without the mark itself.
  const double xm = pos.X + pos.W + 1;
  if (StsIn) {
    if (StsInCr) {
      // The circled form draws the ring and a smaller character centred in the 2-wide place.
      // Without the ring, the character sits on the line.
      canvas.CircleByDiameter(xm + 0.4, pos.Y - 0.71, xm + 1.6, pos.Y - 0.26);
      canvas.SetFontSize(8);
      DrawTextAt(canvas, xm, pos.Y - 0.5, 2, kCentred, "印");
    } else {
      DrawTextAt(canvas, xm, pos.Y - 0.06, 2, kCentredBottom, "印");
    }
  }
  if (eSeal) {
    // The seal's box is 4 wide and 2 high around the mark's place. It is dropped by 0.06 when the
    // circled form is used.
    const double y = StsInCr ? pos.Y : pos.Y - 0.06;
    DrawSealMetafile(*Plugin, Seals[static_cast<size_t>(index)], xm - 1, y - 1.5, xm + 3, y + 0.5);
  }
}
