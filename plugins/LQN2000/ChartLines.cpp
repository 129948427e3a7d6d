#include "plugins/LQN2000/ChartLines.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "lib/drawing/ExtCanvas.h"
#include "lib/foundation/ExtString.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/StrUtils.h"
#include "plugins/LQN2000/LQN20000.h"
#include "plugins/LQN2000/ValueTexts.h"
#include "prf/src/Attribute/Custom/AttributeValues.h"

namespace lqn2000 {

namespace {

// The least distance of a label from the centre line and from its neighbours.
constexpr double kLabelGap = 0.7;
// How far a label pushed near the frame's edge stands from it.
constexpr double kEdgeGap = 0.5;
// Comparisons of distances that the spreading itself produced.
constexpr double kSlack = 1e-9;
constexpr int32_t kRightBottom = 2;
constexpr int32_t kRightCentred = 34;
// The free value's caption is written in the canvas's reset size.
constexpr double kCaptionPoints = 10;
// The size of the labels placed beside their lines.
constexpr double kLabelPoints = 9.6;
constexpr uint8_t kClearBrush = 1;
constexpr uint8_t kPenCopy = 4;

bool IsBlank(std::string_view text) { return rtl::Trim(text).empty(); }

// The width of an item number's field in an entry: any item number fits.
constexpr size_t kItemFieldWidth = 10;

std::string ItemField(int32_t item) {
  const std::string number = std::to_string(item);
  return std::string(kItemFieldWidth - std::min(number.size(), kItemFieldWidth), ' ') + number;
}

// What items of one chart must share: difference unit, difference format,
// value type and the tolerance texts of both kinds.
struct TItemKey {
  std::string Unit, Format;
  int32_t ValueType = 0;
  std::array<std::string, 4> Kikaku;  // kind 1 lower, upper, kind 2 lower, upper

  bool Joins(const TItemKey& other, int32_t kindBits) const {
    if (Unit != other.Unit || Format != other.Format || ValueType != other.ValueType) return false;
    for (int32_t kind = 1; kind <= 2; ++kind) {
      if ((kindBits & kind) == 0) continue;
      const size_t k = static_cast<size_t>(2 * (kind - 1));
      if (Kikaku[k] != other.Kikaku[k] || Kikaku[k + 1] != other.Kikaku[k + 1]) return false;
    }
    return true;
  }
};

TItemKey KeyOf(TPrfOrigin& plugin, int32_t item, int32_t firstPoint, int32_t lastPoint) {
  TItemKey key;
  TKmkDatCls& cursor = plugin.Items(item);
  key.Unit = cursor.DifferenceUnit().GetText();
  key.Format = rtl::LowerCase(cursor.DifferenceFormat());
  key.ValueType = plugin.ItemValueType(item);
  for (int32_t kind = 1; kind <= 2; ++kind)
    for (int32_t side = 1; side <= 2; ++side)
      key.Kikaku[static_cast<size_t>(2 * (kind - 1) + side - 1)] =
          plugin.GetKikakuText(item, firstPoint, lastPoint, kind, side);
  return key;
}

// The raw limit text of the kind and side as the flags of ArrangeLimitLabels say.
std::string LimitRaw(TPrfOrigin& plugin, int32_t item, int32_t flags, int32_t kind, int32_t side, int32_t first,
                     int32_t last) {
  if (flags & 4) return plugin.GetKikakuRangeRaw(item, first, last, kind, side);
  if (flags & 8) {
    const int32_t point = plugin.MostFrequentKikakuPoint(item, first, last, kind);
    return plugin.GetKikakuRangeRaw(item, point, point, kind, side);
  }
  return plugin.GetKikakuRaw(item, first, last, kind, side);
}

// A label within the least distance of the centre line moves to that
// distance: on the line itself a lower label below it, an upper one above.
double OffCentre(double y, double yc, bool lowerOnLine) {
  if (std::fabs(y - yc) > kLabelGap) return y;
  if (y == yc) return lowerOnLine ? yc + kLabelGap : yc - kLabelGap;
  return y > yc ? yc + kLabelGap : yc - kLabelGap;
}

using TLabels = std::vector<TLimitLabel*>;

// Labels in the order lower kind 1, lower kind 2, upper kind 1, upper kind 2;
// of two labels of one side whose values agree, the one of kind 1 below the
// centre line goes second.
TLabels CollectLabels(TLimitLabelTable& table, double yc) {
  TLabels labels;
  for (int32_t side = 1; side <= 2; ++side) {
    TLimitLabel& first = table.At(1, side);
    TLimitLabel& second = table.At(2, side);
    const bool swap = first.Placed && second.Placed && first.Y > yc && first.Value == second.Value;
    for (TLimitLabel* label : swap ? TLabels{&second, &first} : TLabels{&first, &second})
      if (label->Placed) labels.push_back(label);
  }
  return labels;
}

// From the lowest value (bottom) to the highest.
void SortByValue(TLabels& labels) {
  for (size_t i = 0; i < labels.size(); ++i)
    for (size_t j = i + 1; j < labels.size(); ++j)
      if (labels[i]->Y <= labels[j]->Y && labels[i]->Value > labels[j]->Value) std::swap(labels[i], labels[j]);
}

// Each label below the centre pushes the one before it (below it) down, each
// above pushes the next one up; whether anything moved.
bool SpreadOutwards(TLabels& labels, double yc) {
  bool moved = false;
  for (size_t i = labels.size(); i-- > 1;) {
    TLimitLabel& here = *labels[i];
    TLimitLabel& before = *labels[i - 1];
    if (here.Y > yc && before.Y < here.Y + kLabelGap - kSlack) {
      before.Y = here.Y + kLabelGap;
      moved = true;
    }
  }
  for (size_t i = 0; i + 1 < labels.size(); ++i) {
    TLimitLabel& here = *labels[i];
    TLimitLabel& next = *labels[i + 1];
    if (here.Y < yc && next.Y > here.Y - kLabelGap + kSlack) {
      next.Y = here.Y - kLabelGap;
      moved = true;
    }
  }
  return moved;
}

// Labels near the frame's edges move to half a line inside it; whether any moved.
bool KeepInFrame(TLabels& labels, double yc, double yBottom, double yTop) {
  bool moved = false;
  for (TLimitLabel* label : labels) {
    double y = label->Y;
    if (y > yc && y + kLabelGap > yBottom - kEdgeGap) y = yBottom - kEdgeGap;
    if (y < yc && y - kLabelGap < yTop + kEdgeGap) y = yTop + kEdgeGap;
    moved = moved || y != label->Y;
    label->Y = y;
  }
  return moved;
}

// The spreading back towards the centre from labels set at the edges.
void SpreadInwards(TLabels& labels, double yc) {
  for (size_t i = 0; i + 1 < labels.size(); ++i) {
    TLimitLabel& here = *labels[i];
    TLimitLabel& next = *labels[i + 1];
    if (here.Y > yc && next.Y > here.Y - kLabelGap + kSlack) next.Y = here.Y - kLabelGap;
  }
  for (size_t i = labels.size(); i-- > 1;) {
    TLimitLabel& here = *labels[i];
    TLimitLabel& before = *labels[i - 1];
    if (here.Y < yc && before.Y < here.Y + kLabelGap - kSlack) before.Y = here.Y + kLabelGap;
  }
}

// The label text: the callout title of the kind and side before the trimmed
// text when callouts are on.
std::string LabelText(const TLabelStyle& style, int32_t kind, int32_t side, const std::string& text) {
  if (!style.KKJOOn || kind < 1 || kind > 5 || IsBlank(text)) return text;
  const std::string& title = style.Titles[static_cast<size_t>(2 * kind - (side == 1 ? 1 : 2))];
  return title.empty() ? text : title + " " + rtl::Trim(text);
}

// The value and display text of the pair's lower side, then its upper one.
std::array<std::pair<double, const std::string*>, 2> Sides(const TLimitPair& pair) {
  return {{{pair.Lower, &pair.LowerText}, {pair.Upper, &pair.UpperText}}};
}

}  // namespace

void TChartLabelRows::Clear() {
  All.Clear();
  for (TLabelRows& rows : Columns) rows.Clear();
}

void TChartLabelRows::Keep(bool outer, double y, double height, std::optional<double> line) {
  if (line)
    All.Keep(y, height, *line);
  else
    All.Keep(y, height);
  Columns[outer ? 1 : 0].Keep(y, height);
}

std::optional<double> TChartScale::Y(double value) const {
  if (U > 0 && std::isfinite(U)) {
    const double y = Yc - T * value / U;
    if (std::isfinite(y)) return y;
    return std::nullopt;
  }
  if (value == 0) return Yc;
  return std::nullopt;
}

void BuildChartItemList(TPrfOrigin& plugin, int32_t first, int32_t last, rtl::TStringList& list, int32_t perEntry,
                        int32_t mode, int32_t kindBits, int32_t firstPoint, int32_t lastPoint) {
  list.Clear();
  perEntry = std::max(perEntry, 1);
  if (perEntry == 1) mode = 0;
  const int32_t items = plugin.ItemCount();
  if (mode == 0) {
    for (int32_t f = std::max(first, 1); f <= items; f += perEntry) {
      std::string entry;
      for (int32_t i = f; i < f + perEntry && i <= items; ++i) entry += ItemField(i);
      list.Add(entry);
    }
    return;
  }
  std::vector<bool> taken(static_cast<size_t>(std::max(items, 0)) + 1, false);
  for (int32_t f = std::max(first, 1); f <= std::min(last, items); ++f) {
    if (taken[static_cast<size_t>(f)]) continue;
    taken[static_cast<size_t>(f)] = true;
    const TItemKey key = KeyOf(plugin, f, firstPoint, lastPoint);
    std::string entry = ItemField(f);
    int32_t count = 1;
    for (int32_t g = f + 1; g <= items; ++g) {
      if (taken[static_cast<size_t>(g)] || !key.Joins(KeyOf(plugin, g, firstPoint, lastPoint), kindBits)) continue;
      taken[static_cast<size_t>(g)] = true;
      entry += ItemField(g);
      if (++count == perEntry) {
        list.Add(entry);
        entry.clear();
        count = 0;
      }
    }
    if (!entry.empty()) list.Add(entry);
  }
}

std::vector<int32_t> ChartEntryItems(const std::string& entry) {
  std::vector<int32_t> items;
  for (size_t at = 0; at + kItemFieldWidth <= entry.size(); at += kItemFieldWidth)
    items.push_back(TKstring::StrToIntEx(entry.substr(at, kItemFieldWidth)));
  return items;
}

void ArrangeLimitLabels(TPrfOrigin& plugin, TLimitLabelTable& table, int32_t item, int32_t flags, double t, double u,
                        double yBottom, double yTop, int32_t firstPoint, int32_t lastPoint) {
  table.Clear();
  for (int32_t kind = 1; kind <= 2; ++kind) {
    if ((flags & kind) == 0) continue;
    for (int32_t side = 1; side <= 2; ++side) {
      TLimitLabel& label = table.At(kind, side);
      label.Text = LimitRaw(plugin, item, flags, kind, side, firstPoint, lastPoint);
      label.Value = TKstring::StrToFloatEx(label.Text);
    }
  }
  ArrangeLabelPositions(table, t, u, yBottom, yTop);
}

void ArrangeLimitLabelsAll(TPrfOrigin& plugin, TLimitLabelTable& table, int32_t item, int32_t flags, double t,
                           double u, double yBottom, double yTop) {
  ArrangeLimitLabels(plugin, table, item, flags, t, u, yBottom, yTop, 1, plugin.PointCount());
}

void ArrangeLabelPositions(TLimitLabelTable& table, double t, double u, double yBottom, double yTop) {
  const double yc = (yBottom + yTop) / 2;
  const TChartScale scale{yc, t, u};
  for (int32_t kind = 1; kind <= 2; ++kind) {
    for (int32_t side = 1; side <= 2; ++side) {
      TLimitLabel& label = table.At(kind, side);
      const std::optional<double> y = IsBlank(label.Text) ? std::nullopt : scale.Y(label.Value);
      label.Placed = y.has_value();
      if (y) label.Y = OffCentre(*y, yc, side == 1);
    }
  }
  TLabels labels = CollectLabels(table, yc);
  SortByValue(labels);
  if (SpreadOutwards(labels, yc) && KeepInFrame(labels, yc, yBottom, yTop)) SpreadInwards(labels, yc);
}

void DrawLimitLines(TPrfOrigin& plugin, const TChartLine& chart, const TLimitPair& pair) {
  TExtCanvas& canvas = *plugin.DrawCanvas;
  for (const auto& [value, text] : Sides(pair)) {
    const std::optional<double> y = chart.Scale.Y(value);
    if (!IsBlank(*text) && y) canvas.Line(chart.X0, *y, chart.X0 + chart.Length, *y);
  }
  canvas.SetPen(0, 1, kDashSolid, kPenCopy);
  canvas.SetBrush(kNoColor, kClearBrush);
}

void DrawLimitLabels(TPrfOrigin& plugin, const TChartLine& chart, const TLimitPair& pair, const TLabelStyle& style,
                     const TLimitLabelTable& table, TChartLabelRows& rows, int32_t kind, bool outer) {
  TExtCanvas& canvas = *plugin.DrawCanvas;
  const TChartScale& scale = chart.Scale;
  const double right = chart.X0 - 0.5 - (outer ? style.LabelWidth + 0.5 : 0);
  const auto sides = Sides(pair);
  // The limits' labels come in the canvas's size, the others at 9.6 points.
  const bool limit = kind == 1 || kind == 2;
  const double points = limit ? canvas.FontSize * 72 / canvas.DeviceDpi : kLabelPoints;
  for (int32_t side = 1; side <= 2; ++side) {
    const auto& [value, text] = sides[static_cast<size_t>(side - 1)];
    if (IsBlank(*text)) continue;
    const std::optional<double> line = scale.Y(value);
    if (!line) continue;
    // A free line where a label already names a line has its label.
    if (kind >= 3 && rows.All.Names(*line)) continue;
    const TLimitLabel& arranged = table.At(limit ? kind : 1, side);
    if (limit && !arranged.Placed) continue;
    canvas.SetFontSize(points);
    const double height = canvas.FontHeight / canvas.ScaleY;
    // A label's bottom stands half a line below its place: its own place at
    // its line; where it would stand, the table's spread place for a
    // limit's, the place kept off the centre line, where the zero label
    // stands, for another's (on the centre line below it).
    const double level = 0.5 - height / 2;
    const double at = (limit ? arranged.Y : OffCentre(*line, scale.Yc, true)) + level;
    const TLabelRank rank = kind >= 3 ? TLabelRank::FreeLine : limit ? TLabelRank::Limit : TLabelRank::Mean;
    const std::optional<TLabelRows::TCaption> place = rows.Columns[outer ? 1 : 0].Beside(
        *line + level, at, height, chart.Top, chart.Bottom, scale.Yc + level, SmallestShare(rank));
    if (!place) continue;
    canvas.SetFontSize(points * place->Scale);
    DrawChartLabel(canvas, right, style.LabelWidth, place->Y + height * place->Scale / 2 - 0.5,
                   LabelText(style, kind, side, *text), rows, outer, *line);
  }
  canvas.SetTextColor(kNoColor, kNoColor);
  canvas.SetFontSize(kLabelPoints);
  canvas.SetFontWidthRatio(0.9);
}

void DrawLimitLinesAndLabels(TPrfOrigin& plugin, const TChartLine& chart, const TLimitPair& pair,
                             const TLabelStyle& style, const TLimitLabelTable& table, TChartLabelRows& rows,
                             int32_t kind, bool outer) {
  DrawLimitLines(plugin, chart, pair);
  DrawLimitLabels(plugin, chart, pair, style, table, rows, kind, outer);
}

void DrawChartLabel(TExtCanvas& canvas, double right, double width, double y, const std::string& text,
                    TChartLabelRows& rows, bool outer, std::optional<double> line) {
  const double height = DrawTextAt(canvas, right - width, y + 0.5, width, kRightBottom, text);
  rows.Keep(outer, y + 0.5 - height / 2, height, line);
}

bool NarrowLabelColumns(TPrfOrigin& plugin, int32_t kikKij) {
  for (int32_t kind = 1; kind <= 2; ++kind) {
    if ((kikKij & kind) == 0 || !KikakuLineOn(plugin, kind)) continue;
    for (int32_t n = 0; n <= 3; ++n)
      if (FreeLineSideOn(plugin, 0, n) || FreeLineSideOn(plugin, 1, n)) return true;
  }
  return false;
}

void LoadFreeValueLine(TPrfDll& plugin) {
  const TExtStringList settings = plugin.ReadDataSection("_GrpSetting");
  TFreeValueLine& line = plugin.Charts.FreeValue;
  line.On = settings.ReadBool("NinOn", false);
  line.Value = settings.ReadFloat("Nin", 0);
  line.Caption = ReadStoredText(settings, "NinMj", "");
  line.CaptionWidth = 5;
}

void DrawFreeValueLine(TPrfDll& plugin, const TChartLine& chart) {
  const TFreeValueLine& line = plugin.Charts.FreeValue;
  const TChartScale& scale = chart.Scale;
  if (!line.On || !(-scale.U <= line.Value && line.Value <= scale.U)) return;
  const double y = scale.U == 0 ? scale.Yc - scale.T - 1 : scale.Yc - scale.T * line.Value / scale.U;
  if (!std::isfinite(y)) return;
  TExtCanvas& canvas = *plugin.DrawCanvas;
  plugin.SetTitlePen("任意値(線)");
  canvas.Line(chart.X0, y, chart.X0 + chart.Length, y);
  plugin.ResetCanvas();
  canvas.SetTextColor(plugin.TitleColor("任意値(文字)"), kNoColor);
  canvas.UpdateFontHeight();
  const TLabelRows::TCaption place =
      plugin.Charts.LabelRows.All.CaptionPlace(y, canvas.FontHeight / canvas.ScaleY, chart.Top, chart.Bottom,
                                               scale.Yc);
  canvas.SetFontSize(kCaptionPoints * place.Scale);
  DrawTextAt(canvas, chart.X0 - 0.5 - line.CaptionWidth, place.Y, line.CaptionWidth, kRightCentred,
             rtl::Format("%16s", {line.Caption}));
  plugin.ResetCanvas();
}

}  // namespace lqn2000
