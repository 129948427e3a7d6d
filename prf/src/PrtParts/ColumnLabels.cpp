/*
 * Keeps the column lines, the data's lines and marks, and the labels kept so far, and checks new
 * boxes against them. Place walks a label rightwards in half-column steps, tries both sides of its
 * line at each step, and tests each box first with ClearOfColumns and then with ClearOfData. A
 * drawn label must go to Keep before the next Place or Pieces call, so that later labels and lines
 * see it.
 */
#include "prf/src/PrtParts/ColumnLabels.h"

#include <algorithm>
#include <utility>

#include "lib/drawing/ExtMath.h"

namespace {

// A label moves along its line in steps of this many columns, at most so
// many steps, to keep clear of the data; it keeps this far off the data's
// lines and marks.
constexpr double kLabelNudge = 0.5, kDataGap = 0.1;
// At most 64 steps of 0.5 lets a label travel 32 columns past x.
constexpr int kLabelNudges = 64;
// A line through a label's box closer than this to its edge runs along it.
constexpr double kOnEdge = 1e-6;

// Whether two boxes share more than their edges.
bool Meet(const TDblBox& a, const TDblBox& b) {
  // The comparisons are strict, so boxes that only touch at an edge do not meet.
  return CompareDigits(10, a.X, b.X + b.Width) < 0 && CompareDigits(10, b.X, a.X + a.Width) < 0 &&
         CompareDigits(10, a.Y, b.Y + b.Height) < 0 && CompareDigits(10, b.Y, a.Y + a.Height) < 0;
}

// Whether the segment passes through the box.
bool SegmentMeetsBox(const TDblBox& box, const TColumnLabels::TSegment& s) {
  // The segment is P1 + t(P2 - P1) for t in [0, 1], and each box edge narrows [from, to]. For
  // example, with the box X from 0 to 2 and the segment's x running from -1 to 1, the left edge
  // gives from = -1 / -2 = 0.5, the right edge gives to = min(1, 3 / 2) = 1, and so it meets.
  const double dx = s.X2 - s.X1, dy = s.Y2 - s.Y1;
  double from = 0, to = 1;
  for (const auto& [step, room] : {std::pair{-dx, s.X1 - box.X}, std::pair{dx, box.X + box.Width - s.X1},
                                   std::pair{-dy, s.Y1 - box.Y}, std::pair{dy, box.Y + box.Height - s.Y1}}) {
    // A step of zero means the segment runs parallel to this edge, and a negative room puts it
    // wholly outside.
    if (step == 0) {
      if (room < 0) return false;
      continue;
    }
    if (step < 0)
      from = std::max(from, room / step);
    else
      to = std::min(to, room / step);
  }
  // The test is inclusive, so a segment that only grazes the box counts; ClearOfColumns shrinks
  // its box to avoid this.
  return from <= to;
}

}  // namespace

void TColumnLabels::Clear() {
  labels_.clear();
  lines_.clear();
  ClearData();
}

// Labels and column lines stay noted.
void TColumnLabels::ClearData() {
  dataLines_.clear();
  dataMarks_.clear();
}

std::optional<TDblBox> TColumnLabels::Place(bool under, double x, double y, double width, double height, double last,
                                            double top, double bottom) const {
  // Below puts the box's top on y; otherwise its bottom sits on y.
  const auto at = [&](double left, bool below) { return TDblBox{left, below ? y : y - height, width, height}; };
  std::optional<TDblBox> clearOfLines;
  for (int step = 0; step <= kLabelNudges; ++step) {
    const double left = x + step * kLabelNudge;
    // Step 0 is tried even when x already lies past last.
    if (step > 0 && CompareDigits(10, left, last) > 0) break;
    // The preferred side comes first, so the other side at the same step wins over a further
    // nudge.
    for (const bool below : {under, !under}) {
      const TDblBox box = at(left, below);
      const bool inside = CompareDigits(10, box.Y, top) >= 0 && CompareDigits(10, box.Y + height, bottom) <= 0;
      if (!inside || !ClearOfColumns(box)) continue;
      if (ClearOfData(box)) return box;
      // Only the first box that is clear of the columns but not of the data is kept as the
      // fallback.
      if (!clearOfLines) clearOfLines = box;
    }
  }
  return clearOfLines;
}

bool TColumnLabels::ClearOfData(const TDblBox& box) const {
  // The box grows by kDataGap on every side, so data this close still counts as a hit.
  const TDblBox near{box.X - kDataGap, box.Y - kDataGap, box.Width + 2 * kDataGap, box.Height + 2 * kDataGap};
  return std::none_of(dataMarks_.begin(), dataMarks_.end(), [&near](const TDblBox& b) { return Meet(near, b); }) &&
         std::none_of(dataLines_.begin(), dataLines_.end(),
                      [&near](const TSegment& s) { return SegmentMeetsBox(near, s); });
}

bool TColumnLabels::ClearOfColumns(const TDblBox& box) const {
  // Only the test against lines uses the shrunk box, so a line along its edge, such as the label's
  // own line, passes.
  const TDblBox inner{box.X + kOnEdge, box.Y + kOnEdge, box.Width - 2 * kOnEdge, box.Height - 2 * kOnEdge};
  return std::none_of(lines_.begin(), lines_.end(), [&inner](const TSegment& s) { return SegmentMeetsBox(inner, s); }) &&
         std::none_of(labels_.begin(), labels_.end(), [&box](const TDblBox& b) { return Meet(box, b); });
}

std::vector<TColumnLabels::TSegment> TColumnLabels::Pieces(const TSegment& line) const {
  // Exact equality decides whether the line runs across or down.
  const bool across = line.Y1 == line.Y2, down = line.X1 == line.X2;
  std::vector<std::pair<double, double>> gaps;
  for (const TDblBox& b : labels_) {
    if (across && line.Y1 > b.Y + kOnEdge && line.Y1 < b.Y + b.Height - kOnEdge) gaps.emplace_back(b.X, b.X + b.Width);
    if (down && line.X1 > b.X + kOnEdge && line.X1 < b.X + b.Width - kOnEdge) gaps.emplace_back(b.Y, b.Y + b.Height);
  }
  // A point, a slanted line, or a line that no label crosses is returned whole.
  if (gaps.empty() || across == down) return {line};
  std::vector<TSegment> pieces;
  const auto piece = [&](double from, double to) {
    pieces.push_back(across ? TSegment{from, line.Y1, to, line.Y1} : TSegment{line.X1, from, line.X1, to});
  };
  std::sort(gaps.begin(), gaps.end());
  double from = across ? std::min(line.X1, line.X2) : std::min(line.Y1, line.Y2);
  const double to = across ? std::max(line.X1, line.X2) : std::max(line.Y1, line.Y2);
  // Gaps are sorted by start and swept. For a line from 0 to 10 with gaps (2,4) and (3,6), this
  // yields 0–2, then from becomes 6 and the tail gives 6–10.
  for (const auto& [start, end] : gaps) {
    if (start > from) piece(from, std::min(start, to));
    from = std::max(from, end);
    // Stopping here avoids an empty tail piece.
    if (from >= to) return pieces;
  }
  piece(from, to);
  return pieces;
}
