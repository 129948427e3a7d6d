/*
 * Shows a grid with one row per "Font Attribute" line of the chosen page: name, size, alignment,
 * font, colour and line kind. Cells change only through overlay controls that TGhostControl
 * objects lay over the current cell of their column. LoadSettings copies each page's section into
 * pages_, and FillGrid builds rows_ and the cells for the chosen page. Each overlay change goes
 * through OverlayChange and StoreRow back into that page's list, and into the other pages through
 * CopyToOtherPages when chkSame is checked. SaveSettings writes every list back into its page
 * file. Each row's Flags decide which columns may be edited; Escape restores the snapshot taken
 * when the overlay opened.
 */
#include "prf/src/dialogs/FrmSetFCL2.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QStylePainter>
#include <QTimer>
#include <QVBoxLayout>

#include "lib/controls/CellSizeControl.h"
#include "lib/controls/ExtCombobox.h"
#include "lib/controls/ExtGrid2.h"
#include "lib/controls/GhostControl.h"
#include "lib/controls/SupSubText.h"
#include "lib/controls/UpDownEdit.h"
#include "lib/foundation/ExtString.h"
#include "lib/foundation/Tools.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/StrUtils.h"
#include "platform/ui/Events.h"
#include "platform/ui/Font.h"
#include "platform/ui/OwnerDraw.h"
#include "platform/ui/Text.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/PrtParts/YekDrawTools.h"
#include "prf/src/dialogs/FontLine.h"
#include "prf/src/dialogs/FontSizes.h"
#include "prf/src/dialogs/SettingPanel.h"

namespace gfx = rtl::gfx;
using rtl::ui::ToCp932;
using rtl::ui::ToQString;

namespace {

constexpr const char* kFontSection = "Font Attribute";
constexpr const char* kFormInformation = "Form Information";
constexpr int kColumns = 6;
constexpr int kRowHeight = 16;
constexpr int kOverlayHeight = 20;
constexpr int kTopHeight = 30;
constexpr int kBottomHeight = 26;
constexpr int kShrunkHeight = 6;
// These alignment bits lie outside the four choices. AlignText ignores them, and AlignValue and
// CopyToOtherPages carry them over from the old value.
constexpr int kKeptAlignBits = 0x30;
// The largest size the size list offers, whatever maximum a line gives.
constexpr int kLargestSize = 72;
// The flag that lets each of the columns 1 to 5 be edited.
constexpr int kColumnFlags[kColumns] = {0, 4, 2, 1, 8, 16};
// The texts stand for the alignment values 0, 1, 2 and 4, in this order.
const char* const kAlignTexts[4] = {"左寄せ", "中央", "右寄せ", "均等割付"};
// The items of cbxLin in list order; cbxLinDrawItem draws each one as a line sample.
const char* const kLineItems[15] = {"11", "21", "31", "41", "51", "12", "22", "32",
                                    "42", "52", "13", "23", "33", "43", "53"};
// For a row with one of these keys, CopyToOtherPages takes the title from GetKikakuTitle, passing
// 1, 2 or 3.
const char* const kKindKeys[3] = {"規格値", "管理基準値", "社内規格値"};

// The text of an alignment without its kept bits; empty for no known value.
std::string AlignText(int align) {
  // Example: 0x31 keeps 1 and shows "中央", and 0x24 shows "均等割付". A value of 3, or 5 and up, gives
  // an empty text.
  const int value = align & ~kKeptAlignBits;
  if (value >= 0 && value <= 2) return kAlignTexts[value];
  return value == 4 ? kAlignTexts[3] : "";
}

// The alignment a text names, with the kept bits of old; old when the text
// names none.
int AlignValue(const std::string& text, int old) {
  for (int i = 0; i < 4; ++i)
    if (text == kAlignTexts[i]) return (i == 3 ? 4 : i) | (old & kKeptAlignBits);
  return old;
}

// The area filled with a colour, edges included.
void FillRect(gfx::TDeviceContext& dc, const gfx::Rect& rect, rtl::ui::TColor color) {
  const gfx::Color rgb = rtl::ui::ColorToRGB(color);
  const int saved = dc.SaveDC();
  // The pen and the brush share the colour, so Rectangle fills the area out to its edges. The
  // saved state brings the earlier pen and brush back.
  dc.SelectPen({rgb, 0, gfx::PenStyle::Solid});
  dc.SelectBrush({rgb, gfx::BrushStyle::Solid});
  dc.Rectangle(rect);
  dc.RestoreDC(saved);
}

// The width a combo box needs to show text whole with its arrow.
int ComboWidthFor(QComboBox* combo, const QString& text) {
  QStyleOptionComboBox option;
  option.initFrom(combo);
  const QSize content(combo->fontMetrics().horizontalAdvance(text), combo->fontMetrics().height());
  // The style turns the text size into the full combo size, so the frame and arrow match the
  // current style.
  return combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, content, combo).width();
}

// Selects the item of text, else the first.
void SelectItem(QComboBox* list, const std::string& text) {
  list->setCurrentIndex(std::max(list->findText(ToQString(text), Qt::MatchExactly), 0));
}

// Overlay lists start hidden, as children of the grid's panel; their ghosts show them over a cell.
QComboBox* OverlayList(const char* name, QWidget* parent, QComboBox* list) {
  list->setObjectName(name);
  list->setParent(parent);
  list->setFixedHeight(kOverlayHeight);
  list->hide();
  return list;
}

// Each ghost haunts one column over one line. FillGrid adds the rows it may open on.
TGhostControl* Ghost(QObject* owner, TExtGrid2* grid, QWidget* control, int column) {
  auto* ghost = new TGhostControl(owner);
  ghost->SetStringGrid(grid);
  ghost->SetWinControl(control);
  ghost->HauntCols().Add(std::to_string(column));
  ghost->NumLines = 1;
  return ghost;
}

// A grid whose cells change through the overlays alone: its own editor
// still takes the keys that move between cells, but typing changes nothing,
// so no cell holds a text its list does not offer or its row's flags forbid.
class TOverlaidGrid : public TExtGrid2 {
public:
  using TExtGrid2::TExtGrid2;

protected:
  TLineEditing EditingLine(int ALine) const override {
    TLineEditing line = TExtGrid2::EditingLine(ALine);
    line.ReadOnly = true;
    return line;
  }
};

class TOwnerDrawDelegate : public QStyledItemDelegate {
public:
  explicit TOwnerDrawDelegate(TOwnerDrawList* list) : QStyledItemDelegate(list), list_(list) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // The default painting runs with an empty index, so it draws the background but not the item's
    // text; OnDrawItem draws the item.
    QStyledItemDelegate::paint(painter, option, QModelIndex());
    const int item = index.row();
    rtl::ui::DrawThroughDevice(*painter, option.rect, [&](gfx::TDeviceContext& dc) {
      const QRect r = option.rect;
      // Qt's right() and bottom() lie one pixel inside the edge, so each gets 1 added to form an
      // exclusive rectangle.
      if (list_->OnDrawItem) list_->OnDrawItem(list_, dc, {r.left(), r.top(), r.right() + 1, r.bottom() + 1}, item);
    });
    // A selected item is outlined in the highlight colour, since the owner drawing covers the
    // fill.
    if (option.state & QStyle::State_Selected) {
      painter->setPen(list_->palette().color(QPalette::Highlight));
      painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // Each item is kRowHeight pixels high, the grid's row height.
    return {QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight};
  }

private:
  TOwnerDrawList* list_;
};

}  // namespace

// --- Overlay lists ------------------------------------------------------------

void TDropDownList::showPopup() {
  // The handler runs before the popup opens, so it can still size the view; TFrmSetAllFont widens
  // it there.
  if (OnDropDown) OnDropDown(this);
  QComboBox::showPopup();
}

TOwnerDrawList::TOwnerDrawList(QWidget* parent) : TDropDownList(parent) {
  setItemDelegate(new TOwnerDrawDelegate(this));
}

void TOwnerDrawList::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  // With the text cleared the style draws only the frame and arrow; the item itself is drawn into
  // the edit field below.
  option.currentText.clear();
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  const QRect area = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  const int item = currentIndex();
  // Without an item or a handler the box stays empty.
  if (item < 0 || !OnDrawItem) return;
  rtl::ui::DrawThroughDevice(painter, area, [&](gfx::TDeviceContext& dc) {
    OnDrawItem(this, dc, {area.left(), area.top(), area.right() + 1, area.bottom() + 1}, item);
  });
}

// --- The panel --------------------------------------------------------------

TFrmSetFCL2::TFrmSetFCL2(QWidget* parent)
    : QWidget(parent),
      pnlTop(new QWidget(this)),
      lblYosiki(new QLabel(ToQString("様  式  名 ："), pnlTop)),
      cbxYosiki(new QComboBox(pnlTop)),
      UpDown1(new TUpDown(pnlTop)),
      pnlCli(new QWidget(this)),
      grdFCLSet(new TOverlaidGrid(pnlCli)),
      cscTtlSet(new TCellSizeControl(this)),
      cbxSiz(OverlayList("cbxSiz", pnlCli, new QComboBox)),
      cbxAli(OverlayList("cbxAli", pnlCli, new QComboBox)),
      cbxFon(static_cast<TDropDownList*>(OverlayList("cbxFon", pnlCli, new TDropDownList))),
      cbxCol(new TColorCombo(pnlCli)),
      cbxLin(static_cast<TOwnerDrawList*>(OverlayList("cbxLin", pnlCli, new TOwnerDrawList))),
      gscSiz(Ghost(this, grdFCLSet, cbxSiz, 1)),
      gscAli(Ghost(this, grdFCLSet, cbxAli, 2)),
      gscFon(Ghost(this, grdFCLSet, cbxFon, 3)),
      gscCol(Ghost(this, grdFCLSet, cbxCol, 4)),
      gscLin(Ghost(this, grdFCLSet, cbxLin, 5)),
      pnlBtm(new QWidget(this)),
      chkSame(new QCheckBox(ToQString("他様式も同じ設定にする"), pnlBtm)) {
  setObjectName("FrmSetFCL2");
  pnlTop->setObjectName("pnlTop");
  cbxYosiki->setObjectName("cbxYosiki");
  UpDown1->setObjectName("UpDown1");
  pnlCli->setObjectName("pnlCli");
  grdFCLSet->setObjectName("grdFCLSet");
  cbxCol->setObjectName("cbxCol");
  pnlBtm->setObjectName("pnlBtm");
  chkSame->setObjectName("chkSame");

  // The page selector row: label, combo and up-down at the left, with the rest stretched.
  auto* top = new QHBoxLayout(pnlTop);
  top->setContentsMargins(8, 4, 8, 4);
  top->setSpacing(4);
  top->addWidget(lblYosiki);
  top->addWidget(cbxYosiki);
  top->addWidget(UpDown1);
  top->addStretch();
  cbxYosiki->setFixedHeight(kOverlayHeight);
  UpDown1->setFixedSize(15, kOverlayHeight);
  pnlTop->setFixedHeight(kTopHeight);
  auto* bottom = new QHBoxLayout(pnlBtm);
  bottom->setContentsMargins(8, 2, 8, 2);
  bottom->addWidget(chkSame);
  pnlBtm->setFixedHeight(kBottomHeight);
  // column_ is kept so that a derived panel can insert its own row above; TFrmSetAllFont inserts
  // at 0.
  column_ = new QVBoxLayout(this);
  column_->setContentsMargins(0, 0, 0, 0);
  column_->setSpacing(0);
  column_->addWidget(pnlTop);
  // The grid's panel takes all the spare height.
  column_->addWidget(pnlCli, 1);
  column_->addWidget(pnlBtm);

  // Six columns and a heading row plus one body row; FillGrid sets the real row count.
  grdFCLSet->SetColCount(kColumns);
  grdFCLSet->SetRowCount(2);
  grdFCLSet->SetScrollBars(ssVertical);
  // Each column's width is given in characters, names the heading texts in the same order.
  cscTtlSet->SetEachColChars({"20", "6", "11", "16", "10", "12"});
  cscTtlSet->SetFixedColStrings({"名       称", "サイズ", "寄せ方", "フォント名", "色", "線  種"});
  cscTtlSet->SetDefaultRowLines(-kRowHeight);
  cscTtlSet->SetStringGrid(grdFCLSet);
  cscTtlSet->Loaded();
  grdFCLSet->OnSetCellAtr = [this](QWidget*, int col, int row, TExtGrid2::TCellAtr& atr) {
    grdFCLSetSetCellAtr(col, row, atr);
  };
  grdFCLSet->OnDrawCell = [this](QWidget*, int col, int row, const gfx::Rect& rect, TGridDrawState) {
    grdFCLSetDrawCell(col, row, rect);
  };
  grdFCLSet->OnSelectCell = [this](QWidget*, int col, int row, bool& can) { can = grdFCLSetSelectCell(col, row); };
  grdFCLSet->OnTopLeftChanged = [this](QWidget*) { grdFCLSetTopLeftChanged(); };
  // Entering a cell's line, in grdFCLSetCRLIn, is what opens that column's overlay.
  grdFCLSet->OnCRLIn = [this](QWidget*, int col, int row, int line) { grdFCLSetCRLIn(col, row, line); };

  for (const char* align : kAlignTexts) cbxAli->addItem(ToQString(align));
  rtl::TStringList fonts;
  GetFontNames(fonts, 7);
  for (const std::string& font : fonts) cbxFon->addItem(ToQString(font));
  cbxCol->FillDefaultColors();
  gscCol->SetFocusControl(cbxCol->ColorItems());
  for (const char* item : kLineItems) cbxLin->addItem(item);
  cbxLin->OnDrawItem = [this](QWidget*, gfx::TDeviceContext& dc, const gfx::Rect& rect, int index) {
    cbxLinDrawItem(dc, rect, index);
  };
  // Every overlay gets the same enter, exit, key and change handling, differing only in its
  // column.
  WireOverlay(cbxSiz, gscSiz, 1);
  WireOverlay(cbxAli, gscAli, 2);
  WireOverlay(cbxFon, gscFon, 3);
  WireOverlay(cbxCol, gscCol, 4);
  WireOverlay(cbxLin, gscLin, 5);
  // When a ghost shows its control, these handlers load the control from the current row.
  gscSiz->OnGCSetText = [this](QObject*, const std::string&) { gscSizGCSetText(); };
  gscAli->OnGCSetText = [this](QObject*, const std::string&) { gscAliGCSetText(); };
  gscFon->OnGCSetText = [this](QObject*, const std::string&) { gscFonGCSetText(); };
  gscCol->OnGCSetText = [this](QObject*, const std::string&) { gscColGCSetText(); };
  gscLin->OnGCSetText = [this](QObject*, const std::string&) { gscLinGCSetText(); };

  rtl::ui::Events(cbxYosiki).OnClick = [this](QWidget*) { cbxYosikiClick(); };
  UpDown1->OnStep = [this](bool up) { UpDown1Click(up); };
  rtl::ui::Events(chkSame).OnClick = [this](QWidget*) { chkSameClick(); };
  // Resizes of both panels reach eventFilter.
  pnlCli->installEventFilter(this);
  pnlTop->installEventFilter(this);

  // Chars 0 keeps the name column at 20 characters; the line column and the page selector start
  // shown.
  SetNameColumnChars(0);
  SetLineColumnVisible(true);
  SetPageSelectorVisible(true);
  FillParent(this);
  show();
}

void TFrmSetFCL2::WireOverlay(QWidget* control, TGhostControl* ghost, int ACol) {
  // Each control is nudged into place over its cell by gscGCGetWC.
  ghost->OnGCGetWC = [this](QObject*, QWidget*& wc) { gscGCGetWC(wc); };
  rtl::ui::TControlEvents& events = rtl::ui::Events(control);
  // While an overlay holds the focus the grid is not a tab stop. Leaving the overlay restores the
  // tab stop and hides the overlay.
  events.OnEnter = [this](QWidget*) { grdFCLSet->SetTabStop(false); };
  events.OnExit = [this, ghost, ACol](QWidget*) {
    grdFCLSet->SetTabStop(true);
    ghost->Hide();
    // The line sample is drawn in the row's colour, so leaving the colour overlay repaints column
    // 5.
    if (ACol == 4 && row_ >= 1) grdFCLSet->InvalidateCell(5, row_);
  };
  events.OnKeyDown = [this, ghost](QWidget*, uint16_t& key, rtl::ui::TShiftState shift) {
    // Escape is swallowed here and undoes the overlay's edits through CancelOverlay.
    if (key == rtl::ui::VK_ESCAPE) {
      key = 0;
      CancelOverlay();
      return;
    }
    // MoveByKey sets the keys it handles to 0, so the ghost then sees 0 for those keys.
    MoveByKey(key, shift);
    ghost->HandleKey(key, shift);
  };
  // OverlayChange ignores changes made while a control is being filled.
  events.OnChange = [this, ACol](QWidget*) { OverlayChange(ACol); };
}

bool TFrmSetFCL2::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize) {
    // pnlCli's resizes lay out the grid only during a load. pnlTop's resizes refit the page combo.
    if (watched == pnlCli && loading_) pnlCliResize();
    if (watched == pnlTop) FitPageCombo();
  }
  return QWidget::eventFilter(watched, event);
}

void TFrmSetFCL2::SetNameColumnChars(int chars) {
  // 0 leaves the column's default of 20 characters as it is.
  if (chars != 0) cscTtlSet->EachColChars().Put(0, std::to_string(chars));
}

void TFrmSetFCL2::SetNameColumnWidth(int pixels) {
  // The width is kept so that FitFontColumn applies it again after resetting every column.
  nameColumnWidth_ = pixels;
  grdFCLSet->SetColWidths(0, pixels);
}

// Hiding the line column drops the last column, 5.
void TFrmSetFCL2::SetLineColumnVisible(bool visible) { grdFCLSet->SetColCount(visible ? kColumns : kColumns - 1); }

void TFrmSetFCL2::SetPageSelectorVisible(bool visible) { pnlTop->setVisible(visible); }

// --- Loading and saving -----------------------------------------------------

void TFrmSetFCL2::LoadSettings(TPrfOrigin& plugin) {
  plugin_ = &plugin;
  loading_ = true;
  // The value is held to check chkSame again in FormPaint, once loading_ is cleared; chkSameClick
  // ignores clicks while loading_ is set.
  sameText_ = plugin.FormInfo.ReadBool("SameText", false);
  cbxYosiki->clear();
  ClearPages();
  pageComboWidth_ = 0;
  // Pages without any font line are left out, so a list index differs from a page number. Example:
  // lines only on pages 1 and 3 give indices 0 and 1 with Number 1 and 3.
  for (int32_t n = 1; n <= plugin.PageCount(); ++n) {
    TExtIniFile* page = plugin.GetPageIni(n);
    TFontPage listed;
    page->ReadSectionValues(kFontSection, listed.Fonts);
    if (listed.Fonts.Count() == 0) continue;
    const std::string name = page->ReadString(kFormInformation, "Name", "");
    cbxYosiki->addItem(ToQString(name));
    listed.Number = n;
    pages_.push_back(std::move(listed));
    pageComboWidth_ = std::max(pageComboWidth_, ComboWidthFor(cbxYosiki, ToQString(name)));
  }
  page_ = 0;
  // The page shown is the listed page whose Number is CurrentPage, else the first; with no listed
  // page it is -1.
  for (int i = 0; i < ListedPages(); ++i)
    if (pages_[static_cast<size_t>(i)].Number == plugin.CurrentPage) page_ = i;
  if (pages_.empty()) page_ = -1;
  // The up-down position runs from 0 down to 1 - count and is the page index negated. Example: 3
  // pages give positions 0, -1 and -2.
  upDownMin_ = 1 - ListedPages();
  upDownPosition_ = -std::max(page_, 0);
  cbxYosiki->setCurrentIndex(page_);
  // The grid is sized before it is filled, so FitFontColumn measures the final size.
  pnlCliResize();
  FillGrid();
  show();
  chkSame->setChecked(sameText_);
  // The selector shows only with two or more listed pages; otherwise the top and bottom panels
  // shrink to 6 pixels.
  const bool selector = ListedPages() > 1;
  cbxYosiki->setVisible(selector);
  UpDown1->setVisible(selector);
  lblYosiki->setVisible(selector);
  chkSame->setVisible(selector);
  pnlTop->setFixedHeight(selector ? kTopHeight : kShrunkHeight);
  pnlBtm->setFixedHeight(selector ? kBottomHeight : kShrunkHeight);
  FitPageCombo();
  // The next paint posts FormPaint exactly once.
  firstPaintPosted_ = false;
  update();
}

void TFrmSetFCL2::SaveSettings(TPrfOrigin& plugin) {
  plugin.FormInfo.WriteBool("SameText", chkSame->isChecked());
  // A page whose ini is not found is skipped.
  for (const TFontPage& page : pages_)
    if (TExtIniFile* ini = plugin.GetPageIni(page.Number)) ini->WriteSectionValues(kFontSection, page.Fonts);
}

void TFrmSetFCL2::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  // Only the first paint during a load acts. The zero-delay timer runs FormPaint after this paint
  // returns.
  if (!loading_ || firstPaintPosted_) return;
  firstPaintPosted_ = true;
  QTimer::singleShot(0, this, [this] { FormPaint(); });
}

// The first paint after a load: the chosen page again, the load ends, and
// the grid's first cell is clicked when the focus is on this page already:
// a page that shows takes the focus from nowhere else (a tab row keeps it).
void TFrmSetFCL2::FormPaint() {
  if (!loading_) return;
  cbxYosiki->setCurrentIndex(page_);
  loading_ = false;
  if (isAncestorOf(QApplication::focusWidget())) ClickGridCell(1, 1);
  chkSame->setChecked(sameText_);
}

// --- The grid ---------------------------------------------------------------

void TFrmSetFCL2::FillGrid() {
  // FillGrid throws when no settings have been loaded.
  if (!plugin_) throw rtl::ESettingsError("フォント情報の読み込みを行ってください。");
  // Every overlay is hidden and loses its rows; the rows are rebuilt below for this page.
  for (int c = 1; c < kColumns; ++c) {
    GhostOfColumn(c)->Hide();
    GhostOfColumn(c)->HauntRows().Clear();
  }
  rows_.clear();
  const int count = page_ >= 0 ? PageFonts(page_).Count() : 0;
  // At least one body row stays, cleared, so an empty page still shows a blank line under the
  // heading.
  grdFCLSet->SetRowCount(std::max(count, 1) + 1);
  for (int c = 0; c < grdFCLSet->ColCount(); ++c) grdFCLSet->SetCells(c, 1, "");
  for (int r = 1; r <= count; ++r) {
    const std::string key = PageFonts(page_).Names(r - 1);
    const TFontAttribute font = FontOfLine(PageFonts(page_), r - 1);
    rows_.push_back({key, font.Title, ReplaceKikakuTitle(plugin_->Data(), font.Title, key), font.Flags, font.MaxSize,
                     font.Align, font.Color, font.LineCode});
    const std::string texts[kColumns] = {
        "", std::to_string(font.Size), AlignText(font.Align), font.FontName, "", font.LineCode <= 0 ? "設定なし" : ""};
    for (int c = 0; c < grdFCLSet->ColCount(); ++c) {
      grdFCLSet->SetCells(c, r, texts[c]);
      // rows_ already holds this row, since CanEditCell reads the row's flags from it.
      if (CanEditCell(c, r)) GhostOfColumn(c)->HauntRows().Add(std::to_string(r));
    }
  }
  FitFontColumn();
  int first = 1, row = 1;
  // The first editable column of row 1, searching rightwards. While the dialog shows, that cell is
  // clicked so its overlay opens.
  if (NearestEditable(first, row, 1, 0)) {
    grdFCLSet->MoveColRow(first, 1, true, true);
    if (InDialogShowing()) ClickGridCell(first, 1);
  }
  grdFCLSet->viewport()->update();
}

bool TFrmSetFCL2::CanEditCell(int ACol, int ARow) const {
  if (ARow < 1 || ARow > RowsShown() || ACol < 1 || ACol >= grdFCLSet->ColCount()) return false;
  // Example: Flags 5 holds flags 4 and 1, so only columns 1 and 3 can be edited.
  return (rows_[static_cast<size_t>(ARow - 1)].Flags & kColumnFlags[ACol]) != 0;
}

bool TFrmSetFCL2::InDialogShowing() const { return window()->isVisible(); }

void TFrmSetFCL2::FitFontColumn() {
  // Every column at its own width of characters first: a fit never builds
  // on the one before.
  cscTtlSet->SetDefaultColChars(cscTtlSet->DefaultColChars());
  if (nameColumnWidth_ > 0) grdFCLSet->SetColWidths(0, nameColumnWidth_);
  // The sum starts at 5 spare pixels, takes every column but the font column, and counts column 5
  // one pixel wider.
  int others = 5;
  for (int c = 0; c < grdFCLSet->ColCount(); ++c)
    if (c != 3) others += grdFCLSet->ColWidths(c) + (c == 5 ? 1 : 0);
  int client = grdFCLSet->width() - 2 * grdFCLSet->frameWidth();
  const int rowsHeight = (kRowHeight + 1) * grdFCLSet->RowCount();
  // When the rows overflow the grid, a vertical scroll bar will take its width from the client
  // area.
  if (rowsHeight > grdFCLSet->height() - 2 * grdFCLSet->frameWidth())
    client -= grdFCLSet->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grdFCLSet);
  int font = client - others;
  // Too little for a font name: the line, colour and alignment columns give
  // way, each down to the characters its own content needs.
  const gfx::TDeviceContext& measure = *grdFCLSet->Canvas();
  const int need = FontNamesWidth();
  // The columns give way in this order: line (least 6 characters), colour (4), then alignment (7).
  // Example: need 120 and font 100, with the line column 80 wide and its least 50: it gives
  // min(20, 30) = 20, and the font column reaches 120.
  for (const auto& [col, chars] : {std::pair{5, 6}, {4, 4}, {2, 7}}) {
    if (font >= need || col >= grdFCLSet->ColCount()) continue;
    const int least = TKstring::CharsSize(measure, chars).cx + 4;
    const int give = std::min(need - font, grdFCLSet->ColWidths(col) - least);
    if (give <= 0) continue;
    grdFCLSet->SetColWidths(col, grdFCLSet->ColWidths(col) - give);
    font += give;
  }
  // The font column is never narrower than 16 pixels.
  grdFCLSet->SetColWidths(3, std::max(font, kRowHeight));
}

int TFrmSetFCL2::FontNamesWidth() {
  const gfx::TDeviceContext& measure = *grdFCLSet->Canvas();
  // The heading text is measured too, so the heading always fits.
  int widest = TKstring::TextSize(measure, grdFCLSet->Cells(3, 0)).cx;
  for (int i = 0; i < cbxFon->count(); ++i)
    widest = std::max(widest, TKstring::TextSize(measure, ToCp932(cbxFon->itemText(i))).cx);
  // Never more than the column's own width of 16 characters.
  return std::min(widest + 8, TKstring::CharsSize(measure, 16).cx + 4);
}

void TFrmSetFCL2::pnlCliResize() {
  const int pitch = kRowHeight + 1;
  // The grid holds whole rows, never fewer than 2. Example: pnlCli 200 high gives (200 - 4) / 17 =
  // 11 rows and a grid 191 high.
  const int rows = std::max((pnlCli->height() - 4) / pitch, 2);
  grdFCLSet->setGeometry(0, 0, pnlCli->width(), pitch * rows + 4);
  FitFontColumn();
}

void TFrmSetFCL2::FitPageCombo() {
  const int room = pnlTop->width() - cbxYosiki->x() - UpDown1->width() - 6 - 8;
  // The combo is as wide as the widest page name, limited by the room left and never below 40
  // pixels.
  cbxYosiki->setFixedWidth(std::max(std::min(pageComboWidth_, room), 40));
}

bool TFrmSetFCL2::Shaded(int ACol, int ARow) const {
  // The colour column is never shaded, since its cell shows the colour.
  return grdFCLSet->isVisible() && ARow >= 1 && ACol >= 1 && ACol != 4 && !CanEditCell(ACol, ARow);
}

void TFrmSetFCL2::grdFCLSetSetCellAtr(int ACol, int ARow, TExtGrid2::TCellAtr& atr) {
  // The heading row and the size and alignment columns are centred.
  if (ARow == 0 || ACol == 1 || ACol == 2) atr.Alignment[0] = TAlignment::taCenter;
  if (Shaded(ACol, ARow)) atr.CellColor = rtl::ui::cl3DLight;
}

void TFrmSetFCL2::grdFCLSetDrawCell(int ACol, int ARow, const gfx::Rect& Rect) {
  if (ARow < 1 || ARow > RowsShown()) return;
  const TFontRow& row = rows_[static_cast<size_t>(ARow - 1)];
  gfx::TDeviceContext& dc = *grdFCLSet->Canvas();
  if (ACol == 0) {
    const int saved = dc.SaveDC();
    gfx::Font font = grdFCLSet->Font();
    font.face = "ＭＳ ゴシック";
    dc.SelectFont(font);
    dc.SetTextColor(rtl::ui::ColorToRGB(grdFCLSet->FontColor()));
    // The name is drawn from row.Shown in a fixed face, not from the cell, whose text is empty.
    DrawSupSubText(dc, {Rect.left + 2, Rect.top, Rect.right - 2, Rect.bottom}, 0, 1, row.Shown);
    dc.RestoreDC(saved);
    font.face = "ＭＳ Ｐゴシック";
    dc.SelectFont(font);
  } else if (ACol == 4) {
    DrawColorCell(dc, Rect, row.Color);
  } else if (ACol == 5) {
    DrawLineSample(dc, Rect, row.LineCode, row.Color);
  }
}

void TFrmSetFCL2::DrawColorCell(gfx::TDeviceContext& dc, const gfx::Rect& rect, int32_t color) {
  FillRect(dc, rect, static_cast<rtl::ui::TColor>(color));
}

void TFrmSetFCL2::DrawLineSample(gfx::TDeviceContext& dc, const gfx::Rect& rect, int lineCode, int32_t color) {
  // Codes of 10 and below draw nothing, so the cell's own text stays, such as "設定なし" for 0.
  if (lineCode <= 10) return;
  FillRect(dc, rect, rtl::ui::clWindow);
  const double middle = (rect.top + rect.bottom) / 2;
  canvas_.BeginDraw(dc);
  canvas_.SetPen(static_cast<int32_t>(rtl::ui::ColorToRGB(static_cast<rtl::ui::TColor>(color))),
                 LineCodeWidth(lineCode), LineCodeDashMask(lineCode), 4);
  canvas_.Line(rect.left + 2, middle, rect.right - 3, middle);
  canvas_.EndDraw();
}

// The grid moves its cursor only to cells whose row flags allow editing.
bool TFrmSetFCL2::grdFCLSetSelectCell(int ACol, int ARow) { return CanEditCell(ACol, ARow); }

void TFrmSetFCL2::grdFCLSetTopLeftChanged() {
  // After a scroll the focus comes back to the grid.
  if (InDialogShowing() && grdFCLSet->isVisible() && grdFCLSet->isEnabled()) grdFCLSet->setFocus();
}

// A press on the grid brings the focus in before it moves the cursor: the
// overlay waits for the grid to enter the pressed cell on the release. The
// focus coming back once Escape closed an overlay leaves it closed.
void TFrmSetFCL2::grdFCLSetCRLIn(int ACol, int ARow, int ALine) {
  if (QApplication::mouseButtons() & Qt::LeftButton) return;
  col_ = ACol;
  row_ = ARow;
  TGhostControl* ghost = GhostOfColumn(ACol);
  if (!ghost || overlayCancelled_) return;
  // The snapshot copies every page list and every row, and below it the cells of this row, for
  // CancelOverlay.
  overlayStart_ = {page_, ACol, ARow, pages_, rows_, {}};
  for (int c = 0; c < grdFCLSet->ColCount(); ++c) overlayStart_.Cells.push_back(grdFCLSet->Cells(c, ARow));
  ghost->ShowAt(ACol, ARow, ALine);
}

TGhostControl* TFrmSetFCL2::GhostOfColumn(int ACol) const {
  switch (ACol) {
    case 1:
      return gscSiz;
    case 2:
      return gscAli;
    case 3:
      return gscFon;
    case 4:
      return gscCol;
    case 5:
      return gscLin;
    default:
      return nullptr;
  }
}

// --- The overlays -------------------------------------------------------------

void TFrmSetFCL2::gscGCGetWC(QWidget*& WC) {
  const QRect placed = WC->geometry();
  // The control sits 1 pixel further left and 2 higher and is 2 pixels wider than the place given,
  // keeping its own height.
  WC->setGeometry(placed.x() - 1, placed.y() - 2, placed.width() + 2, WC->height());
}

void TFrmSetFCL2::gscSizGCSetText() {
  // filling_ keeps the change events raised while refilling away from OverlayChange.
  filling_ = true;
  cbxSiz->clear();
  // The row's maximum is capped at 72. The cell's present size is passed so that an odd size stays
  // in the list.
  const int largest = std::min(rows_[static_cast<size_t>(row_ - 1)].MaxSize, kLargestSize);
  for (const std::string& size : FontSizeChoices(largest, TKstring::StrToIntEx(grdFCLSet->Cells(1, row_))))
    cbxSiz->addItem(ToQString(size));
  SelectItem(cbxSiz, grdFCLSet->Cells(1, row_));
  filling_ = false;
}

void TFrmSetFCL2::gscAliGCSetText() {
  filling_ = true;
  SelectItem(cbxAli, grdFCLSet->Cells(2, row_));
  filling_ = false;
}

void TFrmSetFCL2::gscFonGCSetText() {
  filling_ = true;
  SelectItem(cbxFon, grdFCLSet->Cells(3, row_));
  filling_ = false;
}

void TFrmSetFCL2::gscColGCSetText() {
  filling_ = true;
  // The colour comes from rows_, since column 4 holds no text.
  cbxCol->SetColor(static_cast<rtl::ui::TColor>(rows_[static_cast<size_t>(row_ - 1)].Color));
  filling_ = false;
}

void TFrmSetFCL2::gscLinGCSetText() {
  filling_ = true;
  // A code not among the items selects the first item.
  SelectItem(cbxLin, std::to_string(rows_[static_cast<size_t>(row_ - 1)].LineCode));
  filling_ = false;
}

void TFrmSetFCL2::OverlayChange(int ACol) {
  // Changes are ignored while a control is being filled, or when there is no current body row.
  if (filling_ || row_ < 1 || row_ > RowsShown()) return;
  TFontRow& row = rows_[static_cast<size_t>(row_ - 1)];
  switch (ACol) {
    case 1:
      // Text columns write their cell; colour and line write only into rows_. StoreRow then builds
      // the whole line from both.
      grdFCLSet->SetCells(1, row_, ToCp932(cbxSiz->currentText()));
      break;
    case 2:
      grdFCLSet->SetCells(2, row_, ToCp932(cbxAli->currentText()));
      break;
    case 3:
      grdFCLSet->SetCells(3, row_, ToCp932(cbxFon->currentText()));
      break;
    case 4:
      row.Color = static_cast<int32_t>(cbxCol->Color());
      break;
    case 5:
      row.LineCode = TKstring::StrToIntEx(ToCp932(cbxLin->currentText()));
      break;
    default:
      return;
  }
  StoreRow();
  // Both the colour and the line sample are drawn from the row, so both cells are repainted.
  if (ACol >= 4) {
    grdFCLSet->InvalidateCell(4, row_);
    grdFCLSet->InvalidateCell(5, row_);
  }
}

void TFrmSetFCL2::CancelOverlay() {
  const TOverlayStart& start = overlayStart_;
  // The restore happens only when the snapshot matches the current page, cell and column count, so
  // a snapshot from another cell is left alone.
  if (start.Page == page_ && start.Col == col_ && start.Row == row_ &&
      start.Cells.size() == static_cast<size_t>(grdFCLSet->ColCount())) {
    pages_ = start.Pages;
    rows_ = start.Rows;
    for (int c = 0; c < grdFCLSet->ColCount(); ++c) grdFCLSet->SetCells(c, row_, start.Cells[static_cast<size_t>(c)]);
    grdFCLSet->viewport()->update();
  }
  // Leaving the overlay hides it.
  overlayCancelled_ = true;
  // With overlayCancelled_ set, the grid's line entry does not reopen the overlay.
  grdFCLSet->setFocus(Qt::OtherFocusReason);
  overlayCancelled_ = false;
}

void TFrmSetFCL2::cbxLinDrawItem(gfx::TDeviceContext& Canvas, const gfx::Rect& Rect, int Index) {
  // The samples use the current row's colour, or 0 without a row.
  const int32_t color = row_ >= 1 && row_ <= RowsShown() ? rows_[static_cast<size_t>(row_ - 1)].Color : 0;
  DrawLineSample(Canvas, Rect, TKstring::StrToIntEx(kLineItems[std::clamp(Index, 0, 14)]), color);
}

// --- Storing ------------------------------------------------------------------

TFontAttribute TFrmSetFCL2::FontOfLine(const TExtStringList& list, int index) {
  // The one line is wrapped in a list of its own, so that ReadFont finds it under its name.
  TExtStringList line;
  line.Add(list[index]);
  TFontAttribute font;
  font.ReadFont(line, list.Names(index));
  return font;
}

void TFrmSetFCL2::WriteFontLine(TExtStringList& list, int index, const TFontAttribute& font) {
  // The name stays and the value is rewritten whole.
  list.Put(index, list.Names(index) + "=" + FontLineValue(font));
}

void TFrmSetFCL2::StoreRow() {
  if (row_ < 1 || row_ > RowsShown()) return;
  TFontRow& row = rows_[static_cast<size_t>(row_ - 1)];
  // The alignment comes from the cell text, keeping the row's kept bits.
  row.Align = AlignValue(grdFCLSet->Cells(2, row_), row.Align);
  TFontAttribute font;
  font.Title = row.Title;
  font.Flags = row.Flags;
  font.MaxSize = row.MaxSize;
  font.Size = TKstring::StrToIntEx(grdFCLSet->Cells(1, row_));
  font.Align = row.Align;
  font.FontName = grdFCLSet->Cells(3, row_);
  font.Color = row.Color;
  font.LineCode = row.LineCode;
  TExtStringList& fonts = PageFonts(page_);
  WriteFontLine(fonts, fonts.FindName(row.Key), font);
  // With chkSame checked, the column just edited is copied to the other pages.
  if (chkSame->isChecked()) CopyToOtherPages(col_);
}

void TFrmSetFCL2::CopyToOtherPages(int ACol) {
  for (int p = 0; p < ListedPages(); ++p) {
    if (p == page_) continue;
    TExtStringList& fonts = PageFonts(p);
    // Each row of this page is matched by its key, ignoring case, to lines of the other page. A
    // column is copied only when the other line's own flags allow it.
    for (int r = 1; r <= RowsShown(); ++r) {
      const TFontRow& source = rows_[static_cast<size_t>(r - 1)];
      for (int i = 0; i < fonts.Count(); ++i) {
        if (!rtl::SameText(fonts.Names(i), source.Key)) continue;
        TFontAttribute font = FontOfLine(fonts, i);
        if ((font.Flags & kColumnFlags[ACol]) != 0) {
          // The size is capped at the other line's maximum: 14 with a maximum of 12 gives 12.
          if (ACol == 1) font.Size = std::min(TKstring::StrToIntEx(grdFCLSet->Cells(1, r)), font.MaxSize);
          // The other line keeps its own kept alignment bits.
          if (ACol == 2) font.Align = (source.Align & ~kKeptAlignBits) | (font.Align & kKeptAlignBits);
          if (ACol == 3) font.FontName = grdFCLSet->Cells(3, r);
          if (ACol == 4) font.Color = source.Color;
          // Codes of 10 and below are not copied.
          if (ACol == 5 && source.LineCode > 10) font.LineCode = source.LineCode;
        }
        // Whatever the column, a kind key's title is replaced by the plug-in's title when that
        // title is not empty, and the line is always written back.
        for (int kind = 0; kind < 3; ++kind) {
          if (source.Key != kKindKeys[kind]) continue;
          const std::string title = plugin_->GetKikakuTitle(kind + 1);
          if (!title.empty()) font.Title = title;
        }
        WriteFontLine(fonts, i, font);
      }
    }
  }
}

// --- Keys and moves -----------------------------------------------------------

bool TFrmSetFCL2::NearestEditable(int& ACol, int& ARow, int dc, int dr) const {
  // The walk starts at the given cell and includes it, stepping by dc and dr while inside columns
  // 1 up and rows 1 to RowsShown. On success the found cell is written back to ACol and ARow.
  for (int c = ACol, r = ARow; c >= 1 && c < grdFCLSet->ColCount() && r >= 1 && r <= RowsShown(); c += dc, r += dr) {
    if (CanEditCell(c, r)) {
      ACol = c;
      ARow = r;
      return true;
    }
  }
  return false;
}

void TFrmSetFCL2::GoToCell(int ACol, int ARow) {
  if (CanEditCell(ACol, ARow)) ClickGridCell(ACol, ARow);
}

// The cursor moves to the cell unless the grid refuses it, and the grid
// takes the focus: its line entry then shows the current cell's overlay.
void TFrmSetFCL2::ClickGridCell(int ACol, int ARow) {
  grdFCLSet->MoveColRow(ACol, ARow, true, true);
  QWidget* focus = QApplication::focusWidget();
  // The focus moves only when it is outside the grid and its children, so the grid's entry runs
  // once.
  if (grdFCLSet->isVisible() && grdFCLSet->isEnabled() && focus != grdFCLSet && !grdFCLSet->isAncestorOf(focus))
    grdFCLSet->setFocus(Qt::OtherFocusReason);
}

void TFrmSetFCL2::MoveByKey(uint16_t& Key, rtl::ui::TShiftState Shift) {
  // Alt combinations keep their default handling.
  if (Shift & rtl::ui::ssAlt) return;
  int col = grdFCLSet->Col(), row = grdFCLSet->Row();
  const int visible = std::max(grdFCLSet->VisibleRowCount(), 1);
  switch (Key) {
    case rtl::ui::VK_RETURN: {
      // Return looks for the next editable cell to the right, then from column 1 of each following
      // row. When none is left, GoToCell refuses the last cell it tried.
      int c = col + 1, r = row;
      while (!NearestEditable(c, r, 1, 0) && r < RowsShown()) {
        c = 1;
        ++r;
      }
      GoToCell(c, r);
      break;
    }
    case rtl::ui::VK_LEFT:
    case rtl::ui::VK_RIGHT: {
      int c = col + (Key == rtl::ui::VK_LEFT ? -1 : 1);
      if (NearestEditable(c, row, Key == rtl::ui::VK_LEFT ? -1 : 1, 0)) GoToCell(c, row);
      break;
    }
    case rtl::ui::VK_UP:
    case rtl::ui::VK_DOWN: {
      int r = row + (Key == rtl::ui::VK_UP ? -1 : 1);
      if (NearestEditable(col, r, 0, Key == rtl::ui::VK_UP ? -1 : 1)) GoToCell(col, r);
      break;
    }
    case rtl::ui::VK_PRIOR: {
      // Page Up starts one visible page higher (row 1 at least) and searches upwards. The top row
      // moves to that start even when nothing is found.
      const int start = std::max(row - visible, 1);
      int r = start;
      const bool found = NearestEditable(col, r, 0, -1);
      grdFCLSet->SetTopRow(start);
      if (found) GoToCell(col, r);
      break;
    }
    case rtl::ui::VK_NEXT: {
      // Page Down aims one page below the top row and searches downwards. Example: 10 visible
      // rows, top row 1 and 26 grid rows give row 11 and top row min(11, 16) = 11.
      int r = std::min(grdFCLSet->TopRow() + visible, RowsShown());
      const bool found = NearestEditable(col, r, 0, 1);
      grdFCLSet->SetTopRow(std::min(grdFCLSet->TopRow() + visible, grdFCLSet->RowCount() - visible));
      if (found) GoToCell(col, r);
      break;
    }
    default:
      return;
  }
  // Handled keys become 0, so the ghost does nothing more with them.
  Key = 0;
}

// --- Page choice ----------------------------------------------------------------

void TFrmSetFCL2::ChoosePage(int index) {
  // An index outside the listed pages, such as -1 with nothing chosen, is ignored.
  if (index < 0 || index >= ListedPages()) return;
  page_ = index;
  // The up-down is kept in step with the chosen page.
  upDownPosition_ = -index;
  cbxYosiki->setCurrentIndex(index);
  FillGrid();
}

void TFrmSetFCL2::cbxYosikiClick() { ChoosePage(cbxYosiki->currentIndex()); }

// The selector takes the focus first, so that an open overlay is left on
// its own page.
void TFrmSetFCL2::UpDown1Click(bool up) {
  // Example: with 3 pages the position stays within -2 to 0, and up moves it towards 0, which is
  // page index 0.
  upDownPosition_ = std::clamp(upDownPosition_ + (up ? 1 : -1), upDownMin_, 0);
  if (UpDown1->isVisible() && UpDown1->isEnabled()) UpDown1->setFocus(Qt::MouseFocusReason);
  UpDown1->update();
  ChoosePage(-upDownPosition_);
}

void TFrmSetFCL2::chkSameClick() {
  if (loading_) return;
  if (chkSame->isChecked())
    for (int c = 1; c < grdFCLSet->ColCount(); ++c) CopyToOtherPages(c);
  if (InDialogShowing() && grdFCLSet->isVisible()) grdFCLSet->setFocus();
}
