// The control-to-key binder on real controls over the user page files of a
// chosen plug-in object: the values each kind of control shows and stores,
// several bindings of one control, handlers kept quiet while loading, and
// the page files left as they were but for the bound keys.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

#include "lib/controls/RadioGroup.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Events.h"
#include "platform/ui/Text.h"
#include "prf/src/dialogs/ConnectIniToForm.h"
#include "tests/prf/src/FramePlugin.h"

namespace {

using rtl::ui::ToCp932;
using rtl::ui::ToQString;

// One control of each kind on a form.
struct Controls {
  // Declared first so it is built before the controls below, which take it as their Qt parent; the
  // form deletes them when it is destroyed.
  QWidget form;
  QCheckBox* check = new QCheckBox(&form);
  QRadioButton* radio = new QRadioButton(&form);
  TRadioGroup* group = new TRadioGroup(&form);
  QSlider* bar = new QSlider(Qt::Horizontal, &form);
  QLineEdit* edit = new QLineEdit(&form);

  // Items are set before the index and the range before the value, so the starting index and
  // position are valid; the 0..4 range is what clamps the stored 2748 in kLoadCases to position 4.
  Controls(bool checked, int index, int position, const std::string& text) {
    group->SetItems({"一", "二", "三"});
    bar->setRange(0, 4);
    check->setChecked(checked);
    radio->setChecked(checked);
    group->SetItemIndex(index);
    bar->setValue(position);
    edit->setText(ToQString(text));
  }

  // Binds all five controls in one section under keys named after their kinds, the same keys that
  // WritePage and the load cases write.
  void Bind(TConnectIniToForm& binder, const std::string& store, const std::string& page,
            const std::string& section) {
    binder.Add(store, page, section, "Check", check);
    binder.Add(store, page, section, "Radio", radio);
    binder.Add(store, page, section, "Group", group);
    binder.Add(store, page, section, "Bar", bar);
    binder.Add(store, page, section, "Edit", edit);
  }
};

class BinderTest : public FrameHost {
protected:
  // Each test gets a new plug-in object on top of the host's fresh setup.
  void SetUp() override {
    FrameHost::SetUp();
    plugin_ = MakePlugin();
  }

  // The user copy of page 1 with the lines of [Bind] (none: no such section).
  void WritePage(const std::optional<std::string>& bindLines) const {
    // The [Bind] lines go between two other sections, so the tests also see what reading and
    // writing do to neighbouring sections.
    std::string text = "[Form Information]\r\nVisible=True\r\n";
    if (bindLines) text += "[Bind]\r\n" + *bindLines;
    WriteUsr("LQN21001.ini", text + "[Form 4]\r\nTitle=一\r\n");
  }

  std::unique_ptr<TFramePlugin> plugin_;
};

// A stored value ("" with missing: no key; without section: no [Bind]) and
// what each kind shows after loading it: a box "on", "off" or as it was
// ("same"), the radio group's index and the track bar's position (-9: as
// they were), the edit's text.
struct LoadCase {
  std::string value;
  bool missingKey, missingSection;
  std::string box;
  int index, position;
  std::string text;
};

// Only the exact "True" checks the boxes. The edit drops the first character of the stored value,
// so "abc" shows "bc" and "x" shows "". Text that is not a number gives index and position 0. A
// missing key or section leaves the boxes, index and position as they were, but still empties the
// edit.
const LoadCase kLoadCases[] = {
    {"True", false, false, "on", 0, 0, "rue"},
    {"true", false, false, "off", 0, 0, "rue"},
    {"x", false, false, "off", 0, 0, ""},
    {"$abc", false, false, "off", -1, 4, "abc"},  // $abc is 2748: no item, the last position
    {"abc", false, false, "off", 0, 0, "bc"},
    {"", true, false, "same", -9, -9, ""},
    {"", false, true, "same", -9, -9, ""},
};

// Every case starts from index 1, position 2 and text "old", once with the boxes checked and once
// unchecked. Saving then writes what the controls show: for "abc", the edit shows "bc" and saves
// "$bc".
TEST_F(BinderTest, EachKindLoadsAndSavesEveryStoredValue) {
  for (const LoadCase& c : kLoadCases) {
    for (bool checked : {true, false}) {
      SCOPED_TRACE(c.value + (c.missingKey ? " missing key" : "") + (c.missingSection ? " missing section" : "") +
                   (checked ? " from checked" : " from unchecked"));
      std::string lines;
      if (!c.missingKey)
        for (const char* key : {"Check", "Radio", "Group", "Bar", "Edit"}) lines += std::string(key) + "=" + c.value + "\r\n";
      WritePage(c.missingSection ? std::nullopt : std::optional<std::string>(lines));
      Controls controls(checked, 1, 2, "old");
      TConnectIniToForm binder;
      controls.Bind(binder, "system", "1", "Bind");

      binder.Load(*plugin_);
      // "same" means the box keeps its starting state, so the expected value depends on the loop's
      // checked flag.
      const bool on = c.box == "on" || (c.box == "same" && checked);
      EXPECT_EQ(controls.check->isChecked(), on);
      EXPECT_EQ(controls.radio->isChecked(), on);
      // The -9 marker stands for the starting values 1 and 2 given to Controls above.
      EXPECT_EQ(controls.group->ItemIndex(), c.index == -9 ? 1 : c.index);
      EXPECT_EQ(controls.bar->value(), c.position == -9 ? 2 : c.position);
      EXPECT_EQ(ToCp932(controls.edit->text()), c.text);

      binder.Save(*plugin_);
      const TExtIniFile page = UsrIni("LQN21001.ini");
      EXPECT_EQ(page.ReadString("Bind", "Check", "-"), on ? "True" : "False");
      EXPECT_EQ(page.ReadString("Bind", "Radio", "-"), on ? "True" : "False");
      EXPECT_EQ(page.ReadString("Bind", "Group", "-"), std::to_string(controls.group->ItemIndex()));
      EXPECT_EQ(page.ReadString("Bind", "Bar", "-"), std::to_string(controls.bar->value()));
      EXPECT_EQ(page.ReadString("Bind", "Edit", "-"), "$" + c.text);
    }
  }
}

// An edit bound to any of these pages is not touched at all, even though page 1 holds a value. An
// unknown store name, in the next test, empties the edit instead.
TEST_F(BinderTest, PagesOutsideZeroToFifteenBindNothing) {
  WritePage("Edit=$new\r\n");
  for (const char* page : {"16", "-1", "abc", ""}) {
    QLineEdit edit(ToQString("keep"));
    TConnectIniToForm binder;
    binder.Add("system", page, "Bind", "Edit", &edit);
    binder.Load(*plugin_);
    EXPECT_EQ(ToCp932(edit.text()), "keep") << page;
  }
}

// "System" differs from "system" only in case, yet it reads nothing, so the edit empties, and
// saving leaves page 1's "$new" in place.
TEST_F(BinderTest, StoreNamesCompareExactly) {
  WritePage("Edit=$new\r\n");
  QLineEdit edit(ToQString("keep"));
  TConnectIniToForm binder;
  binder.Add("System", "1", "Bind", "Edit", &edit);
  binder.Load(*plugin_);
  EXPECT_EQ(ToCp932(edit.text()), "");  // an edit empties when its store holds nothing
  edit.setText("written");
  binder.Save(*plugin_);
  EXPECT_EQ(UsrIni("LQN21001.ini").ReadString("Bind", "Edit", "-"), "$new");
}

// The check box is bound to pages 0 and 1 and to the per-data store. Only page 0 holds Check, and
// that value wins. The edit's last binding, page 1, has no Edit key, so it empties. Saving writes
// the check box to all three places.
TEST_F(BinderTest, ControlBoundToSeveralPagesShowsItsLastBindingAndSavesToEach) {
  WriteUsr("LQN21000.ini", "[Bind]\r\nCheck=True\r\nEdit=$zero\r\n");
  WritePage("Other=1\r\n");
  OpenAndApply(*plugin_, 1, 1, "");
  QCheckBox check;
  QLineEdit edit;
  TConnectIniToForm binder;
  for (const char* page : {"0", "1"}) {
    binder.Add("system", page, "Bind", "Check", &check);
    binder.Add("system", page, "Bind", "Edit", &edit);
  }
  binder.Add("ksh", "1", "Bind", "Check", &check);
  binder.Load(*plugin_);
  EXPECT_TRUE(check.isChecked());  // page 0: the last binding whose key exists
  EXPECT_EQ(ToCp932(edit.text()), "");  // page 1: the last binding, without the key

  check.setChecked(false);
  binder.Save(*plugin_);
  EXPECT_EQ(UsrIni("LQN21000.ini").ReadString("Bind", "Check", "-"), "False");
  EXPECT_EQ(UsrIni("LQN21001.ini").ReadString("Bind", "Check", "-"), "False");
  // The per-data store keeps page 1's [Bind] in the data settings file under the section "LQN21001
  // Bind".
  EXPECT_EQ(SetIni().ReadString("LQN21001 Bind", "Check", "-"), "False");
}

// Before any data is open, the "ksh" store loads as empty and its save is skipped. Once data is
// open, the same binder reads and writes it.
TEST_F(BinderTest, PerDataStoreWaitsForOpenData) {
  QLineEdit edit(ToQString("keep"));
  TConnectIniToForm binder;
  binder.Add("ksh", "1", "Bind", "Edit", &edit);
  binder.Load(*plugin_);
  EXPECT_EQ(ToCp932(edit.text()), "");
  edit.setText("typed");
  binder.Save(*plugin_);  // no data open: nothing to write to, and no failure

  OpenAndApply(*plugin_, 1, 1, "");
  SetIni().WriteString("LQN21001 Bind", "Edit", "$データ");
  binder.Load(*plugin_);
  EXPECT_EQ(ToCp932(edit.text()), "データ");
  edit.setText(ToQString("変更"));
  binder.Save(*plugin_);
  EXPECT_EQ(SetIni().ReadString("LQN21001 Bind", "Edit", "-"), "$変更");
}

// The spies record each handler call by name. Loading must change every control without recording
// anything, and afterwards every handler must be back in place.
TEST_F(BinderTest, LoadingRunsNoHandlerAndGivesThemBack) {
  WritePage("Check=True\r\nRadio=True\r\nGroup=2\r\nBar=3\r\nEdit=$new\r\n");
  Controls controls(false, 0, 0, "old");
  std::vector<std::string> calls;
  const auto spy = [&calls](const char* name) { return [&calls, name](QWidget*) { calls.push_back(name); }; };
  rtl::ui::Events(controls.check).OnClick = spy("check");
  rtl::ui::Events(controls.radio).OnClick = spy("radio");
  controls.group->OnClick = spy("group");
  rtl::ui::Events(controls.bar).OnChange = spy("bar");
  rtl::ui::Events(controls.edit).OnChange = spy("edit");
  TConnectIniToForm binder;
  controls.Bind(binder, "system", "1", "Bind");

  binder.Load(*plugin_);
  EXPECT_TRUE(controls.check->isChecked());
  EXPECT_EQ(controls.group->ItemIndex(), 2);
  EXPECT_EQ(controls.bar->value(), 3);
  EXPECT_TRUE(calls.empty());

  controls.check->setChecked(false);
  // A lone auto-exclusive radio button can't be unchecked, so exclusivity is turned off. Turning
  // it off and on again yields the single "radio" entry expected below.
  controls.radio->setAutoExclusive(false);
  controls.radio->setChecked(false);
  controls.radio->setChecked(true);
  controls.group->SetItemIndex(0);
  controls.bar->setValue(1);
  controls.edit->setText("x");
  EXPECT_EQ(calls, (std::vector<std::string>{"check", "radio", "group", "bar", "edit"}));
}

// Page 5 has no file, so the load throws at the second binding. The first edit already holds
// "one", and the third binding is never reached, so its edit keeps "old".
TEST_F(BinderTest, MissingPageFileStopsTheLoadAfterWhatWasLoaded) {
  WritePage("Edit=$one\r\n");
  QLineEdit first, last(ToQString("old"));
  QCheckBox check;
  TConnectIniToForm binder;
  binder.Add("system", "1", "Bind", "Edit", &first);
  binder.Add("system", "5", "Bind", "Check", &check);
  binder.Add("system", "1", "Bind", "Edit", &last);
  try {
    binder.Load(*plugin_);
    ADD_FAILURE() << "the load went on";
  } catch (const rtl::ESettingsError& e) {
    EXPECT_EQ(std::string(e.what()), "ファイルが存在しない");
  }
  EXPECT_EQ(ToCp932(first.text()), "one");
  EXPECT_EQ(ToCp932(last.text()), "old");
}

// Saving changes Check and Edit in place and appends the new keys at the end of [Bind]'s own
// lines, before the indented child sections. The child's Check and the grandchild's Bar are left
// as they were.
TEST_F(BinderTest, SaveThenLoadThroughIndentedTreeKeepsEveryOtherLine) {
  const std::string before =
      "; the form page\r\n"
      "[Form Information]\r\n"
      "Visible=True\r\n"
      "\r\n"
      "[Bind]\r\n"
      "Check=False\r\n"
      "Edit=$old\r\n"
      " [Bind Child]\r\n"
      " Check=Child\r\n"
      "  [Grandchild]\r\n"
      "  Bar=9\r\n"
      "\r\n"
      "[Other]\r\n"
      "Group=7\r\n";
  WriteUsr("LQN21001.ini", before);
  Controls saved(true, 2, 3, "新しい");
  TConnectIniToForm binder;
  saved.Bind(binder, "system", "1", "Bind");
  binder.Save(*plugin_);

  const std::string after = ReadUsr("LQN21001.ini");
  const std::string expected =
      "; the form page\r\n"
      "[Form Information]\r\n"
      "Visible=True\r\n"
      "\r\n"
      "[Bind]\r\n"
      "Check=True\r\n"
      "Edit=$新しい\r\n"
      "Radio=True\r\n"
      "Group=2\r\n"
      "Bar=3\r\n"
      " [Bind Child]\r\n"
      " Check=Child\r\n"
      "  [Grandchild]\r\n"
      "  Bar=9\r\n"
      "\r\n"
      "[Other]\r\n"
      "Group=7\r\n";
  EXPECT_EQ(after, expected);

  Controls loaded(false, 0, 0, "");
  TConnectIniToForm reader;
  loaded.Bind(reader, "system", "1", "Bind");
  // Reading back gets [Bind]'s values and not the indented ones: the bar shows 3, not 9.
  reader.Load(*plugin_);
  EXPECT_TRUE(loaded.check->isChecked());
  EXPECT_TRUE(loaded.radio->isChecked());
  EXPECT_EQ(loaded.group->ItemIndex(), 2);
  EXPECT_EQ(loaded.bar->value(), 3);
  EXPECT_EQ(ToCp932(loaded.edit->text()), "新しい");
  EXPECT_EQ(ReadUsr("LQN21001.ini"), after);  // loading writes nothing
}

}  // namespace
