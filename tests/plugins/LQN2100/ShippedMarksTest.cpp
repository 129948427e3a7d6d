// The twelve marks the line-and-mark dialog offers, as each plug-in prints
// them with its shipped marker file: the control chart of the first item,
// drawn through the loaded plug-in with the item's code on each mark in turn,
// against the picture the dialog's list shows for that mark.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "lib/controls/NamedPictures.h"
#include "lib/foundation/ExtIniFiles.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Recording.h"
#include "prf/src/PrfExports.h"
#include "tests/support/PluginLibrary.h"

namespace {

namespace gfx = rtl::gfx;

// The list's pictures in the order of the marker numbers.
constexpr const char* kMarkPictures[] = {
    "GMKCIRCLE",      "GMKTRIANGLE",     "GMKRECTANGLE",     "GMKDOTCIRCLE",
    "GMKDOTTRIANGLE", "GMKDOTRECTANGLE", "GMKFILLCIRCLE",    "GMKFILLTRIANGLE",
    "GMKFILLRECTANGLE", "GMKPLUS",       "GMKPLUSCIRCLE",    "GMKPLUSRECTANGLE",
};

// What tells one mark from another: the figures, each with its outline and
// its fill.
struct Figure {
  gfx::RecordKind kind;
  gfx::Color pen;
  gfx::Brush brush;
  friend bool operator==(const Figure&, const Figure&) = default;
};

void PrintTo(const Figure& f, std::ostream* out) {
  *out << gfx::RecordKindName(f.kind) << " pen " << std::hex << f.pen << " brush " << f.brush.color << std::dec << "/"
       << static_cast<int>(f.brush.style);
}

std::vector<Figure> FiguresOf(const std::vector<gfx::Record>& records) {
  std::vector<Figure> figures;
  for (const gfx::Record& r : records) figures.push_back({r.kind, r.state.pen.color, r.state.brush});
  return figures;
}

// The box of a figure, of a polygon the box round its points.
gfx::Rect Bounds(const gfx::Record& r) {
  if (r.kind != gfx::RecordKind::Polygon || r.points.empty()) return r.box;
  gfx::Rect box{r.points[0].x, r.points[0].y, r.points[0].x, r.points[0].y};
  for (const gfx::Point& p : r.points)
    box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x), std::max(box.bottom, p.y)};
  return box;
}

// The picture of the list's item, without its white ground.
std::vector<gfx::Record> Picture(const char* name) {
  gfx::TRecordingDevice device(gfx::ScreenCaps(100, 100));
  gfx::TDeviceContext dc(device);
  EXPECT_TRUE(DrawNamedPicture(name, dc)) << name;
  std::vector<gfx::Record> records = device.Records();
  if (!records.empty()) records.erase(records.begin());
  return records;
}

// The records of drawn that plain lacks, in order: drawn is plain with
// figures put in between.
std::vector<gfx::Record> Added(const std::vector<gfx::Record>& drawn, const std::vector<gfx::Record>& plain) {
  std::vector<gfx::Record> added;
  size_t j = 0;
  for (const gfx::Record& r : drawn) {
    if (j < plain.size() && r == plain[j])
      ++j;
    else
      added.push_back(r);
  }
  EXPECT_EQ(j, plain.size()) << "the drawing without marks is not part of the drawing with them";
  return added;
}

struct PluginCase {
  const char* code;
  const char* library;
  const char* settings;
  int32_t chartPage;
};

void PrintTo(const PluginCase& c, std::ostream* out) { *out << c.code; }

class ShippedMarks : public PluginLibraryHost, public testing::WithParamInterface<PluginCase> {
protected:
  ShippedMarks() : PluginLibraryHost(GetParam().library, GetParam().settings) {}

  // The first sheet of the chart page with the first item's line-and-mark code.
  std::vector<gfx::Record> Chart(TPrfExports& plugin, const std::string& markCode) {
    const std::string code = GetParam().code;
    TExtIniFile(host_.Win() + "Yek\\Prf3\\Usr\\" + code + "0.ini").WriteString("Common Setting", "MK 1", markCode);
    gfx::DeviceCaps caps;
    caps.logPixelsX = caps.logPixelsY = 96;
    caps.horzRes = caps.physicalWidth = 1587;
    caps.vertRes = caps.physicalHeight = 1123;
    caps.technology = gfx::Technology::RasterPrinter;
    gfx::TRecordingDevice device(caps);
    gfx::TDeviceContext dc(device);
    const LibraryCaches exempt;
    plugin.LoadSettings();
    plugin.BeginPage(&dc, GetParam().chartPage, 0);
    plugin.DrawPage(GetParam().chartPage, 0);
    plugin.EndPage();
    return device.Records();
  }
};

// A mark of size 3 in black with a white inside and no halo, against the
// same chart without marks: the figures added at the first point are the
// figures of the list's picture, in its order and colours, round one centre.
TEST_P(ShippedMarks, EachChoicePrintsTheMarkItsPictureShows) {
  InstallShippedSettings();
  ChoosePlugin(GetParam().code);
  TPrfExports* plugin = Load();
  ASSERT_NE(plugin, nullptr);
  {
    const LibraryCaches exempt;
    plugin->SetHostCallbacks(host::HostVersion, host::HostData, host::HostKshData);
    plugin->OpenData(DataFolder() + "earthwork.json");
    plugin->SaveDataSettings();
  }
  const std::vector<gfx::Record> plain = Chart(*plugin, "10000013");
  for (int marker = 0; marker < 12; ++marker) {
    const char* name = kMarkPictures[marker];
    SCOPED_TRACE(name);
    const std::vector<gfx::Record> picture = Picture(name);
    const std::string code = std::string("10") + char('0' + marker / 10) + char('0' + marker % 10) + "3013";
    const std::vector<gfx::Record> added = Added(Chart(*plugin, code), plain);
    ASSERT_GE(added.size(), 2 * picture.size()) << "a mark at each point with a value";
    const std::vector<gfx::Record> first(added.begin(), added.begin() + static_cast<std::ptrdiff_t>(picture.size()));
    EXPECT_EQ(FiguresOf(first), FiguresOf(picture));
    // A triangle's points stand higher than its centre: only across.
    const gfx::Rect outer = Bounds(first[0]);
    for (const gfx::Record& r : first) {
      const gfx::Rect box = Bounds(r);
      EXPECT_NEAR(box.left + box.right, outer.left + outer.right, 1) << r.ToString();
      if (r.kind != gfx::RecordKind::Polygon && first[0].kind != gfx::RecordKind::Polygon) {
        EXPECT_NEAR(box.top + box.bottom, outer.top + outer.bottom, 1) << r.ToString();
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothPlugins, ShippedMarks,
                         testing::Values(PluginCase{"LQN2100", LQN2100_LIBRARY, LQN2100_SETTINGS, 4},
                                         PluginCase{"LQN2000", LQN2000_LIBRARY, LQN2000_SETTINGS, 6}),
                         [](const testing::TestParamInfo<PluginCase>& info) { return std::string(info.param.code); });

}  // namespace
