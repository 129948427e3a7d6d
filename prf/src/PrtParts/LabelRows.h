// The rows the value labels left of a chart take, and the place of a free
// line's caption among them: beside its own line, on its side of the centre
// line, inside the chart, clear of every label noted. Both plug-ins' charts
// place their free lines' captions through here.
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

private:
  struct TRows {
    double Top, Bottom;
  };
  bool Clear(double at, double height) const;
  std::vector<TRows> rows_;
};
