// The line-and-mark dialog: the controls a code opens with, the code it
// gives back after OK or cancel, and its preview, which draws the width the
// charts draw while the code keeps the width's digit.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QSlider>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "lib/controls/ExtCombobox.h"
#include "platform/gfx/CairoDevice.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Recording.h"
#include "platform/ui/OwnerDraw.h"
#include "platform/ui/Text.h"
#include "prf/src/dialogs/SetMarkDlg.h"
#include "tests/support/PixelMatch.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UiRig.h"

namespace {

namespace gfx = rtl::gfx;

// The item colour passed to every Execute call; the preview test expects the halo pen to carry
// exactly this value, so changing it changes what that test looks for.
constexpr int32_t kRed = 0x0000FF;

// What the controls show: the three style indexes, the size and the three
// colour lists' texts.
struct Shown {
  // The first three are the combo boxes' current indexes and size is the slider's value, so each
  // can be compared with the digit of the code that set it.
  int width, style, mark, size;
  std::string line, inner, outer;
  // The defaulted equality lets one EXPECT_EQ compare all seven values, and a mismatch names the
  // whole set.
  friend bool operator==(const Shown&, const Shown&) = default;
};

// The colour lists' texts go through ToCp932 so they compare with the narrow literals in the
// cases.
Shown ShownBy(const TSetMarkDlg& dialog) {
  return {dialog.bcmbLineWidth->currentIndex(),           dialog.bcmbLineStyle->currentIndex(),
          dialog.bcmbMarkType->currentIndex(),            dialog.tbrMarkSize->value(),
          rtl::ui::ToCp932(dialog.cmbMarkLine->currentText()), rtl::ui::ToCp932(dialog.cmbMarkInner->currentText()),
          rtl::ui::ToCp932(dialog.cmbMarkOuter->currentText())};
}

class SetMarkDlgTest : public ::testing::Test {
protected:
  // The shipped marker file is copied under the temporary folder, LQN_HOST_ROOT is pointed at that
  // folder and LQN_REGISTRY at a file inside it; the last argument 1 makes setenv replace any
  // value already set.
  void SetUp() override {
    // The marker file of the host folder: the shipped one.
    host_.Write("Yek/Prf3/Mark.dat", ReadShippedMarkers());
    setenv("LQN_HOST_ROOT", host_.path().c_str(), 1);
    setenv("LQN_REGISTRY", (host_ / "registry.txt").c_str(), 1);
  }
  // Both variables are removed so no later test sees a folder that the fixture's TempFolder no
  // longer holds.
  void TearDown() override {
    unsetenv("LQN_HOST_ROOT");
    unsetenv("LQN_REGISTRY");
  }

  // The file is read from a path relative to the samples folder and written back as Mark.dat, so
  // only its contents carry over, not the case of its name.
  static std::string ReadShippedMarkers() {
    return TempFolder::ReadFile(std::string(LQN_SAMPLES_DIR) + "/../plugins/LQN2100/settings/Yek/Prf3/Mark.Dat");
  }

  // Runs the dialog on code through the steps.
  static bool Run(TSetMarkDlg& dialog, std::string& code, std::vector<rig::Step> steps) {
    // ok stays false unless Execute returns true; Execute works on code in place, and RunModal
    // plays the steps while the dialog is open.
    bool ok = false;
    rig::RunModal([&] { ok = dialog.Execute(code, kRed); }, std::move(steps));
    return ok;
  }

  TempFolder host_;
};

TEST_F(SetMarkDlgTest, CodeSetsTheControls) {
  // The digits read as width (index is the digit minus one), style, a two-digit mark, size, then
  // the line, inner and outer colours, where 0 is 黒, 1 白, 2 項目色 and 3 （なし）: "21052230" gives width
  // 1, style 1, mark 5, size 2, 項目色, （なし）, 黒. The empty and short codes show the same defaults.
  const struct {
    std::string code;
    Shown shown;
  } cases[] = {
      {"", {0, 0, 0, 3, "黒", "白", "項目色"}},
      {"1000301", {0, 0, 0, 3, "黒", "白", "項目色"}},
      {"10003012", {0, 0, 0, 3, "黒", "白", "項目色"}},
      {"32114013", {2, 2, 11, 4, "黒", "白", "（なし）"}},
      {"21052230", {1, 1, 5, 2, "項目色", "（なし）", "黒"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    TSetMarkDlg dialog;
    std::string code = c.code;
    // Cancel makes Execute return false and must leave the caller's code as it was.
    EXPECT_FALSE(Run(dialog, code, {[&] {
                       EXPECT_EQ(ShownBy(dialog), c.shown);
                       rig::Click(dialog.CancelBtn);
                     }}));
    EXPECT_EQ(code, c.code);
  }
}

// OK with an empty code writes the default controls' code, the same "10003012" that opens with the
// defaults in the case above.
TEST_F(SetMarkDlgTest, OkGivesTheCodeOfTheControls) {
  TSetMarkDlg dialog;
  std::string code;
  EXPECT_TRUE(Run(dialog, code, {[&] { rig::Click(dialog.OKBtn); }}));
  EXPECT_EQ(code, "10003012");

  // Down moves the outer colour from 項目色 (2) to （なし） (3) and Right moves the size from 3 to 4, so
  // the last two digits change from 3…2 to 4…3.
  EXPECT_TRUE(Run(dialog, code, {[&] {
                    dialog.cmbMarkOuter->setFocus();
                    rig::Key(Qt::Key_Down);
                    dialog.tbrMarkSize->setFocus();
                    rig::Key(Qt::Key_Right);
                    rig::Click(dialog.OKBtn);
                  }}));
  EXPECT_EQ(code, "10004013");
}

// Width index 1 is drawn three pixels wide with a seven-pixel halo, yet the code keeps the digit
// 2.
TEST_F(SetMarkDlgTest, MiddleWidthDrawsThreePixelsAndStoresTwo) {
  TSetMarkDlg dialog;
  std::string code = "10003012";
  EXPECT_TRUE(Run(dialog, code, {[&] {
                    dialog.bcmbLineWidth->setFocus();
                    rig::Key(Qt::Key_Down);
                    ASSERT_EQ(dialog.bcmbLineWidth->currentIndex(), 1);

                    QWidget* box = dialog.PaintBox;
                    gfx::TRecordingDevice device(gfx::ScreenCaps(box->width(), box->height()));
                    gfx::TDeviceContext dc(device);
                    dialog.PaintBox->OnPaint(box, dc);
                    const auto& records = device.Records();
                    // A match is a two-point horizontal line, solid or dashed, of that pen colour
                    // and width, whose y is within half a pixel of the box's middle: for a height
                    // of 41, |2y − 41| ≤ 1 accepts y = 20 or 21.
                    const auto line = [&](gfx::Color color, int width) {
                      return std::any_of(records.begin(), records.end(), [&](const gfx::Record& r) {
                        return (r.kind == gfx::RecordKind::Polyline || r.kind == gfx::RecordKind::DashedPolyline) &&
                               r.state.pen.color == color && r.state.pen.width == width && r.points.size() == 2 &&
                               r.points[0].y == r.points[1].y && std::abs(2 * r.points[0].y - box->height()) <= 1;
                      });
                    };
                    EXPECT_TRUE(line(gfx::kBlack, 3)) << "the series line";
                    EXPECT_TRUE(line(kRed, 7)) << "its halo";

                    // The dialog shows what the recording holds.
                    const QImage shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
                    auto cairo = gfx::TCairoDevice::Image(gfx::ScreenCaps(box->width(), box->height()));
                    cairo->StartPage();
                    gfx::Replay(records, *cairo);
                    const gfx::Bitmap replayed = cairo->Pixels();
                    gfx::Bitmap grabbed{shown.width(), shown.height(), {}};
                    for (int y = 0; y < shown.height(); ++y)
                      for (int x = 0; x < shown.width(); ++x) grabbed.pixels.push_back(shown.pixel(x, y) & 0xFFFFFF);
                    EXPECT_EQ(Differing(grabbed, replayed), 0);
                    rig::Grab(&dialog, "set-mark-dlg");
                    rig::Grab(box, "set-mark-dlg-preview");
                    rig::Click(dialog.OKBtn);
                  }}));
  // The width digit is 2 although the preview drew the line three pixels wide.
  EXPECT_EQ(code, "20003012");
}

}  // namespace
