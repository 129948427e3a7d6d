// The frequency histogram of the differences of a sheet's items: classes of
// equal width centred on zero run across, the number of differences in each
// class runs up, with the limit lines of the tolerance kinds, the free lines
// and the mean line. Everything is in form units (columns of a tenth of an
// inch, lines of a sixth; y downwards) on the plug-in object's drawing
// surface; the class width, the differences and the tolerances come from the
// host. A value v stands at x = centre + v * class pitch / class width.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "lib/drawing/DblTypes2.h"
#include "lib/drawing/ExtCanvas.h"
#include "lib/drawing/FontCL.h"
#include "platform/rtl/StringList.h"
#include "prf/src/Attribute/Custom/AttributeTypes.h"
#include "prf/src/PrtParts/HistogramPlaces.h"

class TDataList;
class THorizonHistogramAttribute;
class TPrfFrmOrigin;
class TPrfOrigin;
class TYekData;

// Raised by a histogram whose tolerance ranges are to be titled.
inline constexpr char kNoKikakuTitle[] = "許容範囲のタイトル描画は未対応です。";

class THistgram {
public:
  // The most items a histogram counts: a sheet's first 40.
  static constexpr int kMaxItems = 40;
  // The range kept of the class and frequency counts and intervals.
  static constexpr int kMaxMembers = 1000;

  THistgram();
  THistgram(const THistgram&) = delete;
  THistgram& operator=(const THistgram&) = delete;

  // Sets the histogram up for one sheet in the rectangle (left, top, width,
  // height) with the options, pens and fonts of the attribute. A settings
  // error while they are read ends the reading silently: what was not read
  // yet keeps its value of the previous sheet.
  void Init(TPrfFrmOrigin& form, const THorizonHistogramAttribute& attribute, const TDblBox& rect);
  // Counts the differences of the list's items over its survey points and
  // draws the histogram. kNoKikakuTitle, after the bars, axes, mean and free
  // lines are drawn, when the tolerance ranges are to be titled.
  void Draw(const TDataList& list);

  // The frequency step of the largest class count over the number of
  // frequency divisions (below 1 counts as 1): 1, 2, 2.5 or 5 times a power
  // of ten, 2.5 taken as 5 below 10, cut to an integer.
  static int FrequencyStep(int maxCount, int divisions);
  // Moves the empty texts to the end and sorts the others by their numbers
  // (thousands commas read), ascending; returns the number of non-empty texts.
  static int SortValueList(rtl::TStringList& list);
  // The number of differences of the items over all survey points of the
  // host's data, and their sum.
  static int SumDifferences(TYekData& data, std::span<const int32_t> items, double& sum);
  // The scale of the last draw: one count text per class, the largest
  // count, the number of frequency divisions, the frequency step and the
  // host's class width.
  const rtl::TStringList& ClassCounts() const { return counts_; }
  int MaxCount() const { return maxCount_; }
  int Divisions() const { return divisions_; }
  int Step() const { return step_; }
  double ClassWidth() const { return classWidth_; }

private:
  // The options of the attribute that the drawing reads.
  struct TOptions {
    int SMemCount = 1, DMemCount = 1, SMemInt = 1, DMemInt = 1;
    int LineWidth = 1;
    bool SaOnLeftLine = true;
    double DMemShift = 0;
    bool SMemLine = false, DMemLine = false, SSubLine = false;
    bool KikTitle = false, KikMem = false, KikYajirusi = false;
    int KikDirection = 0;
    bool AveLine = false, AveTitle = false, AveMem = false;
    double AveMemZ = 0;
    bool VDosu = false;
    int Keta = 0;
    bool KikKetaUp = true, AveKetaUp = true, OptMojFlg = true, OptLineColor = false;
    int BrushStyle = 0;
    bool Torimatome = false;
    int SKmkCount = 1;
    int32_t GraphColor = 0x00FFFF00;
    TKikakuValue KikakuValue = kvNormal;
  };

  void ReadAttribute(const THorizonHistogramAttribute& attribute, const TDblBox& rect);
  void TakeItems(const TDataList& list);
  void MaxFrequency();
  void CountClasses();
  void MakeValueFormats();
  void DrawBars();
  void DrawClassAxis();
  void DrawFrequencyAxis();
  void DrawMeanLine();
  void DrawMeanCaption();
  void CheckSharedLimits();
  void DrawFreeLines();
  void DrawLimitLines();
  void DrawRowLabels();
  void DrawCounts();

  void ApplyFont(const TFontCL& font);
  void ApplyPen(const TFontCL& font);
  void ApplyPen(const TPenRec& pen);
  TExtCanvas& Canvas() const;

  // The host gave a class width that places values: positive and finite.
  bool HasClassWidth() const;
  // The column of a value; none without a class width or when it lies
  // beyond any number.
  std::optional<double> ValueX(double value) const;
  void VerticalLine(double x);
  // The columns of the class lines through the class middles beside the
  // zero line, and of the class boundaries, each pair right side first.
  std::vector<double> MiddleLines() const;
  std::vector<double> BoundaryLines() const;
  // Tolerance kinds (0 to 2) in their drawing order, shown ones only.
  std::vector<int> DrawnKinds() const;
  // Some shown kind's tolerances differ between the items: no limit or free line is drawn.
  bool LimitsWithheld() const;
  // Tolerance display text or raw text of the first item's kind (0 to 2)
  // and side (YekSide) in the display mode of the attribute.
  std::string KikakuText(int32_t item, int kind, int32_t side, bool raw);
  // A formatted difference and the raw text that gives its sign.
  struct TValueText {
    std::string Text, Raw;
  };
  // A difference in the first item's format with extra decimals when all
  // items are alike, else in format.
  TValueText WideText(double value, int extra, const std::string& format);
  // A class-axis value in the first item's format when all items are alike, else in fmtValue.
  TValueText ScaleText(double value);
  // The text with the sign of its raw number, trimmed.
  static std::string Signed(const TValueText& value);
  // A label of the line at x in the row above the plot top, drawn when the
  // row is placed; a limit's label stands before a free line's.
  void AddRowLabel(double x, int row, const std::string& text, const TFontCL& font, bool limit);
  // The limit lines of the drawn kinds, where their arrows and labels stand.
  struct TLimit {
    int Kind, Row;
    int32_t Side;
    double Value;
    std::optional<double> X;
  };
  std::vector<TLimit> Limits();

  TPrfOrigin* plugin_ = nullptr;
  TOptions options_;
  std::array<bool, 3> kindShown_{};
  std::array<bool, 3> freeLinesOn_{};
  std::array<bool, 3> shared_{true, true, true};
  TPenRec mainPen_{0, 2, kDashSolid, 4}, boundaryPen_{0, 1, kDashDashDotDot, 4};
  TPenRec zeroPen_{0, 2, kDashSolid, 4}, gridPen_{0, 1, kDashDash, 4};
  TFontCL meanFont_, scaleFont_;
  std::array<TFontCL, 3> kindFonts_, freeFonts_;
  std::array<std::array<TFontCL, 3>, 3> kindFreeFonts_;  // [kind][free line]

  // The lines drawn so far, and the labels of the rows above the plot top.
  histogram::TPlotLines lines_;
  struct TRowText {
    int Row;
    double Line;
    std::string Text;
    TFontCL Font;
    bool Limit;
  };
  std::vector<TRowText> rowTexts_;
  // The column of the mean line drawn.
  std::optional<double> meanX_;

  std::vector<int32_t> items_;
  int32_t firstPoint_ = 0, lastPoint_ = 0;

  // Geometry: frame, class area, baseline, plot top, frequency-axis top.
  double left_ = 0, width_ = 0, bottom_ = 0;
  double xL_ = 0, xR_ = 0, cx_ = 0, pitch_ = 0;
  double yB_ = 0, yT_ = 0, yA_ = 0, g0_ = 0, g_ = 0, yM_ = 0;
  int classes_ = 1, sideGap_ = 0;

  double classWidth_ = 0;
  rtl::TStringList counts_;
  int maxCount_ = 0, divisions_ = 12, step_ = 1;
  // What the counts are of: the items, points, class width and classes on
  // each side of the open data as it stood.
  struct TCounted {
    std::vector<int32_t> Items;
    int32_t FirstPoint, LastPoint;
    double ClassWidth;
    int SideClasses;
    uint64_t Data;
    bool operator==(const TCounted&) const = default;
  };
  std::optional<TCounted> counted_;
  // The sum and count of the differences of the items of the open data as
  // it stood, for the mean line.
  struct TSummed {
    std::vector<int32_t> Items;
    uint64_t Data;
    double Sum;
    int Count;
  };
  std::optional<TSummed> summed_;
  int decimals_ = 0;
  std::string fmtValue_ = "%10.0f", fmtValueKeta_ = "%10.0f";
  bool allAlike_ = false;
};
