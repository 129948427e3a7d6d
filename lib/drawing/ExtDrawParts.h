// The drawing-record writer: turns drawing primitives into records, each
// started with its kind letter and the attribute block of the current
// attributes, and adds them to the end of the record list.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "lib/drawing/DrawParts.h"

class TExtDrawParts : public TDrawParts {
public:
  // The kind letter and the attribute block of the current attributes.
  std::string StartRecord(char kind) const;

  // Two points, fill flag set to 0 first.
  void AddLine(double x1, double y1, double x2, double y2);
  // The closed outline (x1,y1) (x2,y1) (x2,y2) (x1,y2) (x1,y1).
  void AddRectangle(int32_t fill, double x1, double y1, double x2, double y2);
  void AddCircle(int32_t fill, double cx, double cy, double px, double py);
  void AddArc(int32_t fill, double sx, double sy, double ex, double ey, double mx, double my);

  // A polyline taking PendingFill; it is added by EndPolyline only when it
  // has at least one point.
  void BeginPolyline();
  void AddPoint(double x, double y);
  void EndPolyline();

  // values: x, y, an optional width, an optional angle in degrees, and the
  // flag word last. A flag word with bit 0x80 passes four equal-length fields
  // of which the first is the text; it turns LiterMode on, and every text
  // written while LiterMode is on is a U record.
  void AddText(std::span<const double> values, const std::string& text);

  int32_t PendingFill = 0;
  bool LiterMode = false;

private:
  std::string line_;
  int pointCount_ = 0;
};
