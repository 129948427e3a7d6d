/*
 * Builds the detail-settings dialog, whose first tab lists the plug-in's form pages with a print
 * mark for each, and writes those marks back on OK. Execute prepares each run: it resets the
 * per-run state, hides the page tab for a one-page plug-in, then calls FormShow, FormResize and
 * FormPaint before ShowModal. FormShow fills the grid and may lift the last tab sheet out of
 * PageControl onto the form; FormHide, reached from hideEvent, puts it back. SetClientSize,
 * FitClientSize and AlignPanels share clientSize_ and movedSheet_ to keep the button panel at the
 * bottom and the pages above it.
 */
#include "prf/src/dialogs/DtlDialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyleOptionTabWidgetFrame>

#include "lib/controls/StringGrid.h"
#include "lib/foundation/AppResManager.h"
#include "lib/foundation/ExtString.h"
#include "lib/foundation/Tools.h"
#include "lib/foundation/WinSys.h"
#include "platform/desktop/MessageBox.h"
#include "platform/files/FileSystem.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Events.h"
#include "platform/ui/Text.h"
#include "prf/src/SettingsFiles.h"
#include "prf/src/dialogs/SelGrid.h"
#include "prf/src/dialogs/TabCycle.h"
#include "prf/src/dialogs/WindowPos.h"

using rtl::ui::ToQString;

namespace {

constexpr const char* kFormInformation = "Form Information";
// Height of the bottom button panel in AlignPanels; the buttons sit 8 pixels down inside it and
// are 25 pixels high.
constexpr int kButtonPanelHeight = 41;

// The page control, which tells the area its pages take while the dialog
// is still hidden.
class TPageArea : public rtl::ui::TPageControl {
public:
  using TPageControl::TPageControl;

  // FormShow reads this just before removeTab, so the rectangle is measured while the page and its
  // tab are still present.
  QRect SheetRect() const {
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this);
  }
};

QPushButton* Button(const char* caption, const char* name, QWidget* parent, QRect geometry) {
  auto* button = new QPushButton(ToQString(caption), parent);
  button->setObjectName(name);
  button->setGeometry(geometry);
  return button;
}

}  // namespace

// OK, Cancel and Default start at x 0 because FormResize places them from the right, while Help
// keeps x 8; TabSheet0 has no parent until addTab hands it to PageControl.
TDtlDialog::TDtlDialog(QWidget* parent)
    : rtl::ui::TForm(parent),
      PageControl(new TPageArea(this)),
      TabSheet0(new QWidget),
      gbxSefFrm(new QGroupBox(TabSheet0)),
      grdFrmSel(new TStringGrid(gbxSefFrm)),
      bbtFrmAll(Button(kReleaseAllCaption, "bbtFrmAll", gbxSefFrm, {348, 18, 76, 25})),
      bbtFrmSelect(Button("印刷切替", "bbtFrmSelect", gbxSefFrm, {348, 50, 76, 25})),
      chkSelection(new QCheckBox(ToQString("次回の印刷でも、現在の選択を有効にする"), TabSheet0)),
      pnlButton(new QWidget(this)),
      bbtOk(Button("OK", "bbtOk", pnlButton, {0, 8, 75, 25})),
      bbtCancel(Button("ｷｬﾝｾﾙ", "bbtCancel", pnlButton, {0, 8, 75, 25})),
      bbtHelp(Button("ﾍﾙﾌﾟ", "bbtHelp", pnlButton, {8, 8, 75, 25})),
      bbtDefault(Button("初期設定", "bbtDefault", pnlButton, {0, 8, 75, 25})) {
  SetName("DtlDialog");
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
  PageControl->setObjectName("PageControl");
  TabSheet0->setObjectName("TabSheet0");
  PageControl->addTab(TabSheet0, ToQString("印刷切替"));
  CycleTabsByCtrlTab(PageControl);
  gbxSefFrm->setObjectName("gbxSefFrm");
  gbxSefFrm->setGeometry(8, 6, 432, 210);
  chkSelection->setObjectName("chkSelection");
  chkSelection->setGeometry(12, 222, 420, 20);
  pnlButton->setObjectName("pnlButton");

  grdFrmSel->setObjectName("grdFrmSel");
  grdFrmSel->setGeometry(10, 18, 330, 170);
  grdFrmSel->SetColCount(2);
  grdFrmSel->SetDefaultRowHeight(16);
  // Adds row selection to the grid's existing options instead of replacing them.
  grdFrmSel->SetOptions(grdFrmSel->Options() + goRowSelect);
  grdFrmSel->OnDrawCell = [this](QWidget*, int column, int row, const rtl::gfx::Rect& rect, TGridDrawState state) {
    grdFrmSelDrawCell(column, row, rect, state);
  };
  rtl::ui::TControlEvents& grid = rtl::ui::Events(grdFrmSel);
  grid.OnKeyPress = [this](QWidget*, std::string& key) { grdFrmSelKeyPress(key); };
  grid.OnDblClick = [this](QWidget*) { bbtFrmSelectClick(); };
  grid.OnEnter = [this](QWidget*) { grdFrmSelEnter(); };
  rtl::ui::Events(bbtFrmSelect).OnClick = [this](QWidget*) { bbtFrmSelectClick(); };
  rtl::ui::Events(bbtFrmAll).OnClick = [this](QWidget*) { bbtFrmAllClick(); };

  // Execute returns these results 1, 2 and 4; the OK and Default handlers can reset the result to
  // 0 to keep the dialog open.
  rtl::ui::SetModalResult(bbtOk, 1);
  rtl::ui::SetModalResult(bbtCancel, 2);
  rtl::ui::SetModalResult(bbtDefault, 4);
  bbtOk->setDefault(true);
  // Help starts hidden; each run, Execute shows it only when the help file exists and Edition is
  // 0.
  bbtHelp->hide();
  rtl::ui::Events(bbtOk).OnClick = [this](QWidget*) { bbtOkClick(); };
  rtl::ui::Events(bbtDefault).OnClick = [this](QWidget*) { bbtDefaultClick(); };
  rtl::ui::Events(bbtHelp).OnClick = [this](QWidget*) { bbtHelpClick(); };
  OnShow = [this](QWidget*) { FormShow(); };

  // This is the size for one row of tabs; FitClientSize adds the height of any further rows at
  // this width.
  SetClientSize(452, 315);
  Edition = QDVEdition(ExeFolder() + "Menu\\Dat\\");
}

int TDtlDialog::Execute(TPrfOrigin& plugin) {
  // Both are reset so that FormShow runs its setup again in this run, and FitClientSize counts tab
  // rows until a sheet is moved.
  shown_ = false;
  movedSheet_ = nullptr;
  if (!TDtlOrigin::Name.empty()) SetName(TDtlOrigin::Name);
  const int pages = plugin.PageCount();
  const int sheet0 = PageControl->indexOf(TabSheet0);
  // A plug-in with a single page gets no page-selection tab, which FormShow then treats as the
  // single-tab layout when one other tab remains.
  PageControl->setTabVisible(sheet0, pages != 1);
  // Taller rows are used only when they all fit: with the constructor's 170-pixel grid, 170 - 29 =
  // 141, so 5 pages (125) get 24-pixel rows and 6 pages (150) keep 16.
  if (pages != 1) grdFrmSel->SetDefaultRowHeight(grdFrmSel->height() - 29 >= 25 * pages ? 24 : 16);
  Plugin = &plugin;
  // Called directly so the grid and layout are ready before ShowModal; a later OnShow call finds
  // shown_ set and does nothing.
  FormShow();
  FormResize();
  // Locks the size reached so far, after FormResize has placed the buttons.
  FormPaint();
  HelpFile = plugin.HelpFolder + prf_files::NameOf(prf_files::kHelp, plugin.Code);
  bbtHelp->setVisible(rtl::FileExists(HelpFile) && Edition == 0);
  return ShowModal();
}

void TDtlDialog::FormShow() {
  if (shown_) return;
  shown_ = true;
  // Applies clientSize_ to this run's tab rows before the saved window position is restored.
  FitClientSize();
  RestoreWindowPos(ExRg, *this, Name());

  const int pages = Plugin->PageCount();
  // Row 0 is the header, so row n holds page n.
  grdFrmSel->SetRowCount(pages + 1);
  rtl::gfx::TDeviceContext& measure = *grdFrmSel->Canvas();
  // Column widths come from the grid canvas's size for 8 and 42 characters.
  grdFrmSel->SetColWidths(0, TKstring::CharsSize(measure, 8).cx);
  grdFrmSel->SetColWidths(1, TKstring::CharsSize(measure, 42).cx);
  grdFrmSel->SetCells(0, 0, "印刷");
  grdFrmSel->SetCells(1, 0, "様　　式　　名");
  for (int n = 1; n <= pages; ++n) {
    const TFrmOrigin& page = Plugin->Pages(n);
    // A page without a "Visible" entry takes kFormVisibleWhenMissing.
    const bool visible = page.ReadBoolStr(kFormInformation, "Visible", kFormVisibleWhenMissing);
    grdFrmSel->SetCells(0, n, visible ? kSelMarkOn : kSelMarkOff);
    grdFrmSel->SetCells(1, n, page.ReadString(kFormInformation, "Name", ""));
  }
  chkSelection->setChecked(Plugin->FormInfo.ReadBool("Selection", false));
  // Brings the select-all / release-all button in line with the marks just filled.
  SelGridUpdateAllButton(grdFrmSel, bbtFrmAll);

  const int count = PageControl->count();
  const int sheet0 = PageControl->indexOf(TabSheet0);
  // This is the single-tab layout: one tab in total, or two tabs with TabSheet0 hidden for a
  // one-page plug-in; in both cases the last tab is the one moved.
  if (count == 1 || (count == 2 && !PageControl->isTabVisible(sheet0))) {
    // Lays PageControl out at the current size so that SheetRect below measures the contents area
    // at the real geometry.
    AlignPanels();
    movedIndex_ = count - 1;
    PageControl->setCurrentIndex(movedIndex_);
    // Taken before removeTab so it is the area the sheet had as a page; the form is then sized to
    // it.
    const QRect area = static_cast<TPageArea*>(PageControl)->SheetRect();
    // The sheet's visibility is kept and reapplied, because reparenting a widget with setParent
    // leaves it hidden.
    const bool visible = PageControl->isTabVisible(movedIndex_);
    movedSheet_ = PageControl->widget(movedIndex_);
    movedCaption_ = PageControl->tabText(movedIndex_);
    PageControl->removeTab(movedIndex_);
    PageControl->hide();
    movedSheet_->setParent(this);
    movedSheet_->setVisible(visible);
    // The form becomes the sheet area plus the button panel; with movedSheet_ set, FitClientSize
    // adds no tab rows and AlignPanels places the sheet above the panel.
    SetClientSize(area.width(), area.height() + pnlButton->height());
    // With no tab caption on screen, the group box gets a title unless it already has one.
    if (gbxSefFrm->title().isEmpty()) gbxSefFrm->setTitle(ToQString(" 印刷する様式の選択 "));
  }
  // Only a caption still equal to the form's name is replaced, so a caption set by a derived
  // dialog stays.
  if (Caption() == Name()) SetCaption("詳細設定");
}

void TDtlDialog::FormHide() {
  SaveWindowPos(ExRg, *this, Name());
  if (!movedSheet_) return;
  // Read before insertTab, which hands the sheet back to PageControl.
  const bool visible = !movedSheet_->isHidden();
  PageControl->insertTab(movedIndex_, movedSheet_, movedCaption_);
  PageControl->setTabVisible(movedIndex_, visible);
  // Cleared so that AlignPanels and FitClientSize stop treating a sheet as placed on the form.
  movedSheet_ = nullptr;
}

void TDtlDialog::FormPaint() { setFixedSize(size()); }

void TDtlDialog::FormResize() {
  // Works from the right: at width 452 with all three buttons shown, bbtDefault goes to 361,
  // bbtCancel to 278 and bbtOk to 195; a hidden button takes no space.
  int right = width() - 16;
  for (QPushButton* button : {bbtDefault, bbtCancel, bbtOk}) {
    if (button->isHidden()) continue;
    right -= button->width();
    button->move(right, button->y());
    right -= 8;
  }
}

void TDtlDialog::bbtOkClick() {
  // Row 0 is the header; a row counts when its first cell is kSelMarkOn.
  int marked = 0;
  for (int row = 1; row < grdFrmSel->RowCount(); ++row)
    if (grdFrmSel->Cells(0, row) == kSelMarkOn) ++marked;
  if (marked == 0) {
    rtl::desktop::ShowMessageBox(rtl::desktop::MsgKind::Information, Caption(),
                                 "全様式が「印刷しない」に設定されています。", rtl::desktop::mbOK);
    // Resets the result 1 that bbtOk set, so the dialog stays open and nothing is written.
    SetModalResult(0);
    return;
  }
  // The saves that follow write into every page file: one that has gone
  // while the dialog was open is made again from the shipped one first.
  for (int n = 1; n <= Plugin->PageCount(); ++n) Plugin->Pages(n).RestoreUserCopy();
  Plugin->FormInfo.WriteBool("Selection", chkSelection->isChecked());
  // Stops at whichever ends first, the plug-in's pages or the grid's rows, so row n is always
  // written to page n.
  for (int n = 1; n <= Plugin->PageCount() && n < grdFrmSel->RowCount(); ++n)
    Plugin->Pages(n).WriteBoolStr(kFormInformation, "Visible", grdFrmSel->Cells(0, n) == kSelMarkOn);
}

void TDtlDialog::bbtDefaultClick() {
  const int answer = rtl::desktop::ShowMessageBox(rtl::desktop::MsgKind::Information, "",
                                                  "この詳細設定全体を、初期状態に戻します。",
                                                  rtl::desktop::mbYes | rtl::desktop::mbNo);
  // No resets the 4 that bbtDefault set, so the dialog stays open; Yes leaves 4 as the run's
  // result.
  if (answer == rtl::desktop::mrNo) SetModalResult(0);
}

void TDtlDialog::bbtFrmSelectClick() { SelGridToggleSelection(grdFrmSel, bbtFrmAll); }

void TDtlDialog::bbtFrmAllClick() { SelGridToggleAll(grdFrmSel, bbtFrmAll); }

void TDtlDialog::grdFrmSelDrawCell(int column, int row, const rtl::gfx::Rect& rect, TGridDrawState state) {
  SelGridDrawCell(grdFrmSel, column, false, rtl::ui::clWindow, state, rect, row);
}

void TDtlDialog::grdFrmSelKeyPress(std::string& key) { SelGridKeyPress(grdFrmSel, bbtFrmAll, key); }

void TDtlDialog::bbtHelpClick() { ShellOpen(HelpFile, false, false); }

void TDtlDialog::grdFrmSelEnter() { rtl::ui::SetImeMode(grdFrmSel, rtl::ui::TImeMode::imClose); }

void TDtlDialog::SetClientSize(int width, int height) {
  clientSize_ = QSize(width, height);
  FitClientSize();
}

void TDtlDialog::FitClientSize() {
  // The minimum and maximum are lifted first because FormPaint fixed the size, which would
  // otherwise clamp the resize.
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  // No tab rows count while a sheet sits on the form, since PageControl is hidden then.
  const int rows = movedSheet_ ? 0 : PageControl->ExtraRowsHeight(clientSize_.width());
  resize(clientSize_.width(), clientSize_.height() + rows);
  AlignPanels();
}

void TDtlDialog::AlignPanels() {
  // The panel spans the full width along the bottom; the area above it goes to PageControl, or to
  // the moved sheet while that sits on the form.
  pnlButton->setGeometry(0, height() - kButtonPanelHeight, width(), kButtonPanelHeight);
  const QRect above(0, 0, width(), height() - kButtonPanelHeight);
  PageControl->setGeometry(above);
  // Only a sheet whose parent is the form is placed here; inside PageControl its geometry is set
  // by the control.
  if (movedSheet_ && movedSheet_->parentWidget() == this) movedSheet_->setGeometry(above);
}

void TDtlDialog::resizeEvent(QResizeEvent* event) {
  rtl::ui::TForm::resizeEvent(event);
  // Layout first, then button placement, so the buttons follow the new panel width.
  AlignPanels();
  FormResize();
}

void TDtlDialog::hideEvent(QHideEvent* event) {
  rtl::ui::TForm::hideEvent(event);
  // Runs after the base handler, so the window position is saved and a moved sheet returns on
  // every hide.
  FormHide();
}
