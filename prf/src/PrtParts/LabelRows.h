// The rows the value labels beside a chart take, along one axis: the
// heights left of a horizontal chart, or the columns of one label row above
// a vertical chart. A label stands beside its own line, clear of every
// label noted before it, or not at all: the one noted first keeps its
// place, a later one moves no further than keeps it beside its line, and
// yields where it cannot. A label noted for a line also names every line at
// the same place. Both plug-ins' charts place their labels through here.
#pragma once

#include <optional>
#include <vector>

// Who keeps a place first among the labels left of a chart: the limits'
// labels, then the mean's, then the free lines'; the zero and scale labels
// last, the centre line's before the divisions'. Each is placed clear of
// those before it, beside its own line.
enum class TLabelRank { Limit, Mean, FreeLine, Zero, Scale };

// The smallest share of its size a label of the rank may shrink to beside
// its line: three fifths, below which a text is too small to read; the
// scale and zero labels keep their size.
double SmallestShare(TLabelRank rank);

class TLabelRows {
public:
  void Clear() {
    rows_.clear();
    lines_.clear();
  }
  // Notes a label of the height centred on y; a height of 0 (nothing
  // drawn) takes no rows.
  void Keep(double y, double height);
  // Notes a label of the size centred on at that names the line at line.
  void Keep(double at, double size, double line);
  // Whether a label noted names a line at this place.
  bool Names(double line) const;

  // The place nearest to y for a caption of the height, centred on it, that
  // takes no noted rows, stays between top and bottom and, for a line off
  // the centre, wholly on the line's side of it; none when there is none.
  std::optional<double> FreePlace(double y, double height, double top, double bottom, double centre) const;
  // The place nearest to at for a label of the size, centred on it, that
  // takes no noted rows, stays between low and high and no further than
  // reach from at; none when the label must yield.
  std::optional<double> PlaceNear(double at, double size, double low, double high, double reach) const;

  // Where a caption of the height stands for its line at y, and the share
  // of its size it is drawn in.
  struct TCaption {
    double Y, Scale;
  };
  // The nearest free place within two of its heights of the line, the
  // caption shrunk by tenths to three fifths of its size until it finds
  // one; else the nearest free place of its full size; else the line.
  TCaption CaptionPlace(double y, double height, double top, double bottom, double centre) const;
  // The nearest free place where the caption still spans its line at y (on
  // the line's side of the centre, between top and bottom), shrunk by
  // tenths to three fifths of its size until it finds one; none when even
  // the smallest finds none, and the caption yields.
  std::optional<TCaption> CaptionBeside(double y, double height, double top, double bottom, double centre) const;
  // The place nearest to at (kept within a quarter of the label's height of
  // own) for a label of the height whose own place, level with its line, is
  // own: free, on own's side of the centre, between top and bottom and
  // still spanning own; shrunk by tenths down to the share smallest of its
  // height until it finds one; none: it yields.
  std::optional<TCaption> Beside(double own, double at, double height, double top, double bottom, double centre,
                                 double smallest) const;

private:
  struct TRows {
    double Top, Bottom;
  };
  bool Clear(double at, double height) const;
  // The range of centres on the line's side of the centre, inside top and bottom.
  static std::pair<double, double> Range(double y, double height, double top, double bottom, double centre);
  // The place nearest to y for the height between the centres lowest and
  // highest that takes no noted rows.
  std::optional<double> Nearest(double y, double height, double lowest, double highest) const;
  std::vector<TRows> rows_;
  std::vector<double> lines_;  // the places of the lines the noted labels name
};
