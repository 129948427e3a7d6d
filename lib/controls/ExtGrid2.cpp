/*
 * Implements a multi-line grid whose cells take their look from TCellAtr records. GetCellAtr first
 * fills a record with defaults built from the grid's font and colours, then lets OnSetCellAtr
 * change it, then clamps the number of lines. Drawing fills draw_ for each cell, and editing fills
 * inp_ through FetchEditing before EditingLine reads it. A cell's lines are kept together in its
 * text, and the CellLines helpers read and replace single lines.
 */
#include "lib/controls/ExtGrid2.h"

#include <algorithm>

#include "lib/controls/CellLines.h"

namespace gfx = rtl::gfx;
using namespace rtl::ui;

TExtGrid2::TExtGrid2(QWidget* parent) : TMultiLineGrid(parent) {
  SetColor(clBtnFace);
  SetOptions({goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goEditing, goAlwaysShowEditor,
              goThumbTracking});
  // Each record starts with the current cell's defaults and gets a name.
  for (auto [atr, name] : {std::pair{&inp_, "Inp"}, {&draw_, "Draw"}, {&move_, "Move"}}) {
    GetDefaultCellAtr(*atr, Col(), Row());
    atr->Name = name;
  }
}

void TExtGrid2::GetDefaultCellAtr(TCellAtr& Atr, int ACol, int ARow) {
  TFont font;
  // Only the gfx::Font part is copied, and then the colour is set from FontColor.
  static_cast<gfx::Font&>(font) = Font();
  font.Color = FontColor();
  Atr.Lines = 1;
  // Every line gets defaults, not just the first, so a handler that raises Lines finds usable
  // values in the extra lines.
  for (int i = 0; i < kMaxCellLines; ++i) {
    Atr.LineFlag[i] = true;
    Atr.LineRows[i] = 1;
    Atr.EditColor[i] = clWindow;
    Atr.FontColor[i] = FontColor();
    Atr.MaxLength[i] = 0;
    Atr.LineTag[i] = 0;
    Atr.LineText[i].clear();
    Atr.Alignment[i] = TAlignment::taLeftJustify;
    Atr.LinePos[i] = i;
    Atr.Fonts[i] = font;
  }
  Atr.OwnDraw = true;
  // Cells in the fixed columns or rows take FixedColor. With FixedCols 1, every cell of column 0
  // is fixed.
  Atr.CellColor = ACol < FixedCols() || ARow < FixedRows() ? FixedColor() : DefaultCellColor();
}

void TExtGrid2::GetCellAtr(int ACol, int ARow, TCellAtr& Atr) {
  GetDefaultCellAtr(Atr, ACol, ARow);
  // The handler is copied first, so the property may be replaced while the handler runs.
  if (const TSetCellAtr handler = OnSetCellAtr) handler(this, ACol, ARow, Atr);
  // A handler's 0 becomes 1, and anything above kMaxCellLines becomes kMaxCellLines.
  Atr.Lines = std::clamp(Atr.Lines, 1, kMaxCellLines);
}

void TExtGrid2::SetCellLine(int ACol, int ARow, int ALine, const std::string& S) {
  // Line numbers outside 0 to kMaxCellLines - 1 are ignored, and the cell is left unchanged.
  if (ALine < 0 || ALine >= kMaxCellLines) return;
  SetCellText(ACol, ARow, WithCellLine(GetCellText(ACol, ARow), ALine, S, kMaxCellLines));
}

std::string TExtGrid2::GetCellLine(int ACol, int ARow, int ALine) const {
  return CellLineOf(GetCellText(ACol, ARow), ALine);
}

// EditingLine reads inp_, so FetchEditing must run for the cell before it is edited.
void TExtGrid2::FetchEditing(int ACol, int ARow) { GetCellAtr(ACol, ARow, inp_); }

TMultiLineGrid::TLineEditing TExtGrid2::EditingLine(int ALine) const {
  return {inp_.LinePos[ALine], inp_.LineRows[ALine], inp_.EditColor[ALine], inp_.MaxLength[ALine], false};
}

void TExtGrid2::DrawCell(int ACol, int ARow, const gfx::Rect& ARect, TGridDrawState AState) {
  // With DefaultDrawing off, the base grid draws the cell and the attribute records are not
  // filled.
  if (!DefaultDrawing()) {
    TMultiLineGrid::DrawCell(ACol, ARow, ARect, AState);
    return;
  }
  GetCellAtr(ACol, ARow, draw_);
  // With OwnDraw cleared by the handler, nothing is painted here, and only OnDrawCell draws the
  // cell.
  if (draw_.OwnDraw) {
    gfx::TDeviceContext& dc = *Canvas();
    const bool highlight = Highlighted(AState);
    FillCell(dc, ARect, highlight ? clHighlight : draw_.CellColor);
    // clNone means no override, so each line keeps the font colour from the cell's record unless
    // the cell is highlighted.
    DrawCellLines(dc, ARect, draw_, GetCellText(ACol, ARow), highlight ? clHighlightText : clNone);
  }
  // What the string grid draws itself with DefaultDrawing off: OnDrawCell.
  if (const TDrawCellEvent handler = OnDrawCell) handler(this, ACol, ARow, ARect, AState);
}
