// The detail-dialog layers with the real font panel on their font tab: the
// order in which a run loads, shows, fires its events and saves, by the way
// the run ends, and what the panel then leaves in the page files.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTabWidget>

#include <string>
#include <vector>

#include "lib/controls/MovCheckBox.h"
#include "prf/src/dialogs/FrmSetAllFont.h"
#include "prf/src/dialogs/NewDtlDialog.h"
#include "tests/prf/src/dialogs/panels/PanelHost.h"
#include "tests/support/UiRig.h"

namespace {

// Every logging override and dialog handler appends its label here, so the vector holds the events
// in the order they happened. Being a function-local static, it is built on first use and shared
// across all three endings, which is why each run clears it before starting.
std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

// Writes its label before calling the base class, so the base's loading and saving still happen
// and the log shows when each one began.
class TLoggingBinder : public TConnectIniToForm {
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

// Works like the logging binder but for the font panel. It inherits the base constructors so the
// dialog's factory can build it with the font tab as its parent.
class TLoggingFontPanel : public TFrmSetAllFont {
public:
  using TFrmSetAllFont::TFrmSetAllFont;
  void LoadSettings(TPrfOrigin& plugin) override {
    Log().push_back("font load");
    TFrmSetAllFont::LoadSettings(plugin);
  }
  void SaveSettings(TPrfOrigin& plugin) override {
    Log().push_back("font save");
    TFrmSetAllFont::SaveSettings(plugin);
  }
};

// The two factories make the dialog build the logging font panel and logging binder in place of
// the plain ones. Each event list gets one handler that logs its name, so a single run records
// loads, shows and saves side by side.
class TLoggingDialog : public TNewDtlDialog {
public:
  TLoggingDialog()
      : TNewDtlDialog(
            nullptr, [](QWidget* tab) { return std::make_unique<TLoggingFontPanel>(tab); },
            [] { return std::make_unique<TLoggingBinder>(); }) {
    AddBeforeShow([](TPrfOrigin&) { Log().push_back("before show"); });
    afterShow_.Add([](TPrfOrigin&) { Log().push_back("after show"); });
    loadCommonAttribute_.Add([](TCommonPrfAttribute&) { Log().push_back("load common"); });
    loadPrfAttribute_.Add([](TPrfAttribute&) { Log().push_back("load form"); });
    saveCommonAttribute_.Add([](TCommonPrfAttribute&) { Log().push_back("save common"); });
    savePrfAttribute_.Add([](TPrfAttribute&) { Log().push_back("save form"); });
  }
  // The reference dynamic_cast throws std::bad_cast if the dialog's font panel is not a
  // TFrmSetAllFont.
  TFrmSetAllFont& Fonts() { return dynamic_cast<TFrmSetAllFont&>(FontPanel()); }
  using TDtlDialog::SetClientSize;
};

// result is what Execute must return for one way of ending the run. after is the log expected once
// "shown" has been recorded.
struct EndCase {
  int result;
  std::vector<std::string> after;
};

// Every ending shares this start: the attribute loads, the binder load, the font load and the
// before-show event all come before the dialog is up. "shown" is pushed by the first step the rig
// runs inside the modal loop.
const std::vector<std::string> kBefore{"load common", "load form", "binder load", "font load", "before show", "shown"};

// Result 1 ends with OK and result 2 with Cancel. Result 4 ends with the Default button answered
// yes. Only OK reaches the binder and font-panel saves; Default fires the two attribute saves but
// neither panel save.
const EndCase kEndCases[] = {
    {1, {"after show", "binder save", "font save", "save common", "save form"}},
    {2, {"after show"}},
    {4, {"after show", "save common", "save form"}},
};

using FontTabOrderTest = PanelHost;

TEST_F(FontTabOrderTest, TheRealFontPanelLoadsBeforeTheShowAndSavesOnlyAfterOk) {
  // The factory makes the plug-in build a TLoggingDialog. The cast below relies on this and would
  // throw if DetailDialog were of another type.
  auto plugin = std::make_unique<TFramePlugin>([] { return std::make_unique<TLoggingDialog>(); });
  for (int n = 1; n <= 3; ++n) plugin->AddPage();
  plugin->SetHostCallbacks(host::HostVersion, host::HostData, host::HostKshData);
  auto& dialog = dynamic_cast<TLoggingDialog&>(*plugin->DetailDialog);
  dialog.SetClientSize(640, 480);  // as large as a plug-in's detail dialog
  // One plug-in and one dialog serve all three endings, in table order. OK runs first and writes
  // the page file, so each later case compares against a snapshot taken just before its own run.
  for (const EndCase& c : kEndCases) {
    SCOPED_TRACE("result " + std::to_string(c.result));
    const std::string page2 = ReadUsr("LQN21002.ini");
    Log().clear();
    int result = 0;
    // The modal Execute runs while the rig plays the two steps in order. The first step records
    // that the dialog is up and switches to the font tab. The second changes a font setting and
    // then ends the run the way the case says.
    rig::RunModal([&] { result = dialog.Execute(*plugin); }, {[&] {
                                                                Log().push_back("shown");
                                                                dialog.PageControl->setCurrentWidget(dialog.tbsFontCL);
                                                              },
                                                              [&] {
                                                                // The box is clicked in every case. Cancel and
                                                                // Default therefore end with an unsaved edit, and
                                                                // the page-file check shows that edit is dropped.
                                                                ClickBox(dialog.Fonts().chkGridFont);
                                                                if (c.result == 1)
                                                                  rig::Grab(&dialog, "detail-dialog-font-tab");
                                                                if (c.result == 1) rig::Click(dialog.bbtOk);
                                                                if (c.result == 2) rig::Click(dialog.bbtCancel);
                                                                if (c.result == 4) {
                                                                  // The answer object is scoped to this block, so it
                                                                  // is still alive when the Default click asks its
                                                                  // question.
                                                                  rig::MessageBoxAnswer box(QStringLiteral("はい"));
                                                                  rig::Click(dialog.bbtDefault);
                                                                }
                                                              }});
    EXPECT_EQ(result, c.result);
    std::vector<std::string> expected = kBefore;
    expected.insert(expected.end(), c.after.begin(), c.after.end());
    EXPECT_EQ(Log(), expected);
    // Only OK writes the page files: the one font (the shipped one), in
    // double quotes.
    const bool written = ReadUsr("LQN21002.ini") != page2;
    // Only the OK case may change the page file. Cancel and Default must leave it byte for byte as
    // the snapshot.
    EXPECT_EQ(written, c.result == 1);
    if (c.result != 1) continue;
    // Only the text from the "=" on is matched, so the check does not depend on the key that holds
    // the font.
    EXPECT_NE(ReadUsr("LQN21002.ini").find("=$\"規格値\",\"7\",\"20\",\"9\",\"33\",\"ＭＳ 明朝\",\"$00000000\",\"11\""),
              std::string::npos);
    // The grid-font box clicked in the run reaches the form information as "True" only through the
    // OK save.
    EXPECT_EQ(plugin->FormInfo.GetValue("SetGridFont"), "True");
  }
}

}  // namespace
