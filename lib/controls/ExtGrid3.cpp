#include "lib/controls/ExtGrid3.h"

#include <tuple>

#include "lib/controls/CellLines.h"

namespace gfx = rtl::gfx;
using namespace rtl::ui;

TExtGrid3::TExtGrid3(QWidget* parent) : TMultiLineGrid(parent) {
  SetColor(clBtnFace);
  SetSameCRLInCtrl(true);
  SetOptions({goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goEditing, goAlwaysShowEditor,
              goThumbTracking});
  uint8_t kind = 0;
  for (TCellAtr* atr : {&inp_, &draw_, &mouse_}) {
    atr->Kind = kind++;
    GetDefaultCellAtr(*atr, Col(), Row(), true);
  }
}

void TExtGrid3::GetDefaultCellAtr(TCellAtr& Value, int ACol, int ARow, bool Full) {
  const bool fixed = ACol < FixedCols() || ARow < FixedRows();
  Value.FixedStyle = fixed ? 1 : 0;
  Value.Selectable = true;
  Value.Lines = 1;
  Value.KeepFromBottom = true;
  for (int i = 0; i < kMaxCellLines; ++i) {
    Value.LineKind[i] = 0;
    Value.LineRows[i] = 1;
    Value.MaxLength[i] = 0;
    Value.InputKind[i] = 0;
    Value.LineText[i].clear();
    Value.Alignment[i] = TAlignment::taLeftJustify;
    Value.LinePos[i] = i;
  }
  if (!Full) return;
  TFont font;
  static_cast<gfx::Font&>(font) = Font();
  font.Color = FontColor();
  for (int i = 0; i < kMaxCellLines; ++i) {
    Value.EditColor[i] = clWindow;
    Value.FontColor[i] = FontColor();
    Value.Fonts[i] = font;
  }
  Value.OwnDraw = true;
  Value.CellColor = fixed ? FixedColor() : DefaultCellColor();
  const TColor edge = fixed ? TColor{clBlack} : ColorToRGB(Color()) == clSilver ? TColor{clGray} : TColor{clSilver};
  Value.RightPen = Value.BottomPen = {edge, gfx::PenStyle::Solid, gfx::RasterOp::Copy, GridLineWidth()};
  Value.SparePens.fill({DefaultCellColor(), gfx::PenStyle::Solid, gfx::RasterOp::Copy, GridLineWidth()});
}

void TExtGrid3::GetCellAtr(int ACol, int ARow, TCellAtr& Value) {
  GetDefaultCellAtr(Value, ACol, ARow, Value.Kind != 2);
  if (const TSetCellAtrEvent handler = OnSetCellAtr) handler(this, ACol, ARow, Value);
  if (Value.FixedStyle == 1) {
    for (extgrid3::TPen* pen : {&Value.RightPen, &Value.BottomPen}) {
      pen->Color = clBlack;
      pen->Style = gfx::PenStyle::Solid;
    }
    Value.Selectable = false;
  }
  Value.Lines = std::clamp(Value.Lines, 1, kMaxCellLines);
}

std::string TExtGrid3::GetCellLine(int ACol, int ARow, int ALine) {
  return CellLineOf(GetCellText(ACol, ARow), ALine);
}

void TExtGrid3::SetCellLine(int ACol, int ARow, int ALine, const std::string& S) {
  if (ALine < 0 || ALine >= kMaxCellLines) return;
  SetCellText(ACol, ARow, WithCellLine(GetCellText(ACol, ARow), ALine, S, kMaxCellLines));
}

void TExtGrid3::SetCurLine(int ALine) {
  TMultiLineGrid::SetCurLine(ALine);
  lineFromTop_ = CurLine();
  lineFromBottom_ = inp_.Lines - 1 - CurLine();
}

bool TExtGrid3::SelectCell(int ACol, int ARow) {
  GetCellAtr(ACol, ARow, mouse_);
  return mouse_.Selectable && TMultiLineGrid::SelectCell(ACol, ARow);
}

void TExtGrid3::FetchEditing(int ACol, int ARow) { GetCellAtr(ACol, ARow, inp_); }

TMultiLineGrid::TLineEditing TExtGrid3::EditingLine(int ALine) const {
  return {inp_.LinePos[ALine], inp_.LineRows[ALine], inp_.EditColor[ALine], inp_.MaxLength[ALine],
          !inp_.Selectable || inp_.LineKind[ALine] != 0};
}

void TExtGrid3::DrawCell(int ACol, int ARow, const gfx::Rect& ARect, TGridDrawState AState) {
  if (!DefaultDrawing()) {
    TMultiLineGrid::DrawCell(ACol, ARow, ARect, AState);
    return;
  }
  GetCellAtr(ACol, ARow, draw_);
  if (draw_.OwnDraw) {
    gfx::TDeviceContext& dc = *Canvas();
    const bool fixedLook = draw_.FixedStyle != 0;
    const bool highlight = !fixedLook && Highlighted(AState);
    FillCell(dc, ARect, fixedLook ? FixedColor() : highlight ? clHighlight : draw_.CellColor);
    if (fixedLook) {
      draw_.FontColor.fill(clBtnText);
      for (TFont& font : draw_.Fonts) font.Color = clBtnText;
    }
    DrawCellLines(dc, ARect, draw_, GetCellText(ACol, ARow), highlight);
    // The grid lines right of and below the cell in the cell's pens.
    const int saved = dc.SaveDC();
    for (const auto& [pen, from, to] :
         {std::tuple{draw_.RightPen, gfx::Point{ARect.right, ARect.top}, gfx::Point{ARect.right, ARect.bottom + 1}},
          {draw_.BottomPen, gfx::Point{ARect.left, ARect.bottom}, gfx::Point{ARect.right + 1, ARect.bottom}}}) {
      dc.SelectPen({ColorToRGB(pen.Color), pen.Width, pen.Style, pen.Mode});
      dc.MoveTo(from);
      dc.LineTo(to);
    }
    dc.RestoreDC(saved);
  }
  if (const TDrawCellEvent handler = OnDrawCell) handler(this, ACol, ARow, ARect, AState);
}
