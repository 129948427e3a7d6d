/*
 * Splits a graph frame's rectangle from top to bottom into the value grid, the chart area and the
 * notes strip, then draws each part that has a positive height. The chart area holds either one
 * chart for every item or one stacked chart per item column. The single chart object is
 * re-initialised before each Execute.
 */
#include "prf/src/Draw/Graph/DrawHorizonGraph.h"

#include "platform/rtl/Errors.h"
#include "prf/src/Attribute/Graph/HorizonGraphAttribute.h"
#include "prf/src/Draw/DrawMessages.h"
#include "prf/src/PrfFrmOrigin.h"
#include "prf/src/Tools_YekWin/DataList.h"

// With a null attribute both part drawers get null, and Draw throws before using them.
TDrawHorizonGraph::TDrawHorizonGraph(const THorizonGraphAttribute* attribute)
    : attribute_(attribute),
      grid_(attribute ? &attribute->HorizonGrid() : nullptr),
      kiji_(attribute ? &attribute->HorizonKiji() : nullptr) {}

void TDrawHorizonGraph::Draw(TPrfFrmOrigin* page, const TDblBox& rect, bool singleChart, const TDataListItem& sheet) {
  if (!page || !attribute_) throw rtl::Exception(kNoGraphDrawObject);
  if (!attribute_->Grp.Visible) return;
  const double gridHeight = attribute_->HorizonGrid().Grid.Height;
  const double kijiHeight = attribute_->HorizonKiji().Kiji.Height;
  // The chart area is what remains between the two strips; with rect Y 0, height 100, grid 20 and
  // notes 10 it spans Y 20 to 90, and the notes strip starts at 90.
  const TDblBox area{rect.X, rect.Y + gridHeight, rect.Width, rect.Height - gridHeight - kijiHeight};
  if (gridHeight > 0)
    grid_.Draw(*page, {rect.X, rect.Y, rect.Width, gridHeight}, sheet.PointRowCount, sheet.ColCount,
               sheet.DataList.PointNumbers(), sheet.DataList.ItemNumbers());
  if (area.Height > 0) DrawCharts(*page, area, singleChart, sheet);
  if (kijiHeight > 0) kiji_.Draw(page, {rect.X, area.Y + area.Height, rect.Width, kijiHeight}, sheet);
}

void TDrawHorizonGraph::DrawCharts(TPrfFrmOrigin& page, const TDblBox& area, bool singleChart,
                                   const TDataListItem& sheet) {
  const TIntegerList& items = sheet.DataList.ItemNumbers();
  const TIntegerList& points = sheet.DataList.PointNumbers();
  // One chart receives the whole item list.
  if (singleChart) {
    chart_.Init(page, *attribute_, area, items, points, sheet.PointRowCount);
    chart_.Execute();
    return;
  }
  // A ColCount of 0 draws no charts, and each chart's height is area.Height / ColCount; with
  // height 90 and 3 columns, chart i starts at area.Y + 30 * i.
  const int32_t charts = sheet.ColCount;
  for (int32_t i = 0; i < charts; ++i) {
    const double height = area.Height / charts;
    TIntegerList item;
    // Columns beyond the item list get an empty item list, so their chart has no item.
    if (i < items.Count()) item.Add(items.GetItem(i));
    chart_.Init(page, *attribute_, {area.X, area.Y + i * height, area.Width, height}, item, points,
                sheet.PointRowCount);
    chart_.Execute();
  }
}
