/*
 * Tests the picture helpers by drawing into a recording device and checking the records it keeps.
 * They cover how large a picture is made when it becomes pixels, which JPEG decoding scale is
 * chosen, the shared format registry that TPicture consults by extension, and how
 * DrawGraphicInRect treats screens, printers, bitmaps and drawings. TFrameGraphic is a small
 * drawing of known size that exercises the conversion of a custom graphic to a bitmap, JPEG or
 * metafile. Tests that change the shared registry put it back before they end.
 */
#include "lib/drawing/GraphicUtils.h"

#include <gtest/gtest.h>

#include "platform/gfx/Recording.h"
#include "platform/rtl/Errors.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/TempFolder.h"

namespace {

namespace gfx = rtl::gfx;
using gfx::Rect;

// A drawing of ours: a black frame around the whole picture.
class TFrameGraphic : public TGraphicOf<TFrameGraphic, TCustomGraphic> {
public:
  static constexpr const char* ClassName = "TFrameGraphic";

  // The 100 by 50 starting size is the pixel size that the conversion tests below expect to get
  // back.
  TFrameGraphic() { SetSize(100, 50); }
  void Resize(int width, int height) { SetSize(width, height); }
  bool Empty() const override { return false; }
  void LoadFromFile(const std::string&) override {}
  // The base Draw runs first, so its white ground (left out when Transparent is set) is recorded
  // before the black frame. The tests rely on this two-record order.
  void Draw(gfx::TDeviceContext& dc, const Rect& rect) override {
    TCustomGraphic::Draw(dc, rect);
    dc.SelectBrush(gfx::Brush{gfx::kBlack, gfx::BrushStyle::Solid});
    dc.Rectangle(rect);
  }
};

// A fresh recording device for each call, so the records of one case never mix with those of the
// next.
std::vector<gfx::Record> RecordsOf(const gfx::DeviceCaps& caps, const Rect& rect, TGraphic& graphic) {
  gfx::TRecordingDevice device(caps);
  gfx::TDeviceContext dc(device);
  DrawGraphicInRect(dc, rect, graphic);
  return device.Records();
}

// DrawGraphicInRect behaves differently on the two kinds of device: on the screen JPEGs are
// decoded only as large as needed, while the printer gets every pixel.
const gfx::DeviceCaps kScreen = gfx::ScreenCaps(1024, 768);
const gfx::DeviceCaps kPrinter = gfx::PrinterCaps(gfx::Paper::A4, false);

}  // namespace

// 3000 by 3000 at 2 would be 6000 by 6000, so the longer side is capped at 4096. 20000 by 100 at 1
// becomes 4096 by 20, the shorter side scaled by the same factor. 10 by 10 at 1000 would cap to
// 4096 squared, about 16.8 million pixels, so it ends at 3328 squared, 11,075,584 pixels.
TEST(PixelSizeFor, BoundsTheLongerSide) {
  struct Case {
    double w, h, s;
    gfx::Size expected;
  } cases[] = {
      {3000, 3000, 2, {4096, 4096}},
      {100, 50, 2, {200, 100}},
      {20000, 100, 1, {4096, 20}},
      {10, 10, 1000, {3328, 3328}},  // small pictures shrink until under 12 million pixels
      {0, 0, 5, {0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(PixelSizeFor(c.w, c.h, c.s), c.expected) << c.w << "x" << c.h << "@" << c.s;
}

// Starting from 4000 by 3000, an eighth is 500 by 375, a quarter 1000 by 750 and a half 2000 by
// 1500. The first scale whose result is at least the rectangle in both directions wins, so 600
// wide needs a quarter and 1501 high needs full size.
TEST(ChooseJpegScale, SmallestScaleCoveringTheRectangle) {
  struct Case {
    gfx::Size full;
    Rect rect;
    TJPEGScale expected;
  } cases[] = {
      {{4000, 3000}, {0, 0, 500, 300}, jsEighth},
      {{4000, 3000}, {0, 0, 600, 300}, jsQuarter},
      {{4000, 3000}, {0, 0, 2000, 1501}, jsFullSize},
      {{4000, 3000}, {0, 0, 2000, 1500}, jsHalf},
      {{4000, 3000}, {0, 0, 10, 10}, jsEighth},
  };
  for (const Case& c : cases) EXPECT_EQ(ChooseJpegScale(c.full, c.rect), c.expected) << c.rect.Width();
}

// The first two entries, wmf and emf, are not raster and the other four are. The extension lookup
// ignores case, since "WMF" finds the same class.
TEST(GraphicInfo, BuiltInFormatsInOrder) {
  const auto& e = GraphicInfo().Entries();
  ASSERT_GE(e.size(), 6u);
  const std::pair<const char*, const char*> formats[] = {
      {"wmf", "メタファイル"}, {"emf", "エンハンスト メタファイル"}, {"ico", "アイコン"},
      {"bmp", "ビットマップ"}, {"jpg", "JPEG イメージファイル"},       {"jpeg", "JPEG イメージファイル"}};
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(e[i].extension, formats[i].first);
    EXPECT_EQ(e[i].description, formats[i].second);
    EXPECT_EQ(e[i].object.raster, i >= 2);
  }
  EXPECT_EQ(e[0].object.cls, ClassOf<TMetafileEx>());
  EXPECT_EQ(TPicture::ClassFor("WMF"), ClassOf<TMetafileEx>());
  EXPECT_EQ(TPicture::ClassFor("jpg"), ClassOf<TJPEGImage>());
}

// Freeing the registry hands wmf and emf back to TMetafile but keeps their descriptions. Calling
// GraphicInfo() again rebuilds the registry, so later tests find TMetafileEx again.
TEST(GraphicInfo, FreeingGivesMetafilesBackToTheStandardClass) {
  GraphicInfo();
  FreeGraphicInfo();
  EXPECT_EQ(TPicture::ClassFor("wmf"), ClassOf<TMetafile>());
  EXPECT_EQ(TPicture::ClassFor("emf"), ClassOf<TMetafile>());
  EXPECT_EQ(TPicture::DescriptionFor("emf"), "エンハンスト メタファイル");
  EXPECT_EQ(TPicture::ClassFor("bmp"), ClassOf<TBitmap>());
  GraphicInfo();
  EXPECT_EQ(TPicture::ClassFor("emf"), ClassOf<TMetafileEx>());
}

// A registered class is appended as the last entry. No file is written, because TFrameGraphic's
// LoadFromFile ignores its argument, so only the choice of class by the upper-cased extension is
// tested. Removing the class again keeps it out of the shared registry for later tests.
TEST(GraphicInfo, OwnClassesJoinThePictureLoader) {
  TCustomGraphic::RegisterFormat("frm", "枠", false, ClassOf<TFrameGraphic>());
  EXPECT_EQ(GraphicInfo().IndexOfClass(ClassOf<TFrameGraphic>()), static_cast<int>(GraphicInfo().Entries().size()) - 1);
  EXPECT_EQ(TPicture::ClassFor("frm"), ClassOf<TFrameGraphic>());
  TempFolder tmp;
  EXPECT_EQ(TPicture::LoadFromFile(tmp.Win() + "a.FRM")->ClassType(), ClassOf<TFrameGraphic>());
  GraphicInfo().RemoveClass(ClassOf<TFrameGraphic>());
  EXPECT_EQ(GraphicInfo().IndexOfClass(ClassOf<TFrameGraphic>()), -1);
  EXPECT_EQ(TPicture::ClassFor("frm"), nullptr);
  EXPECT_THROW(TPicture::LoadFromFile(tmp.Win() + "a.frm"), rtl::EInOutError);
}

// A custom graphic counts as raster only through its Raster flag, while the built-in classes are
// judged by their class.
TEST(IsRasterGraphic, ByClassAndFlag) {
  TFrameGraphic drawing;
  EXPECT_FALSE(IsRasterGraphic(drawing));
  drawing.Raster = true;
  EXPECT_TRUE(IsRasterGraphic(drawing));
  EXPECT_TRUE(IsRasterGraphic(TBitmap()));
  EXPECT_TRUE(IsRasterGraphic(TJPEGImage()));
  EXPECT_TRUE(IsRasterGraphic(TIcon()));
  EXPECT_FALSE(IsRasterGraphic(TMetafileEx()));
}

// The picture is 800 by 600, and its eighth, 100 by 75, covers 100 by 60. A 120 by 60 box is wider
// than 100, so the quarter, 200 by 150, is used. The last check shows that drawing leaves the
// picture's own Scale at full size.
TEST(DrawGraphicInRect, JpegOnScreenIsDecodedNoLargerThanNeeded) {
  TempFolder tmp;
  WriteJpeg(tmp.Linux("p.jpg"), MakeBitmap(800, 600, [](int, int) { return 0x808080u; }));
  auto picture = TPicture::LoadFromFile(tmp.Win() + "p.jpg");
  struct Case {
    Rect rect;
    gfx::Size decoded;
  } cases[] = {{{0, 0, 100, 60}, {100, 75}}, {{10, 10, 130, 70}, {200, 150}}, {{0, 0, 800, 600}, {800, 600}}};
  for (const Case& c : cases) {
    const auto records = RecordsOf(kScreen, c.rect, *picture);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].kind, gfx::RecordKind::Bitmap);
    EXPECT_EQ(records[0].box, c.rect);
    EXPECT_EQ((gfx::Size{records[0].bitmap.width, records[0].bitmap.height}), c.decoded);
    EXPECT_EQ(records[0].stretch, gfx::StretchMode::Halftone);
  }
  EXPECT_EQ(static_cast<TJPEGImage&>(*picture).Scale, jsFullSize);
}

// Even an 8 by 6 box on the printer gets the whole 80 by 60 bitmap, both from a JPEG and from a
// BMP.
TEST(DrawGraphicInRect, PrinterGetsEveryPixel) {
  TempFolder tmp;
  const gfx::Bitmap pixels = MakeBitmap(80, 60, [](int x, int) { return x < 40 ? 0u : 0xFFFFFFu; });
  WriteJpeg(tmp.Linux("p.jpg"), pixels);
  tmp.Write("p.bmp", Bmp24Bytes(pixels));
  for (const char* name : {"p.jpg", "p.bmp"}) {
    auto picture = TPicture::LoadFromFile(tmp.Win() + name);
    const auto records = RecordsOf(kPrinter, Rect{0, 0, 8, 6}, *picture);
    ASSERT_EQ(records.size(), 1u) << name;
    EXPECT_EQ(records[0].bitmap.width, 80) << name;
    EXPECT_EQ(records[0].bitmap.height, 60) << name;
  }
}

// The reductions across are 200, 20 and 10. Only the first two go through an intermediate bitmap,
// and the third case is an enlargement. The recorded box is always the target rectangle.
TEST(DrawGraphicInRect, FarSmallerRectangleGoesThroughAnIntermediateBitmap) {
  struct Case {
    gfx::Size bitmap;
    Rect rect;
    gfx::Size drawn;
  } cases[] = {
      {{20000, 4}, {0, 0, 100, 2}, {200, 4}},       // twice the rectangle
      {{200, 200}, {0, 0, 10, 10}, {160, 160}},     // 16 times the rectangle
      {{100, 100}, {0, 0, 20000, 1}, {100, 100}},   // too large an intermediate: drawn directly
      {{100, 100}, {0, 0, 10, 10}, {100, 100}},     // near enough: no intermediate
  };
  for (const Case& c : cases) {
    TBitmap b;
    b.Pixels = MakeBitmap(c.bitmap.cx, c.bitmap.cy, [](int x, int) { return x % 2 ? 0xFFFFFFu : 0u; });
    const auto records = RecordsOf(kScreen, c.rect, b);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ((gfx::Size{records[0].bitmap.width, records[0].bitmap.height}), c.drawn) << c.bitmap.cx;
    EXPECT_EQ(records[0].box, c.rect);
  }
}

// Alternating black and white columns reduced 200 to 1 should average to a mid grey, not land on a
// single stripe's colour. Only the low byte is checked.
TEST(DrawGraphicInRect, HalftoneReductionAveragesStripes) {
  TBitmap wide;
  wide.Pixels = MakeBitmap(20000, 4, [](int x, int) { return x % 2 ? 0xFFFFFFu : 0u; });
  const auto records = RecordsOf(kScreen, Rect{0, 0, 100, 2}, wide);
  ASSERT_EQ(records.size(), 1u);
  const uint32_t grey = records[0].bitmap.At(50, 1) & 0xFF;
  EXPECT_GT(grey, 0x40u);
  EXPECT_LT(grey, 0xC0u);
}

// With Transparent set, the white ground is left out and only the frame is recorded.
TEST(DrawGraphicInRect, DrawingsAreStretchedOntoAWhiteGround) {
  TFrameGraphic drawing;
  const Rect rect{10, 20, 110, 70};
  const auto records = RecordsOf(kScreen, rect, drawing);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].state.brush.color, gfx::kWhite);
  EXPECT_EQ(records[1].state.brush.color, gfx::kBlack);
  EXPECT_EQ(records[1].box, rect);
  drawing.Transparent = true;
  EXPECT_EQ(RecordsOf(kScreen, rect, drawing).size(), 1u);
}

// The pixel at the centre is black because the frame's rectangle is filled with the solid black
// brush.
TEST(TCustomGraphic, ToBitmapAtItsPixelSize) {
  TFrameGraphic drawing;
  TBitmap bitmap;
  bitmap.Assign(&drawing);
  EXPECT_EQ(bitmap.Width(), 100);
  EXPECT_EQ(bitmap.Height(), 50);
  EXPECT_EQ(bitmap.Pixels.At(50, 25), 0u);
}

// Setting Raster does not change the result: a zero-sized picture draws nothing on either device.
TEST(TCustomGraphic, EmptyPictureGivesAnEmptyBitmapAndDrawsNothing) {
  TFrameGraphic drawing;
  drawing.Resize(0, 0);
  drawing.Raster = true;
  TBitmap bitmap;
  bitmap.Assign(&drawing);
  EXPECT_TRUE(bitmap.Empty());
  EXPECT_TRUE(RecordsOf(kScreen, Rect{0, 0, 10, 10}, drawing).empty());
  EXPECT_TRUE(RecordsOf(kPrinter, Rect{0, 0, 10, 10}, drawing).empty());
}

// The 4096 by 20 result matches the PixelSizeFor case for 20000 by 100, and the frame's fill is
// still black after the reduction.
TEST(TCustomGraphic, HugeDrawingIsBoundedAndReducedInTwoSteps) {
  TFrameGraphic drawing;
  drawing.Resize(20000, 100);
  TBitmap bitmap;
  bitmap.Assign(&drawing);
  EXPECT_EQ(bitmap.Width(), 4096);
  EXPECT_EQ(bitmap.Height(), 20);
  EXPECT_EQ(bitmap.Pixels.At(2000, 10), 0u);
}

// With pf1bit the 4096 cap is not applied: the width stays 5000 and each pixel is pure black or
// white.
TEST(TCustomGraphic, OneBitDrawingKeepsItsSizeAndIsMonochrome) {
  TFrameGraphic drawing;
  drawing.PixelFormat = pf1bit;
  drawing.Resize(5000, 10);
  TBitmap bitmap;
  bitmap.Assign(&drawing);
  EXPECT_EQ(bitmap.Width(), 5000);
  EXPECT_TRUE(bitmap.Monochrome);
  for (uint32_t p : bitmap.Pixels.pixels) ASSERT_TRUE(p == 0 || p == 0xFFFFFF);
}

// The JPEG is built from a bitmap, and the solid centre stays exactly black after compression.
TEST(TCustomGraphic, ToJpegThroughABitmap) {
  TFrameGraphic drawing;
  TJPEGImage jpeg;
  jpeg.Assign(&drawing);
  EXPECT_EQ(jpeg.Width(), 100);
  EXPECT_EQ(jpeg.Decoded().At(50, 25), 0u);
}

// The metafile takes both the pixel size and the physical size, and it records the same two steps:
// the ground and the frame.
TEST(TCustomGraphic, ToMetafileWithItsPhysicalSize) {
  TFrameGraphic drawing;
  drawing.PhysicalWidth = 2540;
  drawing.PhysicalHeight = 1270;
  TMetafileEx metafile;
  metafile.Assign(&drawing);
  EXPECT_EQ(metafile.Width(), 100);
  EXPECT_EQ(metafile.Height(), 50);
  EXPECT_EQ(metafile.MMWidth, 2540);
  EXPECT_EQ(metafile.MMHeight, 1270);
  EXPECT_EQ(metafile.Recording().records.size(), 2u);
}

// The message names the source class by its ClassName and the target class.
TEST(TCustomGraphic, OtherClassesCannotTakeIt) {
  TFrameGraphic drawing;
  TIcon icon;
  try {
    icon.Assign(&drawing);
    FAIL();
  } catch (const rtl::EConvertError& e) {
    EXPECT_STREQ(e.what(), "Cannot assign a TFrameGraphic to a TIcon");
  }
}

// Reloading the saved .emf file gives a TMetafileEx through the registry. It converts to a bitmap
// at its pixel size, but an icon still refuses it.
TEST(TMetafileEx, SavedLoadedAndConvertedToABitmap) {
  TFrameGraphic drawing;
  TMetafileEx metafile;
  metafile.Assign(&drawing);
  TempFolder tmp;
  metafile.SaveToFile(tmp.Win() + "a.emf");
  auto loaded = TPicture::LoadFromFile(tmp.Win() + "a.emf");
  ASSERT_EQ(loaded->ClassType(), ClassOf<TMetafileEx>());
  EXPECT_EQ(loaded->Width(), 100);
  TBitmap bitmap;
  bitmap.Assign(loaded.get());
  EXPECT_EQ(bitmap.Width(), 100);
  EXPECT_EQ(bitmap.Height(), 50);
  EXPECT_EQ(bitmap.Pixels.At(50, 25), 0u);
  TIcon icon;
  EXPECT_THROW(icon.Assign(loaded.get()), rtl::EConvertError);
}

// Replaying the metafile scales the frame to the new 200 by 100 box.
TEST(TMetafileEx, ReplaysIntoTheRectangle) {
  TFrameGraphic drawing;
  TMetafileEx metafile;
  metafile.Assign(&drawing);
  const auto records = RecordsOf(kScreen, Rect{0, 0, 200, 100}, metafile);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].box, (Rect{0, 0, 200, 100}));
}

// Every damaged file, and the missing one, must throw EInOutError rather than give back a picture.
TEST(TPicture, DamagedFilesAreReportedNotDrawn) {
  TempFolder tmp;
  tmp.Write("bad.jpg", "\xFF\xD8\xFF garbage");
  tmp.Write("bad.bmp", "BM short");
  tmp.Write("bad.ico", std::string("\0\0\1\0\1\0", 6));
  for (const char* name : {"bad.jpg", "bad.bmp", "bad.ico", "missing.jpg"})
    EXPECT_THROW(TPicture::LoadFromFile(tmp.Win() + name), rtl::EInOutError) << name;
}
