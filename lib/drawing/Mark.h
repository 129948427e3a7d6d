// The line-and-marker style of a chart series, held as an eight-digit code:
//   1 line width in reference pixels        5 marker size (0 = no marker)
//   2 line style (standard dash mask 0-5)   6 main colour: line, marker colour 0
//   3-4 marker number in the marker list    7 sub colour: marker colour 1
//                                           8 halo colour: halos, marker colour 2
// Colour digits: 0 black, 1 white, 2 the series colour, others no colour.
#pragma once

#include <cstdint>
#include <string>

#include "lib/drawing/DblPoint.h"

class TExtCanvas;

class TMarkInfo {
public:
  static constexpr const char* kDefaultCode = "10003012";

  // Takes the surface and series colour for the next drawing; a code that
  // is not eight digits gives the default code.
  void Prepare(TExtCanvas& canvas, const std::string& code, int32_t seriesColor);

  // The series line, on a wider solid halo line when there is a halo colour.
  void DrawLine(double x1, double y1, double x2, double y2);
  // The marker centred at (x, y).
  void DrawMark(double x, double y);
  // How far the marker reaches from its centre, across and down, in the
  // surface's user units; the marker is selected on the surface.
  TDblPoint MarkReach();
  // A legend sample: a line across the middle of the box, the marker at its centre.
  void DrawSample(double x1, double y1, double x2, double y2);

  int LineWidth() const { return Digit(1); }
  // 0-5; a digit outside the standard masks reads as 0 (solid).
  int LineStyle() const;
  int32_t LineStyleMask() const;
  int MarkerNo() const { return Digit(3) * 10 + Digit(4); }
  int MarkerSize() const { return Digit(5); }
  int MainColorSel() const { return Digit(6); }
  int SubColorSel() const { return Digit(7); }
  int HaloColorSel() const { return Digit(8); }
  // Without a series colour: black, white and no halo whatever the digits say.
  int32_t MainColor() const;
  int32_t SubColor() const;
  int32_t HaloColor() const;
  // The colour that the selector digit at position pos (1-8) names.
  int32_t DigitColor(int pos) const;

  TMarkInfo& SetLineWidth(int n) { return SetDigit(1, n); }
  TMarkInfo& SetLineStyle(int n) { return SetDigit(2, n); }
  TMarkInfo& SetMarkerNo(int n);
  TMarkInfo& SetMarkerSize(int n) { return SetDigit(5, n); }
  TMarkInfo& SetMainColorSel(int n) { return SetDigit(6, n); }
  TMarkInfo& SetSubColorSel(int n) { return SetDigit(7, n); }
  TMarkInfo& SetHaloColorSel(int n) { return SetDigit(8, n); }
  // Stores n (0-9) as the digit at position pos (1-8).
  TMarkInfo& SetDigit(int pos, int n);

  TExtCanvas* Canvas = nullptr;  // not owned
  int32_t HaloWidth = 2;         // reference pixels: 3 when printing, 2 on screen
  std::string Code = kDefaultCode;
  int32_t SeriesColor = 0x1FFFFFFF;
  // Marker size factor; a negative value is an absolute marker size.
  double SizeFactor = 1.5;

private:
  // Selects the marker on the surface; false when there is none to draw.
  bool SelectMark();
  // The digit at position pos (1-8); 0 for a character that is not a digit.
  int Digit(int pos) const;
};
