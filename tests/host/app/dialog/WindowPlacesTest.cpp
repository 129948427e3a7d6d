// The windows of the settings and seal dialogs under a real window manager
// (a private Xvfb display with openbox, which frames every window): opened
// and closed again and again through the host and the real plug-ins, each
// opens where it was closed and the place it keeps in the registry stays.
// Also the form placement component's view of sizes the window manager
// sets by itself.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "host/app/DialogRun.h"
#include "tests/host/app/dialog/SampleDialog.h"
#include "lib/controls/FormControl.h"
#include "platform/files/Path.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Form.h"
#include "tests/support/HostCommand.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UiRig.h"

namespace {

constexpr int kOpens = 5;

// Where a window lay while it was open, and the place it stored once closed.
struct Place {
  QRect client, frame;
  std::optional<int> left, top;

  friend bool operator==(const Place&, const Place&) = default;
};

std::ostream& operator<<(std::ostream& out, const Place& p) {
  const auto rect = [&](const QRect& r) {
    out << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
  };
  out << "client ";
  rect(p.client);
  out << ", frame ";
  rect(p.frame);
  return out << ", stored " << (p.left ? std::to_string(*p.left) : "-") << "," << (p.top ? std::to_string(*p.top) : "-");
}

std::optional<int> StoredValue(const std::string& key, const char* name) {
  rtl::TRegistry reg;
  if (!reg.OpenKeyReadOnly(key) || !reg.ValueExists(name)) return std::nullopt;
  return reg.ReadInteger(name);
}

// The registry's name of this program, as the dialogs name it in their keys.
std::string Application() {
  const std::string exe = rtl::HostExeName();
  return exe.substr(0, exe.find('.'));
}

class WindowPlaces : public HostCommandTest {
protected:
  void Run(const char* plugin, const char* dialog, const char* dataSet, const host::DialogScript& script) {
    RunSampleDialog(dir_ / "host", plugin, dialog, dataSet, script);
  }

  // The place of a window once the window manager has framed it (a title
  // bar above it); its frame lies on the work area of its screen. The frame
  // is the window's own: the widget's copy may predate the frame.
  static Place Shown(QWidget* window) {
    const auto frame = [&] { return window->windowHandle()->frameGeometry(); };
    const auto framed = [&] { return frame().contains(window->geometry()) && frame().top() < window->geometry().top(); };
    EXPECT_TRUE(QTest::qWaitFor(framed)) << "the window manager framed no window";
    const QRect area = window->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(frame())) << "frame off the work area";
    return {window->geometry(), frame(), {}, {}};
  }

  // Every open lay where the first did and stored the same place, that of
  // its client area.
  static void ExpectStayedPut(const std::vector<Place>& places, const std::string& what) {
    ASSERT_EQ(places.size(), size_t{kOpens}) << what;
    for (size_t i = 0; i < places.size(); ++i) {
      EXPECT_EQ(places[i], places[0]) << what << ", open " << i + 1;
      EXPECT_EQ(places[i].left, places[i].client.x()) << what << ", open " << i + 1;
      EXPECT_EQ(places[i].top, places[i].client.y()) << what << ", open " << i + 1;
    }
  }

  static QPushButton* Labelled(QWidget* window, const char8_t* label) {
    for (QPushButton* button : window->findChildren<QPushButton*>())
      if (button->text() == QString::fromUtf8(Utf8(label))) return button;
    ADD_FAILURE() << "no button " << Utf8(label);
    return nullptr;
  }

  // Opens the modal window that action shows, notes its place, closes it
  // with the button labelled close, then notes the place it stored.
  static Place OpenAndClose(const std::function<void()>& action, const char8_t* close) {
    Place place;
    std::string key;
    rig::RunModal(action, {[&] {
                    QWidget* modal = rig::ActiveModal();
                    ASSERT_NE(modal, nullptr);
                    place = Shown(modal);
                    key = "Software\\Varlo\\" + Application() + "\\WinPos\\" + modal->objectName().toStdString();
                    if (QPushButton* button = Labelled(modal, close)) rig::Click(button);
                  }});
    place.left = StoredValue(key, "Left");
    place.top = StoredValue(key, "Top");
    return place;
  }
};

TEST_F(WindowPlaces, TheCommonDialogOfBothPluginsOpensWhereItWasClosed) {
  for (const char* plugin : {LQN2100_LIBRARY, LQN2000_LIBRARY}) {
    std::vector<Place> places;
    for (int open = 0; open < kOpens; ++open) {
      std::string key;
      Place place;
      Run(plugin, "common", "earthwork.json", [&](QWidget* window) {
        place = Shown(window);
        key = "Software\\Varlo\\" + Application() + "\\" + window->objectName().toStdString() + "\\WinPos";
        auto* cancel = window->findChild<QAbstractButton*>("bbtCancel");
        ASSERT_NE(cancel, nullptr);
        rig::Click(cancel);
      });
      place.left = StoredValue(key, "Left");
      place.top = StoredValue(key, "Top");
      places.push_back(place);
    }
    ExpectStayedPut(places, plugin);
  }
}

TEST_F(WindowPlaces, TheSealRegisterAndTheSealChooserOpenWhereTheyWereClosed) {
  Run(LQN2100_LIBRARY, "detail", "pavement.json", [&](QWidget* window) {
    QWidget* column = ShownSealColumn(window);
    ASSERT_NE(column, nullptr);
    QPushButton* registerButton = Labelled(column, u8"印鑑登録");
    ASSERT_NE(registerButton, nullptr);
    std::vector<Place> registers;
    for (int open = 0; open < kOpens; ++open)
      registers.push_back(OpenAndClose([&] { rig::Click(registerButton); }, u8"閉じる"));
    ExpectStayedPut(registers, "seal register");

    // A column's picture chooses its seal once electronic seals print.
    QWidget* picture = ElectronicSealPicture(column);
    ASSERT_NE(picture, nullptr);
    std::vector<Place> choosers;
    for (int open = 0; open < kOpens; ++open)
      choosers.push_back(OpenAndClose([&] { rig::Click(picture); }, u8"ｷｬﾝｾﾙ"));
    ExpectStayedPut(choosers, "seal chooser");

    auto* cancel = window->findChild<QAbstractButton*>("bbtCancel");
    ASSERT_NE(cancel, nullptr);
    rig::Click(cancel);
  });
}

// Names the form, gives it a placement control whose client height runs
// from 100 up in steps of 16 and whose OnFormResize counts in resized, and
// shows it at 300 × 100.
TFormControl* ShowSizeable(rtl::ui::TForm& form, const char* name, int& resized) {
  form.SetName(name);
  form.resize(300, 100);
  auto* control = new TFormControl(&form);
  control->SetMinClientHeight(100);
  control->SetMaxClientHeight(0);
  control->SetStepV(16);
  control->OnFormResize = [&resized](QWidget*) { ++resized; };
  control->Loaded();
  form.show();
  return control;
}

// Sizes the window manager gives a sizeable form by itself, mapping it or
// restoring it from maximised, are not a person's resize; one it makes
// for another client (as for a person dragging the frame) is, and snaps.
TEST_F(WindowPlaces, SizesTheWindowManagerSetsByItselfAreNoPersonsResize) {
  int resized = 0;
  rtl::ui::TForm form;
  TFormControl* control = ShowSizeable(form, "frmSizes", resized);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.windowHandle()->frameGeometry().top() < form.geometry().top(); }));
  QApplication::processEvents();
  EXPECT_FALSE(control->UserSizing()) << "mapped";

  form.showMaximized();
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.isMaximized() && form.height() > 100; }));
  form.showNormal();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !form.isMaximized() && form.height() == 100; }));
  QApplication::processEvents();
  EXPECT_FALSE(control->UserSizing()) << "restored";
  EXPECT_EQ(resized, 0);

  // The window as another client sees it, resized through the server.
  QWindow* outside = QWindow::fromWinId(form.winId());
  outside->resize(300, 130);
  ASSERT_TRUE(QTest::qWaitFor([&] { return resized == 1; }));
  EXPECT_EQ(form.height(), 132);
  delete outside;
}

// A size the window manager gives in answer to one the program asked (it
// keeps a sizeable form's height on the form's steps) is no person's
// resize: nothing snaps, OnFormResize stays silent, and the size stored is
// the one asked.
TEST_F(WindowPlaces, ASizeTheWindowManagerGivesForOneAskedIsNoPersonsResize) {
  int resized = 0;
  rtl::ui::TForm form;
  TFormControl* control = ShowSizeable(form, "frmAnswered", resized);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QApplication::processEvents();

  form.resize(300, 130);
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.height() == 116; })) << "the window manager's own size";
  QTest::qWait(2 * TFormControl::kResizeQuietMs);
  EXPECT_FALSE(control->UserSizing());
  EXPECT_EQ(resized, 0);
  EXPECT_EQ(form.height(), 116);
  form.hide();
  EXPECT_EQ(StoredValue(control->WinPosKey(), "Height"), 130);
}

}  // namespace
