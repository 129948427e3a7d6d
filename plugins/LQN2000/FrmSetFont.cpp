#include "plugins/LQN2000/FrmSetFont.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <charconv>

#include "lib/controls/ExtGrid2.h"
#include "lib/controls/FocusMoves.h"
#include "lib/controls/InplaceEdit.h"
#include "lib/controls/UpDownEdit.h"
#include "lib/foundation/ExtString.h"
#include "lib/foundation/Tools.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/rtl/StrUtils.h"
#include "platform/ui/Events.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Text.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/dialogs/FontSizes.h"
#include "prf/src/dialogs/SettingPanel.h"

namespace {

using rtl::ui::ToCp932;
using rtl::ui::ToQString;

constexpr const char* kTitleText = "Title Text";
constexpr int kMaxFontBytes = 255;
// The size list never runs past this, whatever a caption's largest size.
constexpr int kMaxListedSize = 72;
constexpr int kCharWidth = 7;
const char* const kAligns[] = {"左寄せ", "中央", "右寄せ", "均等割付"};
constexpr rtl::ui::TColor kNotEditableColor = 0xC0C0C0;

int AlignCode(const std::string& text) {
  if (text == "均等割付") return 4;
  if (text == "右寄せ") return 2;
  if (text == "中央") return 1;
  return 0;
}

std::string AlignText(int code) {
  switch (code) {
    case 0: return kAligns[0];
    case 1: return kAligns[1];
    case 2: return kAligns[2];
    case 4: return kAligns[3];
    default: return {};
  }
}

int ParseNumber(std::string_view text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

TCaptionValue ParseCaption(const std::string& value) {
  TCaptionValue caption;
  int* const numbers[] = {&caption.Mask, &caption.MaxSize, &caption.Size, &caption.Align};
  std::string* const texts[] = {&caption.MaskText, &caption.MaxSizeText, nullptr, nullptr};
  size_t at = 0;
  for (size_t i = 0; i < std::size(numbers); ++i) {
    while (at < value.size() && value[at] == ' ') ++at;
    const size_t end = std::min(value.find(' ', at), value.size());
    const std::string_view text = std::string_view(value).substr(at, end - at);
    *numbers[i] = ParseNumber(text);
    if (texts[i] && !text.empty()) *texts[i] = text;
    at = end;
  }
  if (at < value.size()) caption.Font = TKstring::LeftStr(value.substr(at + 1), kMaxFontBytes);
  caption.Mask &= 7;
  caption.MaxSize = std::clamp(caption.MaxSize, 0, kMaxListedSize);
  return caption;
}

std::string WriteCaption(const TCaptionValue& c) {
  return c.MaskText + " " + c.MaxSizeText + " " + std::to_string(c.Size) + " " + std::to_string(c.Align) + " " +
         c.Font;
}

TFrmSetFont::TFrmSetFont(QWidget* owner)
    : QWidget(owner),
      gbxGridFont(new QGroupBox(ToQString("   "), this)),
      chkGridFont(new QCheckBox(ToQString("フォント名を一括設定する"), this)),
      cbxFontTxt(new QComboBox(gbxGridFont)),
      chkAllFont(new QCheckBox(ToQString("以下の項目（名称）以外のフォント名も一括して設定する"), gbxGridFont)),
      pnlYosiki(new QWidget(this)),
      cbxYosiki(new QComboBox(pnlYosiki)),
      UpDown1(new TUpDown(pnlYosiki)),
      pnlCli(new QWidget(this)),
      grdTtlSet(new TExtGrid2(pnlCli)),
      cbxGrid(new QComboBox(grdTtlSet)),
      chkSame(new QCheckBox(ToQString("他様式も同じ設定にする"), this)) {
  setObjectName("FrmSetFont");
  FillParent(this);
  chkGridFont->setObjectName("chkGridFont");
  cbxFontTxt->setObjectName("cbxFontTxt");
  chkAllFont->setObjectName("chkAllFont");
  cbxYosiki->setObjectName("cbxYosiki");
  UpDown1->setObjectName("UpDown1");
  pnlCli->setObjectName("pnlCli");
  grdTtlSet->setObjectName("grdTtlSet");
  cbxGrid->setObjectName("cbxGrid");
  chkSame->setObjectName("chkSame");
  LayOut();

  grdTtlSet->SetColCount(4);
  grdTtlSet->SetRowCount(2);
  grdTtlSet->SetFixedCols(0);
  grdTtlSet->SetFixedRows(1);
  const char* heads[] = {"名  称", "サイズ", "寄せ方", "フォント名"};
  const int chars[] = {14, 6, 10, 18};
  for (int c = 0; c < 4; ++c) {
    grdTtlSet->SetCells(c, 0, heads[c]);
    grdTtlSet->SetColWidths(c, chars[c] * kCharWidth);
  }
  cbxGrid->hide();
  cbxGrid->installEventFilter(this);
  GetFontNames(FontNames, 7);

  grdTtlSet->OnSetCellAtr = [this](QWidget*, int column, int row, TExtGrid2::TCellAtr& atr) {
    grdTtlSetSetCellAtr(column, row, atr);
  };
  grdTtlSet->OnSelectCell = [this](QWidget*, int column, int row, bool& canSelect) {
    canSelect = CellEditable(column, row);
  };
  // Entering a cell line opens the list over it; the focus coming back
  // from the list to the same line opens nothing.
  grdTtlSet->SetSameCRLInCtrl(true);
  grdTtlSet->OnCRLIn = [this](QWidget*, int, int, int) {
    if (!closing_) EditCell();
  };
  // The cells change only through the list: the editor under it takes no
  // typing; Enter opens the list again, the arrows skip the cells the masks
  // close.
  grdTtlSet->OnEditKeyDown = [this](QWidget*, uint16_t& key, rtl::ui::TShiftState) {
    using namespace rtl::ui;
    if (key == VK_ESCAPE || key == VK_TAB) return;
    const uint16_t pressed = key;
    key = 0;
    if (pressed == VK_RETURN) {
      EditCell();
      return;
    }
    const int moves[][2] = {{VK_LEFT, Qt::Key_Left}, {VK_RIGHT, Qt::Key_Right}, {VK_UP, Qt::Key_Up},
                            {VK_DOWN, Qt::Key_Down}};
    for (const auto& [virtualKey, qtKey] : moves)
      if (pressed == virtualKey) MoveByKey(qtKey);
  };
  rtl::ui::Events(grdTtlSet).OnKeyPress = [](QWidget*, std::string& key) { key.clear(); };
  grdTtlSet->OnTopLeftChanged = [this](QWidget*) {
    const int row = grdTtlSet->Row(), top = grdTtlSet->TopRow();
    if (row < top || row >= top + grdTtlSet->VisibleRowCount())
      cbxGrid->hide();
    else if (cbxGrid->isVisible())
      PlaceList();
  };
  rtl::ui::Events(cbxGrid).OnExit = [this](QWidget*) { CloseEdit(); };
  // The Enter key leaves the list (eventFilter); an Enter character is dropped.
  rtl::ui::Events(cbxGrid).OnKeyPress = [](QWidget*, std::string& key) {
    if (key == "\r") key.clear();
  };
  rtl::ui::Events(cbxGrid).OnClick = [this](QWidget*) { changed_ = true; };
  rtl::ui::Events(chkGridFont).OnClick = [this](QWidget*) { chkGridFontClick(); };
  QObject::connect(cbxFontTxt, &QComboBox::activated, this, [this] {
    FontTitleText = ToCp932(cbxFontTxt->currentText());
    if (commonFont_) {
      ApplyCommonFont(FontTitleText);
      FillGrid();
    }
    FocusGrid();
  });
  rtl::ui::Events(chkAllFont).OnClick = [this](QWidget*) { FocusGrid(); };
  rtl::ui::Events(chkSame).OnClick = [this](QWidget*) {
    if (loading_ || !chkSame->isChecked()) return;
    for (int column = 1; column <= 3; ++column) CopyColumnToOtherPages(column);
  };
  QObject::connect(cbxYosiki, &QComboBox::activated, this, [this](int index) {
    ChoosePage(index);
    grdTtlSet->setFocus();
  });
  UpDown1->OnStep = [this](bool) { UpDown1Click(); };
  pnlCli->installEventFilter(this);
}

void TFrmSetFont::LayOut() {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(6, 4, 6, 4);
  column->addSpacing(4);
  column->addWidget(gbxGridFont);
  auto* group = new QVBoxLayout(gbxGridFont);
  group->setContentsMargins(8, 14, 8, 6);
  group->addWidget(cbxFontTxt);
  group->addWidget(chkAllFont);
  auto* row = new QHBoxLayout(pnlYosiki);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(new QLabel(ToQString("様 式 名 ："), pnlYosiki));
  row->addWidget(cbxYosiki, 1);
  UpDown1->setFixedSize(16, 22);
  row->addWidget(UpDown1);
  column->addWidget(pnlYosiki);
  column->addWidget(pnlCli, 1);
  column->addWidget(chkSame);
  chkGridFont->raise();
}

void TFrmSetFont::SetNameColumnChars(int n) {
  if (n > 0) grdTtlSet->SetColWidths(0, n * kCharWidth);
}

void TFrmSetFont::LoadSettings(TPrfOrigin& plugin, const std::vector<int>& pages, int currentPage) {
  ClearDialogActiveControl(this);
  loading_ = true;
  plugin_ = &plugin;
  const TExtStringList& f = plugin.FormInfo;
  pages_.clear();
  cbxYosiki->clear();
  chosen_ = 0;
  for (int n : pages) {
    TFrmOrigin* page = plugin.FindPage(n);
    if (!page) continue;
    TCaptionPage entry;
    entry.Number = n;
    entry.Name = page->ReadString("Form Information", "Name", "");
    page->ReadSectionValues(kTitleText, entry.Lines);
    if (n == currentPage) chosen_ = static_cast<int>(pages_.size());
    cbxYosiki->addItem(ToQString(entry.Name));
    pages_.push_back(std::move(entry));
  }
  cbxYosiki->setCurrentIndex(chosen_);
  // The list runs downwards as the position falls: the upper arrow goes to
  // the entry above.
  UpDown1->SetRange(1 - static_cast<int>(pages_.size()), 0);
  UpDown1->SetPosition(-chosen_);
  commonFont_ = f.ReadBool("SetGridFont", false);
  pnlCliResize();
  FillGrid();
  chkSame->setChecked(f.ReadBool("SameText", false));
  gbxGridFont->setVisible(f.ReadBool("GridFontVisible", false));
  chkGridFont->setVisible(gbxGridFont->isVisibleTo(this));
  cbxFontTxt->clear();
  for (int i = 0; i < FontNames.Count(); ++i) cbxFontTxt->addItem(ToQString(FontNames[i]));
  FontTitleText = TKstring::LeftStr(f.GetValue("FontTitleText"), kMaxFontBytes);
  cbxFontTxt->setCurrentIndex(cbxFontTxt->findText(ToQString(FontTitleText)));
  chkGridFont->setChecked(commonFont_);
  gbxGridFont->setEnabled(commonFont_);
  CopyEnabledToChildren(gbxGridFont);
  chkAllFont->setVisible(f.ReadBool("AllFontVisible", false));
  chkAllFont->setChecked(f.ReadBool("SetAllFont", false));
  const bool several = pages_.size() > 1;
  pnlYosiki->setVisible(several);
  chkSame->setVisible(several);
  firstPaintPosted_ = false;
  update();
}

void TFrmSetFont::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (!loading_ || firstPaintPosted_) return;
  firstPaintPosted_ = true;
  // The focus moves after the paint, not inside it.
  QTimer::singleShot(0, this, [this] { FormPaint(); });
}

void TFrmSetFont::FormPaint() {
  if (!loading_) return;
  cbxYosiki->setCurrentIndex(chosen_);
  loading_ = false;
  grdTtlSet->viewport()->update();
  // Entering the cell takes the focus: only from a control of this page, as
  // a page that shows takes it from nowhere else (a tab row keeps it).
  if (!cbxGrid->isVisible() && isAncestorOf(QApplication::focusWidget())) EditCell();
}

// (row height + line) x whole rows + the frame.
void TFrmSetFont::pnlCliResize() {
  const int pitch = grdTtlSet->DefaultRowHeight() + grdTtlSet->GridLineWidth();
  const int frame = 2 * grdTtlSet->frameWidth();
  const int rows = std::max((pnlCli->height() - frame) / pitch, 1);
  grdTtlSet->setGeometry(0, 0, pnlCli->width(), pitch * rows + frame);
  FitFontColumn();
}

// The font column takes the width the other three leave, beside the
// vertical scroll bar when the rows need one.
void TFrmSetFont::FitFontColumn() {
  const int line = grdTtlSet->GridLineWidth();
  const int frame = 2 * grdTtlSet->frameWidth();
  int client = grdTtlSet->width() - frame;
  if ((grdTtlSet->DefaultRowHeight() + line) * grdTtlSet->RowCount() > grdTtlSet->height() - frame)
    client -= grdTtlSet->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grdTtlSet);
  const int others = grdTtlSet->ColWidths(0) + grdTtlSet->ColWidths(1) + grdTtlSet->ColWidths(2) + 3 * line;
  grdTtlSet->SetColWidths(3, std::max(18 * kCharWidth, client - others - line));
}

void TFrmSetFont::FillGrid() {
  rows_.clear();
  const bool any = chosen_ >= 0 && chosen_ < static_cast<int>(pages_.size());
  const TExtStringList* lines = any ? &pages_[static_cast<size_t>(chosen_)].Lines : nullptr;
  const int count = lines ? lines->Count() : 0;
  grdTtlSet->SetRowCount(std::max(2, count + 1));
  for (int c = 0; c < 4; ++c) grdTtlSet->SetCells(c, 1, "");
  for (int i = 0; i < count; ++i) {
    const TCaptionValue caption = ParseCaption(lines->ValueFromIndex(i));
    const int row = i + 1;
    grdTtlSet->SetCells(0, row, lines->Names(i));
    grdTtlSet->SetCells(1, row, std::to_string(caption.Size));
    grdTtlSet->SetCells(2, row, AlignText(caption.Align));
    grdTtlSet->SetCells(3, row, caption.Font);
    rows_.push_back(caption);
  }
  FitFontColumn();
  SelectFirstCell();
  grdTtlSet->update();
}

bool TFrmSetFont::CellEditable(int column, int row) const {
  if (row < 1 || row > static_cast<int>(rows_.size())) return false;
  const int mask = rows_[static_cast<size_t>(row - 1)].Mask;
  switch (column) {
    case 1: return mask / 4 == 1;
    case 2: return (mask / 2) % 2 == 1;
    case 3: return mask % 2 == 1 && !commonFont_;
    default: return false;
  }
}

// One pass over the cells in row order, columns 1 then 2 within a row.
bool TFrmSetFont::SelectFirstCell() {
  for (int row = 1; row <= static_cast<int>(rows_.size()); ++row)
    for (int column = 1; column <= 2; ++column)
      if (CellEditable(column, row)) {
        grdTtlSet->MoveColRow(column, row, true, true);
        return true;
      }
  return false;
}

std::vector<std::string> TFrmSetFont::CellChoices(int column, int row) const {
  std::vector<std::string> choices;
  if (row < 1 || row > static_cast<int>(rows_.size())) return choices;
  if (column == 1) {
    const int own = TKstring::StrToIntEx(grdTtlSet->Cells(1, row));
    choices = FontSizeChoices(rows_[static_cast<size_t>(row - 1)].MaxSize, own);
  } else if (column == 2) {
    choices.assign(std::begin(kAligns), std::end(kAligns));
  } else if (column == 3) {
    for (int i = 0; i < FontNames.Count(); ++i) choices.push_back(FontNames[i]);
  }
  return choices;
}

void TFrmSetFont::PlaceList() {
  // Over the cell the editor edits, 2 pixels wider. The grid's rectangle of
  // the cell, not the editor's own: the editor is only a line high and moves
  // there only once the grid has laid it out.
  const rtl::gfx::Rect cell = grdTtlSet->CellRect(grdTtlSet->Col(), grdTtlSet->Row());
  if (cell.Width() <= 0 || cell.Height() <= 0) return;
  const QPoint topLeft = grdTtlSet->contentsRect().topLeft() + QPoint(cell.left, cell.top);
  cbxGrid->setGeometry(QRect(topLeft, QSize(cell.Width() + 2, cell.Height())));
}

void TFrmSetFont::EditCell() {
  const int column = grdTtlSet->Col(), row = grdTtlSet->Row();
  if (!CellEditable(column, row)) return;
  cbxGrid->clear();
  for (const std::string& choice : CellChoices(column, row)) cbxGrid->addItem(ToQString(choice));
  const int match = cbxGrid->findText(ToQString(grdTtlSet->Cells(column, row)));
  cbxGrid->setCurrentIndex(match >= 0 ? match : cbxGrid->count() > 0 ? 0 : -1);
  PlaceList();
  LastKey = 0;
  changed_ = false;
  cbxGrid->show();
  cbxGrid->setFocus();
}

void TFrmSetFont::CloseEdit() {
  if (!cbxGrid->isVisible() || closing_) return;
  const int column = grdTtlSet->Col(), row = grdTtlSet->Row();
  if ((LastKey != 0 || changed_) && cbxGrid->currentIndex() >= 0) {
    std::string choice = ToCp932(cbxGrid->currentText());
    if (column == 1)
      choice = std::to_string(std::min(TKstring::StrToIntEx(choice), rows_[static_cast<size_t>(row - 1)].MaxSize));
    if (choice != grdTtlSet->Cells(column, row)) {
      grdTtlSet->SetCells(column, row, choice);
      StoreRow(row, column);
    }
  }
  // A key gives the focus back to the grid, before the list hides so that
  // Qt passes it nowhere else; a click elsewhere keeps it there. The list
  // leaving the focus closes nothing more meanwhile, and the grid enters no
  // cell line; the cell the key moves to is entered, which opens the list
  // there.
  const bool keyed = cbxGrid->hasFocus();
  closing_ = true;
  if (keyed) grdTtlSet->setFocus();
  cbxGrid->hide();
  closing_ = false;
  const int key = LastKey;
  LastKey = 0;
  changed_ = false;
  if (MoveByKey(key) && keyed) EditCell();
}

void TFrmSetFont::CancelEdit() {
  LastKey = 0;
  changed_ = false;
  CloseEdit();
}

bool TFrmSetFont::MoveByKey(int key) {
  const int rows = static_cast<int>(rows_.size());
  int column = grdTtlSet->Col(), row = grdTtlSet->Row();
  const auto go = [&](int dc, int dr, bool wrap) {
    // At most one pass over every cell of the grid.
    for (int steps = 0; steps < 4 * (rows + 1); ++steps) {
      column += dc;
      row += dr;
      if (wrap && column > 3) column = 1, ++row;
      if (wrap && column < 1) column = 3, --row;
      if (row < 1 || row > rows) return false;
      if (CellEditable(column, row)) {
        grdTtlSet->MoveColRow(column, row, true, true);
        return true;
      }
    }
    return false;
  };
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Right: return go(1, 0, true);
    case Qt::Key_Left: return go(-1, 0, true);
    case Qt::Key_Up: return go(0, -1, false);
    case Qt::Key_Down: return go(0, 1, false);
    default: return false;
  }
}

bool TFrmSetFont::eventFilter(QObject* watched, QEvent* event) {
  if (watched == pnlCli && event->type() == QEvent::Resize && loading_) pnlCliResize();
  if (watched == cbxGrid && event->type() == QEvent::KeyPress) {
    const auto* press = static_cast<QKeyEvent*>(event);
    const int key = press->key();
    const int row = grdTtlSet->Row();
    // An arrow with Alt stays with the list, which opens on Alt+Down and
    // Alt+Up as every list of the dialogs does.
    const bool arrow = !(press->modifiers() & Qt::AltModifier);
    const bool leaves = key == Qt::Key_Return || key == Qt::Key_Enter ||
                        (arrow && (key == Qt::Key_Left || key == Qt::Key_Right || (key == Qt::Key_Up && row > 1) ||
                                   (key == Qt::Key_Down && row < static_cast<int>(rows_.size()))));
    if (leaves) {
      LastKey = key;
      CloseEdit();
      return true;
    }
    if (key == Qt::Key_Escape) {
      CancelEdit();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TFrmSetFont::StoreRow(int row, int column) {
  if (row < 1 || row > static_cast<int>(rows_.size())) return;
  TCaptionValue& caption = rows_[static_cast<size_t>(row - 1)];
  caption.Size = TKstring::StrToIntEx(grdTtlSet->Cells(1, row));
  caption.Align = AlignCode(grdTtlSet->Cells(2, row));
  caption.Font = grdTtlSet->Cells(3, row);
  TExtStringList& lines = pages_[static_cast<size_t>(chosen_)].Lines;
  lines.SetValue(grdTtlSet->Cells(0, row), WriteCaption(caption));
  if (chkSame->isChecked()) CopyColumnToOtherPages(column);
}

void TFrmSetFont::CopyColumnToOtherPages(int column) {
  for (size_t p = 0; p < pages_.size(); ++p) {
    if (static_cast<int>(p) == chosen_) continue;
    TExtStringList& lines = pages_[p].Lines;
    for (int row = 1; row <= static_cast<int>(rows_.size()); ++row) {
      const std::string& name = grdTtlSet->Cells(0, row);
      const int i = lines.FindName(name);
      if (i < 0) continue;
      TCaptionValue other = ParseCaption(lines.ValueFromIndex(i));
      if (column == 1 && other.Mask / 4 == 1)
        other.Size = std::min(TKstring::StrToIntEx(grdTtlSet->Cells(1, row)), other.MaxSize);
      else if (column == 2 && (other.Mask / 2) % 2 == 1)
        other.Align = AlignCode(grdTtlSet->Cells(2, row));
      else if (column == 3 && other.Mask % 2 == 1)
        other.Font = grdTtlSet->Cells(3, row);
      else
        continue;
      lines.SetValue(name, WriteCaption(other));
    }
  }
}

void TFrmSetFont::ApplyCommonFont(const std::string& font) {
  for (TCaptionPage& page : pages_)
    for (int i = 0; i < page.Lines.Count(); ++i) {
      TCaptionValue caption = ParseCaption(page.Lines.ValueFromIndex(i));
      caption.Font = font;
      page.Lines.SetValue(page.Lines.Names(i), WriteCaption(caption));
    }
}

void TFrmSetFont::chkGridFontClick() {
  if (loading_) return;
  commonFont_ = chkGridFont->isChecked();
  gbxGridFont->setEnabled(commonFont_);
  CopyEnabledToChildren(gbxGridFont);
  if (commonFont_) ApplyCommonFont(FontTitleText);
  FillGrid();
  FocusGrid();
}

void TFrmSetFont::FocusGrid() {
  if (!window()->isVisible()) return;
  grdTtlSet->setFocus();
  EditCell();
}

// The header row and the size and alignment columns centred; a cell of a
// data row that cannot be edited grey once the page has loaded.
void TFrmSetFont::grdTtlSetSetCellAtr(int column, int row, TExtGrid2::TCellAtr& atr) const {
  if (row == 0 || column == 1 || column == 2) atr.Alignment[0] = TAlignment::taCenter;
  if (!loading_ && row > 0 && !CellEditable(column, row)) atr.CellColor = kNotEditableColor;
}

void TFrmSetFont::ChoosePage(int index) {
  if (index < 0 || index >= static_cast<int>(pages_.size())) return;
  CloseEdit();
  chosen_ = index;
  cbxYosiki->setCurrentIndex(index);
  UpDown1->SetPosition(-index);
  FillGrid();
}

void TFrmSetFont::UpDown1Click() {
  if (-UpDown1->Position() != chosen_) ChoosePage(-UpDown1->Position());
}

void TFrmSetFont::SaveSettings() {
  if (!plugin_) return;
  TExtStringList& f = plugin_->FormInfo;
  f.WriteBool("SameText", chkSame->isChecked());
  f.WriteBool("SetGridFont", chkGridFont->isChecked());
  f.WriteString("FontTitleText", FontTitleText);
  f.WriteBool("SetAllFont", chkAllFont->isChecked());
  for (const TCaptionPage& page : pages_)
    if (TFrmOrigin* form = plugin_->FindPage(page.Number)) form->WriteSectionValues(kTitleText, page.Lines);
}
