// The horizontal control chart of LQN2000's chart pages: the differences of
// one or more items over a sheet's survey points, with the band of the
// tolerances, the division, maximum, average, centre, tolerance, free and
// free value lines and their labels, the point lines and a data line with
// markers per item. The two chart pages differ only in the values of
// TChartFrame and in how many items an entry holds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/LQN2000/ChartLines.h"

class TPrfDll;
class TPrfOrigin;

namespace lqn2000 {

// Where a chart stands, in form units.
struct TChartFrame {
  double X0 = 0, Length = 0;  // chart left and length
  double Yc = 0;              // centre line
  double HalfHeight = 0;      // the frame runs from Yc - HalfHeight to Yc + HalfHeight
  double PointOffset = 0;     // point p at X0 + PointOffset + PointPitch × (p - first point)
  double PointPitch = 0;
  double HalfScale = 0;       // half scale height in lines at the standard graph width
  int32_t Divisions = 2;
};

// The page's options the chart follows.
struct TChartOptions {
  int32_t KikKij = 0;  // bit 0 the standard value, bit 1 the control reference value
  int32_t CalKKJ = 0;
  bool AllJkn = false;
  bool AveLine = false;
  std::string KikLineName, KijLineName;  // print items giving the kinds' pens and text colours
  std::string LabelFace;                 // face of the tolerance labels
  TLabelStyle Labels;
};

// The chart of the items over the survey points first to last. The first
// item gives the tolerances (a kind is left out when a later item's
// tolerance texts differ), the average line and the texts of the maximum
// lines; every item has its own data line. The scale step comes from the
// host; the half scale height is HalfScale divided by the graph width "GW".
void DrawControlChart(TPrfDll& plugin, const TChartFrame& frame, const TChartOptions& options,
                      const std::vector<int32_t>& items, int32_t first, int32_t last);

class TDrawTitle;

// The rectangle filled in the band colour (the tolerance colour of kind 0)
// without outline; nothing when there is no band colour.
void FillChartBand(TPrfOrigin& plugin, double x1, double y1, double x2, double y2);

// The names of the survey points first to last written upwards from line
// 19.7 above a chart, point p at x + pitch × (p - first), in the colour of
// "測点名": with remarks on, both captions at most 10 points and a remark,
// the name 0.65 left and the remark 0.65 right of x; otherwise the name
// alone, narrowed to 12 points' width above 12 points. The canvas is reset
// afterwards.
void DrawChartPointNames(TPrfOrigin& plugin, TDrawTitle& name, TDrawTitle& remark, bool remarks, double x,
                         double pitch, int32_t first, int32_t last);

}  // namespace lqn2000
