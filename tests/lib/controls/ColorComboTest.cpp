// Colour and picture combo boxes and the colour dialog with its custom
// colours kept in the registry.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include <filesystem>
#include <string>
#include <vector>

#include "lib/controls/CustomColors.h"
#include "lib/controls/ExtColorDialog.h"
#include "lib/controls/ExtCombobox.h"
#include "lib/controls/SpeedButton.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Events.h"
#include "platform/ui/Form.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UiRig.h"

namespace {

using namespace rtl::ui;

// A home and a settings folder of the test program's own, named before Qt
// first reads its settings: nothing Qt writes could reach the person's.
const TempFolder kHome;
// Runs during static initialisation, before any test starts Qt. The config folder is made first,
// and the flag is true only if both variables were set.
const bool kHomeSet = [] {
  kHome.MakeDir("config");
  return setenv("HOME", kHome.Linux().c_str(), 1) == 0 &&
         setenv("XDG_CONFIG_HOME", kHome.Linux("config").c_str(), 1) == 0;
}();

// The files of settings below the home folder: all in the settings folder,
// and Qt's wherever they are (caches of fonts may come and go elsewhere).
std::vector<std::string> SettingsFiles() {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kHome.path())) {
    const std::string path = entry.path().string();
    // Only files count: those below config/ and any with QtProject in their path.
    if (!entry.is_directory() && (path.starts_with(kHome.Linux("config/")) || path.find("QtProject") != std::string::npos))
      files.push_back(path);
  }
  return files;
}

struct ColorComboTest : ::testing::Test {
  ColorComboTest() {
    // Each fixture gets its own registry file, so custom colours stored by one test are not seen
    // by the next; the destructor removes the variable again.
    setenv("LQN_REGISTRY", dir.Linux("registry.txt").c_str(), 1);
    // Fills in the sixteen default colours that the item counts below start from.
    combo.FillDefaultColors();
    // Counts OnChange events and checks that the combo itself sent each one.
    Events(&combo).OnChange = [this](QWidget* sender) {
      EXPECT_EQ(sender, &combo);
      ++changes;
    };
  }
  ~ColorComboTest() override { unsetenv("LQN_REGISTRY"); }

  std::string Chosen() const {
    const int index = combo.ColorItems()->currentIndex();
    // Shows "-" when no item is chosen.
    return index < 0 ? "-" : combo.ColorItems()->Item(index);
  }

  TempFolder dir;
  TForm form;
  TColorCombo combo{&form};
  int changes = 0;
};

// The colour dialog that runs now.
QColorDialog* RunningDialog() { return qobject_cast<QColorDialog*>(QApplication::activeModalWidget()); }

}  // namespace

TEST_F(ColorComboTest, SetColor) {
  const struct {
    const char* name;
    TColor color;
    std::string chosen;
    int items;
    int changes;
  } steps[] = {
      {"a listed colour", clRed, "$000000FF", 16, 1},
      {"a new colour is appended", 0x123456, "$00123456", 17, 1},
      {"the same again", 0x123456, "$00123456", 17, 0},
      {"none deselects", clNone, "-", 17, 1},
      {"none again fires nothing", clNone, "-", 17, 0},
      {"a system colour by its value", clBtnFace, rtl::Format("$%8.8x", {ColorToRGB(clBtnFace)}), 18, 1},
  };
  // Items are texts of the form "$00BBGGRR", so red reads "$000000FF". An unlisted colour is
  // appended and chosen, clNone deselects, and a change fires only when the choice moves. A system
  // colour is turned into its RGB value first, which adds an 18th item.
  for (const auto& s : steps) {
    SCOPED_TRACE(s.name);
    changes = 0;
    combo.SetColor(s.color);
    EXPECT_EQ(Chosen(), s.chosen);
    EXPECT_EQ(combo.Color(), ColorToRGB(s.color));
    EXPECT_EQ(combo.ColorItems()->count(), s.items);
    EXPECT_EQ(changes, s.changes);
  }
}

// 20 pixels high whatever it is resized to or whatever its font; the
// button fills the inside of its panel, 16 x 16 within the panel's
// 2-pixel sunken border.
TEST_F(ColorComboTest, ShapeAndEnabling) {
  auto* button = combo.findChild<TSpeedButton*>();
  ASSERT_NE(button, nullptr);
  auto* panel = qobject_cast<QFrame*>(button->parentWidget());
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(combo.size(), QSize(101, 20));
  form.show();
  QFont larger = combo.font();
  larger.setPixelSize(2 * QFontInfo(larger).pixelSize());
  for (int height : {5, 20, 60}) {
    SCOPED_TRACE(height);
    combo.resize(150, height);
    // The height stays 20 for every height asked and for both fonts. The list, 131 wide, runs one
    // pixel under the 20-pixel panel that starts at x 130.
    EXPECT_EQ(combo.height(), 20);
    EXPECT_EQ(combo.ColorItems()->geometry(), QRect(0, 0, 131, 20));
    EXPECT_EQ(panel->geometry(), QRect(130, 0, 20, 20));
    EXPECT_EQ(panel->contentsRect(), QRect(2, 2, 16, 16));
    EXPECT_EQ(button->geometry(), panel->contentsRect());
    // The font doubles after the first round, so the later heights are checked with the larger
    // face.
    combo.setFont(larger);
  }
  combo.SetEnabled(false);
  // Disabling the combo disables its item list too.
  EXPECT_FALSE(combo.ColorItems()->isEnabled());
  combo.SetEnabled(true);
  EXPECT_TRUE(combo.ColorItems()->isEnabled());
}

TEST_F(ColorComboTest, ListsShowEightItemsAtATime) {
  TBitmapCombo marks(&form);
  for (const QComboBox* box : {static_cast<QComboBox*>(combo.ColorItems()), static_cast<QComboBox*>(&marks)})
    EXPECT_EQ(box->maxVisibleItems(), 8);
}

TEST_F(ColorComboTest, UnreadableItemsShowAsText) {
  TGraphicCombo& items = *combo.ColorItems();
  items.AddItem("赤");
  // The two items appended after the sixteen defaults become items 16 and 17. Neither draws as a
  // colour, so DrawItem returns false for them, while item 2 paints its colour across the box.
  items.AddItem("$1FFFFFFF");
  QImage image(40, 14, QImage::Format_RGB32);
  QPainter painter(&image);
  EXPECT_TRUE(items.DrawItem(painter, image.rect(), 2, false));
  EXPECT_EQ(image.pixel(20, 7), QColor(255, 0, 0).rgb());
  EXPECT_FALSE(items.DrawItem(painter, image.rect(), 16, false));
  EXPECT_FALSE(items.DrawItem(painter, image.rect(), 17, false));
  combo.SetColor(clNone);
  // Choosing such an item keeps Color at clNone.
  items.setCurrentIndex(16);
  EXPECT_EQ(combo.Color(), clNone);
}

TEST_F(ColorComboTest, TheDialogChoosesAndKeepsCustomColors) {
  std::vector<std::string> log;
  combo.OnShowDialog = [&](QWidget*) { log.push_back("show"); };
  combo.OnCloseDialog = [&](QWidget*) { log.push_back("close"); };
  combo.SetColor(clRed);
  // The first function opens the modal dialog, and the listed step runs while the dialog is shown.
  rig::RunModal([&] { combo.ButtonClick(); },
                {[&] {
                   QColorDialog* dialog = RunningDialog();
                   ASSERT_NE(dialog, nullptr);
                   EXPECT_EQ(dialog->currentColor(), QColor(255, 0, 0));
                   // The fresh registry gives sixteen white custom colours.
                   for (int i = 0; i < 16; ++i) EXPECT_EQ(QColorDialog::customColor(i), QColor(Qt::white));
                   QColorDialog::setCustomColor(3, QColor(0x12, 0x34, 0x56));
                   dialog->setCurrentColor(QColor(0, 0x80, 0xFF));
                   dialog->update();
                   rig::Grab(dialog, "color-dialog");
                   dialog->accept();
                 }});
  EXPECT_EQ(log, (std::vector<std::string>{"show", "close"}));
  // The QColor (0, 0x80, 0xFF) comes back as 0xFF8000 with its red byte lowest. Custom colour 3 is
  // stored in the same byte order as 0x563412, under the default section "".
  EXPECT_EQ(combo.Color(), TColor{0xFF8000});
  TCustomColors stored = LoadCustomColors("");
  EXPECT_EQ(stored[3], 0x563412);
  EXPECT_EQ(stored[0], 0xFFFFFF);
}

TEST_F(ColorComboTest, CustomColorsAreWrittenAfterOkOnly) {
  TCustomColors colors;
  // Stores a red custom colour 0 in section "Graph", which the dialog loads when it is opened with
  // that section.
  colors.fill(0xFFFFFF);
  colors[0] = 0x0000FF;
  SaveCustomColors("Graph", colors);
  for (bool ok : {false, true}) {
    SCOPED_TRACE(ok);
    TExtColorDialog dialog(&form);
    dialog.Section = "Graph";
    // Starts at the opposite of the expected result, so the check proves that Execute set it.
    bool result = !ok;
    rig::RunModal([&] { result = dialog.Execute(); },
                  {[&] {
                     EXPECT_EQ(QColorDialog::customColor(0), QColor(255, 0, 0));
                     EXPECT_EQ(QColorDialog::customColor(1), QColor(Qt::white));
                     QColorDialog::setCustomColor(1, QColor(0, 255, 0));
                     if (ok)
                       dialog.accept();
                     else
                       dialog.reject();
                   }});
    EXPECT_EQ(result, ok);
    // Only OK writes colour 1 back, and only to its own section.
    EXPECT_EQ(LoadCustomColors("Graph")[1], ok ? 0x00FF00 : 0xFFFFFF);
    EXPECT_EQ(LoadCustomColors("")[1], 0xFFFFFF) << "written outside the section";
  }
}

// The registry is the one store of the custom colours: Qt keeps no copy
// in its settings below the home folder, after OK or Cancel, while the
// dialog lives or after it went.
TEST_F(ColorComboTest, QtKeepsNoCopyOfTheCustomColors) {
  for (const bool ok : {true, false}) {
    SCOPED_TRACE(ok);
    {
      TExtColorDialog dialog(&form);
      rig::RunModal([&] { dialog.Execute(); }, {[&] {
                      QColorDialog::setCustomColor(5, QColor(1, 2, 3));
                      ok ? dialog.accept() : dialog.reject();
                    }});
      // Checked while the dialog still exists, and again after its scope ends.
      EXPECT_EQ(SettingsFiles(), std::vector<std::string>{});
    }
    EXPECT_EQ(SettingsFiles(), std::vector<std::string>{});
  }
  // The colour set in the OK round stays after the Cancel round, as 0x030201 with red lowest.
  EXPECT_EQ(LoadCustomColors("")[5], 0x030201);
}

TEST(BitmapCombo, SetsAndSizes) {
  TForm form;
  const struct {
    TBitmapStyle style;
    std::vector<std::string> first;
    int count;
    int itemHeight;
  } cases[] = {
      {TBitmapStyle::bsMarkType, {"GMKCIRCLE", "GMKTRIANGLE"}, 12, 14},
      {TBitmapStyle::bsLineStyle, {"GLSSOLID", "GLSDASH"}, 5, 14},
      {TBitmapStyle::bsLineWidth, {"GLWTHIN", "GLWMIDDLE"}, 3, 14},
      {TBitmapStyle::bsBrushStyle, {"GBSSOLID", "GBSBDIAGONAL"}, 7, 20},
  };
  TBitmapCombo combo(&form);
  for (const auto& c : cases) {
    // Each style replaces the items with its own set and item height, while the width stays 82
    // throughout.
    combo.SetBitmapStyle(c.style);
    EXPECT_EQ(combo.count(), c.count);
    EXPECT_EQ(combo.Item(0), c.first[0]);
    EXPECT_EQ(combo.Item(1), c.first[1]);
    EXPECT_EQ(combo.width(), 82);
    EXPECT_EQ(combo.ItemHeight(), c.itemHeight);
    EXPECT_EQ(combo.GrpStyle(), TGraphicStyle::gsBitmap);
  }
  combo.FillItems();
  // FillItems appends the brush styles' seven items again, giving 14.
  EXPECT_EQ(combo.count(), 14) << "a fill appends";
}
