// The up-down edit on a dialog: typed values checked when the focus
// leaves, the keys and arrows that step, the range rules.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QToolButton>

#include <functional>
#include <string>
#include <vector>

#include "lib/controls/MovEdit.h"
#include "lib/controls/UpDownEdit.h"
#include "platform/ui/Events.h"
#include "platform/ui/Form.h"
#include "tests/support/UiRig.h"

namespace {

using namespace rtl::ui;

// An edit, the up-down edit, another edit; every event of the up-down edit logged.
struct TestForm {
  TForm form;
  // Neighbours in the focus chain, so a test can see where the focus comes from and where Tab and
  // the exit keys send it.
  TMovEdit* before = new TMovEdit(&form);
  TUpDownEdit* number = new TUpDownEdit(&form);
  TMovEdit* after = new TMovEdit(&form);
  std::vector<std::string> log;

  TestForm() {
    form.resize(200, 110);
    before->setGeometry(10, 10, 100, 22);
    number->move(10, 40);
    after->setGeometry(10, 70, 100, 22);
    // The reported value is cut to an int for the log, so 50.5 logs as "over 50".
    number->OnInpPosOver = [this](QWidget* sender, double x) {
      EXPECT_EQ(sender, number);
      log.push_back("over " + std::to_string(static_cast<int>(x)));
    };
    // Logged ahead of "change" on every step, and ahead of the key entry in keyboard steps.
    number->OnUpDownChanging = [this](QWidget*, bool& allow) {
      log.push_back("changing");
      allow = false;  // does not stop the step
    };
    number->OnUpDownChange = [this](QWidget*) { log.push_back("change"); };
    // In the expected logs the key entry comes after the step's events; 38 is Up and 40 is Down.
    number->OnEditKeyDown = [this](QWidget* sender, uint16_t& key, TShiftState) {
      EXPECT_EQ(sender, number);
      log.push_back("key " + std::to_string(key));
    };
    form.SetActiveControl(number);
  }

  std::string Text() const { return number->Edit()->Text(); }
};

using Action = std::function<void(TestForm&)>;

// arrange runs before the dialog is shown; act and check run as two steps inside its modal loop,
// and check then closes it with 2 so that ShowModal returns.
void OnForm(const Action& arrange, const Action& act, const Action& check) {
  TestForm f;
  if (arrange) arrange(f);
  rig::RunModal([&] { f.form.ShowModal(); }, {[&] { act(f); },
                                              [&] {
                                                check(f);
                                                f.form.SetModalResult(2);
                                              }});
}

void Range(TestForm& f, double min, double max) {
  f.number->SetMin(min);
  f.number->SetMax(max);
}

}  // namespace

// The typed value is checked only when Tab takes the focus away: over-position mode 0 clamps 2000
// to Max 1000, while mode 1 refuses it and shows the old 100 again, and either reports 2000 once.
// A blank edit reads as Min, 1.
TEST(UpDownEdit, LeavingChecksTheTypedValue) {
  const struct {
    const char* name;
    int mode;
    const char* typed;
    std::string shown;
    std::vector<std::string> log;
  } cases[] = {
      {"clamped", 0, "2000", "1000", {"over 2000"}},
      {"refused", 1, "2000", "100", {"over 2000"}},
      {"in range", 0, "250", "250", {}},
      {"blank reads Min", 0, "", "1", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OnForm(
        [&](TestForm& f) {
          Range(f, 1, 1000);
          f.number->SetOverPosMode(c.mode);
          f.number->SetPosition(100);
        },
        [&](TestForm& f) {
          f.log.clear();
          // Select all and Delete empty the edit, so the typed text is the whole value.
          f.number->Edit()->selectAll();
          rig::Key(Qt::Key_Delete);
          rig::Type(c.typed);
          rig::Key(Qt::Key_Tab);
        },
        [&](TestForm& f) {
          // The focus moves on to the next edit even when the value is refused.
          EXPECT_EQ(QApplication::focusWidget(), f.after);
          EXPECT_EQ(f.Text(), c.shown);
          std::vector<std::string> over;
          // Only over-position entries are compared; other events logged while typing are not part
          // of this check.
          for (const std::string& entry : f.log)
            if (entry.starts_with("over")) over.push_back(entry);
          EXPECT_EQ(over, c.log);
        });
  }
}

// A reversed range (Min 5, Max 1) makes Up step down; a step of 0.001 at two decimals becomes
// 0.01, so 1 goes to 1.01; Up at Max reports 11 and stays at 10; without KeyPosChange the events
// still fire but the value stays.
TEST(UpDownEdit, KeysAndArrowsStep) {
  struct Case {
    const char* name;
    double min, max, step, start;
    int decimal;
    bool keyPosChange;
    std::function<void(TestForm&)> act;
    std::string shown;
    std::vector<std::string> log;
  };
  const auto up = [](TestForm&) { rig::Key(Qt::Key_Up); };
  const Case cases[] = {
      {"Up steps", 0, 10, 1, 3, 0, true, up, "4", {"changing", "change", "key 38"}},
      {"Down steps", 0, 10, 1, 3, 0, true, [](TestForm&) { rig::Key(Qt::Key_Down); }, "2",
       {"changing", "change", "key 40"}},
      {"reversed range steps down", 5, 1, 1, 3, 0, true, up, "2", {"changing", "change", "key 38"}},
      {"a step at the decimals", 0, 10, 0.001, 1, 2, true, up, "1.01", {"changing", "change", "key 38"}},
      {"Up at Max stays", 0, 10, 1, 10, 0, true, up, "10", {"changing", "over 11", "change", "key 38"}},
      {"without KeyPosChange the events only", 0, 10, 1, 3, 0, false, up, "3", {"changing", "change", "key 38"}},
      {"the upper arrow", 0, 10, 1, 3, 0, true, [](TestForm& f) { rig::Click(f.number->UpDown()->UpButton()); },
       "4", {"changing", "change"}},
      {"the lower arrow", 0, 10, 1, 3, 0, true,
       [](TestForm& f) { rig::Click(f.number->UpDown()->DownButton()); }, "2", {"changing", "change"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OnForm(
        [&](TestForm& f) {
          // Decimal is set before Step, because the step is rounded to the decimals set:
          // RangeRules shows 0.001 becoming 0.01 at two decimals.
          f.number->SetDecimal(c.decimal);
          Range(f, c.min, c.max);
          f.number->SetStep(c.step);
          f.number->SetPosition(c.start);
          f.number->KeyPosChange = c.keyPosChange;
        },
        [&](TestForm& f) {
          f.log.clear();
          c.act(f);
        },
        [&](TestForm& f) {
          EXPECT_EQ(f.Text(), c.shown);
          EXPECT_EQ(f.log, c.log);
          // Both the keys and the arrow clicks leave the focus in the edit.
          EXPECT_EQ(QApplication::focusWidget(), f.number->Edit());
        });
  }
}

// With the focus first in the edit before, clicking an arrow brings the focus in (enter) before
// OnUpDownMouseDown fires; down and then up take 3 to 2 and back to 3.
TEST(UpDownEdit, ArrowsFocusTheEditWithoutLeaving) {
  OnForm(
      [](TestForm& f) {
        Range(f, 0, 10);
        f.number->SetPosition(3);
        f.form.SetActiveControl(f.before);
        TControlEvents& events = Events(f.number);
        events.OnEnter = [&f](QWidget*) { f.log.push_back("enter"); };
        events.OnExit = [&f](QWidget*) { f.log.push_back("exit"); };
        // A y of 10 or more is the lower half of the 20-pixel-high arrows, the down button.
        f.number->OnUpDownMouseDown = [&f](QWidget*, TMouseButton, TShiftState, int, int y) {
          f.log.push_back(std::string("down ") + (QApplication::focusWidget() == f.number->Edit() ? "focused" : "-") +
                          (y >= 10 ? " lower" : " upper"));
        };
        f.number->OnUpDownMouseUp = [&f](QWidget*, TMouseButton, TShiftState, int, int) { f.log.push_back("up"); };
      },
      [](TestForm& f) {
        f.log.clear();
        rig::Click(f.number->UpDown()->DownButton());
        rig::Click(f.number->UpDown()->UpButton());
      },
      [](TestForm& f) {
        EXPECT_EQ(f.log, (std::vector<std::string>{"enter", "down focused lower", "changing", "change", "up",
                                                   "down focused upper", "changing", "change", "up"}));
        EXPECT_EQ(f.Text(), "3");
        // IME input is off while the edit has the focus and goes back to imDontCare once Tab has
        // taken the focus away.
        EXPECT_EQ(f.number->Edit()->ImeMode(), TImeMode::imDisable);
        rig::Key(Qt::Key_Tab);
        EXPECT_EQ(f.number->Edit()->ImeMode(), TImeMode::imDontCare);
      });
}

// Enter, Ctrl+Down and Ctrl+Right with the text all selected send the focus to their ExitBy
// target, and Ctrl+Down does so only with KeyPosChange; none of them may close the dialog.
TEST(UpDownEdit, CtrlArrowsAndEnterMove) {
  const struct {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool keyPosChange;
    bool moves;
  } cases[] = {
      {"Enter", Qt::Key_Return, Qt::NoModifier, true, true},
      {"Ctrl+Down", Qt::Key_Down, Qt::ControlModifier, true, true},
      {"Ctrl+Down without KeyPosChange", Qt::Key_Down, Qt::ControlModifier, false, false},
      {"Ctrl+Right with all selected", Qt::Key_Right, Qt::ControlModifier, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OnForm(
        [&](TestForm& f) {
          Range(f, 0, 10);
          // All three exit targets are the next edit, so one check covers each key.
          f.number->ExitByEnter = f.number->ExitByDown = f.number->ExitByRight = f.after;
          f.number->KeyPosChange = c.keyPosChange;
        },
        [&](TestForm& f) {
          f.number->Edit()->selectAll();
          rig::Key(c.key, c.modifiers);
        },
        [&](TestForm& f) {
          EXPECT_EQ(QApplication::focusWidget(), c.moves ? f.after : static_cast<QWidget*>(f.number->Edit()));
          EXPECT_EQ(f.form.ModalResult(), 0);
        });
  }
}

// A new bound that leaves the position outside tells so once, whether the
// position is refused (kept) or clamped.
TEST(UpDownEdit, ANewBoundTellsOnceOfThePositionLeftOutside) {
  // The position 50.5 at one decimal logs as "over 50". With decimals set to 0, Max 50.5 becomes
  // 50 and the kept position shows 50; clamping shows the new bound at one decimal.
  const struct {
    const char* name;
    int mode;
    double max;
    std::function<void(TUpDownEdit&)> change;
    std::string shown;
    std::vector<std::string> log;
  } cases[] = {
      {"Max below, kept", 1, 100, [](TUpDownEdit& n) { n.SetMax(40); }, "50.5", {"over 50"}},
      {"Min above, kept", 1, 100, [](TUpDownEdit& n) { n.SetMin(60); }, "50.5", {"over 50"}},
      {"no decimals cut Max to 50, kept", 1, 50.5, [](TUpDownEdit& n) { n.SetDecimal(0); }, "50", {"over 50"}},
      {"Max below, clamped", 0, 100, [](TUpDownEdit& n) { n.SetMax(40); }, "40.0", {"over 50"}},
      {"Min above, clamped", 0, 100, [](TUpDownEdit& n) { n.SetMin(60); }, "60.0", {"over 50"}},
      {"still inside", 1, 100, [](TUpDownEdit& n) { n.SetMax(80); }, "50.5", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestForm f;
    f.number->SetDecimal(1);
    Range(f, 0, c.max);
    f.number->SetOverPosMode(c.mode);
    f.number->SetPosition(50.5);
    // Cleared after setup, so only the events of the bound change are compared.
    f.log.clear();
    c.change(*f.number);
    EXPECT_EQ(f.Text(), c.shown);
    EXPECT_EQ(f.log, c.log);
  }
}

// Min equal to Max disables the control; Max is capped at 100000, whose six digits set the edit's
// MaxLength. Step and position follow two decimals, and IntPos gives 12.
TEST(UpDownEdit, RangeRules) {
  TForm form;
  TUpDownEdit number(&form);
  EXPECT_EQ(number.size(), QSize(65, 20));
  EXPECT_EQ(number.UpDown()->width(), 15);
  number.SetMin(0);
  number.SetMax(0);
  EXPECT_FALSE(number.isEnabled());
  number.SetMax(250000);
  EXPECT_TRUE(number.isEnabled());
  EXPECT_EQ(number.Max(), 100000);
  EXPECT_EQ(number.Edit()->MaxLength(), 6);
  number.SetDecimal(2);
  number.SetStep(0.001);
  EXPECT_DOUBLE_EQ(number.Step(), 0.01);
  number.SetPosition(12.345);
  EXPECT_EQ(number.Edit()->Text(), "12.34");
  EXPECT_EQ(number.IntPos(), 12);
  form.show();
  // On resize the arrows keep their 15-pixel width at the right and the edit takes the rest, 120 -
  // 15 = 105, both at the full height of 30.
  number.resize(120, 30);
  EXPECT_EQ(number.Edit()->geometry(), QRect(0, 0, 105, 30));
  EXPECT_EQ(number.UpDown()->geometry(), QRect(105, 0, 15, 30));
}
