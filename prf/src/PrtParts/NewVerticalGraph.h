// The vertical control chart beside a data table: one row per table row
// (survey point) running down the page, the differences across around a
// zero line in the middle, over the tolerance zone, with the tolerance and
// free lines of the three tolerance kinds, an average line, scale labels and
// the data line of every item. The frame is split into the item area at the
// top and the graph box below it. Everything is in form units (columns of a
// tenth of an inch, lines of a sixth; y downwards) on the plug-in object's
// drawing surface; every value comes from the host.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "lib/drawing/DblTypes2.h"
#include "lib/drawing/ExtCanvas.h"
#include "lib/drawing/FontCL.h"
#include "prf/src/Attribute/Graph/VerticalGraphAttribute.h"
#include "prf/src/Draw/Data/Mesh.h"
#include "prf/src/PrtParts/GetGraphZahyo.h"
#include "prf/src/PrtParts/LabelRows.h"

class TDataListItem;
class TExtCanvas;
class TFrmOrigin;
class TPrfOrigin;

class TNewVerticalGraph {
public:
  TNewVerticalGraph() = default;
  virtual ~TNewVerticalGraph() = default;
  TNewVerticalGraph(const TNewVerticalGraph&) = delete;
  TNewVerticalGraph& operator=(const TNewVerticalGraph&) = delete;

  // Sets the chart up for one sheet of rows rows in the frame rectangle
  // (left, top, width, height) with the options and fonts of the attribute;
  // the form's plug-in object answers the data requests and holds the
  // drawing surface. Without a form only the form is kept.
  void Init(TFrmOrigin* form, const TVerticalGraphAttribute& attribute, int32_t rows, const TDblBox& rect);
  // Draws the sheet; "グラフ描画オブジェクトがありません。" without a form.
  void Draw(const TDataListItem& item);

  // The column of a difference v: ±MemCnt steps span the unit width around
  // the centre, positive to the right with RightPlus, else to the left.
  double ValueToX(double v) const;
  // Where a label centred at x for the value on the side (YekSide) stands so
  // that it keeps clear of the zero text of the item.
  double PlaceLabel(const std::string& label, int32_t item, int32_t side, double x, double value) const;

  const TDblBox& GraphBox() const { return box_; }
  double UnitWidth() const { return u_; }
  double RowHeight() const { return rowH_; }
  double LineHeight() const { return lineH_; }
  double Step() const { return s_; }
  bool IsContinuation() const { return continuation_; }
  bool FullAreaTicks() const { return keys_.FullAreaKyoyouLine; }

protected:
  // The operations in their fixed order.
  virtual void DrawItemBox(int32_t item);
  virtual void DrawMesh();
  virtual void DrawToleranceBand(int32_t item, const TDblBox& area);
  virtual void DrawCentreLine(const TDblBox& area);
  // The tick lines of the tolerances and free lines of the items over the
  // run's points, from the run's top.
  virtual void DrawToleranceLines(const std::vector<int32_t>& items, const std::vector<int32_t>& points,
                                  double runTop, double runHeight);
  virtual void DrawDataLine(int32_t item, const std::vector<int32_t>& points, double runTop);
  virtual void PlaceMesh();

private:
  // Rows of one first item: its items, its points in order, its place.
  struct TRun {
    std::vector<int32_t> Items, Points;
    double Top = 0, Height = 0;
  };

  void ReadFonts();
  void SetKindFactors();
  TExtCanvas& Canvas() const;
  bool HasPaper() const;
  // The centre the values are placed about: the graph box's with graph
  // paper colour, else the frame's.
  double Centre() const;
  // A place for every value: a positive finite step and unit width.
  bool HasScale() const;
  // The column of a value when the chart has a scale and the place is near
  // enough to draw; none otherwise.
  std::optional<double> Place(double v) const;
  // The column of division k (±MemCnt at the ends of the unit width).
  double DivisionX(int32_t k) const;
  // Tolerance kinds (1 to 3) in the order of the label rows.
  std::vector<int32_t> LabelKinds() const;
  bool KindShown(int32_t kind) const { return factors_[kind - 1] >= 1; }
  // The points whose tolerance the labels and ticks of the run take.
  std::pair<int32_t, int32_t> TolerancePoints(int32_t point) const;

  void DrawRowLines(const TDblBox& area, int32_t rows);
  void DrawSignTitle();
  void DrawTitle();
  void DrawZeroLabel(int32_t reference);
  void DrawEmptySheet();
  // The run of row: this row and the rows after it whose first item is the same.
  TRun RunOf(const TDataListItem& item, int32_t row, double top) const;
  void DrawRun(const TRun& run, int32_t reference, int32_t distinctItems);
  void DrawSinglePointRow(const TRun& run);
  double ChartScale(const std::vector<int32_t>& items);
  void FillBand(int32_t color, double x1, double y1, double x2, double y2);
  void DrawDivisionLines(const TDblBox& area);
  void DrawTick(double x, double top, double height);
  void DrawFreeLineTicks(int32_t item, int32_t kind, const std::string& lowerRaw, const std::string& upperRaw,
                         double top, double height);
  void DrawToleranceLabels(int32_t item, int32_t point, double runTop);
  void DrawFreeLineLabels(int32_t item, int32_t point, double runTop);
  // The top of label row r above the run's top.
  double LabelRowY(double runTop, int32_t r) const { return runTop - r * lineH_; }
  // The highest label row of the item area, under its title row.
  int32_t TopLabelRow() const;
  // The label of the line at the value, in label row r above the run:
  // beside its line, clear of the labels drawn before it in its row, else
  // in a row further up (only above the graph), else not at all. A label
  // that names its line is left out where a label of the run already names
  // a line at its place.
  void DrawLabel(const std::string& label, int32_t item, int32_t side, double value, double runTop, int32_t row,
                 TFontCL font, bool namesLine);
  // Notes a text of the width centred at x in the label row at y; a text
  // standing exactly at its place (reach 0) or nowhere: whether it stands.
  bool KeepText(double y, double x, double width, double reach);
  void DrawAverageLine(int32_t item, double runTop, double runHeight);
  void DrawScaleLabels(int32_t reference);
  void DrawScaleEndLabels(int32_t reference);
  bool HasScaleInfo(int32_t item);
  // A difference as the reference item prints it, signed and trimmed.
  std::string SignedDifference(int32_t reference, double value);
  // Free line n (1 to 3) on the side (YekSide) of the tolerance with these
  // raw texts: its value and label, when it is on and labelled.
  struct TFreeLine {
    double Value = 0;
    std::string Label;
  };
  std::optional<TFreeLine> FreeLine(int32_t item, int32_t n, int32_t side, const std::string& lowerRaw,
                                    const std::string& upperRaw) const;
  // The font of free line n (1 to 3) for the kind.
  TFontCL FreeLineFont(int32_t n, int32_t kind) const;

  TFrmOrigin* form_ = nullptr;
  TPrfOrigin* prf_ = nullptr;
  const TVerticalGraphAttribute* attribute_ = nullptr;
  TMesh mesh_;
  TGetGraphZahyo scale_;

  TVerticalGraphKeys keys_;
  int32_t memCnt_ = 1;
  int32_t paper_ = 0;  // colour of the graph paper and the zone (kind 0), or none
  TDblBox frame_, box_;
  double areaHeight_ = 0;
  std::array<int32_t, 3> factors_{};
  bool continuation_ = false;
  double u_ = 0, rowH_ = 0, s_ = 0, lineH_ = 0;

  std::array<TFontCL, 3> kindFonts_, freeFonts_;
  TFontCL generalFont_, averageFont_;
  int32_t itemFill_ = kNoColor;  // the item's box behind the texts above the chart, if any
  std::map<double, TLabelRows> labelRows_;  // the texts of each label row, by its top, in this draw
  TLabelRows runNames_;                     // the lines the labels of the run being drawn name
};
