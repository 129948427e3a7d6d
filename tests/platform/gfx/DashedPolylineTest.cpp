// Dashed polylines through the device context, the recording and the cairo
// devices.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>

#include "platform/gfx/CairoDevice.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Recording.h"
#include "platform/rtl/Errors.h"
#include "tests/support/PdfPages.h"

namespace rtl::gfx {
namespace {

namespace fs = std::filesystem;

using Points = std::vector<Point>;

// 8 drawn, 8 skipped, starting 2 into the gap.
const DashPattern kDash{{8, -8}, 1, 2};

// Draws what it is given onto another device, each dash of a dashed
// polyline on its own.
class TDashByDash : public TDevice {
public:
  // Every override forwards to target_ unchanged. DashedPolyline is not overridden, so it runs the
  // TDevice base version, and whatever that draws reaches target_ through these forwarders.
  // target_ is held by reference and must outlive this object.
  explicit TDashByDash(TDevice& target) : target_(target) {}
  DeviceCaps Caps() const override { return target_.Caps(); }
  void Polyline(std::span<const Point> points, const DrawState& state) override { target_.Polyline(points, state); }
  void Polygon(std::span<const Point> points, const DrawState& state) override { target_.Polygon(points, state); }
  void PolyBezier(std::span<const Point> points, const DrawState& state) override {
    target_.PolyBezier(points, state);
  }
  void Figure(FigureKind kind, const Rect& box, Point start, Point end, const DrawState& state) override {
    target_.Figure(kind, box, start, end, state);
  }
  void Text(const TextRun& run, const DrawState& state) override { target_.Text(run, state); }
  void StretchBitmap(const Rect& dest, const Bitmap& bitmap, const Rect& src, StretchMode mode,
                     const DrawState& state) override {
    target_.StretchBitmap(dest, bitmap, src, mode, state);
  }

private:
  TDevice& target_;
};

// Pen and brush get the same colour and a solid style, so the states of two calls differ only in
// colour and pen width.
DrawState PenState(Color color, int width) {
  DrawState s;
  s.pen = {color, width, PenStyle::Solid};
  s.brush = {color, BrushStyle::Solid};
  return s;
}

// Keeps the end points of each two-point Polyline record and fails the test on any record of
// another kind, so a dashed polyline that reached the device whole shows up as a failure.
std::vector<std::pair<Point, Point>> Lines(const std::vector<Record>& records) {
  std::vector<std::pair<Point, Point>> lines;
  for (const Record& r : records) {
    EXPECT_EQ(r.kind, RecordKind::Polyline);
    if (r.points.size() == 2) lines.push_back({r.points[0], r.points[1]});
  }
  return lines;
}

// In the default mapping a logical unit is one pixel, so the context passes the whole polyline
// down, shifted by the viewport origin: (0,0) becomes (10,20) and (40,30) becomes (50,50), while
// the pattern and pen width go through untouched.
TEST(DashedPolyline, ReachesTheDeviceInOneCallWhereLogicalUnitsArePixels) {
  TRecordingDevice device(ScreenCaps(200, 100));
  TDeviceContext dc(device);
  dc.SetViewportOrg({10, 20});
  dc.SelectPen({Rgb(255, 0, 0), 3});
  const Point points[] = {{0, 0}, {40, 0}, {40, 30}};
  dc.DashedPolyline(points, kDash);
  ASSERT_EQ(device.Records().size(), 1u);
  const Record& r = device.Records()[0];
  EXPECT_EQ(r.kind, RecordKind::DashedPolyline);
  EXPECT_EQ(r.points, (Points{{10, 20}, {50, 20}, {50, 50}}));
  EXPECT_EQ(r.dashes, kDash);
  EXPECT_EQ(r.state.pen.width, 3);
}

TEST(DashedPolyline, OtherMappingsGetEachDashOnItsOwn) {
  // Two pixels per logical unit: the dashes are cut in logical units, as
  // the pattern is given, and drawn with a pen one logical unit wide.
  TRecordingDevice device(ScreenCaps(200, 100));
  TDeviceContext dc(device);
  dc.SetMapMode(MapMode::Anisotropic);
  dc.SetViewportExt({2, 2});
  dc.SelectPen({kBlack, 1});
  const Point points[] = {{0, 0}, {40, 0}};
  dc.DashedPolyline(points, DashPattern{{8, -8}, 0, 0});
  EXPECT_EQ(Lines(device.Records()),
            (std::vector<std::pair<Point, Point>>{{{0, 0}, {16, 0}}, {{32, 0}, {48, 0}}, {{64, 0}, {80, 0}}}));
  for (const Record& r : device.Records()) EXPECT_EQ(r.state.pen.width, 2);
  // The doubled width is used only for the dashes sent down; the pen selected in the context keeps
  // its logical width.
  EXPECT_EQ(dc.GetPen().width, 1);
}

TEST(DashedPolyline, RecordSavesLoadsAndReadsOut) {
  TRecordingDevice device(ScreenCaps(200, 100));
  // Fractional lengths and offset make the round trip fail if the file rounds them to integers.
  device.DashedPolyline(Points{{0, 0}, {40, 0}}, DashPattern{{2.5, -1, 0.125}, 2, 0.0625}, PenState(kBlack, 2));
  const Recording original{device.Caps(), device.Records()};
  std::stringstream file;
  WriteRecording(original, file);
  EXPECT_EQ(ReadRecording(file), original);
  EXPECT_EQ(original.records[0].ToString(),
            "DashedPolyline (0,0) (40,0) dashes=2.5,-1,0.125 at 2+0.0625 pen=$00000000/2/solid "
            "brush=$00000000/solid rop=copy bk=none clip=none");
}

TEST(DashedPolyline, PatternsNoWalkCanFinishAreDamage) {
  // Caps, then a dashed polyline of two points and its pattern.
  auto read = [](const std::string& dashes) {
    // The pattern text is count, entries, start entry and offset: "2 8 -8 1 0.5" reads back as the
    // pattern checked below.
    std::istringstream in("LQN-RECORDING 1\n200 100 96 96 0 0 200 100 0\n"
                          "DashedPolyline 0 1 0 0 0 4 0 0 0 0 0 0 2 0 0 40 0 " + dashes + "\n");
    return ReadRecording(in);
  };
  EXPECT_EQ(read("2 8 -8 1 0.5").records.at(0).dashes, (DashPattern{{8, -8}, 1, 0.5}));
  std::string many = "33";
  for (int i = 0; i < 33; ++i) many += i % 2 ? " -1" : " 1";
  // Each of these must throw: no entries, a zero-length entry, NaN, infinity, a start entry past
  // the two entries, a negative offset, and a pattern of 33 entries.
  for (const std::string& dashes : {std::string("0 0 0"), std::string("2 8 0 0 0"), std::string("2 8 nan 0 0"),
                                    std::string("2 8 inf 0 0"), std::string("2 8 -8 2 0"), std::string("2 8 -8 0 -1"),
                                    many + " 0 0"})
    EXPECT_THROW(read(dashes), EInOutError) << dashes;
}

TEST(DashedPolyline, ReplayScalesThePatternWithTheLine) {
  TRecordingDevice first(ScreenCaps(200, 100));
  first.DashedPolyline(Points{{0, 0}, {40, 0}}, kDash, PenState(kBlack, 4));
  TRecordingDevice second(ScreenCaps(200, 100));
  // Scale 0.5 then shift by (10,20): the end (40,0) lands at (30,20), the entries and offset halve
  // to 4, −4 and 1 while the start entry stays 1, and the 4-pixel pen becomes 2.
  Replay(first.Records(), second, 0.5, {10, 20});
  ASSERT_EQ(second.Records().size(), 1u);
  const Record& r = second.Records()[0];
  EXPECT_EQ(r.points, (Points{{10, 20}, {30, 20}}));
  EXPECT_EQ(r.dashes, (DashPattern{{4, -4}, 1, 1}));
  EXPECT_EQ(r.state.pen.width, 2);
}

TEST(DashedPolyline, ReplayStretchingUnlikeCutsTheDashesWhereTheyWereRecorded) {
  TRecordingDevice first(ScreenCaps(200, 100));
  first.DashedPolyline(Points{{0, 0}, {40, 0}}, DashPattern{{8, -8}, 0, 0}, PenState(kBlack, 1));
  TRecordingDevice second(ScreenCaps(400, 100));
  // Mapping a 100-wide box onto a 200-wide one doubles x but not y, so the pattern cannot be
  // scaled as one length. The dashes are cut at 0–8, 16–24 and 32–40 in recorded units and come
  // out doubled, as in the mapping test above.
  Replay(first.Records(), second, Rect{0, 0, 100, 100}, Rect{0, 0, 200, 100});
  EXPECT_EQ(Lines(second.Records()),
            (std::vector<std::pair<Point, Point>>{{{0, 0}, {16, 0}}, {{32, 0}, {48, 0}}, {{64, 0}, {80, 0}}}));
}

TEST(DashedPolyline, PictureLooksLikeItsDashesDrawnOneByOne) {
  // Thin and wide, even and odd pens along a polyline with a diagonal.
  const Points points{{10, 10}, {150, 10}, {190, 80}, {20, 90}};
  auto whole = TCairoDevice::Image(ScreenCaps(200, 100));
  auto pieces = TCairoDevice::Image(ScreenCaps(200, 100));
  TDashByDash byDash(*pieces);
  // Every width draws over the earlier ones on both images, with an offset of 1.5 pixels per unit
  // of width, so each width starts at a different place in the pattern.
  for (int width : {1, 2, 3, 4}) {
    const DashPattern dashes{{7, -3, 2, -3}, 0, 1.5 * width};
    whole->DashedPolyline(points, dashes, PenState(Rgb(0, 0, 255), width));
    byDash.DashedPolyline(points, dashes, PenState(Rgb(0, 0, 255), width));
  }
  // Equal pixels mean cairo's single-call dashing matches the dash-by-dash path; comparing with a
  // fresh blank image proves that something was drawn at all.
  EXPECT_EQ(whole->Pixels(), pieces->Pixels());
  EXPECT_NE(whole->Pixels(), TCairoDevice::Image(ScreenCaps(200, 100))->Pixels());
}

// Moves, dash settings and strokes of a PDF page's content.
struct TPathCounts {
  // Counts of the m, d and S operators that CountPaths finds.
  long moves, dashes, strokes;
  friend bool operator==(const TPathCounts&, const TPathCounts&) = default;
};

// Expands the PDF with qpdf into uncompressed objects outside object streams and keeps the
// printable text, then counts by regex the move-to operators, the dash settings ("] phase d") and
// the stand-alone S stroke operators.
TPathCounts CountPaths(const std::string& pdf) {
  // The path goes inside single quotes for the shell, so it must not contain a single quote
  // itself.
  const std::string content = Command("qpdf --qdf --object-streams=disable '" + pdf + "' - | strings");
  auto count = [&](const char* re) {
    const std::regex r(re);
    return static_cast<long>(std::distance(std::sregex_iterator(content.begin(), content.end(), r), std::sregex_iterator()));
  };
  return {count(R"(\bm\b)"), count(R"(\] [0-9.]+ d\b)"), count(R"((^|\s)S(\s|$))")};
}

// A dashed polyline is one path whose dashes run on round its corners; one
// of an even width, whose extra pixel changes sides with the direction, is
// a path a segment. Paths of one pen, dashes and phase are stroked together.
TEST(DashedPolyline, PdfStrokesAPolylineAsOnePathWithItsDashes) {
  // The counts need qpdf; without it the test is skipped rather than failed.
  if (Command("command -v qpdf").empty()) GTEST_SKIP() << "qpdf missing";
  struct TCase {
    int width;
    std::vector<Points> lines;
    TPathCounts expected;
  };
  const Points frame{{10, 10}, {330, 10}, {330, 170}, {10, 170}};
  // The frame's sides, 320, 160 and 320 long, are all multiples of the 16-unit pattern, so with
  // width 2 each side gets its own move but all share one dash setting and stroke. In the fourth
  // case the first side is 323 long, so the second side starts at another phase and needs its own
  // dash setting and stroke.
  const TCase cases[] = {
      {1, {frame}, {1, 1, 1}},
      {3, {frame}, {1, 1, 1}},
      {2, {frame}, {3, 1, 1}},                             // every segment a multiple of the pattern
      {2, {{{10, 10}, {333, 10}, {333, 170}}}, {2, 2, 2}},  // the second segment starts elsewhere in it
      {1, {{{10, 10}, {330, 10}}, {{10, 30}, {330, 30}}, {{10, 50}, {330, 50}}}, {3, 1, 1}},
  };
  // One directory per process keeps parallel runs apart; every case rewrites the same PDF path.
  const fs::path dir = fs::temp_directory_path() / ("lqn-dashes-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string pdf = (dir / "dashes.pdf").string();
  for (const TCase& c : cases) {
    {
      // The device lives only in this inner block, so it is destroyed before CountPaths reads the
      // file.
      auto device = TCairoDevice::Pdf(pdf, ScreenCaps(600, 300, 300));
      for (const Points& line : c.lines) device->DashedPolyline(line, kDash, PenState(kBlack, c.width));
    }
    const TPathCounts counts = CountPaths(pdf);
    EXPECT_EQ(counts, c.expected) << c.width << " " << c.lines.size() << ": " << counts.moves << " " << counts.dashes
                                  << " " << counts.strokes;
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace rtl::gfx
