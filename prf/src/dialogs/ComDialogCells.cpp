// The common-settings dialog's grids: their cells as they are drawn, the
// caption panels over their columns, and the value-colour grid of the
// fixed-layout plug-in.
#include <QLabel>

#include <algorithm>

#include "lib/controls/ExtCombobox.h"
#include "lib/controls/StringGrid.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Text.h"
#include "prf/src/dialogs/ComDialog.h"
#include "prf/src/dialogs/SelGrid.h"

namespace gfx = rtl::gfx;

namespace {

// The text a value-colour row's line cell shows when it has no line code. LineCodeOf,
// SaveValueColours and bcbLineChange all treat such a row as having no width and style.
constexpr const char* kNoSetting = "設定なし";

// A value-colour row's line code: its width digit (1 to 3) and style digit
// (0 to 4); false for "設定なし".
bool LineCodeOf(const std::string& code, int& width, int& style) {
  // A code shorter than two characters, or the no-setting text, returns false and leaves width and
  // style as the caller set them.
  if (code.size() < 2 || code == kNoSetting) return false;
  // A width digit out of range is clamped, not rejected: "03" gives width 1 and "93" width 3. A
  // style digit outside 0 to 4, as in "25", falls back to 0, the solid line.
  width = std::clamp(code[0] - '0', 1, 3);
  style = code[1] >= '0' && code[1] <= '4' ? code[1] - '0' : 0;
  return true;
}

gfx::PenStyle PenStyleOf(int style) {
  static constexpr gfx::PenStyle kStyles[] = {gfx::PenStyle::Solid, gfx::PenStyle::Dash, gfx::PenStyle::Dot,
                                              gfx::PenStyle::DashDot, gfx::PenStyle::DashDotDot};
  // The clamp keeps any index inside the five-entry table: 3 gives DashDot, and 7 gives
  // DashDotDot.
  return kStyles[std::clamp(style, 0, 4)];
}

// The pen and the brush take the same colour, so the filled rectangle has no outline of another
// colour.
void Fill(gfx::TDeviceContext& dc, const gfx::Rect& rect, rtl::ui::TColor color) {
  const gfx::Color fill = rtl::ui::ColorToRGB(color);
  dc.SelectPen({fill, 0, gfx::PenStyle::Solid});
  dc.SelectBrush({fill, gfx::BrushStyle::Solid});
  dc.Rectangle(rect);
}

}  // namespace

// Rows 0 and 1 of the item grids are caption rows, so row r stands for item r - 2. With five
// items, rows 2 to 6 are item rows and rows from 7 on draw empty. No more than 40 rows ever count.
void TComDialog::grdSelDrawCell(TStringGrid* grid, int column, int row, const gfx::Rect& rect,
                                TGridDrawState state) {
  const bool itemGrid = grid == grdKmkSel || grid == grdSekOvr;
  // Rows beyond the items of the data stay empty.
  const bool itemRow = itemGrid && row >= 2 && row - 2 < std::min(itemCount_, kComItemRows);
  // With a graph mode above 0, column 3 of the item grid draws the cell's line-and-mark code as a
  // sample rather than as text. SaveDC and RestoreDC keep the pen, brush and clip set here out of
  // the cells drawn later.
  if (grid == grdKmkSel && row >= 2 && column == 3 && graphMode_ > 0) {
    gfx::TDeviceContext& dc = *grid->Canvas();
    const int saved = dc.SaveDC();
    Fill(dc, rect, SelGridHighlighted(grid, state) ? grid->HighlightColor() : rtl::ui::clWindow);
    dc.IntersectClipRect(rect);
    if (itemRow) {
      canvas_->BeginDraw(dc);
      // The sample uses the row's series colour and is inset 3 pixels on each side. Rows past the
      // items get only the background.
      markInfo_.Prepare(*canvas_, grid->Cells(3, row), static_cast<int32_t>(SeriesColorOf(row)));
      markInfo_.DrawSample(rect.left + 3, rect.top, rect.right - 3, rect.bottom);
      canvas_->EndDraw();
    }
    dc.RestoreDC(saved);
    return;
  }
  // Columns 0 to 2 of an item row take the series colour as their background. With the colouring
  // "なし" that colour is clNone and the window colour stays.
  rtl::ui::TColor color = rtl::ui::clWindow;
  if (grid == grdKmkSel && itemRow && column <= 2) {
    const rtl::ui::TColor series = SeriesColorOf(row);
    if (series != rtl::ui::clNone) color = series;
  }
  SelGridDrawCell(grid, column, column != 1 && column != 2, color, state, rect, row);
}

// Titles are used in order: one panel per column before firstKindColumn, then two-column kind
// panels with empty text, then one per column after the kinds until titles or columns run out.
// kindTitles_ keeps the kind panels so they can be captioned later. With 11 columns and 4, titles
// fill columns 0 to 3, kinds cover 4-5, 6-7 and 8-9, and "差の単位" lands on 10.
void TComDialog::MakeTitlePanels(TStringGrid* grid, const std::vector<const char*>& titles, int firstKindColumn) {
  const auto panel = [&](const std::string& text, int first, int last, bool bothRows) {
    // Over the fixed corner the panel is the corner's own, which stays on top.
    QWidget* parent = first < grid->FixedCols() ? grid->FixedCorner() : static_cast<QWidget*>(grid);
    auto* label = new QLabel(rtl::ui::ToQString(text), parent);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::Panel | QFrame::Raised);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, rtl::ui::ToQColor(rtl::ui::clBtnFace));
    label->setPalette(palette);
    panels_.push_back({grid, first, last, bothRows, label});
    return label;
  };
  size_t title = 0;
  for (int column = 0; column < firstKindColumn && title < titles.size(); ++column)
    panel(titles[title++], column, column, true);
  const int afterKinds = firstKindColumn + 2 * KindCount();
  for (int kind = 1; kind <= KindCount(); ++kind) {
    const int first = firstKindColumn + 2 * (kind - 1);
    kindTitles_.push_back({panel("", first, first + 1, false), kind});
  }
  for (int column = afterKinds; column < grid->ColCount() && title < titles.size(); ++column)
    panel(titles[title++], column, column, true);
}

// Widths are read from the grid at the time of the call, each column with one grid line. A panel
// over columns 4 and 5, both 60 pixels wide with 1-pixel lines, is 122 pixels wide. raise keeps
// the labels above the cells.
void TComDialog::PlaceTitlePanels() {
  for (const TTitlePanel& p : panels_) {
    // The fixed corner's origin is the grid's client origin.
    const QPoint origin = p.label->parentWidget() == p.grid ? p.grid->contentsRect().topLeft() : QPoint();
    int left = origin.x();
    for (int column = 0; column < p.first; ++column) left += p.grid->ColWidths(column) + p.grid->GridLineWidth();
    int width = 0;
    for (int column = p.first; column <= p.last; ++column) width += p.grid->ColWidths(column) + p.grid->GridLineWidth();
    int height = p.grid->RowHeights(0) + p.grid->GridLineWidth();
    if (p.bothRows) height += p.grid->RowHeights(1) + p.grid->GridLineWidth();
    p.label->setGeometry(left, origin.y(), width, height);
    p.label->raise();
  }
}

void TComDialog::FitToWholeRows(TStringGrid* grid) {
  // The pitch is the row height plus one grid line. The room is the maximum height less the frame,
  // and the result is never below two rows. For example, with a maximum of 340, a 2-pixel frame
  // and 16-pixel rows, (340 - 4) / 17 gives 19 rows, so the grid is 4 + 323 = 327 pixels high.
  const int frame = 2 * grid->frameWidth();
  const int pitch = grid->DefaultRowHeight() + grid->GridLineWidth();
  grid->resize(grid->width(), frame + pitch * std::max((grid->maximumHeight() - frame) / pitch, 2));
}

void TComDialog::FillValueColours() {
  const TExtStringList& settings = CommonSettings;
  // Each value row has its lines in the section: no more rows than lines.
  const int rows = std::clamp(settings.IntValue0("TNm"), 0, settings.Count());
  // Rows are 16 pixels high once there are more than eight value rows, and 24 otherwise.
  grdDatColor->SetDefaultRowHeight(rows + 1 > 9 ? 16 : 24);
  // At least one data row stays, and row 1 is blanked first, so an empty list shows one blank row
  // under the captions.
  grdDatColor->SetRowCount(std::max(rows, 1) + 1);
  for (int column = 0; column < 3; ++column) grdDatColor->SetCells(column, 1, "");
  for (int n = 1; n <= rows; ++n) {
    grdDatColor->SetCells(0, n, settings.IndexedStrValue("TX", n));
    grdDatColor->SetCells(1, n, settings.IndexedStrValue("TC", n));
    const std::string width = settings.IndexedStrValue("LW", n);
    // A width that sorts before "1" as text, as "0" does, shows the no-setting text. Any other
    // width is joined to its LS value, so LW 2 with LS 3 shows "23".
    grdDatColor->SetCells(2, n, width < "1" ? kNoSetting : width + settings.IndexedStrValue("LS", n));
  }
}

// Uses the same clamped TNm as FillValueColours and also stops at the grid's last row. TC is
// written for every row, but LW and LS only for rows with a line code: "23" writes LW 2 and LS 3.
void TComDialog::SaveValueColours(TExtStringList& out) const {
  const int rows = std::clamp(CommonSettings.IntValue0("TNm"), 0, CommonSettings.Count());
  for (int n = 1; n <= rows && n < grdDatColor->RowCount(); ++n) {
    out.WriteIndexedString("TC", n, grdDatColor->Cells(1, n));
    const std::string& code = grdDatColor->Cells(2, n);
    if (code == kNoSetting) continue;
    out.WriteIndexedString("LW", n, code.substr(0, 1));
    out.WriteIndexedString("LS", n, code.substr(1));
  }
}

// Column 1's colour is read for each cell because the line in column 2 is drawn in it, or in black
// without a colour. A "23" code draws a centred 2-pixel DashDot line. The caption row, column 0
// and no-setting cells go to SelGridDrawCell, so their text shows.
void TComDialog::grdDatColorDrawCell(int column, int row, const gfx::Rect& rect, TGridDrawState state) {
  gfx::TDeviceContext& dc = *grdDatColor->Canvas();
  rtl::ui::TColor color = rtl::ui::clNone;
  const bool data = row >= 1 && row < grdDatColor->RowCount();
  ReadItemColor(grdDatColor->Cells(1, row), color);
  int width = 1, style = 0;
  if (data && column == 1) {
    const int saved = dc.SaveDC();
    Fill(dc, rect, color == rtl::ui::clNone ? rtl::ui::clWindow : color);
    dc.RestoreDC(saved);
    return;
  }
  if (data && column == 2 && LineCodeOf(grdDatColor->Cells(2, row), width, style)) {
    const int saved = dc.SaveDC();
    Fill(dc, rect, rtl::ui::clWindow);
    dc.IntersectClipRect(rect);
    const int y = (rect.top + rect.bottom) / 2;
    dc.SelectPen({color == rtl::ui::clNone ? gfx::kBlack : rtl::ui::ColorToRGB(color), width, PenStyleOf(style)});
    dc.MoveTo({rect.left + 2, y});
    dc.LineTo({rect.right - 3, y});
    dc.RestoreDC(saved);
    return;
  }
  SelGridDrawCell(grdDatColor, column, column != 0, rtl::ui::clWindow, state, rect, row);
}

void TComDialog::grdDatColorSelectCell(int row) {
  if (row < 1 || row >= grdDatColor->RowCount()) return;
  rtl::ui::TColor color = rtl::ui::clNone;
  ReadItemColor(grdDatColor->Cells(1, row), color);
  // While updating_ is raised, ccbDatColorChange and bcbLineChange return at once, so showing a
  // row's values does not write them back over the selection.
  updating_ = true;
  ccbDatColor->SetColor(color);
  int width = 1, style = 0;
  const bool line = LineCodeOf(grdDatColor->Cells(2, row), width, style);
  // Width digits 1 to 3 select indexes 0 to 2, and style digits select their own index. A row
  // without a line code clears both combos with -1.
  bcbLineWidth->setCurrentIndex(line ? width - 1 : -1);
  bcbLineStyle->setCurrentIndex(line ? style : -1);
  updating_ = false;
}

void TComDialog::ccbDatColorChange() {
  if (updating_) return;
  // The colour is stored the way the KC keys hold it, for example 255 as "$000000ff".
  const std::string color = rtl::Format("$%8.8x", {static_cast<int>(ccbDatColor->Color())});
  const TGridRect selection = grdDatColor->Selection();
  // The loop starts at row 1 so the caption row is never written, and each changed row is redrawn.
  for (int row = std::max(selection.Top, 1); row <= selection.Bottom; ++row) {
    grdDatColor->SetCells(1, row, color);
    grdDatColor->InvalidateRow(row);
  }
}

void TComDialog::bcbLineChange(QWidget* sender) {
  if (updating_) return;
  const bool widthDigit = sender == bcbLineWidth;
  const int index = static_cast<TBitmapCombo*>(sender)->currentIndex();
  if (index < 0) return;
  const TGridRect selection = grdDatColor->Selection();
  for (int row = std::max(selection.Top, 1); row <= selection.Bottom; ++row) {
    std::string code = grdDatColor->Cells(2, row);
    if (code == kNoSetting || code.size() < 2) continue;
    // The width combo's index i writes the digit i + 1 into the first place, and the style combo's
    // index writes itself into the second. Index 2 of the width combo turns "13" into "33". Rows
    // without a code are passed over, so a code is only changed here, never made.
    code[widthDigit ? 0 : 1] = static_cast<char>('0' + (widthDigit ? index + 1 : index));
    grdDatColor->SetCells(2, row, code);
  }
}
