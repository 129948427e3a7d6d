// The title-column box of the horizontal control chart: the column left of
// the plot, filled in the colour of the chart's one item; and the places of
// the chart's tolerance labels.
#pragma once

#include <array>
#include <cstdint>

class TPrfOrigin;
class TYekData;

class TKBoxArea {
public:
  // Nothing when the plug-in prints in monochrome; else FillRect with a
  // clear pen and a solid brush in the item's colour.
  void Fill(TPrfOrigin& plugin, int32_t item) const;
  // The box inset by 0.15 columns and 0.09 lines, in the current pen and brush.
  void FillRect(TPrfOrigin& plugin) const;

  double Left = 0, Right = 0, Top = 0, Bottom = 0;  // form units
};

// Labels stand at least this many lines from the centre line and from each other.
inline constexpr double kLabelSpacing = 0.7;

// y kept kLabelSpacing off the centre line: a place within it moves to that
// distance on its own side; a place on the centre goes above for an upper
// value and below for a lower one.
double KeepOffCentre(double y, double centre, bool upper);

// The places (lines, y downwards) of the six tolerance labels: entry 2k the
// lower and 2k + 1 the upper limit of kind k + 1.
using TKikakuLabelPlaces = std::array<double, 6>;

// Places the labels of the item's limits of the kinds in the mask (bit k for
// kind k + 1) so that none stands within 0.7 line of the centre line, those
// above keep 0.7 apart upwards and those below downwards, and all stay inside
// the chart. A value v lies at (top + bottom) / 2 - v / fullScale *
// unitLength; fullScale must not be 0. The tolerances are read over the
// points first to last in the display type: 0 the tolerance, 1 the widest
// over the points, 2 the widest at the point of the most frequent
// tolerance. Limits without a text keep their computed place.
TKikakuLabelPlaces ArrangeKikakuLabels(TYekData& data, int32_t item, int32_t kinds, double unitLength,
                                       double fullScale, double bottom, double top, int32_t last, int32_t first,
                                       int32_t displayType);
