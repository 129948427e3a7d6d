// Data sets of whole-unit differences for LQN2000's histogram, a host data
// function that answers with a test's class width and differences and keeps
// the class-width requests, and a drawing recorded in form units.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/data/HostFunctions.h"
#include "lib/drawing/ExtCanvas.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Recording.h"
#include "prf/src/Tools_YekWin/YekDll.h"

namespace histogram_test {

using rtl::gfx::Record;
using rtl::gfx::RecordKind;

// Host answers a test puts in place of the data set's: the class width and
// the raw difference texts by survey point; and the class-width requests
// with their first items.
struct THostAnswers {
  std::optional<double> ClassWidth;
  std::map<int32_t, std::string> Differences;
  std::vector<TYekDll> StepRequests;
  std::vector<int32_t> StepItems;
};
inline THostAnswers& Answers() {
  static THostAnswers answers;
  return answers;
}

inline int32_t AnsweringHostData(TYekDll* r) {
  const int32_t result = host::HostData(r);
  THostAnswers& answers = Answers();
  if (r->Code == YekCode::HistogramStep) {
    answers.StepRequests.push_back(*r);
    answers.StepItems.push_back(r->Items && r->IntParam >= 0 ? r->Items[0] : 0);
    if (answers.ClassWidth) r->ResultValue = *answers.ClassWidth;
  }
  if (r->Code == YekCode::Value && r->ValueKind == YekValueKind::Difference && r->DisplayFlag == 0) {
    const auto it = answers.Differences.find(r->FirstPoint);
    if (it != answers.Differences.end()) {
      std::memset(r->Text0, 0, sizeof(r->Text0));
      std::memcpy(r->Text0, it->second.data(), std::min(it->second.size(), sizeof(r->Text0) - 1));
    }
  }
  return result;
}

// An item of a data set: its id and its tolerances ±Kind1 and ±Kind2.
struct TItem {
  std::string Id;
  int Kind1, Kind2;
};

// A data set of the items with whole-unit differences by point (design 0);
// an item may leave a point out.
inline std::string DataSet(const std::vector<TItem>& items, const std::vector<std::vector<std::optional<double>>>& differences) {
  std::string json = R"({"items": [)";
  for (size_t i = 0; i < items.size(); ++i) {
    const std::string t = std::to_string(items[i].Kind1), h = std::to_string(items[i].Kind2);
    json += (i ? "," : "") + std::string(R"({"id": ")") + items[i].Id + R"(", "name": ")" + items[i].Id +
            R"(", "unit": "mm", "valueFormat": "%.0f", "differenceFormat": "%.0f", "conditions": [{"tolerances": [[-)" +
            t + "," + t + "],[-" + h + "," + h + "],[-1,1]]}]}";
  }
  json += R"(], "points": [)";
  const size_t points = differences.empty() ? 0 : differences[0].size();
  for (size_t p = 0; p < points; ++p) {
    json += (p ? "," : "") + std::string(R"({"name": "P)") + std::to_string(p + 1) + R"(", "values": {)";
    bool first = true;
    for (size_t i = 0; i < items.size(); ++i) {
      if (!differences[i][p]) continue;
      json += (first ? "" : ",") + std::string("\"") + items[i].Id + R"(": {"design": 0, "measured": [)" +
              std::to_string(*differences[i][p]) + "]}";
      first = false;
    }
    json += "}}";
  }
  return json + "]}";
}

// One item "a" with tolerances ±20 and ±10 and the differences.
inline std::string OneItem(const std::vector<std::optional<double>>& differences) {
  return DataSet({{"a", 20, 10}}, {differences});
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
