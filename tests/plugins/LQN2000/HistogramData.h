// LQN2000's histogram tests: the host data of the histogram tests and a
// drawing recorded in form units.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "lib/drawing/ExtCanvas.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Recording.h"
#include "tests/support/HistogramHost.h"

namespace histogram_test {

using rtl::gfx::Record;
using rtl::gfx::RecordKind;

// One item "a" with tolerances ±20 and ±10 and the differences.
inline std::string OneItem(const std::vector<std::optional<double>>& differences) {
  return DataSet({{"a", {20, 10, 1}}}, {differences});
}

// The drawing: its records and the device place of form units.
struct TSheet {
  std::vector<Record> Records;
  rtl::gfx::Point Origin, Far;  // the device points of (0, 0) and (1000, 1000)

  double Column(double px) const { return (px - Origin.x) * 1000 / (Far.x - Origin.x); }
  double Line(double py) const { return (py - Origin.y) * 1000 / (Far.y - Origin.y); }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const Record& r : Records)
      if (r.kind == RecordKind::Text) texts.push_back(r.run.text);
    return texts;
  }
  bool HasText(const std::string& text) const {
    const std::vector<std::string> texts = Texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  // The records that run from the baseline up to WTop at the column (within
  // a tenth of a column), thin lines and the polygons of wide ones.
  std::vector<Record> VerticalsAt(double x, double bottom, double top) const {
    std::vector<Record> found;
    for (const Record& r : Records) {
      if (r.points.empty()) continue;
      const auto [lo, hi] = std::minmax_element(r.points.begin(), r.points.end(),
                                                [](const auto& a, const auto& b) { return a.y < b.y; });
      double sum = 0;
      for (const rtl::gfx::Point& p : r.points) sum += p.x;
      if (std::abs(Column(sum / static_cast<double>(r.points.size())) - x) < 0.1 && std::abs(Line(lo->y) - top) < 0.1 &&
          std::abs(Line(hi->y) - bottom) < 0.1)
        found.push_back(r);
    }
    return found;
  }
  // The coloured rectangles (the bars; the title boxes are white).
  std::vector<Record> Bars() const {
    std::vector<Record> bars;
    for (const Record& r : Records)
      if (r.kind == RecordKind::Polygon && !r.state.brush.IsClear() && r.state.brush.color != rtl::gfx::kWhite)
        bars.push_back(r);
    return bars;
  }
  // The texts right of the frequency labels whose reference point lies
  // within 0.6 line of the row.
  std::vector<std::string> TextsInRow(double line) const {
    std::vector<std::string> texts;
    for (const Record& r : Records)
      if (r.kind == RecordKind::Text && Column(r.run.origin.x) > 16 && std::abs(Line(r.run.origin.y) - line) < 0.6)
        texts.push_back(r.run.text);
    return texts;
  }
  // The texts right of the frequency labels.
  std::vector<std::string> ChartTexts() const {
    std::vector<std::string> texts;
    for (const Record& r : Records)
      if (r.kind == RecordKind::Text && Column(r.run.origin.x) > 16) texts.push_back(r.run.text);
    return texts;
  }
};

// What draw draws on the canvas, bound to a recording screen in form units.
template <typename F>
TSheet RecordSheet(TExtCanvas& canvas, F draw) {
  rtl::gfx::TRecordingDevice screen(rtl::gfx::ScreenCaps(3000, 3000, 96));
  rtl::gfx::TDeviceContext dc(screen);
  canvas.BeginDraw(dc);
  canvas.SetUnit(1);
  TSheet sheet;
  sheet.Origin = canvas.DevicePoint(0, 0);
  sheet.Far = canvas.DevicePoint(1000, 1000);
  draw();
  canvas.EndDraw();
  sheet.Records = screen.Records();
  return sheet;
}

}  // namespace histogram_test
