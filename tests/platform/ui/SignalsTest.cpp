// Changes, clicks and mouse events of the widget kinds the dialogs use, as
// the classic controls fire them, and the input-method switch of an edit.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Edit.h"
#include "platform/ui/Events.h"
#include "platform/ui/Form.h"
#include "platform/ui/OwnerDraw.h"
#include "tests/support/UiRig.h"

namespace {

using namespace rtl::ui;

// Captureless handlers cannot hold state, so they all append to this shared log. It is cleared
// inside the modal step, so signals fired while the control is set up are not counted.
std::vector<std::string> events;

// Hooks five handlers whose tags tell events apart: "down x,y" with " left" when ssLeft is held,
// "up left" or "up other" for a release, and "up <key code>" for a key.
void Watch(QWidget* control) {
  TControlEvents& e = Events(control);
  e.OnChange = [](QWidget*) { events.push_back("change"); };
  e.OnClick = [](QWidget*) { events.push_back("click"); };
  e.OnKeyUp = [](QWidget*, uint16_t& key, TShiftState) { events.push_back("up " + std::to_string(key)); };
  e.OnMouseDown = [](QWidget*, TMouseButton, TShiftState shift, int x, int y) {
    events.push_back("down " + std::to_string(x) + "," + std::to_string(y) + (shift & ssLeft ? " left" : ""));
  };
  e.OnMouseUp = [](QWidget*, TMouseButton button, TShiftState, int, int) {
    events.push_back(std::string("up ") + (button == TMouseButton::mbLeft ? "left" : "other"));
  };
}

// Each case gets a fresh form and control. The log is compared in order, so the order of the
// signals matters as much as which fire.
TEST(Signals, FireAsTheClassicControlsDid) {
  struct Case {
    const char* name;
    std::function<QWidget*(TForm&)> make;
    std::function<void(QWidget*)> act;
    std::vector<std::string> fired;
  };
  const Case cases[] = {
      {"an edit changes by a person and by code", [](TForm& f) { return new TEdit(&f); },
       [](QWidget* w) {
         w->setFocus();
         rig::Type("ab");
         // Each typed letter fires a change and then a key up (65 and 66), and setting the text by
         // code fires one more change.
         static_cast<TEdit*>(w)->SetText("x");
       },
       {"change", "up 65", "change", "up 66", "change"}},
      {"a push button clicks", [](TForm& f) { return new QPushButton("B", &f); },
       [](QWidget* w) { rig::Click(w, QPoint(3, 4)); }, {"down 3,4 left", "up left", "click"}},
      {"a check box clicks when its state changes, by code too", [](TForm& f) { return new QCheckBox("C", &f); },
       [](QWidget* w) {
         rig::Click(w, QPoint(5, 5));
         // Unchecking by code still changes the state, so it fires a second click.
         static_cast<QCheckBox*>(w)->setChecked(false);
       },
       {"down 5,5 left", "up left", "click", "click"}},
      {"a radio button clicks when it becomes checked",
       [](TForm& f) {
         new QRadioButton("R1", &f);
         return new QRadioButton("R2", &f);
       },
       [](QWidget* w) {
         // The second call changes nothing, so only one click is expected.
         static_cast<QRadioButton*>(w)->setChecked(true);
         static_cast<QRadioButton*>(w)->setChecked(true);
       },
       {"click"}},
      {"a combo box fires for a person's choice only",
       [](TForm& f) {
         auto* combo = new QComboBox(&f);
         combo->addItems({"a", "b", "c"});
         return combo;
       },
       [](QWidget* w) {
         // Setting the index by code fires nothing. The Up key then moves the choice, firing click
         // and change, and its release logs key code 38.
         static_cast<QComboBox*>(w)->setCurrentIndex(2);
         w->setFocus();
         rig::Key(Qt::Key_Up);
       },
       {"click", "change", "up 38"}},
      {"a paint box clicks inside itself",
       [](TForm& f) {
         auto* box = new TPaintBox(&f);
         box->resize(40, 30);
         // For a paint box the click comes before the mouse-up, unlike the push button.
         return box;
       },
       [](QWidget* w) { rig::Click(w, QPoint(7, 8)); }, {"down 7,8 left", "click", "up left"}},
  };
  for (const Case& c : cases) {
    TForm form;
    form.resize(200, 100);
    QWidget* control = c.make(form);
    Watch(control);
    // The actions run inside the modal loop so the control is shown and can take focus;
    // SetModalResult(2) then ends the loop.
    rig::RunModal([&] { form.ShowModal(); }, {[&] {
                    events.clear();
                    c.act(control);
                    EXPECT_EQ(events, c.fired) << c.name;
                    form.SetModalResult(2);
                  }});
  }
}

// imDisable and imClose keep the input method off the edit; imOpen, imDontCare and imHira let it
// through. A new edit starts as imDontCare.
TEST(Signals, ImeModeSwitchesTheInputMethod) {
  const std::pair<TImeMode, bool> cases[] = {
      {TImeMode::imDisable, false}, {TImeMode::imClose, false}, {TImeMode::imOpen, true},
      {TImeMode::imDontCare, true}, {TImeMode::imHira, true},
  };
  TEdit edit;
  EXPECT_EQ(edit.ImeMode(), TImeMode::imDontCare);
  for (auto [mode, through] : cases) {
    edit.SetImeMode(mode);
    EXPECT_EQ(edit.ImeMode(), mode);
    EXPECT_EQ(rig::TakesInputMethod(&edit), through) << static_cast<int>(mode);
  }
}

}  // namespace
