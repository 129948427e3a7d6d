// The selection column's drawing of every cell of its grid, on the grid's
// device context: the colours of cursor, selected and disabled rows, the
// marker cells drawn as fixed cells with their symbols and row numbers,
// and the cells' text lines.
#include <cmath>
#include <cstdlib>
#include <string>

#include "lib/controls/Marker.h"
#include "lib/controls/SelGrid.h"
#include "lib/controls/StringGrid.h"
#include "lib/foundation/ExtString.h"
#include "platform/rtl/Encoding.h"

namespace gfx = rtl::gfx;
using namespace rtl::ui;

namespace {

constexpr uint8_t kNoMark = 255;

void Select(gfx::TDeviceContext& dc, TColor pen, TColor brush) {
  dc.SelectPen({ColorToRGB(pen), 0, gfx::PenStyle::Solid});
  dc.SelectBrush(brush == clNone ? gfx::Brush{gfx::kWhite, gfx::BrushStyle::Clear}
                                 : gfx::Brush{ColorToRGB(brush), gfx::BrushStyle::Solid});
}

void Line(gfx::TDeviceContext& dc, gfx::Point from, gfx::Point to) {
  dc.MoveTo(from);
  dc.LineTo(to);
}

// The selected triangle of the graphic markers: a shadow outline, then one
// pixel up and left a white outline on green.
void SelectedTriangle(gfx::TDeviceContext& dc, int x, int y) {
  const auto triangle = [&dc](int x, int y) {
    const gfx::Point points[] = {{x + 6, y - 1}, {x - 5, y - 6}, {x - 5, y + 5}, {x + 6, y}};
    dc.Polygon(points);
  };
  Select(dc, clBtnShadow, clNone);
  triangle(x, y);
  Select(dc, clWhite, 0x008000);
  triangle(x - 1, y - 1);
}

// A check box (a radio button in single mode) around (x, y): outline and
// inside, and its check in check (clNone: none).
void CheckBox(gfx::TDeviceContext& dc, int x, int y, bool radio, TColor outline, TColor inside, TColor check) {
  Select(dc, outline, inside);
  const gfx::Rect box{x - 6, y - 6, x + 5, y + 5};
  radio ? dc.Ellipse(box) : dc.Rectangle(box);
  if (check == clNone) return;
  if (radio) {
    Select(dc, check, check);
    dc.Rectangle({x - 2, y - 2, x + 1, y + 1});
    Select(dc, check, clNone);
    dc.Ellipse({x - 3, y - 3, x + 2, y + 2});
  } else {
    Select(dc, check, check);
    const gfx::Point tick[] = {{x - 1, y - 1}, {x + 2, y - 4}, {x + 2, y - 2}, {x - 2, y + 2},
                               {x - 4, y},     {x - 4, y - 2}, {x - 2, y}};
    dc.Polygon(tick);
  }
}

}  // namespace

TSelGrid::TCanvasSet TSelGrid::SaveSet(const gfx::TDeviceContext& dc) {
  return {dc.GetPen(), dc.GetFont(), dc.GetTextColor(), dc.GetBrush()};
}

void TSelGrid::RestoreSet(gfx::TDeviceContext& dc, const TCanvasSet& set) {
  dc.SelectPen(set.pen);
  dc.SelectFont(set.font);
  dc.SetTextColor(set.textColor);
  dc.SelectBrush(set.brush);
}

// The colours of the cell are set and kept as a second set; the form's
// OnDrawCell may change them and the four fields before the component
// paints; the grid's former handler then draws on the second set, and the
// canvas ends as it came.
void TSelGrid::DrawCell(QWidget* Sender, int ACol, int ARow, const gfx::Rect& Rect, TGridDrawState State) {
  if (!grid_) return;
  TStringGrid& grid = *grid_;
  gfx::TDeviceContext& dc = *grid.Canvas();
  if (ACol < markerCols_) State = State + gdFixed;
  if (Editing() && (ACol != grid.Col() || ARow != grid.Row())) State = State - gdSelected;
  dc.SelectFont(grid.Font());
  dc.SetTextColor(ColorToRGB(grid.FontColor()));
  const TCanvasSet first = SaveSet(dc);

  const uint8_t mark = GetRowMark(ARow);
  const bool fixed = State.Contains(gdFixed);
  const bool cursor =
      State.Contains(gdSelected) && (selectionMode_ == TSelectionMode::smSingle || grid.hasFocus());
  const bool selected = mark == 2 || mark == 3;
  const bool disabled = mark == 0;
  if (fixed && disabled)
    dc.SetTextColor(gfx::kWhite);
  else if (cursor && !fixed)
    dc.SetTextColor(ColorToRGB(CsrColorF));
  else if (ACol >= markerCols_ && (selected || disabled))
    dc.SetTextColor(selected ? ColorToRGB(SelColorF) : 0x808080);
  const TColor brush = fixed    ? (selected && ARow >= grid.FixedRows() ? cl3DLight : grid.FixedColor())
                       : cursor   ? CsrColorB
                       : selected ? SelColorB
                                  : clWindow;
  dc.SelectBrush({ColorToRGB(brush), gfx::BrushStyle::Solid});
  if (fixed || cursor || selected) {
    const TColor pen = fixed ? clBlack : cursor ? CsrColorP : SelColorP;
    dc.SelectPen({ColorToRGB(pen), 0, gfx::PenStyle::Solid});
  }
  const TCanvasSet second = SaveSet(dc);

  RaiseDigits = false;
  DrawMode = 0;
  HAlign = ACol < markerCols_ ? 1 : 0;
  VAlign = 1;
  if (const TDrawCellEvent handler = OnDrawCell) handler(Sender, ACol, ARow, Rect, State);
  if (DrawMode != 3) PaintCell(dc, ACol, ARow, Rect, State, cursor);
  RestoreSet(dc, second);
  if (const TDrawCellEvent handler = saved_.OnDrawCell) handler(Sender, ACol, ARow, Rect, State);
  RestoreSet(dc, first);
  if (cursor && !fixed && grid.FocusInside()) PaintRowFocus(dc, ACol, Rect);
}

// The cell's part of the dotted focus frame around the cursor row, one
// pixel inside the row's outline: the frame is drawn past the cell's inner
// sides and clipped to the cell, so the parts join into one rectangle.
void TSelGrid::PaintRowFocus(gfx::TDeviceContext& dc, int ACol, const gfx::Rect& R) {
  const int saved = dc.SaveDC();
  dc.IntersectClipRect(R);
  dc.SelectPen({ColorToRGB(CsrColorF), 0, gfx::PenStyle::Dot});
  dc.SelectBrush({gfx::kWhite, gfx::BrushStyle::Clear});
  dc.Rectangle({ACol > markerCols_ ? R.left - 2 : R.left + 1, R.top + 1,
                ACol < grid_->ColCount() - 1 ? R.right + 2 : R.right - 1, R.bottom - 1});
  dc.RestoreDC(saved);
}

// W is the cell's working rectangle: it reaches over the grid lines where
// row outlines must join.
void TSelGrid::PaintCell(gfx::TDeviceContext& dc, int ACol, int ARow, const gfx::Rect& R, TGridDrawState State,
                         bool Cursor) {
  TStringGrid& grid = *grid_;
  const uint8_t mark = GetRowMark(ARow);
  const bool fixed = State.Contains(gdFixed);
  const bool selected = mark == 2 || mark == 3;
  gfx::Rect W = R;
  if (CsrColorB == CsrColorP) {
    if (ACol < markerCols_) ++W.right;
  } else {
    if (ACol > markerCols_) --W.left;
    if (ACol < grid.ColCount() - 1) ++W.right;
  }

  if (DrawMode == 0 || DrawMode == 1) {
    const bool pen = dc.GetPen().style != gfx::PenStyle::Null;
    if (fixed) {
      dc.Rectangle({W.left, W.top, W.right, W.bottom + 1});
    } else if (Cursor && pen) {
      dc.Rectangle(W);
    } else if (selected && pen) {
      dc.Rectangle(R);
    } else {
      const int saved = dc.SaveDC();
      dc.SelectPen({dc.GetBrush().color, 0, gfx::PenStyle::Solid});
      dc.Rectangle(R);
      dc.SelectPen({ColorToRGB(grid.Color()) == clSilver ? clGray : clSilver, 0, gfx::PenStyle::Solid});
      Line(dc, {R.right, R.top}, {R.right, R.bottom});
      dc.RestoreDC(saved);
    }
    W = {R.left, R.top, R.right - 1, R.bottom - 1};
    if (fixed && !Cursor && grid.frameWidth() > 0) {
      // The raised edges of a fixed cell.
      const int saved = dc.SaveDC();
      dc.SelectPen({gfx::kWhite, 0, gfx::PenStyle::Solid});
      Line(dc, {W.left, W.bottom}, {W.left, W.top});
      dc.LineTo({W.right, W.top});
      dc.SelectPen({ColorToRGB(clBtnShadow), 0, gfx::PenStyle::Solid});
      Line(dc, {W.right, W.top}, {W.right, W.bottom});
      dc.LineTo({W.left, W.bottom});
      dc.RestoreDC(saved);
    }
  }

  if (DrawMode != 0 && DrawMode != 2) return;
  std::string text = grid.Cells(ACol, ARow);
  if (ACol == 0 && mark != kNoMark) {
    if (Cursor && (!Editing() || selectInEditing_)) {
      // The cursor row's marker looks pressed.
      ++W.top;
      ++W.bottom;
    }
    const int y = (W.top + W.bottom) / 2 + 1;
    int x;
    if (text.size() == 1) {
      x = (W.left + W.right) / 2 + 1;
      if (autoNumber_) {
        // The number takes the right half, the marker moves into the left.
        text = std::to_string(ARow - grid.FixedRows() + 1);
        const int centre = x;
        x -= (W.right - x) / 2;
        W.left = centre;
      } else {
        text.clear();
      }
    } else {
      x = W.left + 10;
      text.erase(0, 1);
      W.left += 18;
    }
    PaintMarker(dc, x, y, mark);
  }
  PaintText(dc, ARow, R, W, text, fixed, mark == 0);
}

void TSelGrid::PaintMarker(gfx::TDeviceContext& dc, int X, int Y, uint8_t Mark) {
  const bool editing = EditingLook();
  const bool single = selectionMode_ == TSelectionMode::smSingle;
  const int saved = dc.SaveDC();
  if (markerType_ == TMarkerType::mtGraphic) {
    switch (Mark) {
      case 0:
        DrawMarkAt(X, Y, mkUnCrossLine, dc);
        break;
      case 2:
        if (!editing)
          SelectedTriangle(dc, X, Y);
        else
          DrawMarkAt(X, Y, single ? mkTriangle : mkUnTriangle, dc);
        break;
      case 3:
        DrawMarkAt(X, Y, editing ? mkUnRoundRect : mkRoundRect, dc);
        break;
      default:
        break;
    }
  } else if (!editing) {
    const TColor inside = Mark == 0 || Mark == 3 ? clBtnFace : clWindow;
    CheckBox(dc, X, Y, single, clBtnShadow, inside, Mark >= 2 ? TColor{clBlack} : TColor{clNone});
  } else {
    // Embossed: white one pixel right and down, then the shadow.
    const TColor inside = Mark == 0 ? clNone : Mark == 3 ? clBtnFace : cl3DLight;
    const bool checked = Mark >= 2;
    CheckBox(dc, X + 1, Y + 1, single, clWhite, inside, checked ? TColor{clWhite} : TColor{clNone});
    CheckBox(dc, X, Y, single, clBtnShadow, clNone, checked ? TColor{clBtnShadow} : TColor{clNone});
  }
  dc.RestoreDC(saved);
}

// The lines of the text, centred as a block in the row by VAlign and each
// centred by HAlign, clipped to the cell; with RaiseDigits each digit small
// and raised in a blank of the line.
void TSelGrid::PaintText(gfx::TDeviceContext& dc, int ARow, const gfx::Rect& R, gfx::Rect W, const std::string& Text,
                         bool Fixed, bool Disabled) {
  if (Text.empty()) return;
  const int saved = dc.SaveDC();
  dc.IntersectClipRect(R);
  dc.SetBkMode(gfx::BkMode::Transparent);
  const gfx::Font font = dc.GetFont();
  gfx::Font small = font;
  small.height = static_cast<int>(std::lround(font.height * 0.8));
  const int h = std::abs(font.height);
  const int n = TKstring::LineCount(Text);
  W.top += (grid_->RowHeights(ARow) - n * (h + lineSpacing_) + lineSpacing_) / 2 * VAlign;
  const int f = Fixed ? 1 : 0;

  const auto draw = [&](int x, int y, const std::string& shown, const std::string& line) {
    dc.TextOut({x, y}, shown);
    if (!RaiseDigits) return;
    for (size_t i = 0; i < line.size(); i += rtl::CharLenAt(line, i)) {
      if (line[i] < '0' || line[i] > '9') continue;
      const int at = x + dc.GetTextExtent(shown.substr(0, i)).cx;
      dc.SelectFont(small);
      dc.TextOut({at, y - 2}, line.substr(i, 1));
      dc.SelectFont(font);
    }
  };
  for (int i = 0; i < n; ++i) {
    const std::string line = TKstring::GetLine(Text, i);
    std::string shown = line;
    if (RaiseDigits)
      for (size_t k = 0; k < shown.size(); k += rtl::CharLenAt(shown, k))
        if (shown[k] >= '0' && shown[k] <= '9') shown[k] = ' ';
    const int x = ((W.Width() - dc.GetTextExtent(shown).cx) / 2 - f) * HAlign + W.left + 2;
    const int y = W.top + i * (h + lineSpacing_);
    if (Fixed && Disabled) {
      draw(x + 1, y + 1, shown, line);
      dc.SetTextColor(ColorToRGB(clGrayText));
    }
    draw(x, y, shown, line);
  }
  dc.RestoreDC(saved);
}
