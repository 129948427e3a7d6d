// The rows the value labels left of a chart take, and the place of a free
// line's caption among them: beside its own line, on its side of the centre
// line, inside the chart, clear of every label noted, in a smaller size
// where the labels leave it no room of its own size near its line. Both
// plug-ins' charts place their free lines' captions through here.
#pragma once

#include <optional>
#include <vector>

class TLabelRows {
public:
  void Clear() { rows_.clear(); }
  // Notes a label of the height centred on y; a height of 0 (nothing
  // drawn) takes no rows.
  void Keep(double y, double height);
  // The place nearest to y for a caption of the height, centred on it, that
  // takes no noted rows, stays between top and bottom and, for a line off
  // the centre, wholly on the line's side of it; none when there is none.
  std::optional<double> FreePlace(double y, double height, double top, double bottom, double centre) const;

  // Where a caption of the height stands for its line at y, and the share
  // of its size it is drawn in.
  struct TCaption {
    double Y, Scale;
  };
  // The nearest free place within two of its heights of the line, the
  // caption shrunk by tenths to three fifths of its size until it finds
  // one; else the nearest free place of its full size; else the line.
  TCaption CaptionPlace(double y, double height, double top, double bottom, double centre) const;

private:
  struct TRows {
    double Top, Bottom;
  };
  bool Clear(double at, double height) const;
  std::vector<TRows> rows_;
};
