// Where the texts and arrows of a histogram stand among its lines, for the
// histograms of both plug-ins: the count over each bar, the mean's turned
// caption, the labels of the limit and free lines in their rows and the
// arrows at the limit lines. Positions are form units (x columns, y lines
// downwards).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "lib/drawing/DblTypes2.h"

class TExtCanvas;

namespace histogram {

// The lines drawn across a histogram so far.
class TPlotLines {
public:
  void Clear() { lines_.clear(); }
  void Vertical(double x, double y1, double y2);
  void Horizontal(double y, double x1, double x2);
  // A line runs through the inside of the box.
  bool Through(const TDblBox& box) const;
  // A vertical line runs through the inside of the box.
  bool VerticalThrough(const TDblBox& box) const;
  // The columns of the vertical lines.
  std::vector<double> Verticals() const;

private:
  struct TLine {
    double Left, Top, Right, Bottom;
  };
  std::vector<TLine> lines_;
};

// The width (columns) of a text in the canvas's font.
double TextWidth(TExtCanvas& canvas, const std::string& text);

// A bar's count over the bar from left to right, its middle at y, in the
// canvas's font, on a backing: a box in the paper colour a margin wider
// than the count on every side. The count stands centred where no vertical
// line runs through its backing, else just beside such a line, its backing
// up to it, at the place nearest the middle that keeps it over its bar and
// its backing clear of every vertical line; centred where there is none.
// The backing is drawn where a line runs through it, so that the count
// clears every line by the margin.
void DrawCount(TExtCanvas& canvas, const TPlotLines& lines, double left, double right, double y,
               const std::string& count);

// Where the foot of a turned caption, a cell of the height (columns),
// stands for its line at x among the other vertical lines.
double CaptionFoot(double x, double height, std::span<const double> lines);

// The feet of turned titles of limit lines, placed in the order given (the
// higher ranks first): each left, else right of its own line clear of the
// other lines as CaptionFoot places a caption, else a column left, else a
// column right of it, the first of these where its box meets none of the
// boxes taken (the mean's caption's among them) nor a title placed before
// it, and no kept line (the mean, free and limit lines) stands as near it
// as its own; none (the title yields) where no such place is left. A
// title's height is in columns, its top and bottom in lines.
struct TTurnedTitle {
  double Line, Height, Top, Bottom;
};
std::vector<std::optional<double>> PlaceTurnedTitles(std::span<const TTurnedTitle> titles,
                                                     std::span<const double> lines, std::span<const double> kept,
                                                     std::vector<TDblBox> taken);

// The foot line and the length (lines) of the mean's turned caption of the
// length: 2.5 lines above the tallest bar's top, lower where its line, whose
// top is at ceiling, leaves it no room there.
struct TCaptionSpan {
  double Bottom, Length;
};
TCaptionSpan CaptionSpan(double barTop, double ceiling, double length);
// The length (lines) of a turned caption of the text in the canvas's font.
double CaptionOwnLength(TExtCanvas& canvas, const std::string& text);

// A caption in the canvas's font turned a quarter turn counter-clockwise,
// read upwards as one word, its foot to the right at column foot, over the
// span upwards from its bottom, written on a box in the paper colour just
// its size, so that no line drawn before runs through it.
void DrawTurnedCaption(TExtCanvas& canvas, double foot, double height, const TCaptionSpan& span,
                       const std::string& text);

// A label of a limit or free line in a row of labels: its line's column,
// its width, and whether it is a limit's (a free line's label yields to it).
struct TRowLabel {
  double Line, Width;
  bool Limit;
};
// The left edges of the labels of one row: each centred on its line where
// the others leave room, else moved off its neighbours as far as it still
// reaches its line; none for a label that cannot stand so, a free line's
// before a limit's.
std::vector<std::optional<double>> PlaceRowLabels(std::span<const TRowLabel> labels);

// The length (columns) of the arrow that points inwards from a limit line
// at x (towards the right from a lower limit): 3.5 columns, shorter where
// another limit line comes nearer (half the way to a limit whose arrow
// points back), none where too little room is left for its head.
struct TLimitLine {
  double X;
  bool Lower;
};
std::optional<double> ArrowLength(const TLimitLine& line, std::span<const TLimitLine> limits);

}  // namespace histogram
