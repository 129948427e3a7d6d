// The tabs of the tables, the charts and the histogram: "総括表", "一覧表",
// "管理図表", "管理図/度数表", "任意線" (the free-line panel) and "吹き出し"
// (the line-comment panel). They turn a few choices (frame count, items and
// points per block, sketch on or off, points per chart, chart switches, a
// free line value) into the layout keys of the forms.
//
// Keys (S SoukatsuHyo, I IchiranHyo, K KanrizuHyo, C KouteiNouryokuzu,
// D DosuHyo; all in the page files):
//   tbrSoukatsuFrameCount  how many of [SoukatsuDataFrame Attribute 0 0-3]
//                          of S are "Visible"; written with "SKmk.Count",
//                          every frame's "Top" and "Height"
//   chkKojOn         nine header keys of I bound; six written as its opposite
//   rgrPriorityData  [Prf Attribute] "PriorityItemFrame" of I
//   tbrGyoHei, tbrKmkWid  [Page Attribute 0] "Skt.Count", "SKmk.Count" of I,
//                          scaled by the priority
//   chkKanrizuhyouRkz, tbrKanrizuhyouSktCount  the sketch and the points of
//                          K; written with the counts of both pages, the
//                          half-draw switch, the five ダミー rows, the widths
//                          and the two data frames
//   the chart switches     bound to C, K and D as each serves them;
//                          tbrSktCount "Skt.Count" of C; chkAveLine written
//                          as "Grp.AveLineFlg" 3 or 0 to K and C
//   chkNin, edtNin, edtNinMj  "Grp.InputValueFlg", "Grp.InputValue",
//                          "Grp.InputValueText" of the highest of K, C;
//                          written to K and C
#include <array>
#include <cmath>
#include <initializer_list>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include "lib/controls/FocusMoves.h"
#include "lib/controls/MovCheckBox.h"
#include "lib/controls/RadioGroup.h"
#include "lib/foundation/ExtString.h"
#include "platform/desktop/MessageBox.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/StrUtils.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Events.h"
#include "platform/ui/Text.h"
#include "plugins/LQN2100/DtlKokudo.h"
#include "plugins/LQN2100/KokudoControls.h"
#include "prf/src/PrtParts/UNReadWriteIniData.h"
#include "prf/src/PrtParts/YekDrawTools.h"
#include "prf/src/dialogs/FrmSetLCmt.h"
#include "prf/src/dialogs/FrmSetLine.h"

using namespace kokudo;

namespace {

constexpr const char* kSystem = "system";
constexpr const char* kHeader = "Header Attribute";
constexpr const char* kPage0 = "Page Attribute 0";
constexpr const char* kSoukatsu = "Soukatsu Attribute";
constexpr const char* kGraph = "HorizonGraph Attribute";
constexpr const char* kFreeValueKey = "Grp.InputValue";
constexpr const char* kHistogram = "HorizonHistogram Attribute";
constexpr const char* kHanrei = "VerticalDataHanrei Attribute";

// The free value's range.
constexpr double kFreeValueLimits[2] = {-999.999, 999.999};

// The rows the summary frames share: from 15, one row between frames.
constexpr double kSoukatsuTop = 15;
constexpr double kSoukatsuRows = 53;
constexpr int kSoukatsuFrames = 4;

std::string SoukatsuFrame(int i) { return "SoukatsuDataFrame Attribute 0 " + std::to_string(i); }

// The header keys chkKojOn binds, in order, and those written as its opposite.
constexpr const char* kKojOnKeys[] = {"Text工事名.Visible", "Text工種1.Visible", "Text種別1.Visible",
                                      "Line工事名.Visible", "Line工種1.Visible", "Line種別1.Visible",
                                      "Connect工事名.Visible", "Kmk工種1.Visible", "Kmk種別名1.Visible"};
constexpr const char* kKojOffKeys[] = {"Text工種.Visible", "Text種別.Visible", "Line工種.Visible",
                                       "Line種別.Visible", "Kmk工種.Visible",  "Kmk種別名.Visible"};

// A track bar from minimum to maximum in steps of one, with its value labels
// under the marks and the unit label after the last.
QSlider* TrackBar(QWidget* parent, const char* name, int minimum, int maximum, QRect place,
                  std::initializer_list<int> marks, const char* unit) {
  auto* bar = new QSlider(Qt::Horizontal, parent);
  bar->setObjectName(name);
  bar->setRange(minimum, maximum);
  bar->setPageStep(1);
  bar->setTickPosition(QSlider::TicksBelow);
  bar->setTickInterval(1);
  bar->setGeometry(place);
  // The handle's half width keeps the first and last marks off the ends.
  constexpr int kInset = 8;
  const double pitch = static_cast<double>(place.width() - 2 * kInset) / (maximum - minimum);
  for (int mark : marks) {
    const int x = place.x() + kInset + static_cast<int>(std::lround((mark - minimum) * pitch));
    auto* label = Label(parent, "", std::to_string(mark).c_str(), {x - 10, place.bottom() + 2, 20, 16});
    label->setAlignment(Qt::AlignHCenter);
  }
  Label(parent, "", unit, {place.right() + 6, place.bottom() + 2, 60, 16});
  return bar;
}

// The value of row n of the ダミー table for n points a column.
struct TDummyRows {
  bool HalfDraw;
  std::array<int, 5> Rows;
};
TDummyRows DummyRows(int n) {
  const int m = n <= 5 ? 2 * n : n;
  return {n <= 5, {m >= 8, n == 5, m >= 7, m >= 9, n == 10}};
}

}  // namespace

void TFrmKokudo::CreateTableAndChartTabs() {
  auto* frames = GroupBox(tbsSoukatsuHyo, "gbxSoukatsuFrameCount", " 段数の設定 ", {8, 8, 300, 80});
  tbrSoukatsuFrameCount = TrackBar(frames, "tbrSoukatsuFrameCount", 1, 4, {16, 22, 200, 30}, {1, 2, 3, 4}, "（段）");

  auto* columns = GroupBox(tbsIchiranHyo, "gbxKmkWid", " １段の列数（項目数）の設定 ", {8, 8, 360, 80});
  tbrKmkWid = TrackBar(columns, "tbrKmkWid", 1, 8, {16, 22, 260, 30}, {1, 5, 8}, "（項目）");
  auto* rows = GroupBox(tbsIchiranHyo, "gbxGyoHei", " １段の行数（測点数）の設定 ", {8, 96, 360, 80});
  tbrGyoHei = TrackBar(rows, "tbrGyoHei", 1, 15, {16, 22, 260, 30}, {1, 8, 15}, "（測点）");
  chkKojOn = new TMovCheckBox(tbsIchiranHyo);
  chkKojOn->setObjectName("chkKojOn");
  chkKojOn->setText(rtl::ui::ToQString("「工事名」欄を印刷する"));
  chkKojOn->setGeometry(16, 186, 300, 20);
  rgrPriorityData = RadioGroup(tbsIchiranHyo, "rgrPriorityData", " データの印刷方法 ",
                               {"測定項目を優先する", "測点を優先する"}, 2, {8, 214, 360, 50});

  auto* points = GroupBox(tbsKanrizuHyo, "gbxKanrizuhyouSktCount", " １列の行数（測点数）の設定 ", {8, 8, 360, 80});
  tbrKanrizuhyouSktCount =
      TrackBar(points, "tbrKanrizuhyouSktCount", 3, 10, {16, 22, 260, 30}, {3, 5, 7, 9, 10}, "（測点）");
  chkKanrizuhyouRkz = CheckBox(tbsKanrizuHyo, "chkKanrizuhyouRkz", "略図の印刷を行う", {16, 96, 300, 20});

  gbxGraph = GroupBox(tbsGraphHist, "gbxGraph", " 管理図表・管理図(工程能力図) ", {8, 8, 536, 200});
  pnlBaseOnlyKoutei = Panel(gbxGraph, "pnlBaseOnlyKoutei", {8, 18, 520, 86});
  chkKmkCol = CheckBox(pnlBaseOnlyKoutei, "chkKmkCol", "項目名欄の塗り潰しを行う", {8, 2, 500, 20});
  chkKmkKKJ = CheckBox(pnlBaseOnlyKoutei, "chkKmkKKJ", "項目名欄に許容範囲を印刷する", {8, 26, 500, 20});
  Label(pnlBaseOnlyKoutei, "zzzlblOnlyKoutei", "※上記２つの設定は 管理図（工程能力図） にのみ反映されます。",
        {8, 54, 500, 16});
  pnlBaseGraph = Panel(gbxGraph, "pnlBaseGraph", {8, 110, 520, 76});
  chkSktBiko = CheckBox(pnlBaseGraph, "chkSktBiko", "測点名の下段に測点毎の備考を印刷する", {8, 2, 500, 20});
  chkKKJChange = CheckBox(pnlBaseGraph, "chkKKJChange", "測点毎に許容範囲線を描画する", {8, 26, 500, 20});
  Label(pnlBaseGraph, "zzzlblGraph", "※この設定はグラフ部分に反映されます。", {8, 54, 500, 16});
  chkAveLine = CheckBox(tbsGraphHist, "chkAveLine", "差の平均値線を描画する", {16, 218, 400, 20});
  chkVDosu = new TMovCheckBox(tbsGraphHist);
  chkVDosu->setObjectName("chkVDosu");
  chkVDosu->setText(rtl::ui::ToQString("棒グラフの上に度数（回）を描画する"));
  chkVDosu->setGeometry(16, 243, 400, 20);
  zzzlblHist = Label(tbsGraphHist, "zzzlblHist", "※この設定は度数表に反映されます。", {16, 265, 500, 16});
  pnlBaseSktCount = Panel(tbsGraphHist, "pnlBaseSktCount", {8, 290, 536, 110});
  Label(pnlBaseSktCount, "zzzlblSktCount", "※この設定は 管理図（工程能力図） のグラフ部に反映されます。",
        {8, 0, 520, 16});
  auto* sktCount = GroupBox(pnlBaseSktCount, "gbxSktCount", " 測点数の設定 ", {0, 20, 360, 80});
  tbrSktCount = TrackBar(sktCount, "tbrSktCount", 10, 40, {16, 22, 260, 30}, {10, 20, 30, 40}, "（測点）");

  pnlSetLine = Panel(tbsNini, "pnlSetLine", {8, 8, 536, 330});
  // Made before the free value's controls, so that Tab goes through the
  // free lines first, as the tab shows them.
  FrmSetLine = new TFrmSetLine(pnlSetLine);
  chkNin = CheckBox(tbsNini, "chkNin", "任意の線を描画する", {16, 346, 300, 20});
  pnlNin = Panel(tbsNini, "pnlNin", {32, 370, 300, 52});
  Label(pnlNin, "lblNin", "  値  ", {0, 4, 56, 16});
  edtNin = Edit(pnlNin, "edtNin", 8, {60, 1, 100, 22});
  edtNin->SetImeMode(rtl::ui::TImeMode::imDisable);
  Label(pnlNin, "lblNinMj", "文  字", {0, 29, 56, 16});
  edtNinMj = Edit(pnlNin, "edtNinMj", 16, {60, 26, 180, 22});
  rtl::ui::Events(chkNin).OnClick = [this](QWidget*) { UpdateFreeLineControls(); };
  rtl::ui::Events(edtNin).OnExit = [this](QWidget*) { CheckFreeValue(); };

  pnlSetLCmt = Panel(tbsFukidashi, "pnlSetLCmt", {8, 8, 536, 400});
}

void TFrmKokudo::LoadSoukatsuHyo() {
  int shown = 0;
  for (int i = 0; i < kSoukatsuFrames; ++i)
    shown += ReadIniBool(*Prf, kSystem, Page(fmSoukatsuHyo), true, "Visible", SoukatsuFrame(i)) ? 1 : 0;
  tbrSoukatsuFrameCount->setValue(shown);
}

void TFrmKokudo::SaveSoukatsuHyo() {
  const std::string& page = Page(fmSoukatsuHyo);
  const int n = tbrSoukatsuFrameCount->value();
  WriteIniInteger(*Prf, kSystem, page, 5 * n, "SKmk.Count", kPage0);
  const double height = (kSoukatsuRows - (n - 1)) / n;
  double top = kSoukatsuTop;
  for (int i = 0; i < kSoukatsuFrames; ++i) {
    WriteIniBool(*Prf, kSystem, page, n >= i + 1, "Visible", SoukatsuFrame(i));
    WriteIniFloat(*Prf, kSystem, page, top, "Top", SoukatsuFrame(i));
    WriteIniFloat(*Prf, kSystem, page, height, "Height", SoukatsuFrame(i));
    top += height + 1;
  }
}

void TFrmKokudo::LoadIchiranHyo() {
  for (const char* key : kKojOnKeys) Bind(chkKojOn, {fmIchiranHyo}, kHeader, key);
  const std::string& page = Page(fmIchiranHyo);
  // Items by points (1) unless the file says items (0).
  const int item = ReadIniInteger(*Prf, kSystem, page, 1, "PriorityItemFrame", "Prf Attribute") == 0 ? 0 : 1;
  rgrPriorityData->SetItemIndex(item);
  // The track bars keep their values within their ranges.
  const int points = ReadIniInteger(*Prf, kSystem, page, item == 0 ? 10 : 20, "Skt.Count", kPage0);
  tbrGyoHei->setValue(item == 0 ? points : points / 2);
  const int items = ReadIniInteger(*Prf, kSystem, page, item == 0 ? 10 : 5, "SKmk.Count", kPage0);
  tbrKmkWid->setValue(item == 0 ? items / 2 : items);
}

void TFrmKokudo::SaveIchiranHyo() {
  const std::string& page = Page(fmIchiranHyo);
  for (const char* key : kKojOffKeys) WriteIniBool(*Prf, kSystem, page, !chkKojOn->isChecked(), key, kHeader);
  const int item = rgrPriorityData->ItemIndex() == 0 ? 0 : 1;
  WriteIniInteger(*Prf, kSystem, page, item, "PriorityItemFrame", "Prf Attribute");
  WriteIniInteger(*Prf, kSystem, page, item == 0 ? tbrGyoHei->value() : 2 * tbrGyoHei->value(), "Skt.Count",
                  kPage0);
  WriteIniInteger(*Prf, kSystem, page, tbrKmkWid->value() * (2 - item), "SKmk.Count", kPage0);
}

void TFrmKokudo::LoadKanrizuHyo() {
  const std::string& page = Page(fmKanrizuHyo);
  chkKanrizuhyouRkz->setChecked(ReadIniBool(*Prf, kSystem, page, false, "Visible", "Ryakuzu Attribute"));
  const int k = chkKanrizuhyouRkz->isChecked() ? 2 : 3;
  tbrKanrizuhyouSktCount->setValue(ReadIniInteger(*Prf, kSystem, page, 10, "Skt.Count", kPage0) / k);
}

void TFrmKokudo::SaveKanrizuHyo() {
  const std::string& page = Page(fmKanrizuHyo);
  const bool sketch = chkKanrizuhyouRkz->isChecked();
  const int k = sketch ? 2 : 3;
  const int n = tbrKanrizuhyouSktCount->value();
  WriteIniInteger(*Prf, kSystem, page, k * n, "Skt.Count", kPage0);
  WriteIniInteger(*Prf, kSystem, page, (k + 1) * n, "Skt.Count", "Page Attribute 1");
  const TDummyRows dummy = DummyRows(n);
  WriteIniBool(*Prf, kSystem, page, dummy.HalfDraw, "IsHalfDraw", kSoukatsu);
  for (size_t i = 0; i < dummy.Rows.size(); ++i)
    WriteIniInteger(*Prf, kSystem, page, dummy.Rows[i], "ダミー" + std::to_string(i), kSoukatsu);
  WriteIniBool(*Prf, kSystem, page, sketch, "Visible", "Ryakuzu Attribute");
  const double graphWidth = sketch ? 107.88 : 143.88;
  WriteIniFloat(*Prf, kSystem, page, graphWidth, "Width", "GraphFrame Attribute 0 0");
  WriteIniFloat(*Prf, kSystem, page, graphWidth, "Width", "GraphFrame Attribute 1 0");
  WriteIniFloat(*Prf, kSystem, page, sketch ? 108 : 144, "Boxグラフ.Width", kHeader);
  WriteIniBool(*Prf, kSystem, page, !sketch, "Visible", "DataFrame Attribute 0 2");
  WriteIniBool(*Prf, kSystem, page, !sketch, "Visible", "DataFrame Attribute 1 3");
}

void TFrmKokudo::ShowProcessCapabilityOptions(bool present) {
  PageControl->setTabText(PageControl->indexOf(tbsGraphHist),
                          rtl::ui::ToQString(present ? "管理図/度数表" : "管理図表/度数表"));
  gbxGraph->setTitle(rtl::ui::ToQString(present ? " 管理図表・管理図(工程能力図) " : " 管理図表 "));
  pnlBaseSktCount->setVisible(present);
  pnlBaseOnlyKoutei->setVisible(present);
  // The dialog serves several runs: each places the controls anew.
  const auto top = [present](QWidget* control, int whenPresent, int whenAbsent) {
    control->move(control->x(), present ? whenPresent : whenAbsent);
  };
  top(pnlBaseGraph, 110, 18);
  top(gbxGraph, 8, 115);
  gbxGraph->resize(gbxGraph->width(), present ? 200 : 96);
  top(chkAveLine, 218, 230);
  top(chkVDosu, 243, 255);
  top(zzzlblHist, 265, 275);
}

void TFrmKokudo::LoadGraphHist() {
  ShowProcessCapabilityOptions(Page(fmKouteiNouryokuzu) != "-1");
  Bind(chkKmkCol, {fmKouteiNouryokuzu}, kHanrei, "IsBrushSKmk");
  Bind(chkKmkKKJ, {fmKouteiNouryokuzu}, kHanrei, "IsDrawKikaku");
  Bind(chkSktBiko, {fmKanrizuHyo, fmKouteiNouryokuzu}, kGraph, "Grid.BikoWithSkt");
  for (TKokudoForm form : {fmKanrizuHyo, fmKouteiNouryokuzu})
    for (const char* key : {"Grp.SclMojiFlg", "Grp.KKJChange"}) Bind(chkKKJChange, {form}, kGraph, key);
  tbrSktCount->setValue(ReadIniInteger(*Prf, kSystem, Page(fmKouteiNouryokuzu), 40, "Skt.Count", kPage0));
  Bind(chkAveLine, {fmDosuHyo}, kHistogram, "AveLine");
  Bind(chkVDosu, {fmDosuHyo}, kHistogram, "VDosu");
}

void TFrmKokudo::SaveGraphHist() {
  WriteIniInteger(*Prf, kSystem, Page(fmKouteiNouryokuzu), tbrSktCount->value(), "Skt.Count", kPage0);
  for (TKokudoForm form : {fmKanrizuHyo, fmKouteiNouryokuzu})
    WriteIniInteger(*Prf, kSystem, Page(form), chkAveLine->isChecked() ? 3 : 0, "Grp.AveLineFlg", kGraph);
}

void TFrmKokudo::LoadNini() {
  FrmSetLine->LoadSettings(*Prf);
  const std::string charts = Max({fmKanrizuHyo, fmKouteiNouryokuzu});
  chkNin->setChecked(ReadIniBool(*Prf, kSystem, charts, false, "Grp.InputValueFlg", kGraph));
  // The value as stored, even one outside the range the dialog takes (OK
  // then refuses it while the line is on), so that loading never changes
  // it; no number reads 0.
  TExtStringList graph;
  ReadIniSection(*Prf, kSystem, charts, graph, kGraph);
  StoredFreeValue.reset();
  if (graph.IndexOfName(kFreeValueKey) >= 0) StoredFreeValue = graph.Values(kFreeValueKey);
  edtNin->SetText(rtl::Format("%8.3f", {graph.ReadFloat(kFreeValueKey, 0)}));
  LoadedFreeValue = TKstring::StrToFloatEx(edtNin->Text());
  edtNinMj->SetText(ReadIniString(*Prf, kSystem, charts, "", "Grp.InputValueText", kGraph));
}

std::string TFrmKokudo::FreeValueText() const {
  const double value = TKstring::StrToFloatEx(edtNin->Text());
  if (StoredFreeValue && value == LoadedFreeValue) return *StoredFreeValue;
  return rtl::Format("%g", {value});
}

void TFrmKokudo::SaveNini() {
  FrmSetLine->SaveSettings();
  for (TKokudoForm form : {fmKanrizuHyo, fmKouteiNouryokuzu}) {
    const std::string& page = Page(form);
    WriteIniBool(*Prf, kSystem, page, chkNin->isChecked(), "Grp.InputValueFlg", kGraph);
    rtl::TStringList value;
    value.Add(std::string(kFreeValueKey) + "=" + FreeValueText());
    WriteIniSection(*Prf, kSystem, page, value, kGraph);
    WriteIniString(*Prf, kSystem, page, edtNinMj->Text(), "Grp.InputValueText", kGraph);
  }
}

void TFrmKokudo::LoadFukidashi() { FrmSetLCmt->LoadSettings(*Prf); }

void TFrmKokudo::SaveFukidashi() { FrmSetLCmt->SaveSettings(); }

void TFrmKokudo::UpdateFreeLineControls() {
  pnlNin->setEnabled(chkNin->isChecked());
  CopyEnabledToChildren(pnlNin);
}

bool TFrmKokudo::CheckFreeValue() {
  double value = 0;
  const std::string text = ReplaceAll(rtl::Trim(edtNin->Text()), ",", "");
  const bool accepted = (text.empty() || rtl::TryStrToFloat(text, value)) && value >= kFreeValueLimits[0] &&
                        value <= kFreeValueLimits[1];
  if (accepted) {
    if (value != FreeValue && rtl::Trim(edtNinMj->Text()).empty()) {
      const std::string signedText = FormatSignedValue("%8.3f", value);
      edtNinMj->SetText(rtl::Trim(FormatSignedDifference(signedText, signedText, 0)));
    }
    FreeValue = value;
  } else {
    rtl::desktop::ShowMessageBox(rtl::desktop::MsgKind::Information, "",
                                 "任意値は「" + FormatSignedValue("%8.3f", kFreeValueLimits[0]) + " ～ " +
                                 FormatSignedValue("%8.3f", kFreeValueLimits[1]) +
                                     "」\rの範囲内の数値を入力して下さい",
                                 rtl::desktop::mbOK);
  }
  ShowFreeValue();
  if (!accepted) {
    // Back on the value shown instead, selected whole as an edit entered
    // from a refusal is, so that typing replaces it: once the focus move
    // that ran this check is over, as leaving an edit clears its selection.
    PageControl->setCurrentWidget(tbsNini);
    edtNin->setFocus();
    QMetaObject::invokeMethod(edtNin, &QLineEdit::selectAll, Qt::QueuedConnection);
  }
  return accepted;
}

void TFrmKokudo::bbtOkClick() {
  if (PageControl->isTabVisible(PageControl->indexOf(tbsNini)) && chkNin->isChecked() && !CheckFreeValue()) {
    SetModalResult(0);
    return;
  }
  TNewDtlDialog::bbtOkClick();
}

void TFrmKokudo::ShowFreeValue() { edtNin->SetText(FormatSignedValue("%8.3f", FreeValue)); }
