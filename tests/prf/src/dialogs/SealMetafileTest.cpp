// The seal service's print side on a plug-in object in a prepared host
// folder: seal metafiles in the private temporary folder, drawn through the
// sketch reference and the picture viewer.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "lib/foundation/ExtString.h"
#include "platform/gfx/CairoDevice.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Recording.h"
#include "platform/rtl/Errors.h"
#include "prf/src/PrfFrmOrigin.h"
#include "prf/src/dialogs/GraphicINB.h"
#include "prf/src/dialogs/SealMetafile.h"
#include "tests/prf/src/FramePlugin.h"
#include "tests/prf/src/TestPlugin.h"
#include "tests/prf/src/dialogs/SealHost.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/SealNotes.h"

namespace {

namespace fs = std::filesystem;
namespace gfx = rtl::gfx;

// A plug-in object that keeps what its sketch drawing is asked, and can fail there.
class TSealPlugin : public TFramePlugin {
public:
  // The box and the sketch file name are recorded before the call may throw, so a test sees the
  // call even when it fails.
  void DrawLoadedSketch(double left, double top, double right, double bottom) override {
    Boxes.push_back({left, top, right, bottom});
    Files.push_back(SketchRef->SketchFileName);
    if (FailToDraw) throw rtl::ESettingsError("略図を描けません。");
    TFramePlugin::DrawLoadedSketch(left, top, right, bottom);
  }
  std::vector<std::array<double, 4>> Boxes;
  std::vector<std::string> Files;
  bool FailToDraw = false;
};

// Fixture for the print side. It registers the INB class, installs TSealMetafiles as the seal
// service, copies the built library into the host's Common Files/Bin, and copies the sample seals
// into EInkan.
class SealMetafile : public FrameHost {
protected:
  void SetUp() override {
    FrameHost::SetUp();
    TGraphicINB::Register();
    SetSealService(std::make_unique<TSealMetafiles>());
    fs::create_directories(host_ / "Common Files/Bin");
    fs::copy_file(LUMBRA_LIBRARY, host_ / "Common Files/Bin/Lumbra.so");
    fs::copy(fs::path(LQN_SAMPLES_DIR) / "EInkan", host_ / "EInkan");
  }
  void TearDown() override {
    // The service is dropped before the base TearDown, so it does not outlive the host folder.
    SetSealService(nullptr);
    FrameHost::TearDown();
  }

  std::unique_ptr<TSealPlugin> MakeSealPlugin() {
    host_.Write("Yek/Prf3/Frm/LQN21001.DAT", "");  // a page without a pre-printed form
    auto plugin = std::make_unique<TSealPlugin>();
    plugin->AddPage();
    // The plug-in is wired to host callbacks before LoadSettings, because settings are loaded
    // through the host.
    plugin->SetHostCallbacks(host::HostVersion, LoggingHostData, host::HostKshData);
    plugin->LoadSettings();
    return plugin;
  }
  // The choice of a sample seal ("測定.INB", "KAKUNIN.INB", "SHONIN.INB") by its PIN.
  TEInkanInformation Sample(const char8_t* file, int32_t pin, const std::string& suffix = "A") const {
    // The suffix is put in front of the seal's base name to name its metafile. Suffix "A" with
    // 測定.INB gives "A測定.emf".
    return {"seal", host_.Win() + "EInkan\\" + rtl::Utf8ToCp932(Utf8(file)), pin, suffix};
  }
  std::string TempFolder() const { return host_ / "Yek/TEMPORARY/EINK"; }
  std::string Metafile(const std::string& name) const { return TempFolder() + "/" + Utf8(u8"略図") + "/" + name; }
  // The error message of f; empty when it raises none.
  template <typename F>
  static std::string ErrorOf(F&& f) {
    try {
      f();
    } catch (const rtl::Exception& e) {
      return e.Message;
    }
    return {};
  }
};

// command -v exits with 0 only when pdftoppm is found on PATH.
bool HaveTools() { return std::system("command -v pdftoppm >/dev/null 2>&1") == 0; }

// The first page of a PDF file as pdftoppm renders it at 72 dpi.
gfx::Bitmap RenderedPdf(const std::string& pdf) {
  // With -singlefile, pdftoppm appends ".png" to the given prefix, so the file is opened as png +
  // ".png".
  const std::string png = pdf + "-page";
  EXPECT_EQ(std::system(("pdftoppm -png -r 72 -singlefile '" + pdf + "' '" + png + "'").c_str()), 0);
  cairo_surface_t* surface = cairo_image_surface_create_from_png((png + ".png").c_str());
  gfx::Bitmap b;
  b.width = cairo_image_surface_get_width(surface);
  b.height = cairo_image_surface_get_height(surface);
  for (int y = 0; y < b.height; ++y) {
    const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    // The top byte of each 32-bit Cairo pixel is masked off, leaving only the colour channels to
    // compare.
    for (int x = 0; x < b.width; ++x) b.pixels.push_back(reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFF);
  }
  cairo_surface_destroy(surface);
  return b;
}

// What a seal draws on a recording of a screen at one pixel a unit of 1/10 inch.
std::vector<gfx::Record> DrawnSeal(TSealPlugin& plugin, const TEInkanInformation& seal, double l, double t, double r,
                                   double b) {
  gfx::TRecordingDevice screen(gfx::ScreenCaps(2000, 2000, 96));
  gfx::TDeviceContext dc(screen);
  // The seal is drawn inside a begun page, after the page itself, so the seal's record comes last.
  plugin.BeginPage(&dc, 1, 1);
  plugin.DrawPage(1, 1);
  DrawSealMetafile(plugin, seal, l, t, r, b);
  plugin.EndPage();
  return screen.Records();
}

TEST_F(SealMetafile, TheSealBoxShrinksByATenthOnEverySideAndTheSealIsAndedAtItsPlace) {
  auto plugin = MakeSealPlugin();
  const TEInkanInformation seal = Sample(u8"測定.INB", 1);
  MakeSealMetafile(seal);
  EXPECT_TRUE(fs::exists(Metafile(Utf8(u8"A測定.emf"))));
  const std::vector<gfx::Record> records = DrawnSeal(*plugin, seal, 10, 20, 30, 40);
  ASSERT_EQ(plugin->Boxes.size(), 1u);
  const std::array<double, 4> box = plugin->Boxes[0];
  // The box 10, 20, 30, 40 shrinks by 0.1 on each side: 10 + 0.1 = 10.1 and 30 - 0.1 = 29.9.
  EXPECT_DOUBLE_EQ(box[0], 10.1);
  EXPECT_DOUBLE_EQ(box[1], 20.1);
  EXPECT_DOUBLE_EQ(box[2], 29.9);
  EXPECT_DOUBLE_EQ(box[3], 39.9);
  EXPECT_EQ(rtl::ToLinuxPath(plugin->Files[0]), Metafile(Utf8(u8"A測定.emf")));

  // The recording shows the AND operation and the decoded seal.
  ASSERT_FALSE(records.empty());
  // The seal is drawn after the page, so its bitmap is the last record.
  const gfx::Record& drawn = records.back();
  EXPECT_EQ(drawn.kind, gfx::RecordKind::Bitmap);
  EXPECT_EQ(drawn.state.rop, gfx::RasterOp::Mask);
  EXPECT_EQ(drawn.bitmap.width, 75);
  // Column 37 is the middle of 75 columns, and row 2 lies near the top edge.
  EXPECT_EQ(drawn.bitmap.At(37, 2), 0xE03020u);  // the ring
  EXPECT_EQ(drawn.bitmap.At(10, 37), 0xFFFFFFu);
}

// The sketch's size step scales the data's sketch only: a seal fitted to
// its box keeps its size on a sketch step of 2 as of 5.
TEST_F(SealMetafile, TheSketchSizeStepLeavesTheSealAtItsSize) {
  auto plugin = MakeSealPlugin();
  const TEInkanInformation seal = Sample(u8"SHONIN.INB", 58132134);
  // Sets the sketch step in the common settings and returns the box of the last record. When
  // nothing is drawn it returns an empty Rect, so the comparison fails instead of indexing an
  // empty vector.
  const auto drawnAt = [&](const char* step) {
    plugin->CommonSettings().SetText(std::string("RM=True\nRW=") + step);
    const std::vector<gfx::Record> records = DrawnSeal(*plugin, seal, 10, 20, 30, 40);
    EXPECT_FALSE(records.empty()) << step;
    return records.empty() ? gfx::Rect{} : records.back().box;
  };
  const gfx::Rect full = drawnAt("5");
  EXPECT_FALSE(full.IsEmpty());
  // The box at step 2 must equal the box at step 5, so the step does not scale the seal.
  EXPECT_EQ(drawnAt("2"), full);
}

TEST_F(SealMetafile, OneSealFileUnderTwoSuffixesGivesTwoMetafiles) {
  MakeSealMetafile(Sample(u8"SHONIN.INB", 58132134, "印鑑欄 0"));
  MakeSealMetafile(Sample(u8"SHONIN.INB", 58132134, "印鑑欄 1"));
  // The suffix is part of the metafile name, so one seal file under two suffixes gives two files.
  EXPECT_TRUE(fs::exists(Metafile(Utf8(u8"印鑑欄 0SHONIN.emf"))));
  EXPECT_TRUE(fs::exists(Metafile(Utf8(u8"印鑑欄 1SHONIN.emf"))));
}

TEST_F(SealMetafile, AnErrorWhileDrawingLeavesTheSketchReferenceAsItWas) {
  auto plugin = MakeSealPlugin();
  host_.Write("Sets/sketch.Rk0", "");
  host_.Write("Sets/sketch.Rk1", "");
  TRkzDat& sketch = *plugin->SketchRef;
  // SecondRoot, UseSecondRoot and the loaded file name are given known values so the test can
  // check that they come back after the failed draw.
  sketch.SecondRoot = host_.Win() + "Other";
  sketch.UseSecondRoot = false;
  sketch.LoadFile(host_.Win() + "Sets\\sketch.Rk0");
  // The plug-in now throws from DrawLoadedSketch, after recording the call.
  plugin->FailToDraw = true;
  const std::string error = ErrorOf([&] { DrawnSeal(*plugin, Sample(u8"測定.INB", 1), 10, 20, 30, 40); });
  EXPECT_EQ(error, "略図を描けません。");
  // The sketch reference is restored even when the draw throws.
  EXPECT_EQ(sketch.SecondRoot, host_.Win() + "Other");
  EXPECT_FALSE(sketch.UseSecondRoot);
  EXPECT_EQ(sketch.SketchFileName, host_.Win() + "Sets\\sketch.Rk0");
}

TEST_F(SealMetafile, ADataSketchNamedByAFullPathStillPrintsAfterASeal) {
  auto plugin = MakeSealPlugin();
  host_.MakeDir("Sets");
  WritePng(host_ / "Sets/plan.png", MakeBitmap(4, 2, [](int, int) { return 0x0000FFu; }));
  // The data's sketch is named by a full path. After the seal is drawn, this same reference must
  // still name it.
  plugin->SketchRef->LoadFile(host_.Win() + "Sets\\plan.png");
  gfx::TRecordingDevice screen(gfx::ScreenCaps(2000, 2000, 96));
  gfx::TDeviceContext dc(screen);
  plugin->BeginPage(&dc, 1, 1);
  plugin->DrawPage(1, 1);
  DrawSealMetafile(*plugin, Sample(u8"測定.INB", 1), 10, 20, 30, 40);
  plugin->DrawSketch(40, 20, 60, 40);
  plugin->EndPage();
  EXPECT_EQ(plugin->SketchRef->SketchFileName, host_.Win() + "Sets\\plan.png");
  // Exactly two records are made: the seal, then the 4 x 2 sketch as 8 pixels of its colour.
  ASSERT_EQ(screen.Records().size(), 2u);
  EXPECT_EQ(screen.Records()[1].bitmap.pixels, std::vector<uint32_t>(8, 0x0000FF));
}

TEST_F(SealMetafile, AMetafileDeletedBeforeDrawingIsMadeAgain) {
  auto plugin = MakeSealPlugin();
  const TEInkanInformation seal = Sample(u8"KAKUNIN.INB", 96);
  MakeSealMetafile(seal);
  // Removing the whole folder after the metafile is made forces the draw to make the metafile
  // again.
  fs::remove_all(TempFolder());
  const std::vector<gfx::Record> records = DrawnSeal(*plugin, seal, 10, 20, 30, 40);
  ASSERT_FALSE(records.empty());
  // 90 is the sample KAKUNIN seal's width.
  EXPECT_EQ(records.back().bitmap.width, 90);
}

TEST_F(SealMetafile, NoSealForAnEmptyMissingOrOutsideFileName) {
  auto plugin = MakeSealPlugin();
  host_.Write("Other/a.INB", host_.Read(Utf8(u8"EInkan/測定.INB")));
  // An empty name, a name missing from the seal folder, and a real copy outside the seal folder.
  // Each one is refused before anything is written.
  for (const std::string& file : {std::string(), host_.Win() + "EInkan\\missing.INB", host_.Win() + "Other\\a.INB"}) {
    const TEInkanInformation seal{"seal", file, 1, "A"};
    MakeSealMetafile(seal);
    EXPECT_TRUE(DrawnSeal(*plugin, seal, 10, 20, 30, 40).empty()) << file;
  }
  // No refused seal creates the temporary folder.
  EXPECT_FALSE(fs::exists(TempFolder()));
}

TEST_F(SealMetafile, TheTemporaryFolderIsPrivateToThisUser) {
  fs::create_directories(TempFolder());
  // The folder is first made open to group and others (0755). Making a metafile must narrow it to
  // owner_all (0700).
  fs::permissions(TempFolder(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
  MakeSealMetafile(Sample(u8"測定.INB", 1));
  EXPECT_EQ(fs::status(TempFolder()).permissions(), fs::perms::owner_all);
  fs::remove_all(TempFolder());
  // A folder that is made again after removal must also be 0700.
  MakeSealMetafile(Sample(u8"測定.INB", 1));
  EXPECT_EQ(fs::status(TempFolder()).permissions(), fs::perms::owner_all);
}

TEST_F(SealMetafile, ALinkInPlaceOfTheTemporaryFolderIsRefusedAndNothingIsWrittenThroughIt) {
  auto plugin = MakeSealPlugin();
  fs::create_directories(host_ / "elsewhere");
  fs::create_directories(fs::path(TempFolder()).parent_path());
  // The temporary folder's path is now a link to another folder.
  fs::create_directory_symlink(host_ / "elsewhere", TempFolder());
  // Both making a metafile and drawing a seal must fail with an error that names the temporary
  // folder and holds no code.
  for (bool draw : {false, true}) {
    const std::string error = ErrorOf([&] {
      if (draw)
        DrawnSeal(*plugin, Sample(u8"測定.INB", 1), 10, 20, 30, 40);
      else
        MakeSealMetafile(Sample(u8"測定.INB", 1));
    });
    EXPECT_NE(error.find(rtl::Utf8ToCp932(TempFolder())), std::string::npos) << error;
    ExpectNoCode(error, 1);
  }
  EXPECT_TRUE(fs::is_empty(host_ / "elsewhere"));
  // Clearing removes the link itself, and symlink_status looks at the link rather than its target.
  // The target folder must stay.
  ClearSealTempFolder();
  EXPECT_FALSE(fs::exists(fs::symlink_status(TempFolder())));
  EXPECT_TRUE(fs::exists(host_ / "elsewhere"));
}

TEST_F(SealMetafile, ClearingRemovesTheTemporaryFolderWithEverythingInIt) {
  MakeSealMetafile(Sample(u8"測定.INB", 1));
  ASSERT_TRUE(fs::exists(TempFolder()));
  ClearSealTempFolder();
  EXPECT_FALSE(fs::exists(TempFolder()));
  // A second clear, with no folder left, must raise nothing.
  ClearSealTempFolder();
}

// A seal file that does not read as a seal picture, or that does not hold
// the seal's code (its PIN changed in the register since the seal was
// chosen), prints as a missing one does: nothing is prepared (a metafile
// made with the old code goes), the box stays empty, never noise, and the
// seal file is said once, by its name below the host folder, never its
// code.
TEST_F(SealMetafile, ASealThatCannotPrintLeavesItsBoxEmptyAndIsSaidOnce) {
  auto plugin = MakeSealPlugin();
  host_.Write("EInkan/a.bmp", Bmp24Bytes(MakeBitmap(2, 2, [](int, int) { return 0u; })));
  std::string damaged = host_.Read(Utf8(u8"EInkan/測定.INB"));
  // Byte 6 holds the 'B' of "BM", so the file no longer reads as a seal picture.
  damaged[6] = 'X';
  host_.Write("EInkan/damaged.INB", damaged);
  struct Case {
    TEInkanInformation seal;
    std::string metafile, said;
  };
  const Case cases[] = {
      {{"seal", host_.Win() + "EInkan\\a.bmp", 96, "A"}, "Aa.emf", SealNote("EInkan/a.bmp", kSealUnreadable, program_invocation_short_name)},
      {{"seal", host_.Win() + "EInkan\\damaged.INB", 96, "A"}, "Adamaged.emf",
       SealNote("EInkan/damaged.INB", kSealUnreadable, program_invocation_short_name)},
      {Sample(u8"測定.INB", 0), Utf8(u8"A測定.emf"), SealNote(Utf8(u8"EInkan/測定.INB"), kSealLocked, program_invocation_short_name)},
      {Sample(u8"測定.INB", 2), Utf8(u8"A測定.emf"), ""},
      {Sample(u8"測定.INB", 58132134), Utf8(u8"A測定.emf"), ""},
  };
  for (const Case& c : cases) {
    // A good metafile under PIN 1 is made before each case, so each case also shows that the old
    // metafile is removed.
    MakeSealMetafile(Sample(u8"測定.INB", 1));
    // stderr is captured across both the making and the drawing, so a note written twice would
    // show up as two notes.
    testing::internal::CaptureStderr();
    EXPECT_EQ(ErrorOf([&] { MakeSealMetafile(c.seal); }), "") << c.said;
    EXPECT_FALSE(fs::exists(Metafile(c.metafile))) << c.said;
    EXPECT_TRUE(DrawnSeal(*plugin, c.seal, 10, 20, 30, 40).empty()) << c.said;
    const std::string said = testing::internal::GetCapturedStderr();
    // The expected text for each case is given by its row: the two unreadable files and PIN 0 each
    // give a note, and PINs 2 and 58132134 give no text.
    EXPECT_EQ(said, c.said);
    ExpectNoCode(said, c.seal.PassCode);
    // Boxes stays empty, so the sketch drawing was never reached for any of these seals.
    EXPECT_TRUE(plugin->Boxes.empty()) << c.said;
  }
}

// A job killed before the library unloaded leaves decoded seals in the
// temporary folder; the next job's first seal empties it, later seals keep
// what that job made.
TEST_F(SealMetafile, SealsLeftByAKilledJobGoWhenTheFolderIsFirstUsed) {
  // These files are left in the temporary folder as if by an earlier job.
  host_.Write(Utf8(u8"Yek/TEMPORARY/EINK/略図/A測定.emf"), "old");
  host_.Write(Utf8(u8"Yek/TEMPORARY/EINK/略図/Bold.emf"), "old");
  host_.Write("Yek/TEMPORARY/EINK/left", "old");
  MakeSealMetafile(Sample(u8"測定.INB", 1));
  EXPECT_FALSE(fs::exists(Metafile("Bold.emf")));
  EXPECT_FALSE(fs::exists(TempFolder() + "/left"));
  // The stale A測定.emf is written again with this job's seal, not kept as it was.
  EXPECT_NE(host_.Read(Utf8(u8"Yek/TEMPORARY/EINK/略図/A測定.emf")), "old");
  MakeSealMetafile(Sample(u8"KAKUNIN.INB", 96, "B"));
  // The second seal keeps what the first seal of this job made.
  EXPECT_TRUE(fs::exists(Metafile(Utf8(u8"A測定.emf"))));
  EXPECT_TRUE(fs::exists(Metafile("BKAKUNIN.emf")));
  EXPECT_EQ(fs::status(TempFolder()).permissions(), fs::perms::owner_all);
}

TEST_F(SealMetafile, AMetafileNameLeadingOutIsASettingsError) {
  // A suffix that leads upward, or one that holds a control character, would make a metafile name
  // outside or invalid.
  EXPECT_THROW(MakeSealMetafile(Sample(u8"測定.INB", 1, "..\\")), rtl::ESettingsError);
  EXPECT_THROW(MakeSealMetafile(Sample(u8"測定.INB", 1, "a\r")), rtl::ESettingsError);
}

// The three sample seals over black lines and texts: ANDed like ink, they
// never lighten the sheet, black stays black under red and white takes the
// seal's colour, on a picture and in a PDF file.
TEST_F(SealMetafile, SampleSealsOverprintLinesAndTextsLikeInk) {
  auto plugin = MakeSealPlugin();
  const TEInkanInformation seals[] = {Sample(u8"測定.INB", 1), Sample(u8"KAKUNIN.INB", 96, "B"),
                                      Sample(u8"SHONIN.INB", 58132134, "C")};
  for (const TEInkanInformation& seal : seals) MakeSealMetafile(seal);
  const auto drawSheet = [&](gfx::TDevice& device, bool withSeals) {
    gfx::TDeviceContext dc(device);
    plugin->BeginPage(&dc, 1, 1);
    plugin->DrawPage(1, 1);
    TExCvDrawParts& canvas = *plugin->DrawCanvas;
    canvas.SetPen(0, 3, kDashSolid, 4);
    for (int i = 0; i < 3; ++i) {
      // Seals are placed at x = 10, 25 and 40, each in a box of x..x+10 by 7..13. The box covers
      // the line at y 10 and the text at y 11.
      const double x = 10 + 15 * i;
      canvas.Line(x, 10, x + 10, 10);
      const double text[] = {x, 11};
      TDblPoint size;
      canvas.TextOut(text, "確認済", size);
      if (withSeals) DrawSealMetafile(*plugin, seals[i], x, 7, x + 10, 13);
    }
    plugin->EndPage();
  };
  const auto sheet = [&](bool withSeals) {
    auto picture = gfx::TCairoDevice::Image(gfx::ScreenCaps(700, 300));
    drawSheet(*picture, withSeals);
    return picture->Pixels();
  };
  const gfx::Bitmap plain = sheet(false), sealed = sheet(true);
  int black = 0, inked = 0;
  for (size_t i = 0; i < plain.pixels.size(); ++i) {
    const uint32_t before = plain.pixels[i], after = sealed.pixels[i];
    // after & before == after holds only when no bit of after is set beyond before, so the seal
    // only darkens, as AND drawing does.
    ASSERT_EQ(after & before, after) << i;  // never lighter in any channel
    if (before == 0) {
      ++black;
      EXPECT_EQ(after, 0u) << i;
    }
    // A white pixel that takes the seal's colour counts as inked.
    if (before == 0xFFFFFF && after == 0xE03020) ++inked;
  }
  EXPECT_GT(black, 100);
  EXPECT_GT(inked, 1000);

  // The PDF half is skipped without pdftoppm, and the picture checks above still count.
  if (!HaveTools()) GTEST_SKIP() << "pdftoppm missing";
  const auto pdfSheet = [&](bool withSeals) {
    const std::string pdf = host_ / (withSeals ? "sealed.pdf" : "plain.pdf");
    {
      auto device = gfx::TCairoDevice::Pdf(pdf, gfx::ScreenCaps(700, 300));
      device->StartPage();
      drawSheet(*device, withSeals);
      device->EndPage();
    }
    return RenderedPdf(pdf);
  };
  const gfx::Bitmap plainPdf = pdfSheet(false), sealedPdf = pdfSheet(true);
  ASSERT_EQ(plainPdf.pixels.size(), sealedPdf.pixels.size());
  int dark = 0, stillDark = 0, red = 0;
  for (size_t i = 0; i < plainPdf.pixels.size(); ++i) {
    // Returns the brightest channel. A pixel counts as dark only when every channel is below 40,
    // which tolerates smoothed edges in the rendering.
    const auto darkest = [](uint32_t p) { return std::max({p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF}); };
    if (darkest(plainPdf.pixels[i]) < 40) {
      ++dark;
      stillDark += darkest(sealedPdf.pixels[i]) < 40;
    }
    if (sealedPdf.pixels[i] == 0xE03020) ++red;
  }
  EXPECT_GT(dark, 100);
  // Every pixel that was dark before the seals stays dark after them.
  EXPECT_EQ(stillDark, dark);
  EXPECT_GT(red, 1000);
}

// A page whose seal choice names a damaged seal file loads and prints
// without the seal, as it does without the file.
TEST_F(SealMetafile, APageWithADamagedSealFileDrawsWithoutTheSeal) {
  std::string damaged = host_.Read(Utf8(u8"EInkan/測定.INB"));
  // At 59 bytes the file is too short to hold the header, as in the damaged-file cases.
  damaged.resize(59);
  host_.Write(Utf8(u8"EInkan/測定.INB"), damaged);
  // The form gives one seal frame, section A, whose FileName names the damaged seal and whose
  // PassCode holds the code of PIN 1.
  WriteUsr("LQN21001.ini", std::string("[Form Information]\r\nPaperSize=4\r\n[Page Attribute 0]\r\nSKmk.Count=1\r\n"
                                       "[DataFrame Attribute 0 0]\r\nVisible=True\r\n"
                                       "[EInkanFrame Attribute 0]\r\nVisible=True\r\nSectionID=A\r\nWidth=5\r\nHeight=5\r\n"
                                       "[EInkan Attribute A]\r\nName=$測定\r\nFileName=EInkan\\測定.INB\r\nPassCode=") +
                               TKstring::EncodeInt5(1) + "\r\n");
  // Builds a plug-in, opens data, loads settings and draws sheet 1, so any error on the way
  // reaches ErrorOf.
  const auto load = [&] {
    auto plugin = std::make_unique<TTestPlugin>("LQN2100");
    auto& page = static_cast<TPrfFrmOrigin&>(*plugin->AddForm(MakeFormPage<TPrfFrmOrigin>));
    plugin->SetHostCallbacks(host::HostVersion, host::HostData, host::HostKshData);
    plugin->OpenData(WriteDataSet("set.json", 2, 3));
    plugin->LoadSettings();
    page.DrawSheet(1);
    return plugin;
  };
  EXPECT_EQ(ErrorOf(load), "");
  // Nothing is prepared for a damaged seal, so the temporary folder is never made.
  EXPECT_FALSE(fs::exists(TempFolder()));
  // Without the file at all, the page must load and draw just the same.
  fs::remove(host_ / Utf8(u8"EInkan/測定.INB"));
  EXPECT_EQ(ErrorOf(load), "");
  EXPECT_FALSE(fs::exists(TempFolder()));
}

}  // namespace
