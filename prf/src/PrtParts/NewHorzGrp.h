// The horizontal control chart of the attribute-driven forms: the survey
// points of a sheet run across, one column each, and the differences of the
// chart's items run up and down around a centre line at zero, over the
// tolerance bands of the three tolerance kinds and graph paper, with a title
// column at the left and a unit label at its foot. Everything is in form
// units (columns of a tenth of an inch, lines of a sixth; y downwards) on
// the plug-in object's drawing surface; every value comes from the host.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lib/drawing/DblTypes2.h"
#include "lib/drawing/ExtCanvas.h"
#include "lib/drawing/FontCL.h"
#include "lib/foundation/IntegerList.h"
#include "prf/src/PrtParts/ColumnLabels.h"
#include "prf/src/PrtParts/HGrpTools.h"
#include "prf/src/PrtParts/LabelRows.h"
#include "prf/src/PrtParts/Mesh2.h"

class TFrmOrigin;
class THorizonGraphAttribute;
class TPrfOrigin;

class THorzGrp {
public:
  THorzGrp();
  virtual ~THorzGrp();
  THorzGrp(const THorzGrp&) = delete;
  THorzGrp& operator=(const THorzGrp&) = delete;

  // Sets the chart up for one draw: the page's plug-in object answers the
  // data requests and holds the drawing surface; the rectangle is the
  // chart's (left, top, width, height); items are the chart's item numbers,
  // points the sheet's survey-point numbers in order, pointsPerChart the
  // number of point columns (below 1 counts as 1). The lists are kept, not
  // copied. "未知のタイプです" for an unknown tolerance display mode.
  void Init(TFrmOrigin& page, const THorizonGraphAttribute& attribute, const TDblBox& rect, const TIntegerList& items,
            const TIntegerList& points, int32_t pointsPerChart);
  // The point range of the sheet, then the chart; nothing before Init.
  void Execute();

  // Where value v stands: centre y - v / full scale * unit length. No place
  // while the full scale or the unit length is not a positive finite number
  // (no scale from the host, no items, a chart too low for its range), or
  // when the place is not finite or beyond the reach of any device.
  std::optional<double> ValueY(double v) const;
  // The middle of the point column at 0-based index i of the sheet's points.
  double PointX(int32_t i) const;
  // The middle of the column of a point number, counted from the sheet's first point.
  double PointNumberX(int32_t point) const;

  // The raw tolerance text of the kind and side (YekSide) of the item over
  // the points, in the chart's display mode; empty when the kind is not shown.
  std::string GetKikakuValue(int32_t item, int32_t first, int32_t side, int32_t kind, int32_t last);
  // The difference unit of the first item; empty when another item's differs.
  std::string CommonDifferenceUnit();
  // Pen or font of a font record, its colour through PrintColor; in the
  // all-kinds mode the colour of item (from 1) replaces it unless the
  // plug-in prints in monochrome.
  void ApplyLinePen(const TFontCL& font, int32_t item = 0);
  // The text font of the title column, legible on its fill.
  void ApplyTextFont(const TFontCL& font, int32_t item = 0);
  // The font in its chart colour (ApplyLinePen) made legible on the title
  // column's fill.
  TFontCL TitleFont(const TFontCL& font, int32_t item);
  // A colour of a text in the title column made legible on its fill.
  int32_t TitleInk(int32_t color) const;
  // Left edge, point borders or centres and bottom line as the settings ask.
  void DrawEdgeLines();

  double PlotLeft() const { return plotLeft_; }
  double UnitLength() const { return unitLength_; }
  double FullScale() const { return fullScale_; }
  double LabelWidth() const { return labelWidth_; }
  // All the chart's items have the difference unit, format and value type of the first.
  bool SameUnit() const { return sameUnit_; }
  // The format of scale labels: "%10.<d>f", or "%10.<d>n" for items shown with separators.
  const std::string& ScaleLabelFormat() const { return scaleFormat_; }

protected:
  // The operations in their fixed order.
  virtual void SetupMesh();
  virtual void DrawFrame();
  virtual void DrawFrameEdges();
  virtual void FillTitleBox();
  virtual void DrawScaleTitle();
  virtual void Draw();
  virtual void DrawBody();
  virtual void InitKinds();
  virtual void CheckCommonKinds();
  virtual void ComputeScale();
  virtual void ScanData();
  virtual void DrawBands();
  virtual void DrawDivisions();
  virtual void DrawDottedDivisions();
  virtual void DrawDivisionLines();
  virtual void DrawGraphPaper();
  virtual void SetLabelWidth();
  virtual void DrawKikakuLines();
  virtual void FindMaxDeviation();
  virtual void DrawMaxLines();
  virtual void DrawScaleLimitLines();
  virtual void DrawZero();
  virtual void DrawZeroLine();
  virtual void DrawZeroLabel();
  virtual void DrawAverageLine();
  virtual void NoteAverageLabel(double y, const std::string& text);
  virtual void DrawInputValueLine();
  virtual void DrawDataLines();
  // Keeps the places of both raw values; with style bit 2 a line across the
  // plot at the lower (sides bit 1) and the upper one (sides bit 2).
  virtual void DrawLimitLinePair(const std::string& lower, const std::string& upper, int32_t sides, int32_t style);
  // With style bit 1 the value labels of the sides in the font: kinds 1-3
  // the tolerances of the first item, 4 the maximum lines, 5 the
  // scale-limit lines.
  virtual void DrawLimitLabels(const std::string& lower, const std::string& upper, int32_t kind, int32_t style,
                               int32_t sides, const TFontCL& font);
  // The free lines of the kind at their percentages of its raw tolerances,
  // across the plot with their labels left of it.
  virtual void DrawNiniLines(int32_t item, int32_t kind, const std::string& lower, const std::string& upper);
  // The same over the point's column x1 to x2, labelled where the kind's label changed.
  virtual void DrawNiniLinesAtPoint(int32_t item, int32_t kind, int32_t point, double x1, double x2);
  // The labels of the divisions, leaving out those too close to the labels
  // of the raw values (kind 4, 5) or of the tolerances (kinds 1-3).
  virtual void DrawScaleLabels(const std::string& lower, const std::string& upper, int32_t kind);
  virtual void DrawPointBorders();
  virtual void DrawPointCentres();
  virtual void DrawUnitLabel();
  virtual void SetPointRange();

  // The plug-in object: host data, text context and value source; and its drawing surface.
  TPrfOrigin& Plugin() const { return *prf_; }
  TExtCanvas& Canvas() const;

  int32_t ItemCount() const { return items_ ? items_->Count() : 0; }
  int32_t ItemAt(int32_t i) const { return items_->GetItem(i); }
  int32_t PointCount() const { return points_ ? points_->Count() : 0; }
  int32_t PointAt(int32_t i) const { return points_->GetItem(i); }

private:
  void ReadFonts();
  // The font of a line and of its labels, whose colour tells the line apart.
  void GetLineFont(const std::string& key, TFontCL& font) const;
  void ReadCallouts();
  void CopySettings();
  void SetGeometry(const TDblBox& rect);
  // A place for every value: a positive finite full scale and unit length.
  bool HasScale() const { return ValueY(0).has_value(); }
  // The colour of a font record as ApplyLinePen and ApplyTextFont take it.
  int32_t ChartColor(const TFontCL& font, int32_t item);
  // The band between two values, over the columns x1 to x2.
  void FillBand(int32_t color, double lower, double upper, double x1, double x2);
  // A filled band from y1 down to y2, each edge inset unless it lies on the
  // chart's top or bottom; the labels drawn on it afterwards stand on it.
  void FillRows(int32_t color, double y1, double y2, double x1, double x2);
  // The bands of the items' kinds and free lines over the points first to last.
  void DrawItemBands(int32_t item, int32_t first, int32_t last, double x1, double x2);
  // The value of free line n (1 to 3) on one side at its percentage of this
  // side's tolerance; none when the line is off or at 0.
  std::optional<double> NiniValue(int32_t item, int32_t side, int32_t n, const std::string& thisSide,
                                  const std::string& otherSide);
  // Whether the division lines are drawn: over the bands, or over graph
  // paper without a graph colour.
  bool DivisionsDrawn() const;
  // A line across the plot area at y.
  void PlotLine(double y);
  // The short limit lines of each point column, labelled where they change.
  void DrawKikakuLinesPerPoint();
  // In per-point mode the scale labels no other line has drawn.
  void DrawPerPointScaleLabels();
  // Free line n (1 to 3) of the kind over x1 to x2; atPoint: the per-point column.
  void DrawNiniLine(int32_t item, int32_t kind, int32_t n, const std::string& lower, const std::string& upper,
                    double x1, double x2, bool atPoint);
  // The average line's place and label text, when the chart draws one.
  struct TAverage {
    double Y;
    std::string Text;
  };
  std::optional<TAverage> Average();
  // Notes a value label left of the plot in the font (TitleFont), to be
  // placed by its rank, and within it by kind (a tolerance kind 1 to 3 of a
  // limit's label, the standard value first; 0 for the others): own is its
  // place level with its line, at where it would stand (kept off the centre
  // line, where the zero label stands); a label of a line at line names it
  // (TLabelRows::Names).
  void NoteValueLabel(TLabelRank rank, double own, double at, const std::string& text, const TFontCL& font,
                      std::optional<double> line, bool staggered = false, int32_t kind = 0);
  // The value labels noted, in rank order, each clear of those placed before
  // it beside its own line (TLabelRows::Beside) or left out; a free line's
  // label also where a label placed before names its line. Right-aligned in
  // the label width left of the plot, or ending there when the label width
  // is 0; a staggered label one label width further left.
  void DrawValueLabels();
  // A label of a point column at the side's next free x: under the line
  // (lower side) or over it (upper side), when it ends left of the right edge.
  void DrawColumnLabel(int32_t side, double y, const std::string& text, const TFontCL& font, int32_t item);
  // Notes the lines of the point columns: each column's limit and free
  // lines, the centre line and the average line.
  void NoteColumnLines();
  // A step of an item's data line: a line from one point to the next, or a
  // mark at a point (X1, Y1).
  struct TDataStep {
    bool Mark;
    double X1, Y1, X2, Y2;
  };
  // The steps of the item's data line in drawing order.
  std::vector<TDataStep> DataSteps(int32_t item);
  // Notes where the data lines will run and their marks stand.
  void NoteDataLines();
  // A line across or down the plot, broken where it would run through a
  // label of a point column drawn before it.
  void LineAroundLabels(double x1, double y1, double x2, double y2);
  // A value as a label text: the item's difference format when the chart's
  // items share it, else the scale-label format; signed.
  std::string DifferenceLabel(double value);
  // The raw text of a value in the first item's difference format, left-trimmed.
  std::string DifferenceRaw(double value);
  void DrawScaleTitlePair(const std::string& first, const std::string& second, double top, double height,
                          int32_t align);
  void DrawTitleParentheses(double h);
  void DrawUnitText(const TDblBox& box, const std::string& unit);

  TPrfOrigin* prf_ = nullptr;
  const THorizonGraphAttribute* attribute_ = nullptr;
  const TIntegerList* items_ = nullptr;
  const TIntegerList* points_ = nullptr;
  TMesh2 mesh_;
  TKBoxArea labelBox_;
  int32_t titleFill_ = kNoColor;  // the item colour the title column is filled with, if any
  std::vector<std::string> kikakuCallouts_;  // lower and upper per kind
  std::vector<std::string> niniCallouts_;    // lower and upper per free line

  // Geometry, form units.
  double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  double bottom_ = 0, centerY_ = 0, right_ = 0;
  double titleWidth_ = 0, plotLeft_ = 0, plotWidth_ = 0;
  double pitch_ = 0;
  double meshStep_ = 0;  // millimetres per point column, with graph paper
  double unitLength_ = 0, fullScale_ = 0;
  double labelWidth_ = 0, maxLabelWidth_ = 0;
  double maxDeviation_ = 0;
  std::optional<double> lowerLineY_, upperLineY_;  // of the last DrawLimitLinePair
  std::array<double, 6> kikakuLabelY_{};           // lower and upper label of each kind
  TLabelRows labelRows_;  // taken by the value labels left of the plot in this draw
  TLabelRows staggerRows_;  // taken by the staggered free-line labels further left
  struct TValueLabel {
    TLabelRank Rank;
    int32_t Kind;
    double Own, At;
    std::optional<double> Line;
    std::string Text;
    TFontCL Font;
    bool Staggered;
  };
  std::vector<TValueLabel> valueLabels_;  // noted in this draw, not yet placed
  // Per-point mode, lower and upper side: the label changed at this point,
  // and where the next label of the column may start.
  std::array<bool, 2> labelChanged_{};
  std::array<double, 2> nextLabelX_{};
  // Where the line of the label being placed changes its value.
  std::array<double, 2> labelRunEnd_{};
  TColumnLabels columnLabels_;  // the labels of the point columns in this draw and what they keep clear of

  // Settings of the attribute.
  bool scaleTitle_ = false;
  int32_t maxLineFlags_ = 0;
  int32_t divisions_ = 6;
  int32_t meshFlags_ = 0;   // 1 tolerance bands, 2 graph paper
  int32_t frameFlags_ = 0;  // 1 left, 2 bottom, 4 right, 8 top edge of the plot
  int32_t averageFlags_ = 0;
  int32_t pointsPerChart_ = 15;
  bool scaleLabels_ = false, scaleLabelsAbove_ = false, scaleLabelsBelow_ = false;
  bool scaleLabelsDrawn_ = false;  // in this draw
  std::array<bool, 3> niniLabels_{};
  bool staggerLabels_ = false;
  bool bridgeGaps_ = false;
  bool fontPerKind_ = false;
  bool leftLine_ = false, bottomLine_ = false;
  int32_t leftLineWidth_ = 1, bottomLineWidth_ = 1;
  bool perPoint_ = false;

  bool allKinds_ = false;
  int32_t factor_ = 1;
  std::array<bool, 3> kindShown_{true, true, true};
  std::array<bool, 3> kindNini_{};                    // free lines drawn for the kind
  std::array<bool, 3> kindColors_{true, true, true};  // "MCKikFlg", "MCKijFlg", "MCSnkFlg"
  std::array<bool, 3> niniColors_{true, true, true};  // free line set up and "MCOpt<n>Flg"
  bool hasData_ = false, sameUnit_ = true;
  std::string scaleFormat_;
  int32_t firstPoint_ = 0, lastPoint_ = 0;

  std::array<TFontCL, 3> kikakuFonts_, niniFonts_, kikakuCalloutFonts_, niniCalloutFonts_;
  TFontCL unitFont_, averageFont_;
  bool initialised_ = false;
};
