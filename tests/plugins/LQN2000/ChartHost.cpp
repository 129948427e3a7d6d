/*
 * Helpers for tests of the LQN2000 plugin: LqnChartHost writes the plugin's settings and a
 * generated data set, opens the plugin, and records what the plugin's canvas draws into a
 * TLqnDrawing. TLqnDrawing then answers queries over those records: texts, filled bands,
 * horizontal lines and whether every coordinate is sane. Open must run before Draw, because Draw
 * uses the canvas of the plugin that Open made. Draw also stores where logical (0, 0) lands on the
 * device and how far one logical unit moves it, so tests can turn chart coordinates into recorded
 * ones.
 */
#include "tests/plugins/LQN2000/ChartHost.h"

#include <algorithm>
#include <cstdlib>

#include "lib/drawing/ExtCanvas.h"
#include "platform/rtl/StrUtils.h"

namespace gfx = rtl::gfx;

namespace {

// Finite and under a million in size, so NaN, infinity and runaway coordinates all fail.
bool Sane(double v) { return std::isfinite(v) && std::fabs(v) < 1e6; }
bool Sane(const gfx::Point& p) { return Sane(p.x) && Sane(p.y); }

}  // namespace

// The text is trimmed before the compare, so padded runs still match. The pointers point into
// Records and hold only while this drawing lives and Records is unchanged.
std::vector<const gfx::Record*> TLqnDrawing::Texts(const std::string& text) const {
  std::vector<const gfx::Record*> found;
  for (const gfx::Record& r : Records)
    if (r.kind == gfx::RecordKind::Text && rtl::Trim(r.run.text) == text) found.push_back(&r);
  return found;
}

bool TLqnDrawing::AllFinite() const {
  for (const gfx::Record& r : Records) {
    for (const gfx::Point& p : r.points)
      if (!Sane(p)) return false;
    // Every record's start, end, box and text origin are checked whatever its kind, so unused
    // fields must hold sane values too.
    if (!Sane(r.start) || !Sane(r.end) || !Sane(r.box.left) || !Sane(r.box.top) || !Sane(r.box.right) ||
        !Sane(r.box.bottom) || !Sane(r.run.origin.x) || !Sane(r.run.origin.y))
      return false;
  }
  return true;
}

// Counts filled rectangles and polygons spanning top to bottom within one unit at each end; a
// clear brush never counts. For a polygon the span is its lowest and highest y, so vertices at y
// 100, 150 and 199 count for Fills(100, 200).
int TLqnDrawing::Fills(double top, double bottom) const {
  int count = 0;
  for (const gfx::Record& r : Records) {
    if (r.state.brush.IsClear()) continue;
    if (r.kind == gfx::RecordKind::Rectangle && std::fabs(r.box.top - top) <= 1 && std::fabs(r.box.bottom - bottom) <= 1)
      ++count;
    if (r.kind == gfx::RecordKind::Polygon && !r.points.empty()) {
      int low = r.points[0].y, high = low;
      for (const gfx::Point& p : r.points) low = std::min(low, p.y), high = std::max(high, p.y);
      if (std::fabs(low - top) <= 1 && std::fabs(high - bottom) <= 1) ++count;
    }
  }
  return count;
}

// Only two-point polylines whose ends share exactly the same y count, and that y must be within
// one unit of the one asked for.
int TLqnDrawing::LinesAt(double y) const {
  int count = 0;
  for (const gfx::Record& r : Records)
    if (r.kind == gfx::RecordKind::Polyline && r.points.size() == 2 && r.points[0].y == r.points[1].y &&
        std::fabs(r.points[0].y - y) <= 1)
      ++count;
  return count;
}

// Builds the JSON data set. Every item has the same three tolerance pairs, but only item 1 gets
// one condition per requested condition, each with its "from" index; the others get a single
// condition. Each point P1, P2 and so on gives every item a design of 10 and, when its difference
// is set, a measured value of 10 + difference / 1000: a difference of 25 gives 10.025. An empty
// difference leaves measured out.
std::string LqnChartHost::Data(const std::vector<std::optional<int>>& differences, int items, int conditions) {
  std::string list;
  for (int c = 0; c < conditions; ++c)
    list += (c ? ", " : "") + std::string(R"({"from": )") + std::to_string(c) +
            R"(, "tolerances": [[-50, 50], [-40, 40], [-35, 35]]})";
  std::string itemsJson;
  for (int i = 1; i <= items; ++i)
    itemsJson += (i > 1 ? ", " : "") + std::string(R"({"id": "i)") + std::to_string(i) +
                 R"(", "name": "H", "symbol": "S", "unit": "m", "differenceUnit": "mm", "valueFormat": "%.3f",
                 "differenceFormat": "%.0f", "differenceFactor": 1000, "conditions": [)" +
                 (i == 1 ? list : R"({"tolerances": [[-50, 50], [-40, 40], [-35, 35]]})") + "]}";
  std::string points;
  for (size_t p = 0; p < differences.size(); ++p) {
    std::string values;
    for (int i = 1; i <= items; ++i) {
      const std::string measured =
          differences[p] ? R"(, "measured": [)" + std::to_string(10 + *differences[p] / 1000.0) + "]" : "";
      values += (i > 1 ? ", " : "") + std::string(R"("i)") + std::to_string(i) + R"(": {"design": 10)" + measured + "}";
    }
    points += (p ? ", " : "") + std::string(R"({"name": "P)") + std::to_string(p + 1) + R"(", "values": {)" + values +
              "}}";
  }
  return R"({"items": [)" + itemsJson + R"(], "points": [)" + points + "]}";
}

TPrfDll& LqnChartHost::Open(const std::string& formInfo, const std::string& dataSet, const std::string& common,
                            const std::string& dataSettings) {
  // The sections are joined directly, so formInfo must end with its own line break, or the seal
  // section's header lands on its last line.
  WriteUsr("LQN20000.ini", "[Form Information]\r\n" + formInfo + "[Inkan Setting]\r\nInkOn=False\r\n" +
                               "[Common Setting]\r\n" + common);
  const std::string path = WriteDataSet(dataSet, dataSettings);
  // Each Open replaces plugin_, destroying any plugin opened before.
  plugin_ = std::make_unique<TPrfDll>("LQN2000", TDtlOriginClass(), TComOriginClass());
  plugin_->SetHostCallbacks(host::HostVersion, RecordingData, host::HostKshData);
  PluginObjectHost::Open(*plugin_, path);
  return *plugin_;
}

TLqnDrawing LqnChartHost::Draw(const std::function<void()>& body) {
  gfx::TRecordingDevice screen(gfx::ScreenCaps(3000, 3000, 96));
  gfx::TDeviceContext dc(screen);
  TExtCanvas& canvas = *plugin_->DrawCanvas;
  canvas.BeginDraw(dc);
  canvas.SetUnit(1);
  TLqnDrawing drawing;
  // The body runs between BeginDraw and EndDraw, so everything it has the plugin draw goes to the
  // recording device.
  body();
  const auto device = [&](double x, double y) {
    const gfx::Point p = canvas.DevicePoint(x, y);
    return canvas.Canvas->LPtoDP(gfx::PointF{double(p.x), double(p.y)});
  };
  // Two logical points 100 apart give the scale. If the origin lands at (50, 400) and (100, 100)
  // at (150, 300), PerColumn is 1 and PerLine is -1.
  const gfx::PointF origin = device(0, 0), far = device(100, 100);
  drawing.OriginX = origin.x;
  drawing.OriginY = origin.y;
  drawing.PerColumn = (far.x - origin.x) / 100.0;
  drawing.PerLine = (far.y - origin.y) / 100.0;
  canvas.EndDraw();
  // The records are taken only after EndDraw, so anything EndDraw itself draws is included.
  drawing.Records = screen.Records();
  return drawing;
}
