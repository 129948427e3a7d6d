// The selection symbols that grids draw into their marker cells: triangles,
// rounded squares and crosses, each hollow ("un") or filled, drawn twice
// (the second time one pixel up and to the left) for a raised look.
#pragma once

#include <cstdint>

#include "platform/gfx/DeviceContext.h"

enum TMarkKind : uint8_t { mkNone, mkUnTriangle, mkTriangle, mkUnRoundRect, mkRoundRect, mkUnCrossLine, mkCrossLine };

// Draws the symbol of Kind around the point (X, Y) of the canvas; mkNone
// and values above mkCrossLine draw nothing. The button shadow and grey
// text colours are the platform's. The canvas's pen and brush are left as
// they were.
void DrawMarkAt(int X, int Y, TMarkKind Kind, rtl::gfx::TDeviceContext& Canvas);

// Draws the symbol at one of nine points of Rect picked by the low 7 bits of
// Position: Position mod 3 the column (left + 10, middle, right - 11),
// Position div 3 the row (top + 10, middle, bottom - 11). Positions beyond 8
// draw nothing.
void DrawMarkInRect(const rtl::gfx::Rect& Rect, uint8_t Position, TMarkKind Kind, rtl::gfx::TDeviceContext& Canvas);
