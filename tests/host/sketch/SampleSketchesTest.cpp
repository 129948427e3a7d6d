// The sample project's sketches: the committed files are what the writer
// makes now, and the readers draw them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/data/DataSetLoader.h"
#include "host/sketch/SampleSketches.h"
#include "lib/drawing/ExCvDrawParts.h"
#include "lib/drawing/RkzDatEx.h"
#include "lib/drawing/Ryakuzu.h"
#include "tests/lib/drawing/CanvasFixture.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
namespace gfx = rtl::gfx;

namespace {

const fs::path kSampleData = fs::path(LQN_SAMPLES_DIR) / "Data";
// The folder name is passed through Utf8 from a UTF-8 literal so the path matches the committed
// folder's name on disk.
const fs::path kSketchFolder = kSampleData / Utf8(u8"略図");

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SampleSketches, CommittedFilesAreWhatTheWriterMakes) {
  TempFolder tmp;
  // The writer writes into the temporary folder's root, so every entry there is a sketch file it
  // made.
  WriteSampleSketches(tmp.Linux());
  int files = 0;
  for (const fs::directory_entry& made : fs::directory_iterator(tmp.path())) {
    SCOPED_TRACE(made.path().filename().string());
    ++files;
    EXPECT_EQ(tmp.Read(made.path().filename().string()),
              Bytes(kSketchFolder / made.path().filename()));
  }
  // Equal counts mean the committed folder holds no file that the writer no longer makes.
  EXPECT_EQ(files, static_cast<int>(std::distance(fs::directory_iterator(kSketchFolder), {})));
}

TEST(SampleSketches, SketchesResolveBelowTheDataFolderAndDraw) {
  for (const char* name : {"earthwork", "pavement", "site"}) {
    SCOPED_TRACE(name);
    // The reader takes the data folder as a Windows path with a trailing backslash and looks up
    // the bare name below it.
    TRkzDat dat(rtl::FromLinuxPath(kSampleData.string()) + "\\", nullptr, "");
    dat.LoadFile(name);
    EXPECT_TRUE(dat.SketchExists);
    EXPECT_FALSE(dat.SketchTitle.empty());
    canvas_test::Bound b(canvas_test::Screen());
    dat.Draw(b.canvas, 1, 1, 41, 21);
    EXPECT_GT(b.Records().size(), 5u);
    // Every figure inside the box: 40 x 20 characters from (1, 1) at 96 dpi.
    for (const gfx::Record& r : b.Records())
      for (gfx::Point p : r.points) {
        EXPECT_GE(p.x, 9);
        // The right bound is 9 + 40 * 96 / 10 + 1 = 394, which allows one pixel of slack; only x
        // is checked.
        EXPECT_LE(p.x, 9 + 40 * 96 / 10 + 1);
      }
  }
}

TEST(SampleSketches, SampleDataSetsNameSketchesThatExist) {
  for (const char* set : {"earthwork.json", "pavement.json", "surface.json"}) {
    SCOPED_TRACE(set);
    const host::DataSet data = host::LoadDataSet((kSampleData / "K001" / set).string());
    TRkzDat dat(rtl::FromLinuxPath(kSampleData.string()) + "\\", nullptr, "");
    // Each data set's Sketch field goes to the same reader the previous test uses, so a name with
    // no file behind it fails here.
    dat.LoadFile(data.Sketch);
    EXPECT_TRUE(dat.SketchExists) << data.Sketch;
  }
}

TEST(SampleSketches, EverySampleBecomesPageDrawingRecords) {
  TempFolder tmp;
  for (const char* name : {"earthwork.Rk0", "pavement.Rk0", "site.Rk0", "wall.Kz0"}) {
    SCOPED_TRACE(name);
    gfx::TRecordingDevice device(canvas_test::Printer(254, 254));
    gfx::TDeviceContext dc(device);
    TExCvDrawParts canvas;
    canvas.BeginPrint(dc);
    canvas.BeginRecord(4, 4, tmp.Win() + "p.PWX", "p");
    canvas.SetUnit(4);
    canvas.FigureFitToContents = true;
    // Records the figure into the box from (100, 100) to (1100, 600), fitted to its contents.
    canvas.RecordFigure(rtl::FromLinuxPath((kSketchFolder / name).string()), 100, 100, 1100, 600);
    const rtl::TStringList& records = canvas.RecordWriter.Records;
    EXPECT_GT(records.Count(), 5);
    TDrawParts holder;
    holder.Records.Assign(records);
    TDblPoint min{0, 0}, max{0, 0};
    // The records are copied into a separate TDrawParts to measure their extent, and the bounds
    // allow one unit outside the box on each side.
    holder.MeasureRecords(min, max);
    EXPECT_GE(min.X, 99);
    EXPECT_GE(min.Y, 99);
    EXPECT_LE(max.X, 1101);
    EXPECT_LE(max.Y, 601);
    canvas.EndRecord();
  }
}

}  // namespace
