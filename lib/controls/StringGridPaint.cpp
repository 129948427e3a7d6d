// The string grid's painting: every cell, fixed or not, through one routine
// on our device context in client pixels.
#include <QPaintEvent>
#include <QPainter>

#include "lib/controls/GridParts.h"
#include "lib/controls/StringGrid.h"
#include "platform/gfx/Recording.h"
#include "platform/ui/Application.h"
#include "platform/ui/OwnerDraw.h"

namespace gfx = rtl::gfx;
using namespace rtl::ui;

namespace {

// Fills a box, right and bottom edges excluded.
void FillBox(gfx::TDeviceContext& dc, const gfx::Rect& box, TColor color) {
  const gfx::Color rgb = ColorToRGB(color);
  dc.SelectPen({rgb, 0, gfx::PenStyle::Solid});
  dc.SelectBrush({rgb, gfx::BrushStyle::Solid});
  dc.Rectangle(box);
}

}  // namespace

gfx::TDeviceContext* TStringGrid::Canvas() {
  // During painting, the context being painted is returned. Otherwise a measuring context is
  // returned, so handlers may draw or measure at any time.
  if (canvas_) return canvas_;
  // A recording that nobody replays: it measures and shows nothing.
  if (!measure_) {
    // The measuring context is made once, taking the font and text colour at that moment.
    measureDevice_ = std::make_unique<gfx::TRecordingDevice>(gfx::ScreenCaps(1, 1));
    measure_ = std::make_unique<gfx::TDeviceContext>(*measureDevice_);
    measure_->SelectFont(font_);
    measure_->SetTextColor(ColorToRGB(fontColor_));
  }
  // Clearing drops what earlier calls recorded, so the recording doesn't keep growing.
  measureDevice_->Clear();
  return measure_.get();
}

void TStringGrid::paintEvent(QPaintEvent* event) {
  // Viewport pixels become client pixels by adding the fixed band's size: with a fixed width of
  // 64, viewport x 10 is client x 74.
  PaintClient(viewport(), QPoint(FixedWidth(), FixedHeight()),
              event->rect().translated(FixedWidth(), FixedHeight()));
}

void TStringGrid::PaintClient(QWidget* target, QPoint origin, const QRect& dirty) {
  QPainter painter(target);
  // The translation lets client coordinates land on the target; the dirty area is then cut to the
  // target's part of the client area.
  painter.translate(-origin);
  const QRect area = dirty & QRect(origin, target->size());
  if (area.isEmpty()) return;
  DrawThroughDevice(painter, area, [&](gfx::TDeviceContext& dc) { RunHandler([&] { PaintArea(dc, area); }); });
}

void TStringGrid::PaintArea(gfx::TDeviceContext& dc, const QRect& area) {
  struct Painting {
    // canvas_ points at the painting context only for this scope; the destructor resets it even on
    // an exception, and Canvas() then falls back to measuring.
    explicit Painting(TStringGrid& grid, gfx::TDeviceContext& dc) : grid(grid) { grid.canvas_ = &dc; }
    ~Painting() { grid.canvas_ = nullptr; }
    TStringGrid& grid;
  } painting(*this, dc);
  // QRect's right and bottom are inclusive, so adding 1 turns them into the box's excluded edges.
  FillBox(dc, {area.left(), area.top(), area.right() + 1, area.bottom() + 1}, color_);
  PaintLines(area);
  PaintCells(area);
}

// The columns (rows) in view: the fixed ones, then the scrolling ones from
// LeftCol (TopRow) that start inside the client area.
std::vector<int> TStringGrid::ColsInView() const {
  std::vector<int> cols;
  for (int c = 0; c < fixedCols_; ++c) cols.push_back(c);
  const int width = FixedWidth() + viewport()->width();
  // A partly visible last column is included; the loop stops at the first column that starts past
  // the client width.
  for (int c = LeftCol(); c < ColCount() && ColLeft(c) < width; ++c) cols.push_back(c);
  return cols;
}

std::vector<int> TStringGrid::RowsInView() const {
  std::vector<int> rows;
  for (int r = 0; r < fixedRows_; ++r) rows.push_back(r);
  const int height = FixedHeight() + viewport()->height();
  for (int r = TopRow(); r < RowCount() && RowTop(r) < height; ++r) rows.push_back(r);
  return rows;
}

// The line right of each cell and the one below it: black around fixed
// cells, $C0C0C0 around the others ($808080 on a $C0C0C0 grid).
void TStringGrid::PaintLines(const QRect& dirty) {
  gfx::TDeviceContext& dc = *canvas_;
  const TColor scrolling = ColorToRGB(color_) == 0xC0C0C0 ? 0x808080 : 0xC0C0C0;
  for (int r : RowsInView())
    for (int c : ColsInView()) {
      const int x = ColLeft(c), y = RowTop(r), w = colWidths_[c], h = rowHeights_[r];
      const int right = VertLine(c), below = HorzLine(r);
      // Cells whose box, lines included, misses the dirty area are skipped.
      if (!dirty.intersects(QRect(x, y, w + right, h + below))) continue;
      const TColor color = c < fixedCols_ || r < fixedRows_ ? clBlack : scrolling;
      // The vertical line runs on over the horizontal line's height, so the corner below and right
      // of each cell is filled.
      if (right) FillBox(dc, {x + w, y, x + w + right, y + h + below}, color);
      if (below) FillBox(dc, {x, y + h, x + w + right, y + h + below}, color);
    }
}

TGridDrawState TStringGrid::StateOf(int ACol, int ARow, const TGridRect& selection) const {
  // Fixed cells get gdFixed only, never selected or focused.
  if (ACol < fixedCols_ || ARow < fixedRows_) return {gdFixed};
  TGridDrawState state;
  if (ACol >= selection.Left && ACol <= selection.Right && ARow >= selection.Top && ARow <= selection.Bottom)
    state = state + gdSelected;
  if (ACol == Col() && ARow == Row() && FocusInside()) state = state + gdFocused;
  return state;
}

// A selected cell is highlighted, the focused one only with
// goDrawFocusSelected or goRowSelect (else it gets a focus rectangle).
bool TStringGrid::Highlighted(TGridDrawState state) const {
  return state.Contains(gdSelected) &&
         (!state.Contains(gdFocused) || options_.Contains(goDrawFocusSelected) || options_.Contains(goRowSelect));
}

void TStringGrid::PaintCells(const QRect& dirty) {
  gfx::TDeviceContext& dc = *canvas_;
  const TGridRect selection = Selection();
  const bool edges = options_.Contains(goFixedVertLine) && options_.Contains(goFixedHorzLine);
  // Without standard drawing, there is no background fill, no bevel and no focus rectangle;
  // DrawCell still gets a brush, pen and font.
  const bool standard = StandardCellDrawing();
  for (int r : RowsInView())
    for (int c : ColsInView()) {
      const gfx::Rect box{ColLeft(c), RowTop(r), ColLeft(c) + colWidths_[c], RowTop(r) + rowHeights_[r]};
      if (box.IsEmpty() || !dirty.intersects(QRect(box.left, box.top, box.Width(), box.Height()))) continue;
      const TGridDrawState state = StateOf(c, r, selection);
      const bool fixed = state.Contains(gdFixed), lit = Highlighted(state);
      // Saving and restoring around DrawCell keeps one cell's drawing changes from leaking into
      // the next.
      const int saved = dc.SaveDC();
      const TColor fill = fixed ? fixedColor_ : lit ? HighlightColor() : color_;
      if (standard) FillBox(dc, box, fill);
      dc.SelectBrush({ColorToRGB(fill), gfx::BrushStyle::Solid});
      dc.SelectPen({gfx::kBlack, 0, gfx::PenStyle::Solid});
      dc.SelectFont(font_);
      dc.SetTextColor(ColorToRGB(lit ? HighlightTextColor() : fontColor_));
      dc.SetBkMode(gfx::BkMode::Transparent);
      DrawCell(c, r, box, state);
      dc.RestoreDC(saved);
      if (!standard) continue;
      // The bevel needs both fixed line options.
      if (fixed && edges) {
        // The raised look of a fixed cell.
        FillBox(dc, {box.left, box.top, box.right, box.top + 1}, clBtnHighlight);
        FillBox(dc, {box.left, box.top, box.left + 1, box.bottom}, clBtnHighlight);
        FillBox(dc, {box.left, box.bottom - 1, box.right, box.bottom}, clBtnShadow);
        FillBox(dc, {box.right - 1, box.top, box.right, box.bottom}, clBtnShadow);
      } else if (state.Contains(gdFocused) && !lit && ShowsFocusRect()) {
        const int focus = dc.SaveDC();
        dc.SelectPen({ColorToRGB(fontColor_), 0, gfx::PenStyle::Dot});
        dc.SelectBrush({gfx::kWhite, gfx::BrushStyle::Clear});
        dc.Rectangle(box);
        dc.RestoreDC(focus);
      }
    }
  // Row selection gets one rectangle around all its visible rows instead of one per cell.
  if (standard) PaintRowFocus(selection);
}

void TStringGrid::PaintRowFocus(const TGridRect& selection) {
  if (!options_.Contains(goRowSelect) || !FocusInside()) return;
  const std::vector<int> rows = RowsInView(), cols = ColsInView();
  // Returns the first and last visible scrolling index inside [first, last], or -1s when none
  // shows. Example: rows in view 0, 5, 6, 7 with 1 fixed and a selection of 6..9 give (6, 7).
  const auto shown = [](const std::vector<int>& in, int first, int last, int fixed) {
    std::pair<int, int> span{-1, -1};
    for (int i : in)
      if (i >= fixed && i >= first && i <= last) span = {span.first < 0 ? i : span.first, i};
    return span;
  };
  const auto [top, bottom] = shown(rows, selection.Top, selection.Bottom, fixedRows_);
  const auto [left, right] = shown(cols, selection.Left, selection.Right, fixedCols_);
  if (top < 0 || left < 0) return;
  gfx::TDeviceContext& dc = *canvas_;
  const int saved = dc.SaveDC();
  dc.SelectPen({ColorToRGB(HighlightTextColor()), 0, gfx::PenStyle::Dot});
  dc.SelectBrush({gfx::kWhite, gfx::BrushStyle::Clear});
  dc.Rectangle({ColLeft(left), RowTop(top), ColLeft(right) + colWidths_[right], RowTop(bottom) + rowHeights_[bottom]});
  dc.RestoreDC(saved);
}

// The selection turns grey while the focus is outside the grid.
TColor TStringGrid::HighlightColor() const { return FocusInside() ? clHighlight : clBtnShadow; }

TColor TStringGrid::HighlightTextColor() const { return clHighlightText; }

void TStringGrid::DrawCell(int ACol, int ARow, const gfx::Rect& ARect, TGridDrawState AState) {
  gfx::TDeviceContext& dc = *canvas_;
  // Default text is clipped to the cell and inset by 2 pixels. OnDrawCell then draws on top of it.
  if (defaultDrawing_) {
    const int saved = dc.SaveDC();
    dc.IntersectClipRect(ARect);
    dc.TextOut({ARect.left + 2, ARect.top + 2}, Cells(ACol, ARow));
    dc.RestoreDC(saved);
  }
  if (OnDrawCell) {
    const TDrawCellEvent handler = OnDrawCell;
    handler(this, ACol, ARow, ARect, AState);
  }
}
