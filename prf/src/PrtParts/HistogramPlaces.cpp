#include "prf/src/PrtParts/HistogramPlaces.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "lib/drawing/ExtCanvas.h"

namespace histogram {

namespace {

// A text or caption stands at least this far (columns) from a line beside
// it; the mean's caption a column off its line where it can.
constexpr double kLineClearance = 0.2;
constexpr double kCaptionAway = 1;

// The mean's caption stands 2.5 lines above the tallest bar's top; a
// column is 0.6 line long.
constexpr double kLinesPerColumn = 0.6;
constexpr double kCaptionAboveBars = 2.5;
constexpr double kTurned = 90;
constexpr int32_t kSpread = 4;

// Labels of one row keep this gap (columns) between them.
constexpr double kLabelGap = 0.3;

// A count's backing reaches this far beyond it: 3 points across (a column
// being 7.2 points), 1.5 points up and down (a line being 12), which keeps
// it off the bar half a line below the count's middle.
constexpr double kCountMarginAcross = 3 / 7.2;
constexpr double kCountMarginDown = 1.5 / 12;

// An arrow runs 3.5 columns inwards; its head is a column long and needs
// half a column of shaft behind it.
constexpr double kArrowLength = 3.5;
constexpr double kShortestArrow = 1.5;

constexpr int32_t kPaper = 0xFFFFFF;
constexpr uint8_t kSolidBrush = 0;
constexpr int32_t kCentred = 33;

TDblPoint TextSize(TExtCanvas& canvas, std::initializer_list<double> values, const std::string& text) {
  TDblPoint size;
  canvas.TextOut(std::span<const double>(values.begin(), values.size()), text, size);
  return size;
}

// Where a caption may stand left and right of its line clear of the others.
struct TClearFeet {
  std::optional<double> Left, Right;
};

void PaperBox(TExtCanvas& canvas, double left, double top, double right, double bottom) {
  canvas.SetPen(kNoColor, 1, kDashSolid, 4);
  canvas.SetBrush(kPaper, kSolidBrush);
  canvas.Rectangle(left, top, right, bottom);
}

}  // namespace

void TPlotLines::Vertical(double x, double y1, double y2) {
  lines_.push_back({x, std::min(y1, y2), x, std::max(y1, y2)});
}

void TPlotLines::Horizontal(double y, double x1, double x2) {
  lines_.push_back({std::min(x1, x2), y, std::max(x1, x2), y});
}

bool TPlotLines::Through(const TDblBox& box) const {
  const double right = box.X + box.Width, bottom = box.Y + box.Height;
  return std::any_of(lines_.begin(), lines_.end(), [&](const TLine& l) {
    return l.Left < right && l.Right > box.X && l.Top < bottom && l.Bottom > box.Y;
  });
}

bool TPlotLines::VerticalThrough(const TDblBox& box) const {
  const double right = box.X + box.Width, bottom = box.Y + box.Height;
  return std::any_of(lines_.begin(), lines_.end(), [&](const TLine& l) {
    return l.Left == l.Right && l.Left > box.X && l.Left < right && l.Top < bottom && l.Bottom > box.Y;
  });
}

std::vector<double> TPlotLines::Verticals() const {
  std::vector<double> columns;
  for (const TLine& l : lines_)
    if (l.Left == l.Right) columns.push_back(l.Left);
  return columns;
}

double TextWidth(TExtCanvas& canvas, const std::string& text) {
  return TextSize(canvas, {0, 0, kTextMeasureOnly}, text).X;
}

void DrawCount(TExtCanvas& canvas, const TPlotLines& lines, double left, double right, double y,
               const std::string& count) {
  const double middle = (left + right) / 2;
  const TDblPoint size = TextSize(canvas, {middle, y, kCentred | kTextMeasureOnly}, count);
  const double halfWidth = size.X / 2 + kCountMarginAcross;
  const auto backing = [&](double x) {
    return DblBox(x - halfWidth, y - size.Y / 2 - kCountMarginDown, 2 * halfWidth, size.Y + 2 * kCountMarginDown);
  };
  const auto fits = [&](double x) {
    return x - size.X / 2 >= left && x + size.X / 2 <= right && !lines.VerticalThrough(backing(x));
  };
  double x = middle;
  if (!fits(middle)) {
    std::optional<double> best;
    for (const double line : lines.Verticals())
      for (const double side : {1.0, -1.0}) {
        const double beside = line + side * halfWidth;
        if (fits(beside) && (!best || std::fabs(beside - middle) < std::fabs(*best - middle))) best = beside;
      }
    x = best.value_or(middle);
  }
  const TDblBox box = backing(x);
  if (lines.Through(box)) PaperBox(canvas, box.X, box.Y, box.X + box.Width, box.Y + box.Height);
  TextSize(canvas, {x, y, kCentred}, count);
}

namespace {

// The caption has its foot towards the right. It stands a column left of
// its line, nearer it where another line comes closer, so that it keeps
// clear of that line and nearer its own than that one; else right of its
// line likewise; and a column left of it when neither side has room. A line
// on its own line is no other line.
TClearFeet ClearFeet(double x, double height, std::span<const double> lines) {
  double left = std::numeric_limits<double>::infinity(), right = left;
  for (const double line : lines) {
    if (line < x - kLineClearance) left = std::min(left, x - line);
    if (line > x + kLineClearance) right = std::min(right, line - x);
  }
  // Off its line by g, the caption is span - height - g off the other line:
  // half of what is left beyond the clearance keeps it the clearance nearer
  // its own line.
  const auto away = [&](double span) { return std::min(kCaptionAway, (span - height - kLineClearance) / 2); };
  TClearFeet feet;
  if (away(left) >= kLineClearance) feet.Left = x - away(left);
  if (away(right) >= kLineClearance) feet.Right = x + away(right) + height;
  return feet;
}

}  // namespace

double CaptionFoot(double x, double height, std::span<const double> lines) {
  const TClearFeet feet = ClearFeet(x, height, lines);
  return feet.Left ? *feet.Left : feet.Right ? *feet.Right : x - kCaptionAway;
}

std::vector<std::optional<double>> PlaceTurnedTitles(std::span<const TTurnedTitle> titles,
                                                     std::span<const double> lines, std::span<const double> kept,
                                                     std::vector<TDblBox> taken) {
  std::vector<std::optional<double>> feet(titles.size());
  for (size_t i = 0; i < titles.size(); ++i) {
    const TTurnedTitle& title = titles[i];
    const TClearFeet clear = ClearFeet(title.Line, title.Height, lines);
    const std::optional<double> places[] = {clear.Left, clear.Right, title.Line - kCaptionAway,
                                            title.Line + kCaptionAway + title.Height};
    for (const std::optional<double>& foot : places) {
      if (!foot) continue;
      const TDblBox box = DblBox(*foot - title.Height, title.Top, title.Height, title.Bottom - title.Top);
      const bool meets = std::any_of(taken.begin(), taken.end(), [&](const TDblBox& other) {
        return other.X < box.X + box.Width && box.X < other.X + other.Width && other.Y < box.Y + box.Height &&
               box.Y < other.Y + other.Height;
      });
      const double middle = box.X + box.Width / 2, own = std::fabs(middle - title.Line);
      const bool nearer = std::any_of(kept.begin(), kept.end(), [&](double line) {
        return std::fabs(line - title.Line) > kLineClearance && std::fabs(middle - line) <= own;
      });
      if (meets || nearer) continue;
      feet[i] = foot;
      taken.push_back(box);
      break;
    }
  }
  return feet;
}

TCaptionSpan CaptionSpan(double barTop, double ceiling, double length) {
  return {std::max(barTop - kCaptionAboveBars, ceiling + length), length};
}

double CaptionOwnLength(TExtCanvas& canvas, const std::string& text) {
  return TextWidth(canvas, text) * kLinesPerColumn;
}

void DrawTurnedCaption(TExtCanvas& canvas, double foot, double height, const TCaptionSpan& span,
                       const std::string& text) {
  PaperBox(canvas, foot - height, span.Bottom - span.Length, foot, span.Bottom);
  TextSize(canvas, {foot, span.Bottom, span.Length / kLinesPerColumn, kTurned, kSpread}, text);
}

// Left to right, each label takes its centred place or the nearest one
// right of its left neighbour; right to left, each moves left of its right
// neighbour; a label that still meets a neighbour means the row is too
// crowded, and the first such pair's free line label, else its right one,
// yields before the row is placed again.
std::vector<std::optional<double>> PlaceRowLabels(std::span<const TRowLabel> labels) {
  std::vector<size_t> order(labels.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return labels[a].Line < labels[b].Line; });
  std::vector<std::optional<double>> left(labels.size());
  while (!order.empty()) {
    for (const size_t i : order) left[i] = labels[i].Line - labels[i].Width / 2;
    for (size_t k = 1; k < order.size(); ++k) {
      const TRowLabel& label = labels[order[k]];
      const double after = *left[order[k - 1]] + labels[order[k - 1]].Width + kLabelGap;
      left[order[k]] = std::min(std::max(*left[order[k]], after), label.Line);
    }
    for (size_t k = order.size() - 1; k-- > 0;) {
      const TRowLabel& label = labels[order[k]];
      const double before = *left[order[k + 1]] - kLabelGap - label.Width;
      left[order[k]] = std::max(std::min(*left[order[k]], before), label.Line - label.Width);
    }
    size_t crowded = order.size();
    for (size_t k = 1; k < order.size() && crowded == order.size(); ++k)
      if (*left[order[k - 1]] + labels[order[k - 1]].Width + kLabelGap > *left[order[k]] + 1e-9) crowded = k;
    if (crowded == order.size()) break;
    const size_t yielding = !labels[order[crowded - 1]].Limit && labels[order[crowded]].Limit ? crowded - 1 : crowded;
    left[order[yielding]].reset();
    order.erase(order.begin() + static_cast<std::ptrdiff_t>(yielding));
  }
  return left;
}

std::optional<double> ArrowLength(const TLimitLine& line, std::span<const TLimitLine> limits) {
  const double direction = line.Lower ? 1 : -1;
  double length = kArrowLength;
  for (const TLimitLine& other : limits) {
    const double distance = (other.X - line.X) * direction;
    if (distance <= kLineClearance) continue;
    const bool facing = other.Lower != line.Lower;
    length = std::min(length, (facing ? distance / 2 : distance) - kLineClearance);
  }
  if (length < kShortestArrow) return std::nullopt;
  return length;
}

}  // namespace histogram
