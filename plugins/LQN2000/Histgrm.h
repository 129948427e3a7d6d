// The histogram of LQN2000's frequency table: the differences of one or more
// measured items over all survey points, counted in classes of equal width
// centred on zero along x, with the counts along y. It draws bars, the class
// axis with its labels and lines, the frequency grid with its labels, the
// mean line, and the limit lines and free lines of the tolerance kinds 1
// (standard value) and 2 (control reference value). Its geometry and options
// are keys "<prefix>.<name>" of its page's settings section; positions are
// form units (x columns, y lines downwards). A value v stands at
// x = centre + v * class width in columns / class width in value units.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "lib/drawing/ExtCanvas.h"
#include "lib/foundation/ExtStringList.h"
#include "platform/rtl/StringList.h"
#include "prf/src/Lqn2000/DrawTitle.h"
#include "prf/src/PrtParts/HistogramPlaces.h"

class TPrfOrigin;

namespace lqn2000 {

class THistgram {
public:
  // Mode 1: the tolerances at the point where a kind's tolerance is most
  // frequent; Mode 2: the tolerances over all points.
  static constexpr int32_t kModeMostFrequent = 1;
  static constexpr int32_t kModeAllPoints = 2;

  explicit THistgram(std::string prefix);

  // Resets the captions and reads the keys of the page's settings section
  // of the plug-in; a reading error ends the reading silently, the keys read
  // so far are kept.
  void LoadSettings(TPrfOrigin& plugin, int32_t page);
  // The class width from the host for the items with the kind flags (1
  // wanted), then the class counts; returns the largest count.
  int MaxFrequency(std::span<const int32_t> items, int32_t kindFlag1, int32_t kindFlag2);
  // Counts and draws everything; the kind flags (1 wanted) say which kinds'
  // limit lines are drawn.
  void Draw(TExtCanvas& canvas, std::span<const int32_t> items, int32_t kindFlag1, int32_t kindFlag2);

  // The counts of the last count, one text per class, the largest count
  // and the host's class width.
  const rtl::TStringList& ClassCounts() const { return counts_; }
  int MaxCount() const { return maxCount_; }
  double ClassWidth() const { return classWidth_; }

  // The settings, named by their keys.
  double GLeft = 0, GRight = 0, GTop = 0, GBottom = 0, WTop = 0, WLeft = 0, WRight = 0;
  int32_t SMemCount = 0, DMemCount = 0, SMemInt = 0, DMemInt = 0;
  double SMemBottom = 0, DMemRight = 0;
  int32_t LineWidth = 0;
  double DMemShift = 0;
  bool SMemLine = false, DMemLine = false;
  double DLinClum = 0;
  bool KikLine = false, KikTitle = false, SekOvrFlg = false, KikMem = false;
  double KikMemZ = 0, KijMemZ = 0;
  bool KikYajirusi = false;
  bool AveLine = false, AveTitle = false, AveMem = false;
  double AveMemZ = 0;
  bool VDosu = false;
  std::string KikNm1, KikNm2, AveNm = "平均値";
  std::string KikTtl1 = "規格値", KikTtl2 = "管理基準値";
  int32_t Keta = 0;
  bool KikKetaUp = false, AveKetaUp = false, OptMojFlg = true;
  int32_t BrushStyle = 0, GrpCount = 0, MColor = 0;
  // The free lines of kind 1 and kind 2 are on.
  bool FreeLinesOn[2] = {false, false};
  int32_t Mode = kModeMostFrequent;

  // Class lines, class boundaries, the centre line, the frequency grid.
  TPenRec ClassPen{0, 2, kDashSolid, 4}, BoundaryPen{0, 1, kDashDashDotDot, 4};
  TPenRec CentrePen{0, 2, kDashSolid, 4}, GridPen{0, 1, kDashDash, 4};
  // The titles of kind 1 and kind 2, the mean's title and the scale.
  TDrawTitle KikCaption, KijCaption, AveCaption, ScaleCaption;

private:
  void ReadKeys(const TExtStringList& section);
  void ResetCaptions();
  void CountClasses();
  // The shown kinds (index 0 kind 1) for the flags and the items' tolerances.
  void FindShownKinds(int32_t kindFlag1, int32_t kindFlag2);
  void MakeValueFormats();
  void DrawBars();
  void DrawClassAxis();
  void DrawFrequencyAxis();
  void DrawCounts();
  void DrawMeanLine();
  void PlaceMeanCaption(std::span<const double> lines);
  void DrawMeanCaption();
  void DrawFreeLines(int32_t kind);
  void DrawFreeLineSide(int32_t kind, bool upper, const std::string& thisRaw, const std::string& otherRaw);
  // A limit line of a kind and side at its value's column.
  struct TLimit {
    int32_t Kind, Side;
    double Value, X;
    bool DesignOver;
  };
  void DrawLimitLines();
  // The feet of the limits' titles, none for a title that yields.
  std::vector<std::optional<double>> PlaceTitles(std::span<const TLimit> limits,
                                                 std::span<const double> verticals) const;
  void DrawLimitLine(const TLimit& limit, std::span<const histogram::TLimitLine> lines, std::optional<double> foot);
  void DrawLabels();

  // Classes on each side of the centre class and the class count.
  int32_t SideClasses() const;
  int32_t Classes() const { return 2 * SideClasses() - 1; }
  // The host's class width is a positive number: the differences fall into classes.
  bool HasClassWidth() const;
  double ValueX(double value) const { return xc_ + value * wc_ / classWidth_; }
  void VerticalLine(double x);
  // Where the kind's tolerance is read from: the point of the most frequent
  // tolerance in Mode 1, point 1 in Mode 2.
  int32_t KikakuPoint(int32_t item, int32_t kind);
  std::string KikakuText(int32_t item, int32_t kind, int32_t side, bool raw);
  // The y of the value labels of the kind's limit and free lines.
  double LabelY(int32_t kind) const { return kind == 2 && KijMemZ != 0 ? KijMemZ : KikMemZ; }
  // A difference formatted as the first item's with extra decimals when the
  // items share their units, else by format; signed and trimmed.
  std::string SignedText(double value, int32_t extra, const std::string& format);
  // The class-axis label of a value, trimmed and signed when asked: the
  // first item's difference format when the items share their units, else
  // ValueFormat.
  std::string ScaleText(double value, bool sign);
  void TextAt(std::span<const double> values, const std::string& text) const;
  void ApplyFace(const TDrawTitle& caption) const;

  std::string prefix_;
  TPrfOrigin* plugin_ = nullptr;
  TExtCanvas* canvas_ = nullptr;
  std::vector<int32_t> items_;
  // The lines drawn so far; the labels of the limit and free lines, by the
  // y of their row, drawn when their rows are placed; the mean line's column.
  histogram::TPlotLines lines_;
  struct TLabel {
    double Y, Line;
    std::string Text, Face;
    int32_t Ink;
    bool Limit;
  };
  std::vector<TLabel> labels_;
  std::optional<double> meanX_;
  // The lines no title may cover: the mean line, the free and limit lines.
  std::vector<double> kept_;
  // Where the mean's turned caption stands.
  struct TMeanCaption {
    double Foot, Height;
    histogram::TCaptionSpan Span;
  };
  std::optional<TMeanCaption> meanCaption_;
  double classWidth_ = 0, wc_ = 0, xc_ = 0, hd_ = 0, yMax_ = 0;
  rtl::TStringList counts_;
  int maxCount_ = 0, step_ = 1;
  // What the counts are of: the items, class width and classes of the open
  // data as it stood.
  struct TCounted {
    std::vector<int32_t> Items;
    double ClassWidth;
    int32_t Classes;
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
  bool shown_[2] = {false, false}, wanted_[2] = {false, false};
  int32_t decimals_ = 0;
  std::string valueFormat_ = "%10.0f", wideFormat_ = "%10.0f";
  bool sameUnits_ = false;
};

}  // namespace lqn2000
