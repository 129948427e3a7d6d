// The picture format "inb": registered with the picture loader, loaded
// through load names, drawn ANDed, descrambled only with the stored code.
#include <gtest/gtest.h>

#include "lib/drawing/GraphicUtils.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Recording.h"
#include "platform/rtl/Errors.h"
#include "prf/src/dialogs/GraphicINB.h"
#include "tests/prf/src/dialogs/SealHost.h"

namespace {

namespace gfx = rtl::gfx;

// Fixture for the INB picture class. SealHost::SetUp runs first and points LQN_HOST_ROOT at a
// temporary folder. dc_ draws into device_, so each test can read every drawing call back from
// device_.Records().
class GraphicINB : public SealHost {
protected:
  void SetUp() override {
    SealHost::SetUp();
    // Registration follows SealHost::SetUp, so the lookups by extension and by class in the tests
    // below find TGraphicINB.
    TGraphicINB::Register();
  }
  // A white 2 x 1 seal under PIN 1, loaded with the code of pin.
  void LoadWhiteSeal(TGraphicINB& picture, int32_t pin) const {
    // The file is always written under PIN 1, whatever pin is. Only the load name carries pin's
    // code, so any pin but 1 loads the file with a code that differs from the stored one.
    WriteSealImage(Dat(), "a.INB", 1, SealBitmapOf(WhiteDib(2, 1)));
    picture.LoadFromFile(SealLoadName(pin, SealWin("a.INB")));
  }

  // device_ is declared before dc_, and members are built in declaration order, so the device
  // exists when dc_ binds to it.
  gfx::TRecordingDevice device_{gfx::ScreenCaps(100, 100)};
  gfx::TDeviceContext dc_{device_};
};

TEST_F(GraphicINB, RegistersTheInbFormatWithoutTheRasterFlag) {
  // The class is looked up by the upper-case extension and the description by the lower-case one.
  EXPECT_EQ(TPicture::ClassFor("INB"), ClassOf<TGraphicINB>());
  EXPECT_EQ(TPicture::DescriptionFor("inb"), "簡易電子認証用印鑑ファイル");
  // IndexOfClass gives a negative index for an unknown class, so the ASSERT stops the test before
  // it indexes Entries().
  const int i = GraphicInfo().IndexOfClass(ClassOf<TGraphicINB>());
  ASSERT_GE(i, 0);
  EXPECT_FALSE(GraphicInfo().Entries()[static_cast<size_t>(i)].object.raster);
  TGraphicINB picture;
  EXPECT_FALSE(IsRasterGraphic(picture));
}

TEST_F(GraphicINB, LoadsThroughThePictureLoaderAndKeepsItsSizeInTheBitmap) {
  WriteSealImage(Dat(), "a.INB", 96, SealBitmapOf(WhiteDib(3, 2)));
  std::unique_ptr<TGraphic> loaded = TPicture::LoadFromFile(SealLoadName(96, SealWin("a.INB")));
  auto& picture = dynamic_cast<TGraphicINB&>(*loaded);
  // The picture was written and loaded with PIN 96, so the stored code and the given code must be
  // the same five bytes.
  EXPECT_EQ(picture.HeaderLength(), 5);
  EXPECT_EQ(picture.CodeLength(), 5);
  EXPECT_EQ(picture.StoredCode(), TKstring::EncodeInt5(96));
  EXPECT_EQ(picture.GivenCode(), TKstring::EncodeInt5(96));
  EXPECT_EQ(picture.Bitmap.Width(), 3);
  EXPECT_EQ(picture.Bitmap.Height(), 2);
  // The picture's own Width and Height stay 0. The 3 x 2 size is found only in Bitmap.
  EXPECT_EQ(picture.Width(), 0);
  EXPECT_EQ(picture.Height(), 0);
}

TEST_F(GraphicINB, ThePinOneFileDrawnWithTheCodeOfPinTwoStaysScrambled) {
  TGraphicINB picture;
  LoadWhiteSeal(picture, 2);
  picture.Draw(dc_, {10, 10, 30, 20});
  // With the wrong code the two pixels are not white. They must equal these fixed values, so the
  // scrambling gives the same result on every run.
  EXPECT_EQ(picture.Bitmap.Pixels.pixels, (std::vector<uint32_t>{0x62CEED, 0x30B057}));
}

TEST_F(GraphicINB, DrawsTheSealWithTheAndOperationAsOftenAsAsked) {
  TGraphicINB picture;
  LoadWhiteSeal(picture, 1);
  // The seal is drawn once through DrawGraphicInRect and once directly. Both draws must record the
  // same white Mask bitmap, so drawing does not use up the decoded picture.
  DrawGraphicInRect(dc_, {10, 10, 30, 20}, picture);
  picture.Draw(dc_, {40, 10, 60, 20});
  ASSERT_EQ(device_.Records().size(), 2u);
  for (const gfx::Record& r : device_.Records()) {
    EXPECT_EQ(r.kind, gfx::RecordKind::Bitmap);
    EXPECT_EQ(r.state.rop, gfx::RasterOp::Mask);
    EXPECT_EQ(r.bitmap.pixels, (std::vector<uint32_t>{0xFFFFFF, 0xFFFFFF}));
  }
  // The box given to DrawGraphicInRect reaches the device unchanged.
  EXPECT_EQ(device_.Records()[0].box, (gfx::Rect{10, 10, 30, 20}));
}

TEST_F(GraphicINB, AMissingFileIsTheFileOpenErrorNamingItsPath) {
  TGraphicINB picture;
  try {
    picture.LoadFromFile(SealLoadName(96, SealWin("missing.INB")));
    // This line is reached only when loading a missing file raises no error.
    FAIL();
  } catch (const rtl::EInOutError& e) {
    // The path is compared in its CP932 form because the error message holds CP932 text.
    EXPECT_NE(e.Message.find(rtl::Utf8ToCp932(SealPath("missing.INB"))), std::string::npos) << e.Message;
    ExpectNoCode(e.Message, 96);
  }
  // A failed load leaves no picture behind.
  EXPECT_TRUE(picture.Empty());
}

}  // namespace
