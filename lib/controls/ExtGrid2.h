// The extended string grid of the settings and seal dialogs: a string grid
// whose cells hold up to four lines joined by CR LF, each line with its own
// font, colour, alignment, height and edit length, edited one line at a
// time (see MultiLineGrid.h for the entry, exit and key rules). How a cell
// looks is asked from the dialog through OnSetCellAtr, which adjusts a
// record of cell attributes filled with the defaults first.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "lib/controls/ControlTypes.h"
#include "lib/controls/MultiLineGrid.h"

namespace extgrid2 {

// The look of a cell and of its lines (index = line 0-3).
struct TCellAtr {
  std::string Name;                          // of the working record; the defaults keep it
  int Lines = 1;                             // lines of the cell, 1 to 4
  std::array<bool, 4> LineFlag{};            // not read by the grid
  std::array<int, 4> LineRows{};             // text rows high; 2 or more: word-wrapped
  std::array<rtl::ui::TColor, 4> EditColor{};  // of the editor on the line
  std::array<rtl::ui::TColor, 4> FontColor{};  // text colour while Fonts[i] has the grid font's
  std::array<int, 4> MaxLength{};            // edit length in CP932 bytes, 0 none
  std::array<int, 4> LineTag{};              // not read by the grid
  std::array<std::string, 4> LineText;       // not read by the grid
  std::array<TAlignment, 4> Alignment{};
  std::array<double, 4> LinePos{};           // top of the line, text rows below the cell's top
  bool OwnDraw = true;                       // the grid paints background and lines
  rtl::ui::TColor CellColor = rtl::ui::clWindow;
  std::array<TFont, 4> Fonts;
};

}  // namespace extgrid2

class TExtGrid2 : public TMultiLineGrid {
public:
  using TCellAtr = extgrid2::TCellAtr;
  // (Sender, ACol, ARow, the attributes to adjust).
  using TSetCellAtr = std::function<void(QWidget* Sender, int ACol, int ARow, TCellAtr& Atr)>;

  // Colour clBtnFace, cells clWindow, options goFixedVertLine,
  // goFixedHorzLine, goVertLine, goHorzLine, goEditing,
  // goAlwaysShowEditor and goThumbTracking.
  explicit TExtGrid2(QWidget* parent = nullptr);

  // The defaults: one line; per line one text row at rows 0, 1, 2, 3,
  // clWindow editing, the grid font and its colour, left-aligned, no edit
  // limit; painted by the grid; FixedColor for a fixed cell, else
  // DefaultCellColor.
  virtual void GetDefaultCellAtr(TCellAtr& Atr, int ACol, int ARow);
  // The defaults, then OnSetCellAtr; Lines is then taken as 1 to 4.
  virtual void GetCellAtr(int ACol, int ARow, TCellAtr& Atr);
  // Replaces line ALine (0 to 3) of the cell and stores all four lines; any
  // other ALine changes nothing.
  virtual void SetCellLine(int ACol, int ARow, int ALine, const std::string& S);
  // Line ALine of the cell; empty where the cell has fewer lines.
  std::string GetCellLine(int ACol, int ARow, int ALine) const;

  bool ReturnMove() const { return returnMove_; }
  void SetReturnMove(bool Value) { returnMove_ = Value; }
  bool ReturnRight() const { return returnRight_; }
  void SetReturnRight(bool Value) { returnRight_ = Value; }

  TSetCellAtr OnSetCellAtr;
  // Stored; the grid never fires it.
  TSetCellAtr OnSetCellMove;

protected:
  void FetchEditing(int ACol, int ARow) override;
  int EditingLines() const override { return inp_.Lines; }
  TLineEditing EditingLine(int ALine) const override;
  // With DefaultDrawing: the cell painted from its attributes when they say
  // OwnDraw, then OnDrawCell only.
  void DrawCell(int ACol, int ARow, const rtl::gfx::Rect& ARect, TGridDrawState AState) override;

private:
  TCellAtr inp_;   // editing attributes of the current cell
  TCellAtr draw_;  // attributes of the cell being painted
  TCellAtr move_;  // defaults; not used further
};
