// The seal-column box, and the scroll-bar width a form reads.
#include <gtest/gtest.h>

#include <QImage>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

#include <string>
#include <vector>

#include "lib/controls/Inkanran.h"
#include "lib/controls/ScrollMetrics.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Events.h"
#include "platform/ui/Form.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UiRig.h"

namespace {

using namespace rtl::ui;

// True when the box shows its diagonal: a pixel of the middle of the line.
bool StruckOut(TInkanran& box) {
  // The grab renders the widget as it is now painted, so the box must already be shown and exposed
  // for the pixels to mean anything.
  const QImage image = box.grab().toImage();
  // The middle pixel lies on any corner-to-corner diagonal. For the 60x30 box it is (30, 15), and
  // a grey level under 128 counts as dark ink.
  return qGray(image.pixel(box.width() / 2, box.height() / 2)) < 128;
}

}  // namespace

TEST(Inkanran, ClicksToggleBeforeOnClick) {
  TForm form;
  TInkanran box(&form);
  // 65x60 is the size a new box takes before the test shrinks it.
  EXPECT_EQ(box.size(), QSize(65, 60));
  box.resize(60, 30);
  box.SetColor(clBlack);
  std::vector<std::string> log;
  Events(&box).OnClick = [&](QWidget*) { log.push_back(box.Checked() ? "click checked" : "click unchecked"); };
  box.OnPaint = [&](QWidget*, rtl::gfx::TDeviceContext&) { log.push_back("paint"); };
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  EXPECT_FALSE(StruckOut(box));
  // Clearing here drops the paints from showing the form, so the log holds only what the click
  // causes.
  log.clear();
  rig::Click(&box);
  // The click toggles and repaints first. OnClick then already sees Checked() as true.
  EXPECT_EQ(log, (std::vector<std::string>{"paint", "click checked"}));
  EXPECT_TRUE(StruckOut(box));
  rig::Click(&box);
  EXPECT_FALSE(box.Checked());
  EXPECT_FALSE(StruckOut(box));
  log.clear();
  // Setting Checked from code repaints the box but raises no OnClick, so the log holds a single
  // paint.
  box.SetChecked(true);
  EXPECT_EQ(log, std::vector<std::string>{"paint"});
  EXPECT_TRUE(StruckOut(box));
}

TEST(ScrollBarWidth, MissingValuesComeFromQtsBars) {
  TempFolder dir;
  // Points the registry at a file in the new, empty temporary folder, so no windowmetrics values
  // can exist there.
  setenv("LQN_REGISTRY", dir.Linux("registry.txt").c_str(), 1);
  TForm form;
  // With no stored values, the expected width and height are both this style's scroll-bar extent
  // for the form.
  const int bar = form.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &form);
  EXPECT_EQ(GetScrollBarWidth(&form), bar);
  EXPECT_EQ(GetScrollBarHeight(&form), bar);
  // Reading the metrics must not create the registry key as a side effect.
  EXPECT_FALSE(rtl::TRegistry().KeyExists("control panel\\desktop\\windowmetrics"));
  // Cleared so that later tests do not read this temporary registry.
  unsetenv("LQN_REGISTRY");
}
