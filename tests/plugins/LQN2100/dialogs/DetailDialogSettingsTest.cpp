// The tolerance and general tabs of the detail dialog through the loaded
// plug-in: stored names shown and written back, the capability chart's
// keys before the tables', the enabling rules, the form-number lists and the
// split column names.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <functional>
#include <string>
#include <vector>

#include "tests/plugins/LQN2100/dialogs/KokudoDialogHost.h"
#include "tests/support/InkLines.h"
#include "tests/support/UiRig.h"

namespace {

using Settings = KokudoDialogHost;

constexpr const char* kSKmk = "SKmk Attribute";
constexpr const char* kSKmkGrid = "SKmkGrid Attribute";
constexpr const char* kChart = "VerticalDataHanrei Attribute";

// Looks the named control up as a QAbstractButton, so it serves radio buttons and check boxes
// alike; the name must exist in the dialog, because the result is used without a check.
bool Checked(QWidget& dialog, const char* name) { return KokudoDialogHost::Find<QAbstractButton>(dialog, name)->isChecked(); }

// A stored name, what the dialog shows for it, and what OK writes back
// (kvNormal, which rgrKikakuValue has no item for, stays as the tables
// read it).
TEST_F(Settings, StoredNamesShowAsTheirItemsAndOkWritesTheShownItem) {
  // One stored value per case. The value is written to file/section/key before the dialog opens.
  // `shown` reads the dialog's choice on page `tab` as an index to compare with `expected`, and
  // `written` is what OK must leave in the file.
  struct Case {
    const char* file;
    const char* section;
    const char* key;
    const char* stored;
    const char* tab;
    std::function<int(QWidget&)> shown;
    int expected;
    const char* written;
  };
  // Makes a reader that gives the chosen item of the named radio group through ItemOf; the group
  // name is captured by value so the reader outlives the loop.
  const auto item = [](const char* group) { return [group](QWidget& d) { return Settings::ItemOf(d, group); }; };
  // Gives the position of the first checked button in list order, or -1 when none is checked; with
  // only rbtKKJNull1 checked, {"rbtKKJNull0", "rbtKKJNull1"} gives 1.
  const auto radios = [](std::vector<const char*> names) {
    return [names](QWidget& d) {
      for (size_t i = 0; i < names.size(); ++i)
        if (Checked(d, names[i])) return static_cast<int>(i);
      return -1;
    };
  };
  // The column's three null buttons; position 2 stands for nmString, the only choice under which
  // edtNull is expected enabled.
  const auto nulls = radios({"rbtNull0", "rbtNull1", "rbtNull2"});
  const char* page = "LQN21001.ini";
  // Reading ignores case and OK writes the canonical spelling: "CKPERCENT" shows item 1 and comes
  // back as "ckPercent". An unknown value shows a default item and OK writes that item's name, so
  // kvBogus shows 0 and writes kvMost. kvNormal also shows item 0 but is written back unchanged.
  const Case cases[] = {
      {page, kSKmk, "CalcKikakuMode", "ckNumber", "tbsKikaku", item("rgrCalKKJ"), 0, "ckNumber"},
      {page, kSKmk, "CalcKikakuMode", "CKPERCENT", "tbsKikaku", item("rgrCalKKJ"), 1, "ckPercent"},
      {page, kSKmk, "CalcKikakuMode", "ckBogus", "tbsKikaku", item("rgrCalKKJ"), 1, "ckPercent"},
      {"LQN21000.ini", "Kikaku Attribute", "KikakuValue", "kvNormal", "tbsKikaku", item("rgrKikakuValue"), 0, "kvNormal"},
      {"LQN21000.ini", "Kikaku Attribute", "KikakuValue", "kvMaxMin", "tbsKikaku", item("rgrKikakuValue"), 1, "kvMaxMin"},
      {"LQN21000.ini", "Kikaku Attribute", "KikakuValue", "kvBogus", "tbsKikaku", item("rgrKikakuValue"), 0, "kvMost"},
      {page, kSKmkGrid, "KikakuUpZeroFugo", "kzPlusZero", "tbsKikaku2", item("rgrUpFugo"), 2, "kzPlusZero"},
      {page, kSKmkGrid, "KikakuUpZeroFugo", "kzBogus", "tbsKikaku2", item("rgrUpFugo"), 3, "kzPlusMinusZero"},
      {page, kSKmkGrid, "KikakuDownZeroFugo", "kzMinusZero", "tbsKikaku2", item("rgrDownFugo"), 1, "kzMinusZero"},
      {page, kSKmk, "KikakuNullMode", "nmLine", "tbsKikaku2", radios({"rbtKKJNull0", "rbtKKJNull1"}), 1, "nmLine"},
      {page, kSKmk, "KikakuNullMode", "nmString", "tbsKikaku2", radios({"rbtKKJNull0", "rbtKKJNull1"}), -1, "nmNone"},
      {page, "Column Attribute SKmk 0", "NullMode", "nmString", "tbsAll2", nulls, 2, "nmString"},
      {page, "Column Attribute SKmk 0", "NullMode", "nmBogus", "tbsAll2", nulls, -1, "nmNone"},
      {page, "Column Attribute SKmk 3", "SaZeroPlusMinus", "stAddAll", "tbsAll2",
       [](QWidget& d) { return Checked(d, "chkSa") ? 1 : 0; }, 0, "stNone"},
      {page, "Column Attribute SKmk 3", "SaZeroPlusMinus", "stAddZeroOnly", "tbsAll2",
       [](QWidget& d) { return Checked(d, "chkSa") ? 1 : 0; }, 1, "stAddZeroOnly"},
      {page, "Soukatsu Attribute", "CalMethod", "cmSaMatch", "tbsAll2", item("rgrCalMethod"), 1, "cmSaMatch"},
      {page, "Soukatsu Attribute", "CalMethod", "cmBogus", "tbsAll2", item("rgrCalMethod"), 1, "cmSaMatch"},
  };
  UsePages({"SoukatsuHyo"});
  Open();
  // Written before LoadSettings, so the loaded settings already hold this switch when the
  // CalMethod cases open the dialog.
  SetValue("LQN21000.ini", "Form Information", "rgrCalMethod", "True");
  plugin_->LoadSettings();
  // No LoadSettings runs between cases, so each stored value must reach the dialog through Show
  // alone.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.stored);
    SetValue(c.file, c.section, c.key, c.stored);
    // Show takes a list of steps: the lambda runs on the open dialog, then Press clicks OK, which
    // writes the values that are checked after it.
    Show({[&](QWidget& dialog) {
            ShowTab(dialog, c.tab);
            EXPECT_EQ(c.shown(dialog), c.expected);
            // Only the NullMode cases check edtNull, which is expected enabled exactly when item 2
            // (nmString) is shown.
            if (std::string(c.key) == "NullMode") {
              EXPECT_EQ(Find<QLineEdit>(dialog, "edtNull")->isEnabled(), c.expected == 2);
            }
          },
          Press("bbtOk")});
    EXPECT_EQ(Value(c.file, c.section, c.key), c.written);
  }
}

// The tolerance value a person chose is written whichever item the choice
// ends on, so that the print follows what the dialog shows; a choice no
// one changed keeps a stored kvNormal (or none), which the tables read
// apart from 最多値. A click on the item already chosen changes nothing.
TEST_F(Settings, AChangedToleranceValueIsWrittenWhicheverItemItEndsOn) {
  struct Case {
    const char* stored;  // null: no key
    std::vector<int> clicks;
    const char* written;
  };
  // {nullptr, {1, 0}} ends on item 0 after a change, so item 0's value kvMost is written.
  // {"kvNormal", {0}} only clicks the item already chosen, so kvNormal stays. {"kvMaxMin", {0}}
  // moves off item 1 and writes kvMost.
  const Case cases[] = {
      {nullptr, {}, "<none>"},         {"kvNormal", {}, "kvNormal"},        {"kvNormal", {0}, "kvNormal"},
      {nullptr, {1, 0}, "kvMost"},     {"kvNormal", {1, 0}, "kvMost"},      {"kvNormal", {1}, "kvMaxMin"},
      {"kvMaxMin", {0}, "kvMost"},     {"kvMost", {}, "kvMost"},
  };
  UsePages({"SoukatsuHyo"});
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stored ? c.stored : "none") + " " + testing::PrintToString(c.clicks));
    // Writes the user copy under the host's Windows-style path directly, so the case without a key
    // can delete it rather than store a value.
    TExtIniFile plugin(host_.Win() + "Yek\\Prf3\\Usr\\LQN21000.ini");
    if (c.stored)
      plugin.WriteString("Kikaku Attribute", "KikakuValue", c.stored);
    else
      plugin.DeleteKey("Kikaku Attribute", "KikakuValue");
    Show({[&](QWidget& dialog) {
            ShowTab(dialog, "tbsKikaku");
            for (int item : c.clicks) ChooseItem(dialog, "rgrKikakuValue", item);
          },
          Press("bbtOk")});
    EXPECT_EQ(Value("LQN21000.ini", "Kikaku Attribute", "KikakuValue"), c.written);
  }
}

// With the capability chart present its tolerance keys are shown, and OK
// writes the chosen values to it and to the three tables.
TEST_F(Settings, TheCapabilityChartLeadsTheToleranceChoicesOfTheTables) {
  // The capability chart and the three tables in one run, so one OK must write all four files.
  UsePages({"KouteiNouryokuzu", "SoukatsuHyo", "IchiranHyo", "KanrizuHyo"});
  Open();
  // The chart and the tables are given conflicting values, so what the dialog shows proves which
  // file leads.
  SetValue(PageFile(1), kChart, "CalcKikakuMode", "ckNumber");
  SetValue(PageFile(1), kChart, "KikakuUpZeroFugo", "kzPlusZero");
  SetValue(PageFile(1), kChart, "KikakuDownZeroFugo", "kzMinusZero");
  for (int n = 2; n <= 4; ++n) {
    SetValue(PageFile(n), kSKmk, "CalcKikakuMode", "ckPercent");
    SetValue(PageFile(n), kSKmkGrid, "KikakuUpZeroFugo", "kzNone");
    SetValue(PageFile(n), kSKmkGrid, "KikakuDownZeroFugo", "kzNone");
  }
  Show({[](QWidget& dialog) {
          ShowTab(dialog, "tbsKikaku");
          // Item 0 is ckNumber, the chart's value, not the tables' ckPercent.
          EXPECT_EQ(ItemOf(dialog, "rgrCalKKJ"), 0);
          ShowTab(dialog, "tbsKikaku2");
          EXPECT_EQ(ItemOf(dialog, "rgrUpFugo"), 2);
          EXPECT_EQ(ItemOf(dialog, "rgrDownFugo"), 1);
          // Item 3 of rgrDownFugo is kzPlusMinusZero, the same mapping the first test checks for
          // rgrUpFugo.
          ChooseItem(dialog, "rgrDownFugo", 3);
        },
        Press("bbtOk")});
  // The chart keeps its values except the changed down sign, and each table is overwritten with
  // the chart's choices, including ckNumber in place of its own ckPercent.
  EXPECT_EQ(Value(PageFile(1), kChart, "CalcKikakuMode"), "ckNumber");
  EXPECT_EQ(Value(PageFile(1), kChart, "KikakuUpZeroFugo"), "kzPlusZero");
  EXPECT_EQ(Value(PageFile(1), kChart, "KikakuDownZeroFugo"), "kzPlusMinusZero");
  for (int n = 2; n <= 4; ++n) {
    EXPECT_EQ(Value(PageFile(n), kSKmk, "CalcKikakuMode"), "ckNumber") << n;
    EXPECT_EQ(Value(PageFile(n), kSKmkGrid, "KikakuUpZeroFugo"), "kzPlusZero") << n;
    EXPECT_EQ(Value(PageFile(n), kSKmkGrid, "KikakuDownZeroFugo"), "kzPlusMinusZero") << n;
  }
}

TEST_F(Settings, AllConditionsForcePercentagesAndOneKindAllowsBrackets) {
  UsePages({"SoukatsuHyo", "IchiranHyo"});
  Open();
  // Ticking chkAllJkn disables rgrCalKKJ and forces item 1; unticking enables the group again but
  // keeps item 1. The brackets box is enabled only while exactly one kind is ticked.
  Show({[](QWidget& dialog) {
          ShowTab(dialog, "tbsKikaku");
          auto* calc = Find<QWidget>(dialog, "rgrCalKKJ");
          ChooseItem(dialog, "rgrCalKKJ", 0);
          Tick(Find<QCheckBox>(dialog, "chkAllJkn"));
          EXPECT_FALSE(calc->isEnabled());
          EXPECT_EQ(ItemOf(dialog, "rgrCalKKJ"), 1);
          Tick(Find<QCheckBox>(dialog, "chkAllJkn"));
          EXPECT_TRUE(calc->isEnabled());
          EXPECT_EQ(ItemOf(dialog, "rgrCalKKJ"), 1);

          // The shipped settings tick all three kinds.
          auto* brackets = Find<QCheckBox>(dialog, "chkKikPrint");
          // All three kinds are ticked at the start, so the brackets box starts disabled.
          EXPECT_FALSE(brackets->isEnabled());
          struct Step {
            const char* kind;
            bool enabled;
          };
          // Each Tick toggles one kind. Unticking Kijyun leaves two kinds, so the box stays
          // disabled. Unticking Shanai leaves only Kikaku, so the box is enabled and gets ticked.
          // Ticking Kijyun again disables it and clears the tick. Unticking Kijyun enables it
          // unticked, and it is ticked again. Unticking Kikaku leaves no kind, so the box ends
          // disabled and unticked.
          for (const Step& s : {Step{"chkKijyun", false}, Step{"chkShanai", true}, Step{"chkKijyun", false},
                                Step{"chkKijyun", true}, Step{"chkKikaku", false}}) {
            Tick(Find<QCheckBox>(dialog, s.kind));
            EXPECT_EQ(brackets->isEnabled(), s.enabled) << s.kind;
            if (s.enabled) {
              EXPECT_FALSE(brackets->isChecked());
              Tick(brackets);
              EXPECT_TRUE(brackets->isChecked());
            } else {
              EXPECT_FALSE(brackets->isChecked()) << s.kind;
            }
          }
        },
        Press("bbtOk")});
  // The steps end with every kind and the brackets box off, so OK writes False for all four keys.
  EXPECT_EQ(Value(PageFile(2), kSKmk, "IsDrawKikakuInColumn"), "False");
  EXPECT_EQ(Value("LQN21000.ini", "Kikaku Attribute", "Kikaku0"), "False");
  EXPECT_EQ(Value("LQN21000.ini", "Kikaku Attribute", "Kikaku1"), "False");
  EXPECT_EQ(Value("LQN21000.ini", "Kikaku Attribute", "Kikaku2"), "False");
}

// The inspection value's switch rules the difference columns and the line
// widths of the list's difference column.
TEST_F(Settings, TheInspectionValueDecidesTheDifferenceColumns) {
  // The wanted states of the three boxes; `visible` is column 4's Visible and `width` is column
  // 3's two line widths after OK.
  struct Case {
    bool kensa, sa2Pri, sa2;
    const char* visible;
    const char* width;
  };
  // Only {kensa on, sa2 on} makes column 4 visible with width "1"; every other row expects "False"
  // and "2".
  const Case cases[] = {
      {false, false, false, "False", "2"},
      {true, false, true, "True", "1"},
      {true, true, false, "False", "2"},
      {true, false, false, "False", "2"},
  };
  UsePages({"IchiranHyo"});
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kensa) + std::to_string(c.sa2Pri) + std::to_string(c.sa2));
    Show({[&](QWidget& dialog) {
            ShowTab(dialog, "tbsAll2");
            auto* kensa = Find<QCheckBox>(dialog, "chkKensa");
            auto* sa2Pri = Find<QCheckBox>(dialog, "chkSa2Pri");
            auto* sa2 = Find<QCheckBox>(dialog, "chkSa2");
            // From every box on, then as the case says.
            if (!kensa->isChecked()) Tick(kensa);
            if (sa2Pri->isChecked()) Tick(sa2Pri);
            if (!sa2->isChecked()) Tick(sa2);
            EXPECT_TRUE(Find<QLineEdit>(dialog, "edtSa2")->isEnabled());
            if (c.sa2Pri) Tick(sa2Pri);
            // Ticking sa2Pri may already have cleared sa2, so sa2 is ticked off only while it is
            // still checked.
            if (!c.sa2 && sa2->isChecked()) Tick(sa2);
            if (!c.kensa) Tick(kensa);
            EXPECT_EQ(sa2Pri->isChecked(), c.sa2Pri);
            EXPECT_EQ(sa2Pri->isEnabled(), c.kensa);
            EXPECT_EQ(sa2->isChecked(), c.sa2);
            // sa2 is usable only while the inspection value is on and sa2Pri is off.
            EXPECT_EQ(sa2->isEnabled(), c.kensa && !c.sa2Pri);
            EXPECT_EQ(Find<QLineEdit>(dialog, "edtKensa")->isEnabled(), c.kensa);
            EXPECT_EQ(Find<QLineEdit>(dialog, "edtSa2")->isEnabled(), c.sa2);
          },
          Press("bbtOk")});
    // Column 2's visibility follows the inspection value's box directly.
    EXPECT_EQ(Value(PageFile(1), "Column Attribute SKmk 2", "Visible"), c.kensa ? "True" : "False");
    EXPECT_EQ(Value(PageFile(1), "Column Attribute SKmk 4", "Visible"), c.visible);
    EXPECT_EQ(Value(PageFile(1), "Column Attribute SKmk 3", "TateLineWidth"), c.width);
    EXPECT_EQ(Value(PageFile(1), "Column Attribute SKmk 3", "TitleTateLineWidth"), c.width);
  }
}

// A column name is edited up to its first "#13#10"; the rest is kept.
TEST_F(Settings, ColumnNamesAreEditedUpToTheirLineBreak) {
  struct Case {
    const char* stored;
    const char* shown;
    const char* typed;  // replaces the shown text; none keeps it
    const char* written;
  };
  // "$検査値#13#10&実測値単位" shows "検査値", without the leading "$" and cut at the first break. Typing "検"
  // writes "$検#13#10&実測値単位". A name beginning with a break shows "", and typing "x" puts x before
  // the first break.
  const Case cases[] = {
      {"$検査値#13#10&実測値単位", "検査値", "検", "$検#13#10&実測値単位"},
      {"$検査値#13#10&実測値単位", "検査値", nullptr, "$検査値#13#10&実測値単位"},
      {"$検査値", "検査値", nullptr, "$検査値"},
      {"$検査値データ", "検査値データ", nullptr, "$検査値データ"},
      {"$検査値データ", "検査値データ", "検査", "$検査"},
      {"$#13#10#13#10単位", "", "x", "$x#13#10#13#10単位"},
  };
  UsePages({"SoukatsuHyo"});
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    SetValue(PageFile(1), "Column Attribute SKmk 2", "Name", c.stored);
    // Column 2 is made visible because edtKensa is enabled only while the inspection column is on.
    SetValue(PageFile(1), "Column Attribute SKmk 2", "Visible", "True");
    Show({[&](QWidget& dialog) {
            ShowTab(dialog, "tbsAll2");
            auto* edit = Find<QLineEdit>(dialog, "edtKensa");
            // ToCp932 turns the edit's QString into the narrow encoding of the literals and the
            // stored values.
            EXPECT_EQ(rtl::ui::ToCp932(edit->text()), c.shown);
            // Without typing, the case presses OK on the shown text, and the stored name must come
            // back unchanged.
            if (!c.typed) return;
            edit->setFocus();
            edit->selectAll();
            // Select-all, then Delete, empties the edit, so the typed text replaces it entirely.
            rig::Key(Qt::Key_Delete);
            rig::Type(rtl::ui::ToQString(c.typed));
          },
          Press("bbtOk")});
    EXPECT_EQ(Value(PageFile(1), "Column Attribute SKmk 2", "Name"), c.written);
  }
}

// The two notes under the inspection columns keep their texts, blanks
// included, and break into lines where their blanks stand, as a classic
// label wraps: each line is inked as that line alone on a label of one line.
TEST_F(Settings, TheInspectionNotesBreakWhereTheirBlanksStand) {
  struct Case {
    const char* note;
    const char8_t* text;
    std::vector<const char8_t*> lines;
  };
  // The runs of four blanks mark where each note must break; the text before the blanks forms the
  // first line.
  const Case cases[] = {
      {"zzzlblKensa",
       u8"※この設定は測定結果総括表,測定結果    一覧表,管理図表に反映されます。",
       {u8"※この設定は測定結果総括表,測定結果", u8"一覧表,管理図表に反映されます。"}},
      {"zzzlblSa22", u8"※この設定は測定結果一覧表に反映さ    れます。", {u8"※この設定は測定結果一覧表に反映さ", u8"れます。"}},
  };
  UsePages({"SoukatsuHyo", "IchiranHyo"});
  Open();
  Show({[&](QWidget& dialog) {
          ShowTab(dialog, "tbsAll2");
          for (const Case& c : cases) {
            SCOPED_TRACE(c.note);
            auto* note = Find<QLabel>(dialog, c.note);
            // The text is compared whole, so the blanks must survive in the label.
            EXPECT_EQ(note->text().toStdString(), Utf8(c.text));
            std::vector<QString> lines;
            for (const char8_t* line : c.lines) lines.push_back(QString::fromUtf8(Utf8(line)));
            // The expected ink is each wanted line drawn alone in the note's own font. The size
            // check ensures one entry per line before the comparison.
            const auto expected = InkLinesOf(note->font(), lines);
            ASSERT_EQ(expected.size(), lines.size());
            EXPECT_EQ(InkLines(note), expected);
          }
          // Captures the dialog under this name; Cancel then closes it without writing.
          rig::Grab(&dialog, "detail-tbsAll2-notes");
        },
        Press("bbtCancel")});
}

// The lists of the form-number boxes: the quoted texts of "YosiItem" up to
// the first empty one, each without a leading "$".
TEST_F(Settings, FormNumberListsComeFromThePagesQuotedTexts) {
  struct Case {
    const char* stored;
    std::vector<std::string> items;
  };
  // The first list stops at the empty '' and drops '様式－３'. A doubled quote inside double quotes
  // gives one quote, and a leading "$" is stripped from '$C'. A lone '$' stays as "$", and the
  // blank before 'D' is skipped. "$" and "" give no items.
  const Case cases[] = {
      {"$'様式－１','','様式－３'", {"様式－１"}},
      {"$\"A\"\"B\",'$C','$', 'D'", {"A\"B", "C", "$", "D"}},
      {"$", {}},
      {"", {}},
  };
  UsePages({"SoukatsuHyo"});
  Open();
  // The page's current form number is not in any list, and the box must still show it as its
  // current text.
  SetValue(PageFile(1), "Header Attribute", "Text様式.Text", "$様式－９");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    SetValue(PageFile(1), "Form 67", "YosiItem", c.stored);
    // Settings are reloaded after each new list, before the dialog opens.
    plugin_->LoadSettings();
    Show({[&](QWidget& dialog) {
      ShowTab(dialog, "tbsAll");
      auto* box = Find<QComboBox>(dialog, "cmbSoukatsuHyo");
      std::vector<std::string> items;
      for (int i = 0; i < box->count(); ++i) items.push_back(rtl::ui::ToCp932(box->itemText(i)));
      EXPECT_EQ(items, c.items);
      EXPECT_EQ(rtl::ui::ToCp932(box->currentText()), "様式－９");
      // Cancel is clicked inside the step, so nothing is written and no Press step follows.
      rig::Click(Find<QPushButton>(dialog, "bbtCancel"));
    }});
  }
}

// The cover with the attachment list alone: the cover's box is its.
TEST_F(Settings, OnlyTheAttachmentCoverFillsTheCoverBox) {
  UsePages({"HyoushiMie"});
  Open();
  SetValue(PageFile(1), "Header Attribute", "Text様式.Text", "$様式－Ｍ");
  SetValue(PageFile(1), "Form 67", "YosiItem", "$'Ｍ１','Ｍ２'");
  plugin_->LoadSettings();
  Show({[](QWidget& dialog) {
          ShowTab(dialog, "tbsAll");
          auto* box = Find<QComboBox>(dialog, "cmbHyoushi");
          // Only the attachment cover is loaded, so its box and label show while cmbHyoushi2 stays
          // hidden.
          EXPECT_TRUE(box->isVisible());
          EXPECT_TRUE(Find<QWidget>(dialog, "lblHyoushi")->isVisible());
          EXPECT_FALSE(Find<QComboBox>(dialog, "cmbHyoushi2")->isVisible());
          EXPECT_EQ(rtl::ui::ToCp932(box->currentText()), "様式－Ｍ");
          ASSERT_EQ(box->count(), 2);
          EXPECT_EQ(rtl::ui::ToCp932(box->itemText(1)), "Ｍ２");
          box->setCurrentIndex(1);
        },
        Press("bbtOk")});
  // OK writes the chosen item back with its leading "$" restored.
  EXPECT_EQ(Value(PageFile(1), "Header Attribute", "Text様式.Text"), "$Ｍ２");
}

// The title kind is stored with the data set: the subtitles of the cover
// and the charts, and the strike lines of the attachment cover.
TEST_F(Settings, TheTitleKindIsStoredPerDataSet) {
  UsePages({"Hyoushi", "KanrizuHyo", "HyoushiMie"});
  Open();
  Show({[](QWidget& dialog) {
          ShowTab(dialog, "tbsAll");
          // The kind starts at item 0; choosing item 1 must be written to the data set's settings.
          EXPECT_EQ(ItemOf(dialog, "rgrDH"), 0);
          ChooseItem(dialog, "rgrDH", 1);
        },
        Press("bbtOk")});
  const TExtIniFile data(DataSettings());
  // Item 1 hides subtitle 0 and shows subtitle 1 in both header sections.
  for (const char* section : {"LQN21001 Header Attribute", "LQN21002 Header Attribute"}) {
    EXPECT_EQ(data.ReadString(section, "Textサブタイトル0.Visible", ""), "False") << section;
    EXPECT_EQ(data.ReadString(section, "Textサブタイトル1.Visible", ""), "True") << section;
  }
  // In the attachment cover's section, the keys tied to kind 0 are switched off and those tied to
  // kind 1 on.
  for (const char* key : {"Text.サブタイトル0.Visible", "Line.取り消し図表01.Visible", "Line.取り消し図02.Visible"})
    EXPECT_EQ(data.ReadString("LQN21003 OneKmk Attribute", key, ""), "False") << key;
  for (const char* key : {"Text.サブタイトル1.Visible", "Line.取り消し図表12.Visible", "Line.取り消し図11.Visible"})
    EXPECT_EQ(data.ReadString("LQN21003 OneKmk Attribute", key, ""), "True") << key;
  // Reopening shows item 1 again, read from the data set's settings.
  Show({[](QWidget& dialog) {
    ShowTab(dialog, "tbsAll");
    EXPECT_EQ(ItemOf(dialog, "rgrDH"), 1);
    rig::Click(Find<QPushButton>(dialog, "bbtCancel"));
  }});
}

// One font for all, with no font of the list named: the font box chooses
// none, and OK rewrites no item's font and keeps the name as stored.
TEST_F(Settings, OneFontForAllNamingNoListedFontChangesNoItem) {
  UsePages({"SoukatsuHyo", "IchiranHyo"});
  Open();
  const std::vector<std::string> pages = {PageFile(1), PageFile(2)};
  // A first plain OK, so the snapshot taken below already holds what any OK writes, and a later
  // difference can only come from the font choice.
  EXPECT_TRUE(Show({Press("bbtOk")}));
  // An empty name and a name that no listed font has.
  for (const char* stored : {"", "ない書体"}) {
    SCOPED_TRACE(stored);
    std::vector<std::string> before;
    for (const std::string& page : pages) before.push_back(ReadUsr(page));
    // SetGridFont True is the one-font-for-all choice, shown ticked in chkGridFont.
    SetValue("LQN21000.ini", "Form Information", "SetGridFont", "True");
    SetValue("LQN21000.ini", "Form Information", "FontTitleText", stored);
    plugin_->LoadSettings();
    Show({[](QWidget& dialog) {
            ShowTab(dialog, "tbsFontCL");
            EXPECT_TRUE(Find<QCheckBox>(dialog, "chkGridFont")->isChecked());
            // Index -1 means the font box has chosen no font.
            EXPECT_EQ(Find<QComboBox>(dialog, "cbxFontTxt")->currentIndex(), -1);
          },
          Press("bbtOk")});
    // Each page's user file must be exactly as before the OK.
    for (size_t i = 0; i < pages.size(); ++i) EXPECT_EQ(ReadUsr(pages[i]), before[i]) << pages[i];
    EXPECT_EQ(Value("LQN21000.ini", "Form Information", "FontTitleText"), stored);
  }
}

}  // namespace
