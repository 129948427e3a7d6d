// The common-settings dialog's window: its tabs, grids, groups and buttons
// at their places in the classic pixels, and the handlers they fire.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QTabWidget>

#include "lib/controls/ExtCombobox.h"
#include "lib/controls/MovCombo.h"
#include "lib/controls/RadioGroup.h"
#include "lib/controls/StringGrid.h"
#include "lib/foundation/ExtString.h"
#include "lib/foundation/Tools.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Events.h"
#include "platform/ui/Form.h"
#include "platform/ui/OwnerDraw.h"
#include "platform/ui/Text.h"
#include "prf/src/SettingsFiles.h"
#include "prf/src/dialogs/ComDialog.h"
#include "prf/src/dialogs/ComPictures.h"
#include "prf/src/dialogs/SelGrid.h"
#include "prf/src/dialogs/TabCycle.h"

using rtl::ui::ToQString;

namespace {

// FormCreate passes this size to setFixedSize together with the fixed-size hint, so the pixel
// places given to the controls below hold.
constexpr int kFormWidth = 676;
constexpr int kFormHeight = 500;
// The design-over word's limit, in CP932 bytes.
constexpr int kSekOvrMojiLength = 14;

QPushButton* Button(const char* caption, const char* name, QWidget* parent, QRect geometry) {
  auto* button = new QPushButton(ToQString(caption), parent);
  button->setObjectName(name);
  button->setGeometry(geometry);
  return button;
}

// Only a position is given; adjustSize makes the label as large as its caption.
QLabel* Label(const char* caption, QWidget* parent, int x, int y) {
  auto* label = new QLabel(ToQString(caption), parent);
  label->move(x, y);
  label->adjustSize();
  return label;
}

QGroupBox* Group(const char* caption, const char* name, QWidget* parent, QRect geometry) {
  auto* group = new QGroupBox(ToQString(caption), parent);
  group->setObjectName(name);
  group->setGeometry(geometry);
  return group;
}

QRadioButton* Radio(const char* caption, const char* name, QWidget* parent, QRect geometry) {
  auto* button = new QRadioButton(ToQString(caption), parent);
  button->setObjectName(name);
  button->setGeometry(geometry);
  return button;
}

// The slider runs from 0 to maximum with a page step of 1 and a tick at every step, so each
// position is one setting: a maximum of 4 gives five positions.
QSlider* TrackBar(const char* name, QWidget* parent, int maximum, QRect geometry) {
  auto* slider = new QSlider(Qt::Horizontal, parent);
  slider->setObjectName(name);
  slider->setRange(0, maximum);
  slider->setPageStep(1);
  slider->setTickPosition(QSlider::TicksBelow);
  slider->setTickInterval(1);
  slider->setGeometry(geometry);
  return slider;
}

TRadioGroup* RadioGroup(const char* caption, const char* name, QWidget* parent, std::vector<std::string> items,
                        QRect geometry) {
  auto* group = new TRadioGroup(parent);
  group->setObjectName(name);
  group->SetCaption(caption);
  group->SetItems(items);
  group->setGeometry(geometry);
  return group;
}

// The grid gets one data row under its fixed rows, and rows are selected whole. Its made height is
// kept as its maximum height, which FitToWholeRows later reads as the room for whole rows.
TStringGrid* SelectionGrid(const char* name, QWidget* parent, QRect geometry, int columns, int fixedRows) {
  auto* grid = new TStringGrid(parent);
  grid->setObjectName(name);
  grid->setGeometry(geometry);
  // The room it is made with: it shows as many whole rows as fit in it.
  grid->setMaximumHeight(geometry.height());
  grid->SetColCount(columns);
  grid->SetRowCount(fixedRows + 1);
  grid->SetFixedRows(fixedRows);
  grid->SetDefaultRowHeight(16);
  grid->SetScrollBars(ssVertical);
  grid->SetOptions(grid->Options() + goRowSelect);
  return grid;
}

// Column widths in characters of the grid's font.
void SetColumnWidths(TStringGrid* grid, std::initializer_list<int> characters) {
  // Each width is n characters measured on the grid's own canvas, so widths follow the grid's
  // font. The list fills columns from 0 on.
  const rtl::gfx::TDeviceContext& measure = *grid->Canvas();
  int column = 0;
  for (int n : characters) grid->SetColWidths(column++, TKstring::CharsSize(measure, n).cx);
}

// The grid as wide as its columns and its vertical scroll bar.
void FitWidthToColumns(TStringGrid* grid) {
  // The width adds the frame on both sides, the style's scroll-bar extent, and every column with
  // its grid line, so all columns show beside the vertical scroll bar.
  int width = 2 * grid->frameWidth() + grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid);
  for (int column = 0; column < grid->ColCount(); ++column) width += grid->ColWidths(column) + grid->GridLineWidth();
  grid->resize(width, grid->height());
}

QPlainTextEdit* Memo(const char* name, QWidget* parent, QRect geometry) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setObjectName(name);
  memo->setReadOnly(true);
  memo->setGeometry(geometry);
  return memo;
}

}  // namespace

// The window is built once, and the control pointers are set here. The value-colour grid, its
// combos and cbxSekOvrMoj exist only in the fixed layout; the memos, chkSekkeiOverOn and
// cbxSekkeiOverOn exist only in the other, so the missing ones stay null. At the end, column
// widths are set and the grids fitted before PlaceTitlePanels reads them.
void TComDialog::FormCreate() {
  form_ = std::make_unique<rtl::ui::TForm>();
  rtl::ui::TForm& form = *form_;
  form.SetName("ComDialog");
  form.SetCaption("共通設定");
  form.setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
  form.setFixedSize(kFormWidth, kFormHeight);
  const bool fixed = IsFixedLayout();

  pageSetPrint = new QTabWidget(&form);
  pageSetPrint->setObjectName("pageSetPrint");
  pageSetPrint->setGeometry(6, 6, 664, 442);
  tabSetKmk = new QWidget;
  tabSetKmk->setObjectName("tabSetKmk");
  tabSetData = new QWidget;
  tabSetData->setObjectName("tabSetData");
  tabSetGraph = new QWidget;
  tabSetGraph->setObjectName("tabSetGraph");
  tbsSekOvr = new QWidget;
  tbsSekOvr->setObjectName("tbsSekOvr");
  pageSetPrint->addTab(tabSetKmk, ToQString(" 印刷項目 ／ マーク設定 "));
  // In the fixed layout the second and last tabs take other captions, and its second tab also
  // holds the value colours.
  pageSetPrint->addTab(tabSetData, ToQString(fixed ? " 印刷測点 ／ 数値色 " : " 印刷測点 "));
  pageSetPrint->addTab(tabSetGraph, ToQString(" グラフ設定 ／ 略図設定 "));
  pageSetPrint->addTab(tbsSekOvr, ToQString(fixed ? "その他" : "許容範囲文字"));
  CycleTabsByCtrlTab(pageSetPrint);
  KeepTabArrowsOutOfTabOrder(pageSetPrint);

  chkMonoTone = new QCheckBox(ToQString("白黒で印刷する（略図枠以外）"), &form);
  chkMonoTone->setObjectName("chkMonoTone");
  chkMonoTone->setGeometry(12, 458, 320, 20);
  bbtOk = Button("OK", "bbtOk", &form, {346, 462, 75, 25});
  bbtCancel = Button("ｷｬﾝｾﾙ", "bbtCancel", &form, {427, 462, 75, 25});
  bbtHelp = Button("ﾍﾙﾌﾟ", "bbtHelp", &form, {508, 462, 75, 25});
  bbtDefault = Button("初期設定", "bbtDefault", &form, {589, 462, 75, 25});
  // These are the values ShowModal hands back: 1 for OK, 2 for cancel and 4 for the restore
  // button.
  rtl::ui::SetModalResult(bbtOk, 1);
  rtl::ui::SetModalResult(bbtCancel, 2);
  rtl::ui::SetModalResult(bbtDefault, 4);
  // OK is the default button, so Enter closes the dialog with 1. The help button is made but never
  // shown.
  bbtOk->setDefault(true);
  bbtHelp->hide();

  // Items.
  grdKmkSel = SelectionGrid("grdKmkSel", tabSetKmk, {6, 6, 646, 340}, fixed ? 9 : 11, 2);
  // The grid has two caption rows and 40 item rows whatever the data's item count. grdSelDrawCell
  // leaves the rows past the items empty.
  grdKmkSel->SetRowCount(2 + kComItemRows);
  // The fixed layout has two tolerance kinds of two columns each, so it has nine columns against
  // eleven with three kinds.
  if (fixed)
    SetColumnWidths(grdKmkSel, {7, 16, 4, 12, 9, 9, 9, 9, 9});
  else
    SetColumnWidths(grdKmkSel, {7, 16, 4, 12, 9, 9, 9, 9, 9, 9, 9});
  // Columns 0 to 3 get the first four titles, the kinds start at column 4, and "差の単位" falls on the
  // column after the kinds: 8 in the fixed layout, 10 otherwise.
  MakeTitlePanels(grdKmkSel, {"印 刷", "測 定 項 目", "記号", "線種・マーク", "差の単位"}, 4);
  bbtKmkSelect = Button("印刷切替", "bbtKmkSelect", tabSetKmk, {6, 354, 80, 25});
  bbtKmkAll = Button(kReleaseAllCaption, "bbtKmkAll", tabSetKmk, {92, 354, 80, 25});
  ccbKmkColor = new TColorCombo(tabSetKmk);
  ccbKmkColor->setObjectName("ccbKmkColor");
  ccbKmkColor->FillDefaultColors();
  ccbKmkColor->move(186, 357);
  bbtSetMark = Button("線・マーク", "bbtSetMark", tabSetKmk, {298, 354, 80, 25});
  gbxKmkColor = Group("項目の色分け", "gbxKmkColor", tabSetKmk, {392, 342, 260, 44});
  // Each choice is a captionless radio button, named for accessibility, with a separate label
  // beside it. A click on the label checks the radio, and a click on the radio runs rbtKmkClick.
  // The x positions 12, 96 and 180 are 84 pixels apart.
  const auto colouring = [&](const char* caption, const char* name, const char* labelName, int x,
                             QRadioButton*& button, QLabel*& label) {
    button = Radio("", name, gbxKmkColor, {x, 20, 18, 18});
    button->setAccessibleName(ToQString(caption));
    label = Label(caption, gbxKmkColor, x + 20, 21);
    label->setObjectName(labelName);
    rtl::ui::Events(label).OnClick = [button](QWidget*) { button->setChecked(true); };
    rtl::ui::Events(button).OnClick = [this](QWidget*) { rbtKmkClick(); };
  };
  colouring("標準", "rbtKmkNormal", "lblKmkNormal", 12, rbtKmkNormal, lblKmkNormal);
  colouring("淡色", "rbtKmkPastel", "lblKmkPastel", 96, rbtKmkPastel, lblKmkPastel);
  colouring("なし", "rbtKmkNone", "lblKmkNone", 180, rbtKmkNone, lblKmkNone);

  // Survey points, and the value colours of the fixed-layout plug-in.
  grdSktSel = SelectionGrid("grdSktSel", tabSetData, fixed ? QRect(6, 6, 290, 348) : QRect(6, 6, 420, 380), 2, 1);
  // The fixed layout's point grid is narrower, with 30 characters of names against 50, and its
  // buttons sit below it rather than beside it. This leaves room for the value-colour grid from x
  // 310.
  SetColumnWidths(grdSktSel, {8, fixed ? 30 : 50});
  grdSktSel->SetCells(0, 0, "印 刷");
  grdSktSel->SetCells(1, 0, "測    点    名");
  bbtSktSelect = Button("印刷切替", "bbtSktSelect", tabSetData, fixed ? QRect(6, 360, 80, 25) : QRect(440, 6, 80, 25));
  bbtSktAll = Button(kReleaseAllCaption, "bbtSktAll", tabSetData, fixed ? QRect(92, 360, 80, 25) : QRect(440, 38, 80, 25));
  // Only the fixed layout makes this grid and its combos. The later checks on grdDatColor and on
  // the layout rely on them staying null otherwise.
  if (fixed) {
    grdDatColor = new TStringGrid(tabSetData);
    grdDatColor->setObjectName("grdDatColor");
    grdDatColor->setGeometry(310, 6, 342, 318);
    // The made height is kept as the maximum height, as SelectionGrid does for the selection
    // grids.
    grdDatColor->setMaximumHeight(grdDatColor->height());
    grdDatColor->SetColCount(3);
    grdDatColor->SetFixedCols(0);
    grdDatColor->SetScrollBars(ssVertical);
    grdDatColor->SetOptions(grdDatColor->Options() + goRowSelect);
    SetColumnWidths(grdDatColor, {25, 11, 11});
    grdDatColor->SetCells(0, 0, "設  定  項  目");
    grdDatColor->SetCells(1, 0, "カラー");
    grdDatColor->SetCells(2, 0, "線幅・線種");
    ccbDatColor = new TColorCombo(tabSetData);
    ccbDatColor->setObjectName("ccbDatColor");
    ccbDatColor->FillDefaultColors();
    ccbDatColor->move(310, 334);
    // The width combo's indexes 0 to 2 and the style combo's 0 to 4 stand for the line code's
    // digits, as grdDatColorSelectCell and bcbLineChange map them.
    bcbLineWidth = new TBitmapCombo(tabSetData);
    bcbLineWidth->setObjectName("bcbLineWidth");
    bcbLineWidth->SetBitmapStyle(TBitmapStyle::bsLineWidth);
    bcbLineWidth->setGeometry(420, 332, 80, bcbLineWidth->height());
    bcbLineStyle = new TBitmapCombo(tabSetData);
    bcbLineStyle->setObjectName("bcbLineStyle");
    bcbLineStyle->SetBitmapStyle(TBitmapStyle::bsLineStyle);
    bcbLineStyle->setGeometry(510, 332, 80, bcbLineStyle->height());
  }

  // Graph and sketch.
  gbxGraphSetting = Group(" グラフ設定 ", "gbxGraphSetting", tabSetGraph, {8, 8, 644, 226});
  gbxMeshColor = Group(" 方眼の色・色合い ", "gbxMeshColor", gbxGraphSetting, {8, 18, 250, 92});
  ccbMeshColor = new TColorCombo(gbxMeshColor);
  ccbMeshColor->setObjectName("ccbMeshColor");
  ccbMeshColor->FillDefaultColors();
  ccbMeshColor->move(10, 28);
  // The colour slider has five positions, 0 to 4. The interval slider below has three, labelled
  // 1mm, 5mm and 1cm.
  tbrMeshColor = TrackBar("tbrMeshColor", gbxMeshColor, 4, {120, 22, 120, 28});
  Label("標準", gbxMeshColor, 118, 54);
  Label("淡色", gbxMeshColor, 192, 68);
  Label("なし", gbxMeshColor, 222, 54);
  gbxMeshFreq = Group(" 方眼の間隔 ", "gbxMeshFreq", gbxGraphSetting, {8, 118, 250, 72});
  tbrMeshFreq = TrackBar("tbrMeshFreq", gbxMeshFreq, 2, {14, 20, 222, 28});
  Label("1mm", gbxMeshFreq, 12, 50);
  Label("5mm", gbxMeshFreq, 112, 50);
  Label("1cm", gbxMeshFreq, 214, 50);
  rgrMeshWidth = RadioGroup(" 方眼の線幅 ", "rgrMeshWidth", gbxGraphSetting, {"標　準", "太　い"}, {266, 118, 196, 72});
  rgrMeshWidth->SetColumns(2);
  rgrGraphWidth = RadioGroup(" グラフ幅 ", "rgrGraphWidth", gbxGraphSetting, {"標 準", "狭 い"}, {472, 18, 138, 92});
  rgrGraphWidth->SetItemIndex(0);
  pnlGraphWidth = new QWidget(gbxGraphSetting);
  pnlGraphWidth->setObjectName("pnlGraphWidth");
  pnlGraphWidth->setGeometry(535, 32, 66, 72);
  imgGWNormal = MakeComPicture(pnlGraphWidth, TComPicture::GraphNormal, {0, 0, 66, 30});
  imgGWNarrow = MakeComPicture(pnlGraphWidth, TComPicture::GraphNarrow, {0, 38, 66, 30});
  // The band panel is made hidden, over the area of the mesh controls in the graph group. It gets
  // the band set without the in-house band in the fixed layout, and the free-line reader given to
  // the constructor.
  pnlBaseMesh = new QWidget(gbxGraphSetting);
  pnlBaseMesh->setObjectName("pnlBaseMesh");
  pnlBaseMesh->setGeometry(15, 18, 428, 206);
  pnlBaseMesh->hide();
  FrmSetMeshGrp = new TFrmSetMeshGrp(pnlBaseMesh, fixed ? TBandSet::WithoutInHouse : TBandSet::WithInHouse, freeLines_);

  gbxRkzColor = Group(" 略図カラー ", "gbxRkzColor", tabSetGraph, {8, 242, 206, 150});
  rbtRkzColor = Radio("標準（ｶﾗｰ）", "rbtRkzColor", gbxRkzColor, {10, 26, 112, 20});
  rbtRkzGray = Radio("ｸﾞﾚｲｽｹｰﾙ", "rbtRkzGray", gbxRkzColor, {10, 68, 112, 20});
  rbtRkzMono = Radio("輪郭線のみ", "rbtRkzMono", gbxRkzColor, {10, 110, 112, 20});
  imgRkzColor = MakeComPicture(gbxRkzColor, TComPicture::SketchColor, {128, 18, 66, 36});
  imgRkzGray = MakeComPicture(gbxRkzColor, TComPicture::SketchGray, {128, 60, 66, 36});
  imgRkzMono = MakeComPicture(gbxRkzColor, TComPicture::SketchMono, {128, 102, 66, 36});
  gbxRkzSize = Group(" 略図サイズ ", "gbxRkzSize", tabSetGraph, {222, 242, 214, 150});
  rbtRkzNrml = Radio("標準サイズ", "rbtRkzNrml", gbxRkzSize, {10, 24, 150, 20});
  rbtRkzWide = Radio("拡大率を設定", "rbtRkzWide", gbxRkzSize, {10, 52, 150, 20});
  imgRkzReduction = MakeComPicture(gbxRkzSize, TComPicture::Reduce, {10, 84, 24, 24});
  // The magnification slider has six positions, 0 to 5. The reduce and magnify pictures beside it
  // jump to its ends.
  tbrRkzWide = TrackBar("tbrRkzWide", gbxRkzSize, 5, {38, 82, 136, 28});
  imgRkzMagnify = MakeComPicture(gbxRkzSize, TComPicture::Magnify, {178, 82, 28, 28});
  lblRkzReduction = Label("縮小", gbxRkzSize, 10, 114);
  lblRkzMagnify = Label("拡大", gbxRkzSize, 180, 114);
  gbxRkzKmkFill = Group(" 項目記号の色分け ", "gbxRkzKmkFill", tabSetGraph, {444, 242, 208, 150});
  rbtRkzKmkFill = Radio("色分けする", "rbtRkzKmkFill", gbxRkzKmkFill, {10, 34, 112, 20});
  rbtRkzKmkNone = Radio("色分けしない", "rbtRkzKmkNone", gbxRkzKmkFill, {10, 96, 112, 20});
  imgRkzKmkFill = MakeComPicture(gbxRkzKmkFill, TComPicture::SymbolFill, {128, 26, 66, 36});
  imgRkzKmkNone = MakeComPicture(gbxRkzKmkFill, TComPicture::SymbolNone, {128, 88, 66, 36});

  // The texts of the tolerance column.
  if (fixed) {
    // The fixed layout puts the grid, its buttons and the word's combo into one group. The combo's
    // own line edit limits the word to kSekOvrMojiLength, and NoInsert keeps typed text out of the
    // list, which holds one preset.
    QGroupBox* group = Group(" 許容範囲欄に任意の文字を印刷する測定項目の設定 ", "gbxSekOvr", tbsSekOvr, {6, 6, 646, 380});
    grdSekOvr = SelectionGrid("grdSekOvr", group, {10, 22, 520, 280}, 7, 2);
    bbtSekOvrSel = Button("印刷切替", "bbtSekOvrSel", group, {540, 22, 80, 25});
    bbtSekOvrAll = Button(kReleaseAllCaption, "bbtSekOvrAll", group, {540, 54, 80, 25});
    Label("任意文字：", group, 10, 316);
    cbxSekOvrMoj = new QComboBox(group);
    cbxSekOvrMoj->setObjectName("cbxSekOvrMoj");
    auto* edit = new rtl::ui::TEdit;
    edit->SetMaxLength(kSekOvrMojiLength);
    cbxSekOvrMoj->setLineEdit(edit);
    cbxSekOvrMoj->setInsertPolicy(QComboBox::NoInsert);
    cbxSekOvrMoj->addItem(ToQString("設計値以上"));
    cbxSekOvrMoj->setGeometry(80, 312, 150, 22);
    Label(" ※下限値がゼロ、上限値が未入力の場合に任意の文字を印刷します。", group, 10, 346);
  } else {
    // The other layout puts its checkbox and a drop-down combo above the grid, with the same
    // length limit and preset.
    chkSekkeiOverOn = new QCheckBox(ToQString("下限値がゼロ、上限値が未入力の場合に任意の文字を印刷する"), tbsSekOvr);
    chkSekkeiOverOn->setObjectName("chkSekkeiOverOn");
    chkSekkeiOverOn->setGeometry(8, 6, 372, 20);
    cbxSekkeiOverOn = new TMovComboBox(tbsSekOvr);
    cbxSekkeiOverOn->setObjectName("cbxSekkeiOverOn");
    cbxSekkeiOverOn->SetStyle(TComboBoxStyle::csDropDown);
    cbxSekkeiOverOn->SetMaxLength(kSekOvrMojiLength);
    cbxSekkeiOverOn->AddItem("設計値以上");
    cbxSekkeiOverOn->setGeometry(388, 4, 150, 22);
    Label("■上の設定にチェックがない場合、下の設定が優先されます。", tbsSekOvr, 8, 32);
    grdSekOvr = SelectionGrid("grdSekOvr", tbsSekOvr, {6, 52, 646, 218}, 10, 2);
    bbtSekOvrSel = Button("印刷切替", "bbtSekOvrSel", tbsSekOvr, {6, 276, 80, 25});
    bbtSekOvrAll = Button(kReleaseAllCaption, "bbtSekOvrAll", tbsSekOvr, {92, 276, 80, 25});
    // The three read-only memos stand side by side, 218 pixels apart. Each sits under a title
    // label that kindTitles_ records with its kind, 1 to 3, and entering a memo calls LeaveMemo
    // with it.
    QPlainTextEdit** memos[] = {&memKikaku, &memKijun, &memShanai};
    const char* names[] = {"memKikaku", "memKijun", "memShanai"};
    for (int k = 0; k < 3; ++k) {
      QLabel* title = Label("", tbsSekOvr, 8 + 218 * k, 308);
      title->setFixedWidth(210);
      kindTitles_.push_back({title, k + 1});
      *memos[k] = Memo(names[k], tbsSekOvr, {6 + 218 * k, 324, 210, 50});
      QPlainTextEdit* memo = *memos[k];
      rtl::ui::Events(memo).OnEnter = [this, memo](QWidget*) { LeaveMemo(memo); };
    }
    Label(" ※下限(上限)のみの時、横グラフに許容範囲文字を印刷します。", tbsSekOvr, 8, 382);
  }
  if (fixed)
    SetColumnWidths(grdSekOvr, {7, 16, 4, 9, 9, 9, 9});
  else
    SetColumnWidths(grdSekOvr, {7, 16, 4, 8, 9, 9, 9, 9, 9, 9});
  // Like the item grid, this grid has two caption rows and 40 item rows.
  grdSekOvr->SetRowCount(2 + kComItemRows);
  // The fixed grid starts its two kinds at column 3. The other grid keeps column 3 for "文字入力" and
  // starts its three kinds at column 4, so in both all title panels end at the last column.
  if (fixed)
    MakeTitlePanels(grdSekOvr, {"印 刷", "測 定 項 目", "記号"}, 3);
  else
    MakeTitlePanels(grdSekOvr, {"印 刷", "測 定 項 目", "記号", "文字入力"}, 4);
  // Grids are fitted only after all column widths are set, and PlaceTitlePanels must come after
  // that because it reads those widths.
  for (TStringGrid* grid : {grdKmkSel, grdSktSel, grdSekOvr}) FitWidthToColumns(grid);
  if (grdDatColor) FitWidthToColumns(grdDatColor);
  PlaceTitlePanels();

  // Handlers.
  rtl::ui::Events(bbtDefault).OnClick = [this](QWidget*) { bbtDefaultClick(); };
  rtl::ui::Events(chkMonoTone).OnClick = [this](QWidget*) { chkMonoToneClick(); };
  // The three selection grids share the cell drawer, the key handler and the entry handler, and a
  // double click acts as the 印刷切替 button does.
  for (TStringGrid* grid : {grdKmkSel, grdSktSel, grdSekOvr}) {
    grid->OnDrawCell = [this, grid](QWidget*, int column, int row, const rtl::gfx::Rect& rect,
                                    TGridDrawState state) { grdSelDrawCell(grid, column, row, rect, state); };
    rtl::ui::TControlEvents& events = rtl::ui::Events(grid);
    events.OnKeyPress = [this](QWidget*, std::string& key) { grdSelKeyPress(key); };
    events.OnDblClick = [this](QWidget*) { bbtSelectClick(); };
    events.OnEnter = [this, grid](QWidget*) { grdSelEnter(grid); };
  }
  // Only the item grid and the tolerance-text grid report a row change, both to
  // grdKmkSelSelectCell.
  for (TStringGrid* grid : {grdKmkSel, grdSekOvr})
    grid->OnSelectCell = [this](QWidget*, int, int row, bool&) { grdKmkSelSelectCell(row); };
  for (QPushButton* button : {bbtKmkSelect, bbtSktSelect, bbtSekOvrSel})
    rtl::ui::Events(button).OnClick = [this](QWidget*) { bbtSelectClick(); };
  for (QPushButton* button : {bbtKmkAll, bbtSktAll, bbtSekOvrAll})
    rtl::ui::Events(button).OnClick = [this](QWidget*) { bbtAllClick(); };
  rtl::ui::Events(ccbKmkColor).OnChange = [this](QWidget*) { ccbKmkColorChange(); };
  rtl::ui::Events(bbtSetMark).OnClick = [this](QWidget*) { bbtSetMarkClick(); };
  // Clicking a graph-width picture selects the matching radio item and moves focus to it.
  rtl::ui::Events(imgGWNormal).OnClick = [this](QWidget*) {
    rgrGraphWidth->SetItemIndex(0);
    rgrGraphWidth->Button(0)->setFocus();
  };
  rtl::ui::Events(imgGWNarrow).OnClick = [this](QWidget*) {
    rgrGraphWidth->SetItemIndex(1);
    rgrGraphWidth->Button(1)->setFocus();
  };
  rtl::ui::Events(rbtRkzNrml).OnClick = [this](QWidget*) { rbtRkzNWClick(0); };
  rtl::ui::Events(rbtRkzWide).OnClick = [this](QWidget*) { rbtRkzNWClick(1); };
  // The magnify and reduce pictures act only while the slider is enabled, and set it to its
  // maximum or minimum.
  rtl::ui::Events(imgRkzMagnify).OnClick = [this](QWidget*) {
    if (!tbrRkzWide->isEnabled()) return;
    tbrRkzWide->setValue(tbrRkzWide->maximum());
    tbrRkzWide->setFocus();
  };
  rtl::ui::Events(imgRkzReduction).OnClick = [this](QWidget*) {
    if (!tbrRkzWide->isEnabled()) return;
    tbrRkzWide->setValue(tbrRkzWide->minimum());
    tbrRkzWide->setFocus();
  };
  const std::pair<rtl::ui::TPaintBox*, QRadioButton*> pictures[] = {{imgRkzColor, rbtRkzColor},
                                                                     {imgRkzGray, rbtRkzGray},
                                                                     {imgRkzMono, rbtRkzMono},
                                                                     {imgRkzKmkFill, rbtRkzKmkFill},
                                                                     {imgRkzKmkNone, rbtRkzKmkNone}};
  // The init-capture copies the structured binding, which a C++17 lambda cannot capture by name.
  for (const auto& [picture, button] : pictures)
    rtl::ui::Events(picture).OnClick = [this, button = button](QWidget*) { CheckIfEnabled(button); };
  // These handlers are only hooked up in the fixed layout, since only it makes the value-colour
  // grid and its combos.
  if (fixed) {
    grdDatColor->OnDrawCell = [this](QWidget*, int column, int row, const rtl::gfx::Rect& rect,
                                     TGridDrawState state) { grdDatColorDrawCell(column, row, rect, state); };
    grdDatColor->OnSelectCell = [this](QWidget*, int, int row, bool&) { grdDatColorSelectCell(row); };
    rtl::ui::Events(ccbDatColor).OnChange = [this](QWidget*) { ccbDatColorChange(); };
    for (TBitmapCombo* combo : {bcbLineWidth, bcbLineStyle})
      rtl::ui::Events(combo).OnChange = [this](QWidget* sender) { bcbLineChange(sender); };
  }
  // FormShow runs on every show, so the controls are loaded from the lists each time the dialog
  // opens.
  form.OnShow = [this](QWidget*) { FormShow(); };

  // The canvas that draws the item grid's line-and-mark samples loads the marker file from the
  // program's folder, once, when the window is made.
  canvas_ = std::make_unique<TExtCanvas>();
  canvas_->LoadMarkerFile(prf_files::PathOf(prf_files::kMarkers, ExeFolder()));
  markInfo_.SizeFactor = -10.0;
}
