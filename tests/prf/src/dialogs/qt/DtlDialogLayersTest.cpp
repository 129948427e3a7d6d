// The two detail-dialog layers: the order in which a run loads, shows,
// fires its events and saves, by the way the run ends.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>

#include <string>
#include <vector>

#include "lib/foundation/FormUtils.h"
#include "platform/rtl/Errors.h"
#include "prf/src/dialogs/NewDtlDialog.h"
#include "tests/prf/src/dialogs/qt/DetailDialogHost.h"
#include "tests/support/UiRig.h"

namespace {

// A single function-local log shared by every spy and by the tests themselves; it lives across
// tests, so each test clears it before the run it checks and then compares the whole sequence.
std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

// The plug-in object the show events must be handed.
TPrfOrigin*& ExpectedPlugin() {
  // Null until a test stores the plug-in object it runs; the show subscribers compare the object
  // they are handed against this address.
  static TPrfOrigin* plugin = nullptr;
  return plugin;
}

// Logs before forwarding, so "binder load" is recorded even when the base load then throws, as the
// missing-page test relies on.
class TSpyBinder : public TConnectIniToForm {
public:
  void Load(TPrfOrigin& plugin) override {
    Log().push_back("binder load");
    TConnectIniToForm::Load(plugin);
  }
  void Save(TPrfOrigin& plugin) override {
    Log().push_back("binder save");
    TConnectIniToForm::Save(plugin);
  }
};

// Logs only and never touches any settings, so the font steps show up in the log without reading
// or writing files.
class TSpyFontPanel : public TFontPanel {
public:
  // The widget is parented to the tab it is given, so the tab owns and deletes it.
  explicit TSpyFontPanel(QWidget* tab) : widget_(new QWidget(tab)) {}
  QWidget* Widget() override { return widget_; }
  void LoadSettings(TPrfOrigin&) override { Log().push_back("font load"); }
  void SaveSettings(TPrfOrigin&) override { Log().push_back("font save"); }

private:
  QWidget* widget_;
};

// A dialog of the layers whose parts and subscribers log what they are asked.
class TSpyDialog : public TNewDtlDialog {
public:
  TSpyDialog()
      : TNewDtlDialog(
            nullptr, [](QWidget* tab) { return std::make_unique<TSpyFontPanel>(tab); },
            [] { return std::make_unique<TSpyBinder>(); }) {
    // Builds a show subscriber that logs its name, with " (other object)" appended when the object
    // handed in is not ExpectedPlugin().
    const auto plugin = [](const char* name) {
      return [name](TPrfOrigin& p) {
        Log().push_back(name + std::string(&p == ExpectedPlugin() ? "" : " (other object)"));
      };
    };
    AddBeforeShow(plugin("before show"));
    afterShow_.Add(plugin("after show"));
    // Each attribute subscriber checks that it is handed the dialog's own attribute member and
    // logs " (other)" otherwise.
    loadCommonAttribute_.Add([this](TCommonPrfAttribute& a) { Attribute("load common", &a == &commonAttribute_); });
    loadPrfAttribute_.Add([this](TPrfAttribute& a) { Attribute("load form", &a == &prfAttribute_); });
    saveCommonAttribute_.Add([this](TCommonPrfAttribute& a) { Attribute("save common", &a == &commonAttribute_); });
    savePrfAttribute_.Add([this](TPrfAttribute& a) { Attribute("save form", &a == &prfAttribute_); });
  }

private:
  static void Attribute(const char* name, bool own) { Log().push_back(name + std::string(own ? "" : " (other)")); }
};

// How a run ends: its result and the step that ends it.
struct EndCase {
  int result;
  std::vector<std::string> after;  // what follows the modal run
};

// "shown" is pushed by the test step, so every entry before it must have happened before the modal
// dialog handed control to the test.
const std::vector<std::string> kBefore{"load common", "load form", "binder load", "font load", "before show", "shown"};

// OK saves the binder, the font panel and both attributes; Cancel saves nothing; restore (4) saves
// the attributes but neither the binder nor the font panel.
const EndCase kEndCases[] = {
    {1, {"after show", "binder save", "font save", "save common", "save form"}},
    {2, {"after show"}},
    {4, {"after show", "save common", "save form"}},
};

class LayersTest : public DetailDialogHost {
protected:
  // Ends the shown dialog with the result.
  static void End(TDtlDialog& dialog, int result) {
    if (result == 1) rig::Click(dialog.bbtOk);
    if (result == 2) rig::Click(dialog.bbtCancel);
    // The yes answer is armed before the click because the restore question is modal and would
    // block the click otherwise.
    if (result == 4) {
      rig::MessageBoxAnswer box(QStringLiteral("はい"));
      rig::Click(dialog.bbtDefault);
    }
  }
};

TEST_F(LayersTest, RunLoadsShowsFiresAndSavesInOrder) {
  auto plugin = MakeDetailPlugin<TSpyDialog>({true, true});
  TSpyDialog& dialog = DialogOf<TSpyDialog>(*plugin);
  ExpectedPlugin() = plugin.get();
  // Two passes over the same dialog object show that a second Execute loads, fires and saves in
  // the same order as the first.
  for (int run = 0; run < 2; ++run) {
    for (const EndCase& c : kEndCases) {
      SCOPED_TRACE("run " + std::to_string(run) + ", result " + std::to_string(c.result));
      Log().clear();
      int result = 0;
      rig::RunModal([&] { result = dialog.Execute(*plugin); }, {[&] {
                      Log().push_back("shown");
                      End(dialog, c.result);
                    }});
      EXPECT_EQ(result, c.result);
      std::vector<std::string> expected = kBefore;
      // Example: result 2 expects the six kBefore entries followed by "after show" alone.
      expected.insert(expected.end(), c.after.begin(), c.after.end());
      EXPECT_EQ(Log(), expected);
    }
  }
}

TEST_F(LayersTest, EventsWithoutSubscribersDoNothing) {
  auto plugin = MakeDetailPlugin<TNewDtlDialog>({true, true});
  TNewDtlDialog& dialog = DialogOf<TNewDtlDialog>(*plugin);
  for (const EndCase& c : kEndCases) {
    int result = 0;
    rig::RunModal([&] { result = dialog.Execute(*plugin); }, {[&] {
                    EXPECT_EQ(dialog.PageControl->count(), 2);
                    EXPECT_EQ(dialog.Caption(), "詳細設定");
                    // Only the OK case grabs, so the picture is taken once per test.
                    if (c.result == 1) rig::Grab(&dialog, "new-dtl-dialog-tabs");
                    End(dialog, c.result);
                  }});
    EXPECT_EQ(result, c.result);
  }
}

TEST_F(LayersTest, MissingPageFileStopsTheRunBeforeTheDialogShows) {
  auto plugin = MakeDetailPlugin<TSpyDialog>({true, true});
  TSpyDialog& dialog = DialogOf<TSpyDialog>(*plugin);
  QCheckBox box;
  // Binds the check box to page "7", although only two page files were written, so the binder's
  // load finds no file for it.
  dialog.Binder().Add("system", "7", "Form Information", "Visible", &box);
  Log().clear();
  EXPECT_THROW(dialog.Execute(*plugin), rtl::ESettingsError);
  // The log stops at "binder load": the font panel, the before-show subscribers and the modal step
  // are never reached.
  EXPECT_EQ(Log(), (std::vector<std::string>{"load common", "load form", "binder load"}));
  EXPECT_FALSE(dialog.isVisible());
  // The plug-in object shows the error, with the dialog no longer standing
  // for the application, and never passes it on to its host.
  rig::MessageBoxAnswer message(QStringLiteral("OK"));
  // Starts true so that EXPECT_FALSE proves ShowDetailSettings itself returned false.
  bool changed = true;
  EXPECT_NO_THROW(changed = plugin->ShowDetailSettings());
  EXPECT_FALSE(changed);
  EXPECT_TRUE(message.Answered());
  EXPECT_EQ(message.Text(), reinterpret_cast<const char*>(u8"ファイルが存在しない"));
  EXPECT_EQ(message.Icon(), QMessageBox::Critical);
  EXPECT_EQ(ApplicationEx().HookedForm, nullptr);
}

}  // namespace
