// The borders of a cell of a scripted draw object's grid, drawn on the
// plug-in object's canvas in its print colour.
#pragma once

#include <cstdint>

class TDivideToCell;
class TDrawTextContext;

// The edges DrawCell draws, in this order when several are set.
namespace CellEdge {
constexpr uint8_t Rect = 0x01;  // the cell's box
constexpr uint8_t Left = 0x02;
constexpr uint8_t Top = 0x04;
constexpr uint8_t Right = 0x08;
constexpr uint8_t Bottom = 0x10;
constexpr uint8_t Slash = 0x20;      // from the top right to the bottom left corner
constexpr uint8_t BackSlash = 0x40;  // from the top left to the bottom right corner
}  // namespace CellEdge

class TPrfDrawOneData {
public:
  TPrfDrawOneData(TDrawTextContext& plugin, TDivideToCell& grid) : plugin_(plugin), grid_(grid) {}

  void Connect(int32_t col1, int32_t row1, int32_t col2, int32_t row2);
  void RemoveConnects();
  // The edges of the cell (of its merged range) with the pen, the colour
  // black when the plug-in prints in black and white, and a clear brush.
  void DrawCell(int32_t col, int32_t row, int32_t penWidth, int32_t color, int32_t dashMask, uint8_t penMode,
                uint8_t edges);

private:
  TDrawTextContext& plugin_;
  TDivideToCell& grid_;
};
