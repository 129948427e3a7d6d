// The keyboard-form controls on a dialog, driven as a person would: masks
// on typed and committed characters, focus moves on Enter and the arrows,
// Tab kept by an edit, and the combo box and check box rules.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

#include "lib/controls/MovCheckBox.h"
#include "lib/controls/MovCombo.h"
#include "lib/controls/MovEdit.h"
#include "platform/desktop/MessageBox.h"
#include "platform/ui/Events.h"
#include "platform/ui/Form.h"
#include "tests/support/UiRig.h"

namespace {

using namespace rtl::ui;

// Four moving edits A to D, a check box, two combo boxes (a drop-down list
// and one with an edit part), then OK (default, modal result 1) and Cancel.
struct TestForm {
  // Each control has the form as its Qt parent, so the form deletes them and the raw pointers need
  // no cleanup.
  TForm form;
  TMovEdit* a = new TMovEdit(&form);
  TMovEdit* b = new TMovEdit(&form);
  TMovEdit* c = new TMovEdit(&form);
  TMovEdit* d = new TMovEdit(&form);
  TMovCheckBox* check = new TMovCheckBox(&form);
  TMovComboBox* list = new TMovComboBox(&form);
  TMovComboBox* editable = new TMovComboBox(&form);
  QPushButton* ok = new QPushButton("OK", &form);
  QPushButton* cancel = new QPushButton("Cancel", &form);
  // Filled by handlers that each test attaches, then compared in its check step.
  std::vector<std::string> log;

  TestForm() {
    form.resize(260, 250);
    // The controls are stacked 28 pixels apart in creation order. Tests treat that order as next
    // and previous: c follows b, d precedes check, and list follows check.
    int y = 10;
    for (QWidget* w : {static_cast<QWidget*>(a), static_cast<QWidget*>(b), static_cast<QWidget*>(c),
                       static_cast<QWidget*>(d), static_cast<QWidget*>(check), static_cast<QWidget*>(list),
                       static_cast<QWidget*>(editable)}) {
      w->setGeometry(10, y, 200, 24);
      y += 28;
    }
    ok->setGeometry(10, 215, 100, 26);
    cancel->setGeometry(130, 215, 100, 26);
    // OK is the default button, so an Enter the controls let through would press it and set modal
    // result 1. Tests assert a result of 0 to show the key was consumed.
    ok->setDefault(true);
    SetModalResult(ok, 1);
    SetModalResult(cancel, 2);
    check->setText("check");
    for (const char* item : {"one", "two", "three"}) {
      list->AddItem(item);
      editable->AddItem(item);
    }
    // Only editable gets an edit part; list stays a drop-down list whose lineEdit() is null.
    editable->SetStyle(TComboBoxStyle::csDropDown);
    for (QComboBox* combo : {static_cast<QComboBox*>(list), static_cast<QComboBox*>(editable)}) {
      TControlEvents& events = Events(combo);
      // Both combo boxes log into the same list, so a test reading the log must keep the key
      // presses on one combo.
      events.OnClick = [this](QWidget*) { log.push_back("click"); };
      events.OnChange = [this](QWidget*) { log.push_back("change"); };
    }
    // b starts with the focus, so keys sent in an act step go to b unless arrange sets another
    // active control.
    form.SetActiveControl(b);
  }

  // The application's focus widget follows the active window, which is why one test reactivates
  // the form before reading it.
  QWidget* Focus() const { return QApplication::focusWidget(); }
};

using Action = std::function<void(TestForm&)>;

// Runs act on the shown form, then check, then closes the form.
void OnForm(const Action& arrange, const Action& act, const Action& check) {
  // A new form for each call, so no handler, target or text carries over between cases.
  TestForm f;
  if (arrange) arrange(f);
  // Both steps run while the dialog is open modally: act first, then check.
  rig::RunModal([&] { f.form.ShowModal(); }, {[&] { act(f); },
                                              [&] {
                                                check(f);
                                                // Setting Cancel's result closes the dialog; a
                                                // result an act step already set, such as OK's, is
                                                // left alone.
                                                if (f.form.ModalResult() == 0) f.form.SetModalResult(2);
                                              }});
}

}  // namespace

TEST(MskEdit, MasksTypedAndCommittedCharacters) {
  const struct {
    const char* name;
    TKeyMask mask;
    std::function<void(TMovEdit*)> arrange;
    std::function<void()> input;
    std::string text;
  } cases[] = {
      {"mkDate refuses : and -", TKeyMask::mkDate, nullptr, [] { rig::Type("12:3-4/5"); }, "1234/5"},
      {"mkNumeric after an OnKeyPress turning a into 1", TKeyMask::mkNumeric,
       [](TMovEdit* edit) {
         Events(edit).OnKeyPress = [](QWidget*, std::string& key) {
           if (key == "a") key = "1";
         };
       },
       [] { rig::Type("a2b"); }, "12"},
      {"an input method commit under mkNumeric", TKeyMask::mkNumeric, nullptr,
       [] { rig::Commit(QStringLiteral("1あ2")); }, "12"},
      {"mkDefault takes everything", TKeyMask::mkDefault, nullptr, [] { rig::Type(QStringLiteral("a承:")); },
       "a承:"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OnForm(
        [&](TestForm& f) {
          // The mask is set on b, the focused edit, before the form is shown.
          f.b->KeyMask = c.mask;
          if (c.arrange) c.arrange(f.b);
        },
        [&](TestForm&) { c.input(); }, [&](TestForm& f) { EXPECT_EQ(f.b->Text(), c.text); });
  }
}

TEST(MovEdit, KeysMoveTheFocus) {
  struct Case {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // Caret 3 is the end of the "abc" every edit holds.
    int caret;  // -1: the whole text selected
    std::function<void(TestForm&)> arrange;
    std::function<QWidget*(TestForm&)> expected;
  };
  const auto none = [](TestForm&) {};
  const Case cases[] = {
      {"Up without a target stays", Qt::Key_Up, Qt::NoModifier, 0, none, [](TestForm& f) { return f.b; }},
      {"Up with DefaultMove goes back", Qt::Key_Up, Qt::NoModifier, 0, [](TestForm& f) { f.b->DefaultMove = true; },
       [](TestForm& f) { return f.a; }},
      {"Down to its target", Qt::Key_Down, Qt::NoModifier, 0, [](TestForm& f) { f.b->ExitByDown = f.d; },
       [](TestForm& f) { return f.d; }},
      {"Enter with DefaultMove goes forward", Qt::Key_Return, Qt::NoModifier, 0,
       [](TestForm& f) { f.b->DefaultMove = true; }, [](TestForm& f) { return f.c; }},
      {"Enter to a disabled target goes to the next", Qt::Key_Return, Qt::NoModifier, 0,
       [](TestForm& f) {
         f.b->ExitByEnter = f.a;
         f.a->setEnabled(false);
       },
       [](TestForm& f) { return f.c; }},
      {"Ctrl+Right mid-text stays", Qt::Key_Right, Qt::ControlModifier, 1,
       [](TestForm& f) { f.b->ExitByRight = f.d; }, [](TestForm& f) { return f.b; }},
      {"Ctrl+Right at the end moves", Qt::Key_Right, Qt::ControlModifier, 3,
       [](TestForm& f) { f.b->ExitByRight = f.d; }, [](TestForm& f) { return f.d; }},
      {"Ctrl+Right with all selected moves", Qt::Key_Right, Qt::ControlModifier, -1,
       [](TestForm& f) { f.b->ExitByRight = f.d; }, [](TestForm& f) { return f.d; }},
      {"Right without Ctrl at the end stays", Qt::Key_Right, Qt::NoModifier, 3,
       [](TestForm& f) { f.b->ExitByRight = f.d; }, [](TestForm& f) { return f.b; }},
      {"Ctrl+Left at the start moves", Qt::Key_Left, Qt::ControlModifier, 0,
       [](TestForm& f) { f.b->ExitByLeft = f.a; }, [](TestForm& f) { return f.a; }},
      {"Ctrl+Left with all selected moves", Qt::Key_Left, Qt::ControlModifier, -1,
       [](TestForm& f) { f.b->ExitByLeft = f.a; }, [](TestForm& f) { return f.a; }},
      {"Ctrl+Left mid-text stays", Qt::Key_Left, Qt::ControlModifier, 2, [](TestForm& f) { f.b->ExitByLeft = f.a; },
       [](TestForm& f) { return f.b; }},
      {"a target that is gone is no target", Qt::Key_Down, Qt::NoModifier, 0,
       [](TestForm& f) {
         // Destroying the target leaves b with no valid Down target, so focus stays. Nulling f.d
         // lets the arrange step skip it.
         f.b->ExitByDown = f.d;
         delete f.d;
         f.d = nullptr;
       },
       [](TestForm& f) { return f.b; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OnForm(
        [&](TestForm& f) {
          // Each edit gets the same three characters, so the caret positions in the cases mean the
          // same thing in every edit.
          for (TMovEdit* e : {f.a, f.b, f.c, f.d})
            if (e) e->SetText("abc");
          c.arrange(f);
        },
        [&](TestForm& f) {
          if (c.caret < 0)
            f.b->selectAll();
          else
            f.b->setCursorPosition(c.caret);
          // The key goes to b, which holds the focus.
          rig::Key(c.key, c.modifiers);
        },
        [&](TestForm& f) {
          EXPECT_EQ(f.Focus(), c.expected(f));
          // A result of 0 shows Enter was taken by the edit rather than pressing the default OK.
          EXPECT_EQ(f.form.ModalResult(), 0) << "the default button acted";
        });
  }
}

// Whichever key moves the focus, the edit it lands on has its whole text selected: here first by
// Enter into c, then by Up back into b.
TEST(MovEdit, TheMovedToEditIsAllSelected) {
  OnForm(
      [](TestForm& f) {
        f.b->ExitByEnter = f.c;
        f.c->ExitByUp = f.b;
        f.b->SetText("abc");
        f.c->SetText("xyz");
      },
      [](TestForm&) { rig::Key(Qt::Key_Return); },
      [](TestForm& f) {
        ASSERT_EQ(f.Focus(), f.c);
        EXPECT_EQ(f.c->selectedText(), "xyz");
        // This second move happens in the check step, while the dialog is still open.
        rig::Key(Qt::Key_Up);
        ASSERT_EQ(f.Focus(), f.b);
        EXPECT_EQ(f.b->selectedText(), "abc");
      });
}

TEST(MovEdit, KillTabKeepsTab) {
  // With SetKillTab(true) the edit keeps Tab and passes it to OnKeyDown as key 9. With false, Tab
  // moves on to c and b's OnKeyDown sees nothing. In both cases no tab character enters the text.
  for (bool killTab : {false, true}) {
    SCOPED_TRACE(killTab);
    OnForm(
        [&](TestForm& f) {
          f.b->SetKillTab(killTab);
          // f is captured by reference; the handler can only fire inside OnForm, while f exists.
          Events(f.b).OnKeyDown = [&f](QWidget*, uint16_t& key, TShiftState) {
            f.log.push_back("key " + std::to_string(key));
          };
        },
        [](TestForm&) { rig::Key(Qt::Key_Tab); },
        [&](TestForm& f) {
          EXPECT_EQ(f.Focus(), killTab ? f.b : f.c);
          EXPECT_EQ(f.log, killTab ? std::vector<std::string>{"key 9"} : std::vector<std::string>{});
          EXPECT_EQ(f.b->Text(), "");
        });
  }
}

TEST(MovEdit, AlignmentHoldsWhileUnfocused) {
  // The right alignment shows only while a is unfocused. The act step runs with b focused, so a
  // should read right-aligned.
  OnForm([](TestForm& f) { f.a->SetAlignment(TAlignment::taRightJustify); },
         [](TestForm& f) { EXPECT_EQ(f.a->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight); },
         [](TestForm& f) {
           f.a->setFocus();
           // Focusing a switches it to left alignment, and the next line's focus change brings
           // right alignment back.
           EXPECT_EQ(f.a->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
           f.b->setFocus();
           EXPECT_EQ(f.a->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
         });
}

TEST(MovEdit, AnExitHandlerThatRefusesKeepsTheFocus) {
  OnForm(
      [](TestForm& f) {
        TControlEvents& events = Events(f.b);
        events.OnEnter = [&f](QWidget*) { f.log.push_back("B.enter"); };
        // The handler refuses any text but "ok" by showing a warning and taking the focus back to
        // b.
        events.OnExit = [&f](QWidget*) {
          f.log.push_back("B.exit");
          if (f.b->Text() == "ok") return;
          rtl::desktop::ShowMessageBox(rtl::desktop::MsgKind::Warning, "", "値が違います。", rtl::desktop::mbOK);
          f.b->setFocus();
        };
        f.b->ExitByEnter = f.c;
      },
      [](TestForm& f) {
        f.log.clear();
        // The answerer clicks OK on the box Enter brings up; Answered() confirms a box appeared.
        rig::MessageBoxAnswer box("OK");
        rig::Key(Qt::Key_Return);
        EXPECT_TRUE(box.Answered());
      },
      [](TestForm& f) {
        // The dialog is active again once the box has gone, as a window manager makes it.
        QApplication::setActiveWindow(&f.form);
        // Only the exit is logged: taking the focus back to b raises no OnEnter.
        EXPECT_EQ(f.log, std::vector<std::string>{"B.exit"});
        EXPECT_EQ(f.Focus(), f.b);
        f.log.clear();
        rig::MessageBoxAnswer box("OK");
        // Clicking OK leaves b, so the refusing handler runs again, and the click must not close
        // the dialog.
        rig::Click(f.ok);
        EXPECT_TRUE(box.Answered());
        EXPECT_EQ(f.form.ModalResult(), 0) << "OK closed the dialog";
        // b stays the active control after the refusal, so OK's press never completed.
        EXPECT_EQ(f.form.ActiveControl(), f.b);
        EXPECT_EQ(f.log, std::vector<std::string>{"B.exit"});
      });
}

// Enter, Up and Down go to the control named for the key and nowhere else;
// Left and Right go to the previous and next control, as in a dialog.
TEST(MovCheckBox, MovesOnlyToItsTargetsAndSidewaysToItsNeighbours) {
  // Enter, Up and Down move only to a target set for that key; Left and Right go to the neighbours
  // in creation order whether or not targets are set.
  const struct {
    const char* name;
    Qt::Key key;
    bool withTargets;
    // A null function means the expected focus is the check box itself.
    QWidget* (*focus)(TestForm&);  // null: the check box keeps it
  } cases[] = {
      {"Down without ExitByDown", Qt::Key_Down, false, nullptr},
      {"Up without ExitByUp", Qt::Key_Up, false, nullptr},
      {"Enter without ExitByEnter", Qt::Key_Return, false, nullptr},
      {"Down to ExitByDown", Qt::Key_Down, true, [](TestForm& f) -> QWidget* { return f.a; }},
      {"Enter to ExitByEnter", Qt::Key_Return, true, [](TestForm& f) -> QWidget* { return f.a; }},
      {"Left to the previous control", Qt::Key_Left, true, [](TestForm& f) -> QWidget* { return f.d; }},
      {"Right to the next control", Qt::Key_Right, false, [](TestForm& f) -> QWidget* { return f.list; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OnForm(
        [&](TestForm& f) {
          f.form.SetActiveControl(f.check);
          // A chained assignment gives all three keys the same target, a.
          if (c.withTargets) f.check->ExitByEnter = f.check->ExitByUp = f.check->ExitByDown = f.a;
        },
        [&](TestForm&) { rig::Key(c.key); },
        [&](TestForm& f) {
          EXPECT_EQ(f.Focus(), c.focus ? c.focus(f) : f.check);
          // None of these keys toggles the box.
          EXPECT_FALSE(f.check->isChecked());
          EXPECT_EQ(f.form.ModalResult(), 0) << "the default button acted";
        });
  }
}

// With the list closed, Up and Down leave the item alone. Space steps to the next item and wraps
// from the last (2) to 0, or starts at 0 from no item. Each step logs click then change, and Enter
// does nothing.
TEST(MovComboBox, ClosedListKeys) {
  struct Case {
    const char* name;
    int start;
    std::vector<Qt::Key> keys;
    int index;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {"Up and Down keep the item", 1, {Qt::Key_Up, Qt::Key_Down}, 1, {}},
      {"Space steps", 1, {Qt::Key_Space}, 2, {"click", "change"}},
      {"Space wraps", 2, {Qt::Key_Space}, 0, {"click", "change"}},
      {"Space from no item", -1, {Qt::Key_Space}, 0, {"click", "change"}},
      {"Enter chooses nothing", 1, {Qt::Key_Return}, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OnForm(
        [&](TestForm& f) {
          f.list->setCurrentIndex(c.start);
          f.form.SetActiveControl(f.list);
        },
        [&](TestForm& f) {
          f.log.clear();
          for (Qt::Key key : c.keys) rig::Key(key);
        },
        [&](TestForm& f) {
          EXPECT_EQ(f.Focus(), f.list);
          EXPECT_EQ(f.list->currentIndex(), c.index);
          EXPECT_EQ(f.log, c.log);
          // No key opened the popup.
          EXPECT_FALSE(f.list->view()->isVisible());
          EXPECT_EQ(f.form.ModalResult(), 0) << "the default button acted";
        });
  }
}

// Once the popup is open, its keys are Qt's own: from item 0, Down, Down, Up and Return choose
// item 1. The ExitByDown and ExitByEnter targets are ignored, and one click and one change are
// logged.
TEST(MovComboBox, OpenListIsQtsList) {
  OnForm(
      [](TestForm& f) {
        f.list->setCurrentIndex(0);
        f.list->ExitByDown = f.a;
        f.list->ExitByEnter = f.a;
        f.form.SetActiveControl(f.list);
      },
      [](TestForm& f) {
        f.log.clear();
        f.list->showPopup();
        ASSERT_TRUE(f.list->view()->isVisible());
        QWidget* view = f.list->view();
        // Keys are sent straight to the popup view, not to the combo box.
        QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Up);
        QTest::keyClick(view, Qt::Key_Return);
      },
      [](TestForm& f) {
        EXPECT_EQ(f.list->currentIndex(), 1);
        EXPECT_EQ(f.form.ActiveControl(), f.list);
        EXPECT_EQ(f.log, (std::vector<std::string>{"click", "change"}));
        EXPECT_EQ(f.form.ModalResult(), 0) << "the default button acted";
      });
}

TEST(MovComboBox, EditPart) {
  OnForm(
      [](TestForm& f) {
        // The limit is in bytes: "a b" takes three, leaving one, so 承 and the 認 after it are
        // refused.
        f.editable->SetMaxLength(4);
        f.form.SetActiveControl(f.editable);
      },
      [](TestForm& f) {
        // Emptied first, so only the typed text is in the edit part.
        f.editable->lineEdit()->clear();
        f.log.clear();
        rig::Type(QStringLiteral("a b承認"));
        rig::Key(Qt::Key_Return);
        rig::Key(Qt::Key_Down);
      },
      [](TestForm& f) {
        EXPECT_EQ(f.editable->Text(), "a b");  // a blank is text; 承 does not fit the fourth byte
        // Enter must not add the typed text as a fourth item.
        EXPECT_EQ(f.editable->count(), 3) << "Enter added the text";
        EXPECT_EQ(f.form.ModalResult(), 0) << "the default button acted";
        // Down with no ExitByDown keeps the focus.
        EXPECT_EQ(f.Focus(), f.editable);
      });
}

TEST(MovComboBox, CtrlArrowsMove) {
  struct Case {
    const char* name;
    bool editable;
    Qt::Key key;
    int caret;  // in the edit part; -1 all selected
    bool moves;
  };
  const Case cases[] = {
      {"list, Ctrl+Left", false, Qt::Key_Left, 0, true},
      {"list, Ctrl+Right", false, Qt::Key_Right, 0, true},
      {"edit, Ctrl+Right mid-text", true, Qt::Key_Right, 1, false},
      {"edit, Ctrl+Right at the end", true, Qt::Key_Right, 3, true},
      {"edit, Ctrl+Left all selected", true, Qt::Key_Left, -1, true},
      {"edit, Ctrl+Up", true, Qt::Key_Up, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A pointer to member picks the combo, so the same steps serve both kinds.
    TMovComboBox* TestForm::*which = c.editable ? &TestForm::editable : &TestForm::list;
    OnForm(
        [&](TestForm& f) {
          TMovComboBox* combo = f.*which;
          combo->setCurrentIndex(0);
          combo->ExitByLeft = combo->ExitByRight = combo->ExitByUp = f.a;
          f.form.SetActiveControl(combo);
        },
        [&](TestForm& f) {
          // lineEdit() is null for the drop-down list, so the caret is set only in the combo with
          // an edit part.
          if (QLineEdit* edit = (f.*which)->lineEdit()) {
            if (c.caret < 0)
              edit->selectAll();
            else
              edit->setCursorPosition(c.caret);
          }
          rig::Key(c.key, Qt::ControlModifier);
        },
        [&](TestForm& f) {
          EXPECT_EQ(f.Focus(), c.moves ? static_cast<QWidget*>(f.a) : f.*which);
          // Ctrl with an arrow never changes the chosen item.
          EXPECT_EQ((f.*which)->currentIndex(), 0);
        });
  }
}
