/*
 * Loads and prints the request page. LoadPageSettings runs the inherited load and shifts the
 * origin. It then fills the captions and the project texts, the request texts and strike flags
 * from the plug-in's per-data section, the stamp-box titles from the form information, and the
 * underline and note places from the page section. DrawSheet then draws, in order, the underlines,
 * the stamp-box titles, the form notes, the texts, the strikes and finally the overlay section.
 * All drawing goes through the plug-in's shared canvas.
 */
#include "plugins/LQN2000/LQN20001.h"

#include "lib/drawing/ExtCanvas.h"
#include "lib/foundation/ExtString.h"
#include "lib/foundation/SettingsNumbers.h"
#include "prf/src/Attribute/Custom/AttributeValues.h"
#include "prf/src/PrfOrigin.h"
#include "plugins/LQN2000/LQN20000.h"
#include "plugins/LQN2000/ValueTexts.h"

namespace {

constexpr int32_t kRightCentred = 0x22;
constexpr int32_t kVCentred = 0x20;  // added to a caption's flags
constexpr int32_t kBottom = 0x10;
constexpr uint8_t kPenCopy = 4;
constexpr int kPlaceBytes = 56;
constexpr double kBandHalf = 0.75;

}  // namespace

void TLQN20001::LoadPageSettings() {
  TFrmOrigin::LoadPageSettings();
  // The shift is applied after the inherited load, so the two lines are added to whatever origin
  // that load set.
  Adjust.Y += 2;
  LoadCaptions();
  const TQDVKojDat& project = Plugin->KojDat();
  Kou1.Text = project.GetValue("(KOU1)");
  Kou2.Text = project.GetValue("(KOU2)");
  Ksh.Text = Plugin->GetKoushuName();
  Sbt.Text = Plugin->GetShubetsuName();
  LoadRequest();
  LoadPlaces();
}

void TLQN20001::LoadCaptions() {
  Kou1.LoadTitleText(*this, "工事名１");
  Kou2.LoadTitleText(*this, "工事名２");
  Ksh.LoadTitleText(*this, "工種名");
  Sbt.LoadTitleText(*this, "種別名");
  Date.LoadTitleText(*this, "年月日");
  PlaceCap.LoadTitleText(*this, "場所");
  SiryouCap.LoadTitleText(*this, "資料");
  KibouCap.LoadTitleText(*this, "希望日時");
  KakuninCap.LoadTitleText(*this, "確認立会員");
  JissiCap.LoadTitleText(*this, "実施日時");
  KijiCap.LoadTitleText(*this, "記事");
  StampTitle.LoadTitleText(*this, "表紙印鑑ﾀｲﾄﾙ");
}

void TLQN20001::LoadRequest() {
  const TExtStringList data = static_cast<TPrfDll&>(*Plugin).ReadDataSection("");
  // Each request text falls back to def, which is empty unless given.
  const auto text = [&data](const char* key, const std::string& def = {}) { return ReadStoredText(data, key, def); };
  NNGH = text("NNGH");
  MNGH = text("MNGH");
  DNGH = text("DNGH");
  // The construction place by default, cut without splitting a character;
  // its tail only goes under a first line that is the place's own head.
  const std::string place = Plugin->KojDat().GetValue("(SEKOU)");
  // Example: for a 70-byte place, first holds at most 56 bytes, ending early if a character would
  // be split, and Place2 then defaults to the remaining 14 bytes.
  const std::string first = TKstring::LeftStr(place, kPlaceBytes);
  const bool ownPlace = data.FindName("Place") >= 0;
  Place = text("Place", first);
  // first is a prefix of place, so substr starts within the string; for a place of 56 bytes or
  // less the default is empty. A stored Place also empties this default, so a saved first line
  // never gets the project's tail under it.
  Place2 = text("Place2", ownPlace ? std::string() : place.substr(first.size()));
  Siryou = text("Siryou");
  Siryou2 = text("Siryou2");
  MKibou = text("MKibou");
  DKibou = text("DKibou");
  TKibou = text("TKibou");
  Kakunin = text("Kakunin");
  MJissi = text("MJissi");
  DJissi = text("DJissi");
  TJissi = text("TJissi");
  Kiji = text("Kiji");
  Kiji2 = text("Kiji2");
  SyuninK = data.ReadBool("SyuninK", false);
  Kantoku = data.ReadBool("Kantoku", false);
  Genba = data.ReadBool("Genba", false);
  Gijutu = data.ReadBool("Gijutu", false);
  SyuninG = data.ReadBool("SyuninG", false);
  const TExtStringList& info = Plugin->FormInfo;
  // The keys are "HyoTtl 0" to "HyoTtl 9"; each pair (0,1), (2,3) … feeds one stamp box in
  // DrawStampTitles.
  for (size_t i = 0; i < HyoTtl.size(); ++i) HyoTtl[i] = ReadStoredText(info, "HyoTtl " + std::to_string(i), "");
  KTInk = info.ReadBool("KTInk", false);
}

void TLQN20001::LoadPlaces() {
  for (size_t i = 0; i < TtlLin.size(); ++i) {
    // The keys are "TtlLin.X 0", "TtlLin.Y 0", "TtlLin.W 0" and so on for each underline.
    const std::string n = " " + std::to_string(i);
    TtlLin[i] = {ReadLength({PageSettings, "TtlLin.X" + n}), ReadLength({PageSettings, "TtlLin.Y" + n}),
                 ReadSize({PageSettings, "TtlLin.W" + n})};
  }
  YosiPos = ReadPos(PageSettings, "YosiPos");
  SCmtPos = ReadPos(PageSettings, "SCmtPos");
  YosiNo = ReadStoredText(PageSettings, "YosiNo", "");
  SCmt0 = ReadStoredText(PageSettings, "SCmt0", "");
  SCmt1 = ReadStoredText(PageSettings, "SCmt1", "");
}

void TLQN20001::DrawSheet(int32_t) {
  DrawUnderlines();
  DrawStampTitles();
  DrawFormNotes(*Plugin, SCmtPos, SCmt0, SCmt1, YosiPos, YosiNo);
  DrawTexts();
  DrawStrikes();
  DrawOverlaySection("");
}

void TLQN20001::DrawUnderlines() {
  TExtCanvas& canvas = *Plugin->DrawCanvas;
  for (size_t i = 0; i < TtlLin.size(); ++i) {
    const TTtlPos& line = TtlLin[i];
    // Each underline is a double line: the first is drawn with pen 2 at 0.2 above and below its Y,
    // the others with pen 1 at 0.1.
    const double half = i == 0 ? 0.2 : 0.1;
    canvas.SetPen(0, i == 0 ? 2 : 1, kDashSolid, kPenCopy);
    canvas.Line(line.X, line.Y - half, line.X + line.W, line.Y - half);
    canvas.Line(line.X, line.Y + half, line.X + line.W, line.Y + half);
  }
}

void TLQN20001::DrawTwoLines(const std::string& text1, const std::string& text2, double x) {
  if (text2.empty()) {
    // A single title sits at 9.5, midway between the two line positions used when both texts are
    // present.
    DrawCaptionAt(StampTitle, text1, x, 9.5, 6, StampTitle.Align);
  } else if (text1.empty()) {
    DrawCaptionAt(StampTitle, text2, x, 9.5, 6, StampTitle.Align);
  } else {
    DrawCaptionAt(StampTitle, text1, x, 9, 6, StampTitle.Align);
    DrawCaptionAt(StampTitle, text2, x, 10, 6, StampTitle.Align);
  }
}

void TLQN20001::DrawStampTitles() {
  DrawTwoLines(HyoTtl[0], HyoTtl[1], 9);
  DrawTwoLines(HyoTtl[2], HyoTtl[3], 17);
  DrawTwoLines(HyoTtl[4], HyoTtl[5], 25);
  // The fourth box and its divider at y 10 are drawn only when KTInk is set; the other boxes have
  // no drawn frame here.
  if (KTInk) {
    // The fourth box, filled with the page's white brush.
    TExtCanvas& canvas = *Plugin->DrawCanvas;
    canvas.SetPen(0, 3, kDashSolid, kPenCopy);
    canvas.Rectangle(37, 8, 45, 14);
    canvas.SetPen(0, 1, kDashSolid, kPenCopy);
    canvas.Line(37, 10, 45, 10);
    DrawTwoLines(HyoTtl[6], HyoTtl[7], 38);
  }
  DrawTwoLines(HyoTtl[8], HyoTtl[9], 69);
}

void TLQN20001::DrawPair(lqn2000::TDrawTitle& caption, const std::string& line1, const std::string& line2,
                         double x, double y, double w) {
  TExtCanvas& canvas = *Plugin->DrawCanvas;
  const bool both = !line1.empty() && !line2.empty();
  // Example: a 10-point caption with both lines gets width ratio 9.7 / 10 = 0.97; the call with 0
  // at the end is made whatever happened before it.
  if (caption.Size > 8 && both) canvas.SetFontWidthRatio(9.7 / caption.Size);
  const int32_t flags = caption.Align + kVCentred;
  // With kBandHalf 0.75, a lone line1 lands at y + 0.75 and a lone line2 at y + 1.5 − 0.75, the
  // same place, so the single text is centred in the 1.5 band.
  DrawCaptionAt(caption, line1, x, y + (line2.empty() ? kBandHalf : 0), w, flags);
  DrawCaptionAt(caption, line2, x, y + 1.5 - (line1.empty() ? kBandHalf : 0), w, flags);
  canvas.SetFontWidthRatio(0);
}

void TLQN20001::DrawTexts() {
  const double kou2[] = {20, 24, 33};
  Kou2.Draw(kou2);
  // Kou2 is drawn first at 24; Kou1 moves up by Kou2.Size / 12 when Kou2 has text, for example to
  // 23 for a 12-point Kou2.
  const double kou1[] = {20, Kou2.Text.empty() ? 24 : 24 - Kou2.Size / 12, 33};
  Kou1.Draw(kou1);
  // The same centring as DrawPair: a lone Ksh or Sbt text moves 0.75 toward the other, so both end
  // up at 36.25.
  DrawCaptionAt(Ksh, Ksh.Text, 30.5, 35.5 + (Sbt.Text.empty() ? kBandHalf : 0), 38, Ksh.Align + kVCentred);
  DrawCaptionAt(Sbt, Sbt.Text, 30.5, 37 - (Ksh.Text.empty() ? kBandHalf : 0), 38, Sbt.Align + kVCentred);
  const double dateX[] = {60.5, 64.5, 68.5};
  const std::string* date[] = {&NNGH, &MNGH, &DNGH};
  // The three date texts are drawn at x 60.5, 64.5 and 68.5, each 2 wide and bottom-aligned at
  // 23.8.
  for (int i = 0; i < 3; ++i) DrawCaptionAt(Date, *date[i], dateX[i], 23.8, 2, Date.Align + kBottom);
  DrawPair(PlaceCap, Place, Place2, 30.5, 39, 38);
  DrawPair(SiryouCap, Siryou, Siryou2, 30.5, 42.5, 38);
  const double kibouX[] = {32.5, 36.5, 44.5};
  const std::string* kibou[] = {&MKibou, &DKibou, &TKibou};
  for (int i = 0; i < 3; ++i) DrawCaptionAt(KibouCap, *kibou[i], kibouX[i], 46.75, 2, kRightCentred);
  DrawCaptionAt(KakuninCap, Kakunin, 23.5, 53.7, 19, KakuninCap.Align + kVCentred);
  const double jissiX[] = {25.5, 29.5, 37.5};
  const std::string* jissi[] = {&MJissi, &DJissi, &TJissi};
  for (int i = 0; i < 3; ++i) DrawCaptionAt(JissiCap, *jissi[i], jissiX[i], 57.25, 2, kRightCentred);
  DrawPair(KijiCap, Kiji, Kiji2, 23.5, 60, 19);
}

void TLQN20001::DrawStrikes() {
  TExtCanvas& canvas = *Plugin->DrawCanvas;
  Plugin->ResetCanvas();
  canvas.SetPen(0, 1, kDashSolid, kPenCopy);
  const bool struck[] = {SyuninK, Kantoku, Genba};
  for (int i = 0; i < 3; ++i)
    if (struck[i]) canvas.Line(16 + 8 * i, 10, 8 + 8 * i, 14);
  // Gijutu strikes the fourth box only when KTInk has drawn that box.
  if (KTInk && Gijutu) canvas.Line(45, 10, 37, 14);
  if (SyuninG) canvas.Line(76, 10, 68, 14);
}
