// Value texts (digits raised at half height, litre signs) and arrow lines.
#pragma once

#include <cstdint>
#include <span>
#include <string>

class TExtCanvas;

// True only while a sheet is recorded into a page drawing file: value texts
// are then recorded plainly with the litre flag.
extern bool PageExportActive;

// TextOut of a unit or value text: letters at full size, each half-width
// digit at half height in the upper half of the line, each "l" as the
// litre sign.
void DrawValueText(TExtCanvas& canvas, std::span<const double> values, const std::string& text);

// A line from (x1, y1) to (x2, y2) with a two-stroke head at (x2, y2): head
// strokes of headLength at headAngle degrees (0..90) to the line, true on
// the character grid (a line is 5/3 columns).
void DrawArrowLine(TExtCanvas& canvas, int32_t color, int32_t width, double x1, double y1, double x2, double y2,
                   double headLength, double headAngle);
