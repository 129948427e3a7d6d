// The routines both control charts of LQN2000 share: the groups of items a
// chart shows, the value labels of the tolerance limit lines kept apart from
// each other and from the centre line, a pair of horizontal lines with their
// labels, and the free value line of the per-data settings.
//
// Charts run horizontally: survey points along x, values along y around the
// centre line yc, a value v at y = yc - t × v / U (t the half scale height in
// lines, U the full-scale value). A full scale that is not a positive number
// places only the value 0 (on the centre line); any other value then has no
// place and what stands there is left out.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/rtl/StringList.h"
#include "prf/src/PrtParts/LabelRows.h"

class TExtCanvas;
class TPrfOrigin;
class TPrfDll;

namespace lqn2000 {

// The placing of values on a chart.
struct TChartScale {
  double Yc = 0;  // centre line
  double T = 0;   // half scale height, lines
  double U = 0;   // full-scale value

  // y of the value; none when it has no place.
  std::optional<double> Y(double value) const;
};

// A label of one side of one tolerance kind: the raw limit text, its value
// and the label's y; Placed when the value has a place on the chart.
struct TLimitLabel {
  std::string Text;
  double Value = 0;
  double Y = 0;
  bool Placed = false;
};

// The labels of kinds 1 (standard value) and 2 (control reference value),
// sides 1 (lower) and 2 (upper).
class TLimitLabelTable {
public:
  TLimitLabel& At(int32_t kind, int32_t side) { return labels_[Index(kind, side)]; }
  const TLimitLabel& At(int32_t kind, int32_t side) const { return labels_[Index(kind, side)]; }
  void Clear() { labels_ = {}; }

private:
  static size_t Index(int32_t kind, int32_t side) { return static_cast<size_t>((kind - 1) + 2 * (side - 1)); }
  std::array<TLimitLabel, 4> labels_{};
};

// The free value line: a single horizontal line at a value the user sets
// for the data (section "<code>_GrpSetting" of the per-data settings file).
struct TFreeValueLine {
  bool On = false;         // "NinOn"
  double Value = 0;        // "Nin"
  std::string Caption;     // "NinMj", "$" dropped
  double CaptionWidth = 5; // columns; the chart pages set their own after loading
};

// The rows the labels left of the chart being drawn take: in each of the
// two label columns, and in both together (what spans both, the free value's
// caption, and what stands before the labels drawn, the centre's "0", keeps
// clear of every label).
struct TChartLabelRows {
  TLabelRows All;
  std::array<TLabelRows, 2> Columns;  // the inner column, the outer one

  void Clear();
  // Notes a label of the height centred on y in its column; a label of a
  // line at line names it (TLabelRows::Names of All).
  void Keep(bool outer, double y, double height, std::optional<double> line = std::nullopt);
};

// What the chart pages of a plug-in object share: the label table, which
// every chart fills anew before it draws its tolerance lines, the rows the
// labels left of the chart being drawn take, and the free value line, whose
// caption width is the one the page loaded last set.
struct TChartShared {
  TLimitLabelTable LimitLabels;
  TChartLabelRows LabelRows;
  TFreeValueLine FreeValue;
};

// Fills list with one entry per chart, an entry being its item numbers each
// written right-aligned in a field wide enough for any item number. Mode 0: perEntry consecutive items
// from first on; mode 1 (grouped, perEntry above 1): from each item from
// first to last not yet taken, the later items of the same difference unit,
// difference format and value type, and with the same lower and upper texts
// of the kinds in kindBits over the points, perEntry to an entry.
void BuildChartItemList(TPrfOrigin& plugin, int32_t first, int32_t last, rtl::TStringList& list, int32_t perEntry,
                        int32_t mode, int32_t kindBits, int32_t firstPoint, int32_t lastPoint);
// The item numbers of an entry of such a list.
std::vector<int32_t> ChartEntryItems(const std::string& entry);

// Fills the table for the item: flags bits 0 and 1 select kinds 1 and 2;
// bit 2 takes each limit as the widest over the points, bit 3 at the point
// where the kind's tolerance is most frequent, neither over the points as
// they are. Then the labels are placed (ArrangeLabelPositions) on the chart
// frame from yTop to yBottom.
void ArrangeLimitLabels(TPrfOrigin& plugin, TLimitLabelTable& table, int32_t item, int32_t flags, double t, double u,
                        double yBottom, double yTop, int32_t firstPoint, int32_t lastPoint);
// The same over all survey points.
void ArrangeLimitLabelsAll(TPrfOrigin& plugin, TLimitLabelTable& table, int32_t item, int32_t flags, double t,
                           double u, double yBottom, double yTop);
// Places the labels that have a text: at their values, at least 0.7 line from
// the centre line (the middle of the frame) and from each other, spread away
// from the centre line and, when that pushes them near the frame's edge, back
// from it. A label whose value has no place is left unplaced.
void ArrangeLabelPositions(TLimitLabelTable& table, double t, double u, double yBottom, double yTop);

// How a chart writes its line labels: the width of a label column, and the
// callout titles put before the labels (KKJOTtl 1 to 10) when KKJOOn is on.
struct TLabelStyle {
  double LabelWidth = 4.5;
  bool KKJOOn = false;
  std::array<std::string, 10> Titles;
};

// A pair of horizontal lines from X0 over the chart's length: the values and
// display texts of the lower and the upper one (a blank text: no line).
struct TLimitPair {
  double Lower = 0, Upper = 0;
  std::string LowerText, UpperText;
};

// A chart's lines from X0 over its length, in a frame from Top to Bottom.
struct TChartLine {
  double X0 = 0, Length = 0;
  TChartScale Scale;
  double Top = 0, Bottom = 0;
};

// The lines of the pair in the canvas's pen; then a black pen and no brush.
void DrawLimitLines(TPrfOrigin& plugin, const TChartLine& chart, const TLimitPair& pair);
// The labels of the pair right-aligned in the inner label column (outer: the
// column left of it) in the canvas's font and text colour, each noted in
// rows with the line it names. Each stands clear of the labels drawn before
// it in its column and beside its own line (TLabelRows::Beside, smaller
// down to three fifths of its size), or not at all: kinds 1 and 2 at the
// table's places where those keep them beside their lines; kind 0 (maximum
// or average) and kinds 3 to 5 (free lines 1 to 3), at 9.6 points, beside
// their lines as near 0.7 line off the centre line as keeps them so. A free
// line whose place a label already names has none. Ends with 9.6 points and
// the width ratio 0.9.
void DrawLimitLabels(TPrfOrigin& plugin, const TChartLine& chart, const TLimitPair& pair, const TLabelStyle& style,
                     const TLimitLabelTable& table, TChartLabelRows& rows, int32_t kind, bool outer);
// DrawLimitLines, then DrawLimitLabels.
void DrawLimitLinesAndLabels(TPrfOrigin& plugin, const TChartLine& chart, const TLimitPair& pair,
                             const TLabelStyle& style, const TLimitLabelTable& table, TChartLabelRows& rows,
                             int32_t kind, bool outer);
// A label right-aligned to right with its bottom half a line below y, noted
// in rows in its column, naming the line at line.
void DrawChartLabel(TExtCanvas& canvas, double right, double width, double y, const std::string& text,
                    TChartLabelRows& rows, bool outer, std::optional<double> line = std::nullopt);

// Whether the chart pages use their narrow label columns (two of them, for
// the free lines): some kind in kikKij has its lines on and a free line side
// "DnFlg <n>" or "UpFlg <n>", n from 0 to 3, is on (on when missing).
bool NarrowLabelColumns(TPrfOrigin& plugin, int32_t kikKij);

// Reads the free value line of the data; its caption width becomes 5.
void LoadFreeValueLine(TPrfDll& plugin);
// The free value line across the chart with its caption left of it, when it
// is on and within the full scale (above the frame for a full scale of 0).
// The caption stands beside its line on its side of the centre line, clear
// of the labels noted in the shared rows, inside the chart's frame, smaller
// where they leave no room (TLabelRows::CaptionPlace).
void DrawFreeValueLine(TPrfDll& plugin, const TChartLine& chart);

}  // namespace lqn2000
