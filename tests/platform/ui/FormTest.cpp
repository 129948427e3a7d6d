// The dialog base run modally from scripts: its modal results, the close
// query, its events and caption, and its place among the desktop's forms.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QFontInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>

#include <functional>
#include <string>
#include <vector>

#include "lib/foundation/FormUtils.h"
#include "platform/desktop/Application.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Events.h"
#include "platform/ui/Form.h"
#include "tests/support/UiRig.h"

namespace {

using namespace rtl::ui;

// A form with an edit, OK (default, 1), Cancel (2) and a restore button (4).
struct Dialog {
  // Buttons and edit are children of the form, built after it in declaration order.
  TForm form;
  TEdit* edit = new TEdit(&form);
  QPushButton* ok = new QPushButton("OK", &form);
  QPushButton* cancel = new QPushButton("Cancel", &form);
  QPushButton* restore = new QPushButton("Restore", &form);

  Dialog() {
    form.resize(300, 80);
    edit->setGeometry(10, 10, 280, 24);
    ok->setGeometry(10, 45, 80, 26);
    cancel->setGeometry(100, 45, 80, 26);
    restore->setGeometry(190, 45, 80, 26);
    ok->setDefault(true);
    SetModalResult(ok, 1);
    SetModalResult(cancel, 2);
    // Any integer can be a button's modal result; 4 shows that values other than 1 and 2 pass
    // through.
    SetModalResult(restore, 4);
  }

  // Returns what ShowModal gives; -1 remains only if the lambda never assigned it.
  int Run(std::vector<rig::Step> steps) {
    int result = -1;
    rig::RunModal([&] { result = form.ShowModal(); }, std::move(steps));
    return result;
  }
};

TEST(Form, ModalResultsFromScriptedRuns) {
  struct Case {
    const char* name;
    std::function<void(Dialog&)> act;
    int result;
  };
  // Escape and the window's close button end the form with 2, as Cancel does.
  const Case cases[] = {
      {"OK", [](Dialog& d) { rig::Click(d.ok); }, 1},
      {"Enter on the default button", [](Dialog&) { rig::Key(Qt::Key_Return); }, 1},
      {"Cancel", [](Dialog& d) { rig::Click(d.cancel); }, 2},
      {"Escape", [](Dialog&) { rig::Key(Qt::Key_Escape); }, 2},
      {"the window's close button", [](Dialog& d) { d.form.windowHandle()->close(); }, 2},
      {"a button with modal result 4", [](Dialog& d) { rig::Click(d.restore); }, 4},
  };
  for (const Case& c : cases) {
    Dialog d;
    std::vector<int> finished;
    // The QDialog finished signal is recorded to check that it fires once, with the same result.
    QObject::connect(&d.form, &QDialog::finished, [&](int result) { finished.push_back(result); });
    EXPECT_EQ(d.Run({[&] { c.act(d); }}), c.result) << c.name;
    EXPECT_FALSE(d.form.isVisible()) << c.name;
    // Seen as a plain QDialog too.
    EXPECT_EQ(d.form.result(), c.result) << c.name;
    EXPECT_EQ(finished, std::vector<int>{c.result}) << c.name;
  }
}

// A form of fixed size offers no maximise or minimise button, only its
// title and close button; a form that can be resized keeps its buttons.
TEST(Form, AFormOfFixedSizeOffersNoMaximiseButton) {
  // A fixed size is set before the form shows; the flags are read while it runs.
  for (const bool fixed : {true, false}) {
    Dialog d;
    if (fixed) d.form.setFixedSize(300, 80);
    Qt::WindowFlags shown;
    d.Run({[&] {
      shown = d.form.windowFlags();
      rig::Click(d.cancel);
    }});
    SCOPED_TRACE(fixed ? "fixed" : "resizable");
    if (fixed) {
      EXPECT_FALSE(shown.testFlag(Qt::WindowMaximizeButtonHint));
      EXPECT_FALSE(shown.testFlag(Qt::WindowMinimizeButtonHint));
      EXPECT_TRUE(shown.testFlag(Qt::CustomizeWindowHint));
      EXPECT_TRUE(shown.testFlag(Qt::WindowTitleHint));
      EXPECT_TRUE(shown.testFlag(Qt::WindowCloseButtonHint));
    } else {
      // A resizable form keeps exactly the flags of a newly built TForm.
      EXPECT_EQ(shown, TForm().windowFlags());
    }
  }
}

TEST(Form, AClickHandlerMayTakeTheModalResultBack) {
  Dialog d;
  bool refuse = true;
  // The handler sees the result 1 already set by the button; setting 0 keeps the form open, and
  // the second step clicks again with refusal turned off.
  Events(d.ok).OnClick = [&](QWidget*) {
    EXPECT_EQ(d.form.ModalResult(), 1) << "the button's result comes before its handler";
    if (refuse) d.form.SetModalResult(0);
  };
  EXPECT_EQ(d.Run({[&] { rig::Click(d.ok); },
                   [&] {
                     EXPECT_TRUE(d.form.isVisible());
                     EXPECT_EQ(d.form.result(), 0);
                     refuse = false;
                     rig::Click(d.ok);
                   }}),
            1);
}

TEST(Form, CloseQueryMayRefuseAndOnCloseSeesTheEnd) {
  Dialog d;
  int queries = 0;
  std::vector<std::string> log;
  // The first query refuses (queries becomes 1), every later one allows.
  d.form.OnCloseQuery = [&](QWidget*, bool& canClose) {
    log.push_back("query");
    canClose = ++queries > 1;
  };
  d.form.OnClose = [&](QWidget*, TCloseAction& action) {
    log.push_back("close");
    // A form that closes hides by default.
    EXPECT_EQ(action, TCloseAction::caHide);
  };
  d.form.OnShow = [&](QWidget*) { log.push_back("show"); };
  EXPECT_EQ(d.Run({[&] { rig::Click(d.ok); },
                   [&] {
                     EXPECT_TRUE(d.form.isVisible()) << "the refused close ended the form";
                     EXPECT_EQ(d.form.ModalResult(), 0);
                     rig::Key(Qt::Key_Escape);
                   }}),
            2);
  // OnShow once, one query for the refused OK and one for Escape, then a single OnClose.
  EXPECT_EQ(log, std::vector<std::string>({"show", "query", "query", "close"}));
}

TEST(Form, AScriptThatEndsWhileTheFormRunsFailsAtOnce) {
  Dialog d;
  int result = -1;
  // The rig reports a non-fatal failure with this message when the steps run out while the form
  // still shows, and ends the form itself with 2.
  EXPECT_NONFATAL_FAILURE(rig::RunModal([&] { result = d.form.ShowModal(); }, {[&] { d.edit->SetText("x"); }}),
                          "the script ended while the modal window still runs");
  EXPECT_EQ(result, 2);
}

// The caption follows each new name until SetCaption sets it; after that a name change leaves it
// alone.
TEST(Form, CaptionFollowsTheNameUntilSetApart) {
  TForm form;
  form.SetName("LQN2100");
  EXPECT_EQ(form.Caption(), "LQN2100");
  form.SetName("LQN2000");
  EXPECT_EQ(form.Caption(), "LQN2000");
  form.SetCaption("詳細設定");
  form.SetName("LQN2100");
  EXPECT_EQ(form.Caption(), "詳細設定");
  EXPECT_EQ(form.windowTitle(), QStringLiteral("詳細設定"));
}

// Full-width, half-width katakana and committed kanji text are drawn; QFontInfo reports the family
// actually resolved, not the one requested.
TEST(Form, IsDrawnInTheFontFormsAreDesignedWith) {
  Dialog d;
  d.form.SetCaption("詳細設定");
  d.ok->setText(QStringLiteral("ＯＫ"));
  d.cancel->setText(QStringLiteral("ｷｬﾝｾﾙ"));
  d.restore->setText(QStringLiteral("初期設定"));
  d.Run({[&] {
    rig::Commit(QStringLiteral("承認 測定者"));
    EXPECT_EQ(QFontInfo(d.edit->font()).family(), "IPAPGothic");
    rig::Grab(&d.form, "form");
    rig::Key(Qt::Key_Escape);
  }});
}

TEST(Form, ActiveControlIsTheOneFocusedWhenTheFormShows) {
  Dialog d;
  // Set before showing, it decides which control has the focus; Space then presses Cancel and ends
  // the form.
  d.form.SetActiveControl(d.cancel);
  d.Run({[&] {
    EXPECT_EQ(d.form.ActiveControl(), d.cancel);
    rig::Key(Qt::Key_Space);
  }});
  d.form.ClearActiveControl();
  EXPECT_EQ(d.form.ActiveControl(), nullptr);
}

TEST(Form, AHookedFormIsTheApplicationsWindowWhileItShows) {
  Dialog d;
  rtl::desktop::Application& app = rtl::desktop::Application::Instance();
  // Handle is cleared first so the check proves that showing the hooked form sets it.
  app.Handle = 0;
  ApplicationEx().HookForm(&d.form);
  d.Run({[&] {
    EXPECT_TRUE(FormExists(&d.form));
    EXPECT_EQ(app.Handle, d.form.Handle);
    EXPECT_NE(d.form.Handle, 0);
    rig::Click(d.cancel);
  }});
  // Unhooking resets Handle to 0 and removes the form from the known forms.
  ApplicationEx().UnhookForm();
  EXPECT_EQ(app.Handle, 0);
  EXPECT_FALSE(FormExists(&d.form));
}

// An edit, three auto-exclusive radio buttons a0 to a2 on a panel, two
// radio buttons g0 and g1 of an exclusive button group, and OK, in that
// Tab order.
struct RadioForm {
  TForm form;
  TEdit* edit = new TEdit(&form);
  // The panel makes a0 to a2 one auto-exclusive set, apart from the form's own radio buttons.
  QWidget* panel = new QWidget(&form);
  QButtonGroup* group = new QButtonGroup(&form);

  RadioForm() {
    form.resize(300, 200);
    edit->setObjectName("edit");
    edit->setGeometry(10, 10, 280, 24);
    panel->setGeometry(10, 40, 280, 70);
    for (int i = 0; i < 3; ++i) Radio(panel, "a" + std::to_string(i), i * 22);
    // Radio returns the button so that g0 and g1 can join the group.
    for (int i = 0; i < 2; ++i) group->addButton(Radio(&form, "g" + std::to_string(i), 115 + i * 22));
    auto* ok = new QPushButton("OK", &form);
    ok->setObjectName("ok");
    ok->setGeometry(10, 165, 80, 26);
  }

  static QRadioButton* Radio(QWidget* parent, const std::string& name, int y) {
    auto* button = new QRadioButton(QString::fromStdString(name), parent);
    button->setObjectName(QString::fromStdString(name));
    button->setGeometry(10, y, 200, 20);
    return button;
  }

  // findChild searches recursively, so the buttons on the panel are found too.
  QRadioButton* Button(const char* name) const { return form.findChild<QRadioButton*>(name); }

  static std::string Focused() {
    QWidget* focus = QApplication::focusWidget();
    // Empty when no widget has the focus.
    return focus ? focus->objectName().toStdString() : "";
  }
};

// Tab and Shift+Tab put the focus on the checked button of a set of radio
// buttons (the first when none is checked), never on one that Space would
// switch, whichever button the focus was on before.
TEST(Form, TabReachesTheCheckedRadioButtonOfItsSet) {
  struct Case {
    const char* name;
    std::function<void(RadioForm&)> arrange;  // while the form shows
    std::vector<std::string> forward;         // the focus after each Tab from the edit
  };
  const Case cases[] = {
      {"a1 checked, the group without a checked button",
       [](RadioForm& f) { f.Button("a1")->setChecked(true); }, {"a1", "g0", "ok"}},
      {"a2 checked by code after the person chose a0, g1 checked",
       [](RadioForm& f) {
         // The click checks a0, then code moves the check to a2; Tab must follow the check, not
         // the last click.
         rig::Click(f.Button("a0"));
         f.Button("a2")->setChecked(true);
         f.Button("g1")->setChecked(true);
       },
       {"a2", "g1", "ok"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RadioForm f;
    rig::RunModal([&] { f.form.ShowModal(); }, {[&] {
                    c.arrange(f);
                    f.edit->setFocus();
                    std::vector<std::string> forward, back;
                    for (size_t i = 0; i < c.forward.size(); ++i) {
                      rig::Key(Qt::Key_Tab);
                      forward.push_back(RadioForm::Focused());
                    }
                    // Before each Shift+Tab the focus is recorded at the front, so back reads in
                    // forward order; as many steps back return to the edit.
                    for (size_t i = 0; i < c.forward.size(); ++i) {
                      back.insert(back.begin(), RadioForm::Focused());
                      rig::Key(Qt::Key_Tab, Qt::ShiftModifier);
                    }
                    EXPECT_EQ(forward, c.forward);
                    EXPECT_EQ(back, c.forward) << "Shift+Tab";
                    EXPECT_EQ(RadioForm::Focused(), "edit");
                    f.form.SetModalResult(2);
                  }});
  }
}

}  // namespace
