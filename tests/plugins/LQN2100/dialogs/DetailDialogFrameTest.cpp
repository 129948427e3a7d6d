// The detail dialog's frame through the loaded plug-in: which tabs show for
// the forms present, the page each form's settings go to, the value a
// shared control shows and where OK writes it, the order of the bound and
// the written keys, the form-number rows and the title.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>

#include <string>
#include <vector>

#include "lib/controls/StringGrid.h"
#include "tests/plugins/LQN2100/dialogs/KokudoDialogHost.h"
#include "tests/support/UiRig.h"

namespace {

using Frame = KokudoDialogHost;

const std::vector<std::string> kAllForms = {"Hyoushi",      "SoukatsuHyo",  "IchiranHyo",    "KanrizuHyo",
                                            "KouteiNouryokuzu", "DosuHyo", "KakuninNegai", "TachiaiNegai",
                                            "TachiaiNegai2", "Hyoushi2",    "HyoushiMie"};

TEST_F(Frame, TabsShowForTheFormsPresent) {
  const std::string font = Utf8(u8"フォント/色・線種設定");
  struct Case {
    std::vector<std::string> forms;
    std::vector<std::string> tabs;
  };
  const Case cases[] = {
      {{"SoukatsuHyo"},
       {Utf8(u8"許容範囲①"), Utf8(u8"許容範囲②"), Utf8(u8"全体設定①"), Utf8(u8"全体設定②"), Utf8(u8"印鑑欄①"),
        Utf8(u8"印鑑欄②"), Utf8(u8"総括表"), font}},
      {{"Hyoushi2"}, {Utf8(u8" 表紙"), font}},
      {{"TachiaiNegai2"}, {Utf8(u8"立会願(２)"), font}},
      {{"HyoushiMie", "KakuninNegai"},
       {Utf8(u8"印刷切替"), Utf8(u8"全体設定①"), Utf8(u8"確認・立会願"), Utf8(u8" 表紙"), font}},
      {{"DosuHyo", "KouteiNouryokuzu"},
       {Utf8(u8"印刷切替"), Utf8(u8"許容範囲①"), Utf8(u8"許容範囲②"), Utf8(u8"全体設定①"), Utf8(u8"全体設定②"),
        Utf8(u8"印鑑欄①"), Utf8(u8"印鑑欄②"), Utf8(u8"管理図/度数表"), Utf8(u8"任意線"), Utf8(u8"吹き出し"), font}},
      {kAllForms,
       {Utf8(u8"印刷切替"), Utf8(u8"許容範囲①"), Utf8(u8"許容範囲②"), Utf8(u8"全体設定①"), Utf8(u8"全体設定②"),
        Utf8(u8"印鑑欄①"), Utf8(u8"印鑑欄②"), Utf8(u8"確認・立会願"), Utf8(u8"立会願(２)"), Utf8(u8" 表紙"),
        Utf8(u8" 表紙"), Utf8(u8" 表紙"), Utf8(u8"総括表"), Utf8(u8"一覧表"), Utf8(u8"管理図表"),
        Utf8(u8"管理図/度数表"), Utf8(u8"任意線"), Utf8(u8"吹き出し"), font}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.forms.front() + " and " + std::to_string(c.forms.size() - 1) + " more");
    UsePages(c.forms);
    Open();
    const bool changed = Show({[&](QWidget& dialog) {
      EXPECT_EQ(VisibleTabs(dialog), c.tabs);
      EXPECT_EQ(dialog.windowTitle().toStdString(), Utf8(u8"詳細設定"));
      EXPECT_EQ(Tabs(dialog)->elideMode(), Qt::ElideNone);
      rig::Click(Find<QPushButton>(dialog, "bbtCancel"));
    }});
    EXPECT_FALSE(changed);
    Unload();
  }
}

// The item names of the font page get a wider column than the cell-size
// columns of the font panel give them.
TEST_F(Frame, TheFontPageGivesItsNameColumn144Pixels) {
  UsePages({"SoukatsuHyo"});
  Open();
  Show({[](QWidget& dialog) {
    ShowTab(dialog, "tbsFontCL");
    const auto* grid = dynamic_cast<TStringGrid*>(Find<QTableView>(dialog, "grdFCLSet"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->ColWidths(0), 144);
    rig::Click(Find<QPushButton>(dialog, "bbtCancel"));
  }});
}

// Only the first page of an identifier is the form's page.
TEST_F(Frame, TwoPagesWithOneIdentifierGetTheSettingsOnTheLowerPageOnly) {
  UsePages({"SoukatsuHyo", "SoukatsuHyo"});
  Open();
  const std::string second = ReadUsr(PageFile(2));
  SetValue(PageFile(2), "Column Attribute SKmk 3", "SaZeroPlusMinus", "stAddZeroOnly");
  const std::string secondChanged = ReadUsr(PageFile(2));
  EXPECT_TRUE(Show({[](QWidget& dialog) {
                      ShowTab(dialog, "tbsAll2");
                      EXPECT_FALSE(Find<QCheckBox>(dialog, "chkSa")->isChecked()) << "the first page's value";
                      Tick(Find<QCheckBox>(dialog, "chkKensa"));
                      Tick(Find<QCheckBox>(dialog, "chkSa"));
                    },
                    Press("bbtOk")}));
  EXPECT_EQ(Value(PageFile(1), "Column Attribute SKmk 2", "Visible"), "True");
  EXPECT_EQ(Value(PageFile(1), "Column Attribute SKmk 3", "SaZeroPlusMinus"), "stAddZeroOnly");
  EXPECT_EQ(ReadUsr(PageFile(2)), secondChanged);
  EXPECT_NE(second, secondChanged);
}

// A control shared by several forms shows the value of the present form on
// the highest page; OK gives that value to every present form of its group.
TEST_F(Frame, ASharedControlShowsTheHighestPageAndOkWritesItToEveryForm) {
  struct Case {
    std::vector<std::string> forms;
    int marked;  // the page holding stAddZeroOnly
    bool shown;
  };
  const Case cases[] = {
      {{"KanrizuHyo", "SoukatsuHyo", "IchiranHyo"}, 1, false},
      {{"SoukatsuHyo", "IchiranHyo", "KanrizuHyo"}, 3, true},
      {{"IchiranHyo", "SoukatsuHyo"}, 2, true},
      {{"SoukatsuHyo", "IchiranHyo", "Hyoushi"}, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.forms.front() + ", page " + std::to_string(c.marked));
    UsePages(c.forms);
    Open();
    SetValue(PageFile(c.marked), "Column Attribute SKmk 3", "SaZeroPlusMinus", "stAddZeroOnly");
    Show({[&](QWidget& dialog) {
            ShowTab(dialog, "tbsAll2");
            EXPECT_EQ(Find<QCheckBox>(dialog, "chkSa")->isChecked(), c.shown);
          },
          Press("bbtOk")});
    const std::string stored = c.shown ? "stAddZeroOnly" : "stNone";
    for (size_t n = 1; n <= c.forms.size(); ++n) {
      if (c.forms[n - 1] == "Hyoushi") continue;
      EXPECT_EQ(Value(PageFile(static_cast<int>(n)), "Column Attribute SKmk 3", "SaZeroPlusMinus"), stored) << n;
      if (c.forms[n - 1] == "IchiranHyo") {
        EXPECT_EQ(Value(PageFile(static_cast<int>(n)), "Column Attribute SKmk 4", "SaZeroPlusMinus"), stored);
      }
    }
    Unload();
  }
}

// The difference column's switch is bound and then written from the
// inspection rule: the written value is the one that stays.
TEST_F(Frame, AWrittenKeyWinsOverTheBoundOne) {
  UsePages({"IchiranHyo"});
  Open();
  Show({[](QWidget& dialog) {
          ShowTab(dialog, "tbsAll2");
          auto* kensa = Find<QCheckBox>(dialog, "chkKensa");
          auto* sa2 = Find<QCheckBox>(dialog, "chkSa2");
          EXPECT_FALSE(kensa->isChecked());
          // Checked past the dialog's rules: the binder saves "True".
          const QSignalBlocker quiet(sa2);
          sa2->setEnabled(true);
          sa2->setChecked(true);
        },
        Press("bbtOk")});
  EXPECT_EQ(Value(PageFile(1), "Column Attribute SKmk 4", "Visible"), "False");
  EXPECT_EQ(Value(PageFile(1), "Column Attribute SKmk 3", "TateLineWidth"), "2");
}

// The visible boxes share the group's height: pitch (height - 40) div n.
TEST_F(Frame, FormNumberRowsShareTheGroup) {
  struct Case {
    std::vector<std::string> forms;
    std::vector<const char*> boxes;
    std::vector<int> tops;
  };
  const Case cases[] = {
      {{"SoukatsuHyo"}, {"cmbSoukatsuHyo"}, {190}},
      {kAllForms,
       {"cmbKakuninNegai", "cmbTachiaiNegai", "cmbTachiaiNegai2", "cmbHyoushi", "cmbHyoushi2", "cmbSoukatsuHyo",
        "cmbIchiranHyo", "cmbKanrizuHyo", "cmbKouteiNouryokuzu", "cmbDosuHyo"},
       {28, 64, 100, 136, 172, 208, 244, 280, 316, 352}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.forms.size());
    UsePages(c.forms);
    Open();
    Show({[&](QWidget& dialog) {
      ShowTab(dialog, "tbsAll");
      std::vector<int> tops;
      int shown = 0;
      for (QComboBox* box : Find<QWidget>(dialog, "gbxYosi")->findChildren<QComboBox*>()) {
        if (!box->isVisible()) continue;
        ++shown;
        tops.push_back(box->y());
      }
      EXPECT_EQ(shown, static_cast<int>(c.boxes.size()));
      EXPECT_EQ(tops, c.tops);
      for (size_t i = 0; i < c.boxes.size(); ++i) {
        auto* box = Find<QComboBox>(dialog, c.boxes[i]);
        EXPECT_TRUE(box->isVisible()) << c.boxes[i];
        const std::string label = std::string("lbl") + (c.boxes[i] + 3);
        EXPECT_EQ(Find<QLabel>(dialog, label.c_str())->y(), box->y() + 5) << label;
      }
      rig::Click(Find<QPushButton>(dialog, "bbtCancel"));
    }});
    Unload();
  }
}

// Enter and Down go down the form-number boxes, Up goes back up; the second
// cover's box leads on to the tables and back to the requests.
TEST_F(Frame, TheFormNumberBoxesMoveTheFocusAlongTheForms) {
  struct Case {
    const char* from;
    Qt::Key key;
    const char* to;
  };
  const Case cases[] = {
      {"cmbKakuninNegai", Qt::Key_Return, "cmbTachiaiNegai"},
      {"cmbTachiaiNegai", Qt::Key_Down, "cmbTachiaiNegai2"},
      {"cmbTachiaiNegai2", Qt::Key_Return, "cmbHyoushi"},
      {"cmbHyoushi", Qt::Key_Return, "cmbSoukatsuHyo"},
      {"cmbHyoushi2", Qt::Key_Down, "cmbSoukatsuHyo"},
      {"cmbKouteiNouryokuzu", Qt::Key_Return, "cmbDosuHyo"},
      {"cmbTachiaiNegai", Qt::Key_Up, "cmbKakuninNegai"},
      {"cmbHyoushi", Qt::Key_Up, "cmbTachiaiNegai"},
      {"cmbHyoushi2", Qt::Key_Up, "cmbTachiaiNegai"},
      {"cmbSoukatsuHyo", Qt::Key_Up, "cmbHyoushi"},
      {"cmbDosuHyo", Qt::Key_Up, "cmbKouteiNouryokuzu"},
  };
  UsePages(kAllForms);
  Open();
  std::vector<DialogStep> steps{[](QWidget& dialog) { ShowTab(dialog, "tbsAll"); }};
  for (const Case& c : cases) {
    steps.push_back([c](QWidget& dialog) {
      Find<QWidget>(dialog, c.from)->setFocus();
      rig::Key(c.key);
    });
    steps.push_back([c](QWidget& dialog) {
      QWidget* focus = dialog.focusWidget();
      while (focus && !qobject_cast<QComboBox*>(focus)) focus = focus->parentWidget();
      EXPECT_EQ(focus, Find<QWidget>(dialog, c.to)) << c.from << " " << c.key;
    });
  }
  steps.push_back(Press("bbtCancel"));
  Show(std::move(steps));
}

}  // namespace
