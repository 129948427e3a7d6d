// The pens and options of CAD pictures, kept in the registry under
// "Software\Varlo\DXFPEN" (without the application name).
#pragma once

#include <array>
#include <cstdint>

struct TDxfPenTable {
  // CAD pens 1 to 15: colours 0x00BBGGRR ("LC0".."LC14") and widths ("LW0".."LW14").
  std::array<int32_t, 15> Colors{0x00FF0000, 0x000000FF, 0x00FF00FF, 0x0000FF00, 0x00FFFF00,
                                 0x0000FFFF, 0x00000000, 0x00800000, 0x00000080, 0x00800080,
                                 0x00008000, 0x00808000, 0x00008080, 0x00808080, 0x00C0C0C0};
  std::array<int32_t, 15> Widths{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  int32_t DrawOrder = 0;
  bool MonoTone = false;
  bool FillElem = false;
  bool PenWidth = false;
  bool WidthDetail = true;
  int32_t LayDrawMode = 0;
  // DXF pictures are drawn by the CAD viewer rather than the CAD-graphics library.
  bool DxfCompMode = false;
};

// The table as last loaded (the defaults before any load).
TDxfPenTable& DxfPenTable();

// Reads the 15 pens, then the options.
void LoadDxfPenTable();
// Reads the options; "LayDrawMode" defaults to the value read last time.
// Keeps "CompMode" and passes the others to the CAD-graphics library (a
// library that is not loaded takes nothing).
void LoadDxfOptions();
