// The three-line grid's painting: each cell whole from its drawing record,
// the string grid's own cell drawing switched off.
#include <tuple>

#include "lib/controls/ExtGrid3.h"

namespace gfx = rtl::gfx;
using namespace rtl::ui;

namespace {

void Edge(gfx::TDeviceContext& dc, gfx::Point from, gfx::Point to, const gfx::Pen& pen) {
  dc.SelectPen(pen);
  dc.MoveTo(from);
  dc.LineTo(to);
}

}  // namespace

void TExtGrid3::DrawCell(int ACol, int ARow, const gfx::Rect& ARect, TGridDrawState AState) {
  if (drawing_) return;  // painting is not re-entered (from OnSetCellAtr or OnDrawCell)
  drawing_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{drawing_};
  if (!DefaultDrawing()) {
    TMultiLineGrid::DrawCell(ACol, ARow, ARect, AState);
    return;
  }
  GetCellAtr(ACol, ARow, draw_);
  if (draw_.OwnDraw) PaintCellLines(ACol, ARow, ARect, AState);
  if (const TDrawCellEvent handler = OnDrawCell) handler(this, ACol, ARow, ARect, AState);
}

// A cell that looks fixed: FixedColor, text in clBtnText, raised edges, and
// in column 0 of the current row the marker. Any other cell: its colour or
// the selection's. Then the right and bottom edges in the cell's pens.
void TExtGrid3::PaintCellLines(int ACol, int ARow, const gfx::Rect& ARect, TGridDrawState AState) {
  gfx::TDeviceContext& dc = *Canvas();
  const int saved = dc.SaveDC();
  const std::string text = GetCellText(ACol, ARow);
  if (draw_.FixedStyle != 0) {
    FillCell(dc, ARect, FixedColor());
    draw_.FontColor.fill(clBtnText);
    for (TFont& font : draw_.Fonts) font.Color = clBtnText;
    DrawCellLines(dc, ARect, draw_, text);
    const gfx::Pen light{ColorToRGB(clBtnHighlight), 0, gfx::PenStyle::Solid};
    const gfx::Pen shadow{ColorToRGB(clBtnShadow), 0, gfx::PenStyle::Solid};
    Edge(dc, {ARect.left, ARect.bottom - 1}, {ARect.left, ARect.top}, light);
    Edge(dc, {ARect.left, ARect.top}, {ARect.right, ARect.top}, light);
    Edge(dc, {ARect.right - 1, ARect.top}, {ARect.right - 1, ARect.bottom}, shadow);
    Edge(dc, {ARect.left, ARect.bottom - 1}, {ARect.right, ARect.bottom - 1}, shadow);
    if (ACol == 0 && (ARow == Row() || AState.Contains(gdSelected)))
      DrawMarkInRect({ARect.left, ARect.top + 1, ARect.right, ARect.bottom + 1}, 3, selMarker_, dc);
  } else {
    const bool selected = Highlighted(AState), focused = FocusInside();
    FillCell(dc, ARect, selected ? (focused ? selClrFcsB_ : selClrNFcsB_) : draw_.CellColor);
    DrawCellLines(dc, ARect, draw_, text, selected ? (focused ? selClrFcsF_ : selClrNFcsF_) : clNone);
  }
  for (const auto& [pen, from, to] :
       {std::tuple{draw_.RightPen, gfx::Point{ARect.right, ARect.top}, gfx::Point{ARect.right, ARect.bottom + 1}},
        {draw_.BottomPen, gfx::Point{ARect.left, ARect.bottom}, gfx::Point{ARect.right + 1, ARect.bottom}}})
    Edge(dc, from, to, {ColorToRGB(pen.Color), pen.Width, pen.Style, pen.Mode});
  dc.RestoreDC(saved);
}
