// The seal boxes of the detail dialogs in a real window (a private Xvfb
// display with openbox), through the host and the real plug-ins: with the
// cover's seal column switched off its boxes are grey, and a click over
// them changes no pixel of the window and, after OK, no stroke the cover's
// settings keep; the boxes stand at the size the seal column has on the
// forms, 59 x 30 on the cover and 59 x 29 on the requests.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <sstream>
#include <string>
#include <vector>

#include "host/app/DialogRun.h"
#include "lib/controls/Inkanran.h"
#include "platform/ui/Form.h"
#include "tests/host/app/dialog/SampleDialog.h"
#include "tests/support/HostCommand.h"
#include "tests/support/UiRig.h"
#include "tests/support/WalkThrough.h"

namespace {

using GreySealBoxes = HostCommandTest;

// The lines of a listing of changes that name the key.
std::string LinesNaming(const std::string& listing, const std::string& key) {
  std::istringstream lines(listing);
  std::string named;
  for (std::string line; std::getline(lines, line);)
    if (line.find(key) != std::string::npos) named += line + "\n";
  return named;
}

// The seal boxes inside area, in the order they were made.
std::vector<TInkanran*> SealBoxes(QWidget* area) {
  std::vector<TInkanran*> boxes;
  for (QWidget* child : area->findChildren<QWidget*>())
    if (auto* box = dynamic_cast<TInkanran*>(child)) boxes.push_back(box);
  return boxes;
}

TEST_F(GreySealBoxes, TakeNoClickWithTheSealColumnOffAndStandAtTheirSize) {
  struct Case {
    const char* plugin;
    const char* cover;        // the tab of the cover's seal column
    const char* strokeKey;    // what the cover's settings keep of the boxes' strokes
    const char* switchedOff;  // the seal column's switch as OK writes it off
    const char* picture;
  };
  const Case cases[] = {
      {LQN2100_LIBRARY, "tbsHyoushi", "[Inkan Attribute] Slash", "[InkanFrame Attribute 0 0] Visible: True -> False",
       "grey-seal-boxes-lqn2100"},
      {LQN2000_LIBRARY, "tbsHyosi", "] InkLin ", "] Inkan: True -> False", "grey-seal-boxes-lqn2000"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plugin);
    const std::string host = dir_ / (std::string("host-") + c.cover);
    walk::Snapshot before;
    const auto drive = [&](QWidget* window) {
      before = walk::Take(host);
      auto* tabs = window->findChild<QTabWidget*>("PageControl");
      QWidget* cover = window->findChild<QWidget*>(c.cover);
      auto* ok = window->findChild<QPushButton*>("bbtOk");
      ASSERT_TRUE(tabs && cover && ok);
      int onCover = 0, elsewhere = 0;
      for (TInkanran* box : SealBoxes(window)) {
        const bool coverBox = cover->isAncestorOf(box);
        ++(coverBox ? onCover : elsewhere);
        EXPECT_EQ(box->size(), QSize(59, coverBox ? 30 : 29)) << box->objectName().toStdString();
      }
      EXPECT_EQ(onCover, 3);
      EXPECT_GT(elsewhere, 0);

      tabs->setCurrentWidget(cover);
      auto* column = cover->findChild<QCheckBox*>("chkHyoInkOn");
      ASSERT_NE(column, nullptr);
      ASSERT_TRUE(column->isChecked()) << "the seal column ships on";
      rig::Click(column, QPoint(6, column->height() / 2));
      ASSERT_FALSE(column->isChecked());
      const std::vector<TInkanran*> boxes = SealBoxes(cover);
      for (TInkanran* box : boxes) ASSERT_FALSE(box->isEnabled()) << box->objectName().toStdString();

      // Drawn with the mouse already over the cover, so that only a click
      // could change a pixel.
      QTest::mouseMove(boxes.front());
      QApplication::processEvents();
      const QImage grey = window->grab().toImage();
      for (TInkanran* box : boxes) {
        rig::Click(box);
        QApplication::processEvents();
        EXPECT_TRUE(window->grab().toImage() == grey) << "a click on " << box->objectName().toStdString();
      }
      rig::Grab(window, c.picture);
      rig::Click(ok);
    };
    const host::DialogOutcome outcome = RunSampleDialog(host, c.plugin, "detail", "earthwork.json", [&](QWidget* window) {
      drive(window);
      // A failed step leaves the dialog open: Cancel ends it.
      if (auto* form = dynamic_cast<rtl::ui::TForm*>(window); form && form->ModalResult() == 0) form->SetModalResult(2);
    });
    EXPECT_EQ(outcome.result, 1);
    const std::string changes = walk::Changes(before, walk::Take(host), host);
    EXPECT_EQ(LinesNaming(changes, c.strokeKey), "");
    EXPECT_NE(LinesNaming(changes, c.switchedOff), "") << "OK writes the seal column off:\n" << changes;
  }
}

}  // namespace
