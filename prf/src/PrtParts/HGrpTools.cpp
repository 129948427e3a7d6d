#include "prf/src/PrtParts/HGrpTools.h"

#include <cmath>

#include "lib/drawing/ExtMath.h"
#include "lib/drawing/SurfacePenGuard.h"
#include "lib/foundation/ExtString.h"
#include "platform/rtl/StrUtils.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/PrtParts/KikakuDataforHGrpTools.h"
#include "prf/src/Tools_YekWin/YekData.h"

namespace {

constexpr double kInsetX = 0.15, kInsetY = 0.09;
// Labels stay this far inside the chart's top and bottom.
constexpr double kEdgeMargin = 0.5;

bool IsUpper(const TKikakuOneData& r) { return r.Index >= 3; }
bool HasText(const TKikakuOneData& r) { return !rtl::Trim(r.Text).empty(); }
// b stands less than the label spacing from a on the side of step (+1 below, -1 above), or beyond a.
bool TooClose(double a, double b, double step) { return CompareDigits(10, (b - a) * step, kLabelSpacing) < 0; }

std::string KikakuLabelText(TYekData& data, int32_t item, int32_t kind, int32_t side, int32_t first, int32_t last,
                            int32_t displayType) {
  switch (displayType) {
    case 0: return data.GetKikakuRaw(item, first, last, kind, side);
    case 1: return data.GetKikakuRangeRaw(item, first, last, kind, side);
    case 2: {
      const int32_t point = data.MostFrequentKikakuPoint(item, first, last, kind);
      return data.GetKikakuRangeRaw(item, point, point, kind, side);
    }
    default: return {};
  }
}

// Smallest value first, records without a text last.
void SortByValue(TKikakuData& list) {
  for (int32_t i = 0; i < list.Count(); ++i)
    for (int32_t g = i + 1; g < list.Count(); ++g) {
      const TKikakuOneData at = list.GetRecord(i), later = list.GetRecord(g);
      if (!HasText(at) || (HasText(later) && later.Value < at.Value)) list.Move(g, i);
    }
}

// Of equal limits of one side above the centre, the lower kind comes last,
// so that the spreading upwards puts it outermost.
void OrderTies(TKikakuData& list, double centre) {
  for (int32_t i = 0; i < list.Count(); ++i)
    for (int32_t j = i + 1; j < list.Count(); ++j) {
      const TKikakuOneData a = list.GetRecord(i), b = list.GetRecord(j);
      if (!HasText(a) || !HasText(b) || IsUpper(a) != IsUpper(b)) continue;
      if (a.Y < centre && a.Value == b.Value) list.Exchange(i, j);
    }
}

// Moves record `moved` to `step` lines from record `from` (+1 below, -1
// above) when it stands closer or beyond; true when it moved.
bool PushApart(TKikakuData& list, int32_t from, int32_t moved, double step) {
  const TKikakuOneData anchor = list.GetRecord(from);
  TKikakuOneData r = list.GetRecord(moved);
  if (!HasText(anchor) || !HasText(r) || !TooClose(anchor.Y, r.Y, step)) return false;
  r.Y = anchor.Y + step * kLabelSpacing;
  list.SetRecord(moved, r);
  return true;
}

bool Spread(TKikakuData& list, double centre) {
  bool moved = false;
  for (int32_t h = list.Count() - 1; h >= 1; --h)
    if (list.GetRecord(h).Y > centre) moved = PushApart(list, h, h - 1, +1) || moved;
  for (int32_t i = 0; i + 1 < list.Count(); ++i)
    if (list.GetRecord(i).Y < centre) moved = PushApart(list, i, i + 1, -1) || moved;
  return moved;
}

bool ClampToChart(TKikakuData& list, double centre, double bottom, double top) {
  bool clamped = false;
  for (int32_t i = 0; i < list.Count(); ++i) {
    TKikakuOneData r = list.GetRecord(i);
    if (!HasText(r)) continue;
    if (r.Y > centre && CompareDigits(10, r.Y, bottom - kEdgeMargin) > 0) {
      r.Y = bottom - kEdgeMargin;
    } else if (r.Y < centre && CompareDigits(10, r.Y, top + kEdgeMargin) < 0) {
      r.Y = top + kEdgeMargin;
    } else {
      continue;
    }
    list.SetRecord(i, r);
    clamped = true;
  }
  return clamped;
}

void SpreadFromEdges(TKikakuData& list, double centre) {
  for (int32_t i = 0; i + 1 < list.Count(); ++i)
    if (list.GetRecord(i).Y > centre) PushApart(list, i, i + 1, -1);
  for (int32_t i = list.Count() - 1; i >= 1; --i)
    if (list.GetRecord(i).Y < centre) PushApart(list, i, i - 1, +1);
}

}  // namespace

void TKBoxArea::Fill(TPrfOrigin& plugin, int32_t item) const {
  if (plugin.Monochrome) return;
  TExtCanvas& canvas = *plugin.DrawCanvas;
  TSurfacePenGuard guard(canvas);
  canvas.SetPen(kNoColor, 1, kDashSolid, 4);
  canvas.SetBrush(plugin.ItemColor(item), 0);
  FillRect(plugin);
}

void TKBoxArea::FillRect(TPrfOrigin& plugin) const {
  plugin.DrawCanvas->Rectangle(Left + kInsetX, Top + kInsetY, Right - kInsetX, Bottom - kInsetY);
}

double KeepOffCentre(double y, double centre, bool upper) {
  if (std::fabs(centre - y) > kLabelSpacing) return y;
  if (y > centre || (y == centre && !upper)) return centre + kLabelSpacing;
  return centre - kLabelSpacing;
}

TKikakuLabelPlaces ArrangeKikakuLabels(TYekData& data, int32_t item, int32_t kinds, double unitLength,
                                       double fullScale, double bottom, double top, int32_t last, int32_t first,
                                       int32_t displayType) {
  const double centre = (top + bottom) / 2;
  TKikakuData list;
  for (int32_t side = YekSide::Lower; side <= YekSide::Upper; ++side)
    for (int32_t kind = 1; kind <= 3; ++kind) {
      TKikakuOneData r;
      r.Index = kind + 3 * side - 4;
      if (kinds & (1 << (kind - 1))) r.Text = KikakuLabelText(data, item, kind, side, first, last, displayType);
      r.Value = TKstring::StrToFloatEx(r.Text);
      r.Y = centre - r.Value / fullScale * unitLength;
      if (HasText(r)) r.Y = KeepOffCentre(r.Y, centre, IsUpper(r));
      list.Add(r);
    }
  SortByValue(list);
  OrderTies(list, centre);
  if (Spread(list, centre) && ClampToChart(list, centre, bottom, top)) SpreadFromEdges(list, centre);
  TKikakuLabelPlaces places{};
  for (int32_t i = 0; i < list.Count(); ++i) {
    const TKikakuOneData r = list.GetRecord(i);
    places[(r.Index % 3) * 2 + r.Index / 3] = r.Y;
  }
  return places;
}
