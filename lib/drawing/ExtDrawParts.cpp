// The drawing-record writer.
#include "lib/drawing/ExtDrawParts.h"

#include <numbers>

#include "lib/foundation/ExtString.h"

std::string TExtDrawParts::StartRecord(char kind) const {
  std::string line(1, kind);
  AppendAttributes(line);
  return line;
}

// A line record is always written with FillFlag 0, whatever fill the previous record used.
void TExtDrawParts::AddLine(double x1, double y1, double x2, double y2) {
  FillFlag = 0;
  Records.Add(StartRecord('L') + RecNumField(x1) + RecNumField(y1) + RecNumField(x2) + RecNumField(y2));
}

// The rectangle is written as one L record of five points, the last repeating the first to close
// the outline.
void TExtDrawParts::AddRectangle(int32_t fill, double x1, double y1, double x2, double y2) {
  FillFlag = fill;
  std::string line = StartRecord('L');
  for (TDblPoint p : {TDblPoint{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}})
    line += RecNumField(p.X) + RecNumField(p.Y);
  Records.Add(std::move(line));
}

void TExtDrawParts::AddCircle(int32_t fill, double cx, double cy, double px, double py) {
  // Every Add method sets FillFlag before StartRecord, so the attribute block is built after the
  // new fill is in place.
  FillFlag = fill;
  Records.Add(StartRecord('C') + RecNumField(cx) + RecNumField(cy) + RecNumField(px) + RecNumField(py));
}

void TExtDrawParts::AddArc(int32_t fill, double sx, double sy, double ex, double ey, double mx, double my) {
  FillFlag = fill;
  Records.Add(StartRecord('A') + RecNumField(sx) + RecNumField(sy) + RecNumField(ex) + RecNumField(ey) +
              RecNumField(mx) + RecNumField(my));
}

// BeginPolyline, then AddPoint for each vertex, then EndPolyline; line_ and pointCount_ carry the
// record between the three calls.
void TExtDrawParts::BeginPolyline() {
  FillFlag = PendingFill;
  line_ = StartRecord('L');
  pointCount_ = 0;
}

void TExtDrawParts::AddPoint(double x, double y) {
  line_ += RecNumField(x) + RecNumField(y);
  ++pointCount_;
}

void TExtDrawParts::EndPolyline() {
  // A polyline with no points is dropped; the buffer and count are reset either way.
  if (pointCount_ > 0) Records.Add(std::move(line_));
  line_.clear();
  pointCount_ = 0;
}

// high is the index of the last value, the flag word; fewer than two values write nothing. With
// five values {x, y, width, 90, flags}, high is 4 and TextAngle becomes pi/2.
void TExtDrawParts::AddText(std::span<const double> values, const std::string& text) {
  const int high = static_cast<int>(values.size()) - 1;
  if (high < 1) return;
  if (high == 4) TextAngle = values[3] * std::numbers::pi / 180;
  std::string shown = text;
  TextFlags = 0;
  if (high > 1) {
    const int32_t word = RoundToInt32(values[high]);
    TextFlags = word & 0x3F;
    // Only the call that turns LiterMode on shortens the text, to its first quarter (a 40-byte
    // text keeps 10); later calls pass their text whole.
    if (!LiterMode && (word & 0x80)) {
      LiterMode = true;
      shown = TKstring::LeftStr(text, static_cast<int>(text.size() / 4));
    }
  }
  // Both vertical bits set become 0x40 with the low four bits kept: 0x31 gives 0x41.
  if ((TextFlags & 0x30) == 0x30) TextFlags = (TextFlags & 0x0F) | 0x40;
  std::string line = StartRecord(LiterMode ? 'U' : 'T') + RecNumField(values[0]) + RecNumField(values[1]);
  // The width field is written only when a width is present and positive.
  if (high > 2 && values[2] > 0) line += RecNumField(values[2]);
  // Each text adds three records: the attribute line, then the font name and the text, each after
  // a "$".
  Records.Add(std::move(line));
  Records.Add("$" + Font.Name);
  Records.Add("$" + shown);
}
