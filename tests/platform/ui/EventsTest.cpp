// The classic contract of the controls on a form made only of Qt widgets
// and the layer, driven as a person would: events in the classic order,
// keys and characters as handlers change them, byte-counted edits and the
// focus rules that dialogs rely on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPushButton>

#include <functional>
#include <string>
#include <vector>

#include "platform/desktop/MessageBox.h"
#include "platform/desktop/Screen.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Events.h"
#include "platform/ui/Form.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UiRig.h"

namespace {

using namespace rtl::ui;

// Two edits, A and B, then OK (the default button, modal result 1) and
// Cancel; every event of the edits is logged.
struct TestForm {
  TForm form;
  // Members are built in declaration order, so the form exists before its children; as Qt children
  // they are destroyed with it.
  TEdit* a = new TEdit(&form);
  TEdit* b = new TEdit(&form);
  QPushButton* ok = new QPushButton("OK", &form);
  QPushButton* cancel = new QPushButton("Cancel", &form);
  // Filled by the handlers Watch installs, one "name.event" entry per event.
  std::vector<std::string> log;

  TestForm() {
    form.resize(240, 110);
    a->setGeometry(10, 10, 220, 24);
    b->setGeometry(10, 40, 220, 24);
    ok->setGeometry(10, 75, 100, 26);
    cancel->setGeometry(130, 75, 100, 26);
    ok->setDefault(true);
    // A click on a button with a modal result sets the form's result to it, which ends the modal
    // run.
    SetModalResult(ok, 1);
    SetModalResult(cancel, 2);
    Watch(a, "A");
    Watch(b, "B");
    // A is active when the form shows, so every case's keys and typed text go to A first.
    form.SetActiveControl(a);
  }

  // Watch assigns the handlers, so a case that assigns one of them later in arrange loses the
  // logging of that event.
  void Watch(QWidget* control, const std::string& name) {
    TControlEvents& events = Events(control);
    events.OnEnter = [this, name](QWidget*) { log.push_back(name + ".enter"); };
    events.OnExit = [this, name](QWidget*) { log.push_back(name + ".exit"); };
    // The key arrives by reference: a handler may change it, and setting it to 0 swallows it.
    events.OnKeyDown = [this, name](QWidget*, uint16_t& key, TShiftState) {
      log.push_back(name + ".key " + std::to_string(key));
    };
    events.OnKeyPress = [this, name](QWidget*, std::string& key) {
      // Logs the character with its byte count, so a double-byte character shows "/2".
      log.push_back(name + ".char " + key + "/" + std::to_string(key.size()));
    };
  }

  // Only what the focus did.
  std::vector<std::string> FocusLog() const {
    // Keeps only the enter and exit entries, dropping key and character entries, so the focus
    // order can be compared alone.
    std::vector<std::string> focus;
    for (const std::string& entry : log)
      if (entry.ends_with(".enter") || entry.ends_with(".exit")) focus.push_back(entry);
    return focus;
  }
};

using Action = std::function<void(TestForm&)>;

// One scripted run of a fresh TestForm; when check is null, act must itself end the form.
struct Case {
  const char* name;
  Action arrange;  // before the form shows
  Action act;      // while it runs, the log cleared first
  std::vector<std::string> focusLog;
  Action check;    // while it still runs; none when act ends the form
};

const Case kCases[] = {
    {"Tab leaves A, then enters B", nullptr, [](TestForm&) { rig::Key(Qt::Key_Tab); },
     {"A.exit", "B.enter"}, [](TestForm& f) { EXPECT_EQ(f.form.ActiveControl(), f.b); }},
    {"OnKeyPress turns a into 1",
     [](TestForm& f) {
       // Replacing OnKeyPress drops A's character logging; the edit then inserts the changed
       // character.
       Events(f.a).OnKeyPress = [](QWidget*, std::string& key) {
         if (key == "a") key = "1";
       };
     },
     [](TestForm&) { rig::Type("a"); }, {}, [](TestForm& f) { EXPECT_EQ(f.a->Text(), "1"); }},
    {"OnKeyDown setting the key to 0 swallows Enter",
     [](TestForm& f) {
       Events(f.a).OnKeyDown = [](QWidget*, uint16_t& key, TShiftState) {
         // With the key set to 0 Enter never reaches the default button, so the form keeps running
         // with result 0.
         if (key == VK_RETURN) key = 0;
       };
     },
     [](TestForm&) { rig::Key(Qt::Key_Return); }, {},
     [](TestForm& f) { EXPECT_EQ(f.form.ModalResult(), 0) << "the default button acted"; }},
    {"Enter reaches OnKeyDown, then the default button", nullptr,
     [](TestForm& f) {
       rig::Key(Qt::Key_Return);
       // Enter reaches A first as key 13, then as the one-byte character "\r", and only then
       // presses the default button.
       EXPECT_EQ(f.log, std::vector<std::string>({"A.key 13", "A.char \r/1"}));
       EXPECT_EQ(f.form.ModalResult(), 1);
     },
     {}, nullptr},
    {"an input method commit arrives as one character at a time", nullptr,
     [](TestForm&) { rig::Commit(QStringLiteral("承認")); }, {},
     [](TestForm& f) {
       // A committed text of two characters arrives as two character events of two bytes each.
       EXPECT_EQ(f.log, std::vector<std::string>({"A.char 承/2", "A.char 認/2"}));
       EXPECT_EQ(f.a->Text(), "承認");
     }},
    {"MaxLength counts bytes of what is typed, not of text set from code",
     [](TestForm& f) {
       // Four bytes are two double-byte characters; B's eight bytes set from code are kept, then
       // the typed x is refused and Backspace removes one whole character, leaving 承認承.
       f.a->SetMaxLength(4);
       f.b->SetMaxLength(4);
       f.b->SetText("承認承認");
     },
     [](TestForm& f) {
       rig::Commit(QStringLiteral("承認"));
       rig::Type("x");
       f.b->setFocus();
       rig::Type("x");
       rig::Key(Qt::Key_Backspace);
     },
     {"A.exit", "B.enter"},
     [](TestForm& f) {
       EXPECT_EQ(f.a->Text(), "承認");
       EXPECT_EQ(f.b->Text(), "承認承");
     }},
    {"a paste is cut to the last whole character that fits",
     [](TestForm& f) { f.a->SetMaxLength(5); },
     [](TestForm&) {
       // あいう is six bytes; with a limit of 5 only あい (4 bytes) fits, and half of う is never kept.
       QGuiApplication::clipboard()->setText(QStringLiteral("あいう"));
       rig::Key(Qt::Key_V, Qt::ControlModifier);
     },
     {}, [](TestForm& f) { EXPECT_EQ(f.a->Text(), "あい"); }},
    {"an edit without the input method takes a pasted full-width number in its single-byte form",
     [](TestForm& f) {
       f.a->SetImeMode(TImeMode::imDisable);
       f.a->SetMaxLength(8);
     },
     [](TestForm& f) {
       // With the input method disabled, the pasted full-width text is stored in single-byte form,
       // ー and 。 included, giving "-12.5".
       QGuiApplication::clipboard()->setText(QStringLiteral("ー１２。５"));
       rig::Key(Qt::Key_V, Qt::ControlModifier);
       f.b->setFocus();
       QGuiApplication::clipboard()->setText(QStringLiteral("１２．５"));
       rig::Key(Qt::Key_V, Qt::ControlModifier);
     },
     {"A.exit", "B.enter"},
     [](TestForm& f) {
       EXPECT_EQ(f.a->Text(), "-12.5");
       EXPECT_EQ(f.b->Text(), "１２．５") << "an edit that takes the input method keeps what it gets";
     }},
    {"a character without a CP932 form is refused with a beep", nullptr,
     [](TestForm&) {
       // Each refusal adds one beep: the commit keeps 承 and drops the emoji, and the paste of "x😀"
       // is refused whole, so no x appears.
       const int beeps = rtl::desktop::Screen::Instance().Beeps();
       rig::Commit(QStringLiteral("承😀"));
       QGuiApplication::clipboard()->setText(QStringLiteral("x😀"));
       rig::Key(Qt::Key_V, Qt::ControlModifier);
       EXPECT_EQ(rtl::desktop::Screen::Instance().Beeps(), beeps + 2);
     },
     {}, [](TestForm& f) { EXPECT_EQ(f.a->Text(), "承"); }},
    {"an OnExit that refuses keeps the focus, and OK pressed then does nothing",
     [](TestForm& f) {
       // The exit handler logs itself and pulls the focus back unless A holds "ok", so the click
       // and the Tab each log A.exit and no B.enter.
       Events(f.a).OnExit = [&f](QWidget*) {
         f.log.push_back("A.exit");
         if (f.a->Text() != "ok") f.a->setFocus();
       };
     },
     [](TestForm& f) {
       rig::Click(f.ok);
       rig::Key(Qt::Key_Tab);
     },
     {"A.exit", "A.exit"},
     [](TestForm& f) {
       EXPECT_EQ(f.form.ModalResult(), 0);
       EXPECT_EQ(f.form.ActiveControl(), f.a);
       // Once A holds "ok" the exit passes and the same button ends the form.
       f.a->SetText("ok");
       rig::Click(f.ok);
       EXPECT_EQ(f.form.ModalResult(), 1) << "a later press must act";
     }},
    {"a message box shown from OnExit fires no further exit or enter",
     [](TestForm& f) {
       // The message box takes the focus while it shows; the expected log holds one A.exit, so
       // neither that nor the return to A logs anything further.
       Events(f.a).OnExit = [&f](QWidget*) {
         f.log.push_back("A.exit");
         rtl::desktop::ShowMessageBox(rtl::desktop::MsgKind::Warning, "", "値が違います。", rtl::desktop::mbOK);
         f.a->setFocus();
       };
     },
     [](TestForm&) {
       // MessageBoxAnswer presses OK on the box that appears; Answered shows that one did.
       rig::MessageBoxAnswer box("OK");
       rig::Key(Qt::Key_Tab);
       EXPECT_TRUE(box.Answered());
     },
     {"A.exit"}, [](TestForm& f) { EXPECT_EQ(f.form.ActiveControl(), f.a); }},
    {"SelectNext follows the tab order both ways", nullptr,
     [](TestForm& f) {
       // SelectNext returns the control it moved to; false moves backwards along the tab order.
       EXPECT_EQ(SelectNext(f.a), f.b);
       EXPECT_EQ(SelectNext(f.b, false), f.a);
     },
     {"A.exit", "B.enter", "B.exit", "A.enter"}, [](TestForm&) {}},
    {"disabling the focused control moves the focus on", nullptr, [](TestForm& f) { f.a->setEnabled(false); },
     {"A.exit", "B.enter"}, [](TestForm& f) { EXPECT_EQ(f.form.ActiveControl(), f.b); }},
    {"hiding the focused control moves the focus on", nullptr, [](TestForm& f) { f.a->hide(); },
     {"A.exit", "B.enter"}, [](TestForm& f) { EXPECT_EQ(f.form.ActiveControl(), f.b); }},
    {"a container is entered before, and left after, the control inside it",
     [](TestForm& f) {
       // A plain QWidget holding one edit; watching it logs the container's own enter and exit
       // around those of C.
       auto* panel = new QWidget(&f.form);
       panel->setGeometry(0, 105, 240, 30);
       auto* c = new TEdit(panel);
       c->setObjectName("C");
       // The form is enlarged so the panel placed at y 105 is inside it.
       f.form.resize(240, 140);
       f.Watch(panel, "P");
       f.Watch(c, "C");
     },
     [](TestForm& f) {
       // C is local to arrange, so act finds it again by its object name.
       f.form.findChild<TEdit*>("C")->setFocus();
       f.a->setFocus();
     },
     {"A.exit", "P.enter", "C.enter", "C.exit", "P.exit", "A.enter"}, [](TestForm&) {}},
};

TEST(Events, FollowTheClassicContract) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // A fresh form for each case, so no handler or log entry carries over.
    TestForm f;
    if (c.arrange) c.arrange(f);
    // The log is cleared first, so the A.enter logged when the form shows is left out of the
    // comparison.
    std::vector<rig::Step> steps{[&] {
      f.log.clear();
      c.act(f);
    }};
    // A second step is added only when there is a check; it ends the form with 2 if it still runs,
    // since the script must not end while the form is up.
    if (c.check)
      steps.push_back([&] {
        EXPECT_EQ(f.FocusLog(), c.focusLog);
        c.check(f);
        if (f.form.ModalResult() == 0) f.form.SetModalResult(2);
      });
    rig::RunModal([&] { f.form.ShowModal(); }, steps);
  }
}

TEST(Events, AFormShownAgainEntersItsControlAgain) {
  TestForm f;
  for (int run = 0; run < 2; ++run)
    rig::RunModal([&] { f.form.ShowModal(); }, {[&] { f.form.SetModalResult(2); }});
  // The log is never cleared, so each of the two runs leaves one A.enter.
  EXPECT_EQ(f.FocusLog(), std::vector<std::string>({"A.enter", "A.enter"}));
}

}  // namespace
