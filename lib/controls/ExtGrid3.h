// The three-line relative of TExtGrid2: the same multi-line cells, editor
// and entry and exit events (MultiLineGrid.h), with a cell attribute
// record of its own that can also make a cell unselectable, an update lock
// during which no cell line is entered, and the distances of the current
// line from the first and the last line.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "lib/controls/ControlTypes.h"
#include "lib/controls/MultiLineGrid.h"

namespace extgrid3 {

// A pen of a cell edge.
struct TPen {
  rtl::ui::TColor Color = rtl::ui::clBlack;
  rtl::gfx::PenStyle Style = rtl::gfx::PenStyle::Solid;
  rtl::gfx::RasterOp Mode = rtl::gfx::RasterOp::Copy;
  int Width = 1;
  friend bool operator==(const TPen&, const TPen&) = default;
};

// The look and behaviour of a cell and of its lines (index = line 0-3).
struct TCellAtr {
  uint8_t Kind = 0;        // set by the grid: 0 editing, 1 drawing, 2 mouse record
  uint8_t FixedStyle = 0;  // 0 normal; 1 fixed (black edges, not selectable); 2 fixed look only
  bool Selectable = true;  // the cell can become current
  int Lines = 1;           // lines of the cell, 1 to 4
  bool KeepFromBottom = true;
  std::array<uint8_t, 4> LineKind{};  // 0 in-place editor, 1 a line control, 2 never entered
  std::array<int, 4> LineRows{};
  std::array<rtl::ui::TColor, 4> EditColor{};
  std::array<rtl::ui::TColor, 4> FontColor{};
  std::array<int, 4> MaxLength{};
  std::array<uint8_t, 4> InputKind{};  // 2: digits and signs only
  std::array<std::string, 4> LineText;  // not read by the grid
  std::array<TAlignment, 4> Alignment{};
  std::array<double, 4> LinePos{};
  bool OwnDraw = true;
  rtl::ui::TColor CellColor = rtl::ui::clWindow;
  TPen RightPen, BottomPen;   // the cell's right and bottom edges
  std::array<TPen, 3> SparePens;  // not used by the painter
  std::array<TFont, 4> Fonts;
};

}  // namespace extgrid3

class TExtGrid3 : public TMultiLineGrid {
public:
  using TCellAtr = extgrid3::TCellAtr;
  using TSetCellAtrEvent = std::function<void(QWidget* Sender, int ACol, int ARow, TCellAtr& Atr)>;

  // As TExtGrid2, with SameCRLInCtrl set.
  explicit TExtGrid3(QWidget* parent = nullptr);

  // The layout defaults (FixedStyle 1 for a fixed cell, selectable, one
  // line, lines at rows 0 to 3, ...); with Full also the colours, fonts,
  // OwnDraw, CellColor and the pens.
  virtual void GetDefaultCellAtr(TCellAtr& Value, int ACol, int ARow, bool Full);
  // The defaults (Full unless Value is the mouse record), OnSetCellAtr,
  // then FixedStyle 1 makes the edges solid black and the cell
  // unselectable; Lines is taken as 1 to 4.
  virtual void GetCellAtr(int ACol, int ARow, TCellAtr& Value);
  virtual std::string GetCellLine(int ACol, int ARow, int ALine);
  // As TExtGrid2's.
  virtual void SetCellLine(int ACol, int ARow, int ALine, const std::string& S);

  // As TExtGrid2's, and it records the line's distance from the first and
  // from the last line.
  void SetCurLine(int ALine) override;
  int LineFromTop() const { return lineFromTop_; }
  int LineFromBottom() const { return lineFromBottom_; }

  // While updates are locked no cell line is entered; EndUpdate never
  // unlocks below 0.
  void BeginUpdate() { ++updateLock_; }
  void EndUpdate() { updateLock_ = std::max(0, updateLock_ - 1); }
  int UpdateLock() const { return updateLock_; }

  TSetCellAtrEvent OnSetCellAtr;

protected:
  bool SelectCell(int ACol, int ARow) override;
  void FetchEditing(int ACol, int ARow) override;
  int EditingLines() const override { return inp_.Lines; }
  TLineEditing EditingLine(int ALine) const override;
  bool CanEnterLines() const override { return updateLock_ == 0; }
  bool LeaveForgetsEntered() const override { return SameCRLInCtrl(); }
  void DrawCell(int ACol, int ARow, const rtl::gfx::Rect& ARect, TGridDrawState AState) override;
  // The grid's OnClick is never fired.
  void Click() override {}

private:
  TCellAtr inp_, draw_, mouse_;  // editing, drawing and mouse records
  int lineFromTop_ = 0, lineFromBottom_ = 3;
  int updateLock_ = 0;
};
