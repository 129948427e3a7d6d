// The request tabs of the detail dialog through the loaded plug-in: the hour
// edits, the place taken from the host, the two-line texts, the central
// diagonal, and each tab as it is drawn.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>

#include <optional>
#include <string>
#include <vector>

#include "lib/controls/Inkanran.h"
#include "lib/foundation/ExtIniFiles.h"
#include "platform/rtl/Encoding.h"
#include "tests/plugins/LQN2100/dialogs/KokudoDialogHost.h"
#include "tests/support/UiRig.h"

namespace {

constexpr const char* kHeader = "Header Attribute";

class KokudoRequestTab : public KokudoDialogHost {
protected:
  void SetUp() override {
    KokudoDialogHost::SetUp();
    UsePages({"KakuninNegai", "TachiaiNegai", "TachiaiNegai2"});
    Open();
  }
  // A per-data value of page n's header, "<none>" when missing.
  std::string DataValue(int page, const std::string& key) const {
    return TExtIniFile(DataSettings()).ReadString("LQN2100" + std::to_string(page) + " " + kHeader, key, "<none>");
  }
  void SetDataValue(int page, const std::string& key, const std::string& value) const {
    TExtIniFile file(DataSettings());
    const std::string section = "LQN2100" + std::to_string(page) + " " + kHeader;
    if (value == "<none>")
      file.DeleteKey(section, key);
    else
      file.WriteString(section, key, value);
  }
};

QLineEdit* EditOf(QWidget& dialog, const char* name) { return KokudoDialogHost::Find<QLineEdit>(dialog, name); }
std::string TextOf(QWidget& dialog, const char* name) { return EditOf(dialog, name)->text().toStdString(); }

// Moves the focus as a person does, so that the edits' enter and exit run.
void Focus(QWidget* widget) {
  widget->setFocus();
  QApplication::processEvents();
}

TEST_F(KokudoRequestTab, AnHourIsTidiedOnEntryAndOneOutsideTheDayRefused) {
  Show({[](QWidget& dialog) {
          ShowTab(dialog, "tbsKakunin");
          QLineEdit* hour = EditOf(dialog, "edtKibHour");
          QLineEdit* other = EditOf(dialog, "edtKakunin");
          hour->setText(" 9");
          Focus(hour);
          EXPECT_EQ(hour->text().toStdString(), "9");
          hour->setText("25");
          {
            rig::MessageBoxAnswer box(QStringLiteral("OK"));
            Focus(other);
            EXPECT_TRUE(box.Answered());
            EXPECT_EQ(box.Text(), Utf8(u8"日時の入力に誤りがあります。"));
          }
          rig::ActiveModal();  // the dialog is active again once the box has gone, as a window manager makes it
          EXPECT_EQ(hour->text().toStdString(), "9");
          EXPECT_TRUE(hour->hasFocus());
          hour->setText("");
          Focus(other);
          EXPECT_TRUE(other->hasFocus());
          EXPECT_EQ(hour->text().toStdString(), "");
        },
        Press("bbtCancel")});
}

// The request date is a date of the era "令和": its second year is a leap
// year, its fourth is not.
TEST_F(KokudoRequestTab, TheRequestDateIsCheckedAsADateOfTheEra) {
  struct Case {
    const char* year;
    bool accepted;
    const char* stored;
  };
  const Case cases[] = {{"2", true, "$ 2"}, {"4", false, "$"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    for (int page : {1, 2})
      for (const char* key : {"Text年月日-年.Text", "Text年月日-月.Text", "Text年月日-日.Text"})
        SetDataValue(page, key, "$");
    Show({[&](QWidget& dialog) {
            ShowTab(dialog, "tbsKakunin");
            Focus(EditOf(dialog, "edtYear"));
            for (const char* text : {c.year, "2"}) {
              rig::Type(QString::fromLatin1(text));
              rig::Key(Qt::Key_Tab);
            }
            rig::Type(QStringLiteral("29"));
            // A refusal says so; an accepted date shows no box.
            std::optional<rig::MessageBoxAnswer> box;
            if (!c.accepted) box.emplace(QStringLiteral("OK"));
            rig::Key(Qt::Key_Tab);
            QApplication::processEvents();
            if (box) {
              EXPECT_EQ(box->Text(), Utf8(u8"日時の入力に誤りがあります。"));
            } else {
              EXPECT_EQ(QApplication::activeModalWidget(), &dialog);
            }
            EXPECT_EQ(TextOf(dialog, "edtDay"), c.accepted ? "29" : "");
          },
          Press("bbtOk")});
    for (int page : {1, 2}) EXPECT_EQ(DataValue(page, "Text年月日-年.Text"), c.stored) << page;
  }
}

// The place: the host's "施工箇所" while the per-data switch is on or
// missing, the stored text otherwise; OK stores the shown text, as one line
// and as it was, and turns the switch off, so the next run shows the
// stored text.
TEST_F(KokudoRequestTab, ThePlaceComesFromTheHostUntilItIsStored) {
  struct Case {
    const char* visible;
    const char* stored;
    const char* first;
    const char* second;
    const char* written;
  };
  const char* host = "東山県西川市北町地内";
  const Case cases[] = {
      {"<none>", "$ほか#$D#$A２", host, "", "$東山県西川市北町地内"},
      {"True", "$ほか#$D#$A２", host, "", "$東山県西川市北町地内"},
      {"False", "$ほか#$D#$A２", "ほか", "２", "$ほか#$D#$A２"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.visible);
    for (int page : {1, 2}) {
      SetDataValue(page, "Kmk場所.Visible", c.visible);
      SetDataValue(page, "Text場所.Text", c.stored);
    }
    Show({[&](QWidget& dialog) {
            ShowTab(dialog, "tbsKakunin");
            EXPECT_EQ(TextOf(dialog, "edtPlace"), rtl::Cp932ToUtf8(c.first));
            EXPECT_EQ(TextOf(dialog, "edtPlace2"), rtl::Cp932ToUtf8(c.second));
          },
          Press("bbtOk")});
    for (int page : {1, 2}) {
      EXPECT_EQ(DataValue(page, "Kmk場所.Visible"), "False") << page;
      EXPECT_EQ(DataValue(page, "Text場所.Text"), c.written) << page;
    }
    Show({[&](QWidget& dialog) { EXPECT_EQ(TextOf(dialog, "edtPlace"), rtl::Cp932ToUtf8(c.first)); },
          Press("bbtCancel")});
  }
}

// A stored two-line title as the two edits show it, and what OK stores
// after the second edit was given the text typed (none: left alone): the
// text as read while no one edited it.
TEST_F(KokudoRequestTab, TwoLineTextsSplitAtTheFirstSeparatorAndJoinWithIt) {
  struct Case {
    const char* stored;
    const char* first;
    const char* second;
    const char* typed;
    const char* written;
  };
  const Case cases[] = {
      {"$主任#$D#$A監督員", "主任", "監督員", nullptr, "$主任#$D#$A監督員"},
      {"$a#$D#$Ab#$D#$Ac", "a", "b#$D#$Ac", nullptr, "$a#$D#$Ab#$D#$Ac"},
      {"$#$D#$A", "", "", nullptr, "$#$D#$A"},
      {"$監督員#$D#$A", "監督員", "", "", "$監督員#$D#$A"},
      // Without the separator the value shows whole, beyond the edit's
      // length, and stays as it is while the second edit stays empty.
      {"$現場代理人の主任技術者", "現場代理人の主任技術者", "", nullptr, "$現場代理人の主任技術者"},
      {"$監督員", "監督員", "", "員", "$監督員#$D#$A員"},
      {"$主任#$D#$A監督員", "主任", "監督員", "員", "$主任#$D#$A員"},
  };
  const std::string key = "Text印鑑欄左タイトル左.Text";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    SetValue(PageFile(2), kHeader, key, c.stored);
    Show({[&](QWidget& dialog) {
            ShowTab(dialog, "tbsKakunin");
            EXPECT_EQ(TextOf(dialog, "edtHyoTtl_0"), rtl::Cp932ToUtf8(c.first));
            EXPECT_EQ(TextOf(dialog, "edtHyoTtl_1"), rtl::Cp932ToUtf8(c.second));
            if (c.typed) EditOf(dialog, "edtHyoTtl_1")->setText(QString::fromStdString(rtl::Cp932ToUtf8(c.typed)));
          },
          Press("bbtOk")});
    for (int page : {1, 2}) EXPECT_EQ(Value(PageFile(page), kHeader, key), c.written) << page;
  }
}

// The seal-column titles of 立会願(２) show their line breaks as two lines,
// as those of 確認・立会願 do, and OK stores what it read while no one edited
// them; an edited title is its two lines joined with the line break.
TEST_F(KokudoRequestTab, TheSecondWitnessFormsTitlesShowTwoLines) {
  struct Case {
    const char* key;
    const char* first;
    const char* second;
    const char* shipped;
  };
  const Case cases[] = {
      {"Text印鑑欄タイトル左.Text", "edtHyoTtl2_0", "edtHyoTtl2_3", "$主任#$D#$A監督員"},
      {"Text印鑑欄タイトル中央.Text", "edtHyoTtl2_1", "edtHyoTtl2_4", "$監督員#$D#$A"},
      {"Text印鑑欄タイトル右.Text", "edtHyoTtl2_2", "edtHyoTtl2_5", "$現場#$D#$A代理人"},
  };
  const std::vector<std::pair<std::string, std::string>> shown = {
      {"主任", "監督員"}, {"監督員", ""}, {"現場", "代理人"}};
  Show({[&](QWidget& dialog) {
          ShowTab(dialog, "tbsTachiai2");
          for (size_t i = 0; i < std::size(cases); ++i) {
            EXPECT_EQ(TextOf(dialog, cases[i].first), rtl::Cp932ToUtf8(shown[i].first)) << cases[i].key;
            EXPECT_EQ(TextOf(dialog, cases[i].second), rtl::Cp932ToUtf8(shown[i].second)) << cases[i].key;
          }
          rig::Grab(&dialog, "detail-tbsTachiai2-titles");
        },
        Press("bbtOk")});
  for (const Case& c : cases) EXPECT_EQ(Value(PageFile(3), kHeader, c.key), c.shipped) << c.key;
  Show({[&](QWidget& dialog) {
          ShowTab(dialog, "tbsTachiai2");
          EditOf(dialog, "edtHyoTtl2_4")->setText(QStringLiteral("員"));
        },
        Press("bbtOk")});
  EXPECT_EQ(Value(PageFile(3), kHeader, "Text印鑑欄タイトル中央.Text"), "$監督員#$D#$A員");
}

// The central diagonal is stored only while its box is struck out and the
// central seal box prints; the three switches of that box follow chkDInk.
TEST_F(KokudoRequestTab, TheCentralDiagonalNeedsTheCentralSealBox) {
  struct Case {
    bool struck, printed;
    const char* written;
  };
  const Case cases[] = {{false, false, "False"}, {true, false, "False"}, {false, true, "False"}, {true, true, "True"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.struck) + std::to_string(c.printed));
    SetValue(PageFile(2), kHeader, "Line印鑑欄中央スラッシュ.Visible", c.struck ? "True" : "False");
    Show({[&](QWidget& dialog) {
            ShowTab(dialog, "tbsKakunin");
            auto* print = Find<QCheckBox>(dialog, "chkDInk");
            if (print->isChecked() != c.printed) Tick(print);
            EXPECT_EQ(Find<QWidget>(dialog, "iknGijutu")->isEnabled(), c.printed);
            EXPECT_EQ(EditOf(dialog, "edtHyoTtl_6")->isEnabled(), c.printed);
          },
          Press("bbtOk")});
    for (int page : {1, 2}) {
      EXPECT_EQ(Value(PageFile(page), kHeader, "Line印鑑欄中央スラッシュ.Visible"), c.written) << page;
      EXPECT_EQ(Value(PageFile(page), kHeader, "Box印鑑欄中央.Visible"), c.printed ? "True" : "False") << page;
    }
  }
}

// The seal boxes of both request tabs are as wide and low as the printed
// column's; the grey central box takes no click.
TEST_F(KokudoRequestTab, SealBoxesKeepTheirSizeAndTheGreyOneTakesNoClick) {
  SetValue(PageFile(2), kHeader, "Line印鑑欄中央スラッシュ.Visible", "False");
  Show({[&](QWidget& dialog) {
          ShowTab(dialog, "tbsKakunin");
          for (const char* name : {"iknSyuninK", "iknKantoku", "iknGenba", "iknGijutu", "iknSyuninG", "iknSyuninK2",
                                   "iknKantoku2", "iknGenba2"})
            EXPECT_EQ(Find<QWidget>(dialog, name)->size(), QSize(59, 29)) << name;
          auto* print = Find<QCheckBox>(dialog, "chkDInk");
          if (print->isChecked()) Tick(print);
          auto* centre = dynamic_cast<TInkanran*>(Find<QWidget>(dialog, "iknGijutu"));
          ASSERT_NE(centre, nullptr);
          const QImage before = centre->grab().toImage();
          rig::Click(centre);
          EXPECT_FALSE(centre->Checked());
          EXPECT_EQ(centre->grab().toImage(), before);
        },
        Press("bbtCancel")});
}

TEST_F(KokudoRequestTab, EveryRequestTabAsItIsDrawn) {
  Show({[](QWidget& dialog) {
          for (const char* tab : {"tbsKakunin", "tbsTachiai2"}) {
            ShowTab(dialog, tab);
            rig::Grab(&dialog, std::string("detail-") + tab);
          }
        },
        Press("bbtCancel")});
}

}  // namespace
