// The table, chart and histogram tabs of the detail dialog through the
// loaded plug-in: the layout keys each choice writes, what a stored value
// shows, the free value's check and the tabs as they are drawn.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>

#include <string>
#include <vector>

#include "tests/plugins/LQN2100/dialogs/KokudoDialogHost.h"
#include "tests/support/UiRig.h"

namespace {

using KokudoCharts = KokudoDialogHost;

constexpr const char* kPage0 = "Page Attribute 0";
constexpr const char* kGraph = "HorizonGraph Attribute";
constexpr const char* kSoukatsu = "Soukatsu Attribute";

QSlider* Bar(QWidget& dialog, const char* name) { return KokudoDialogHost::Find<QSlider>(dialog, name); }
QLineEdit* EditOf(QWidget& dialog, const char* name) { return KokudoDialogHost::Find<QLineEdit>(dialog, name); }

// The frame count gives the summary table's count of items and the place of
// all four frames, shown or not.
TEST_F(KokudoCharts, SummaryFramesShareTheRowsEvenly) {
  struct Case {
    int frames;
    const char* count;
    std::vector<const char*> visible, top;
    const char* height;
  };
  const Case cases[] = {
      {2, "10", {"True", "True", "False", "False"}, {"15", "42", "69", "96"}, "26"},
      {4, "20", {"True", "True", "True", "True"}, {"15", "28.5", "42", "55.5"}, "12.5"},
      {1, "5", {"True", "False", "False", "False"}, {"15", "69", "123", "177"}, "53"},
  };
  UsePages({"SoukatsuHyo"});
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frames);
    Show({[&](QWidget& dialog) {
            ShowTab(dialog, "tbsSoukatsuHyo");
            Bar(dialog, "tbrSoukatsuFrameCount")->setValue(c.frames);
          },
          Press("bbtOk")});
    EXPECT_EQ(Value(PageFile(1), kPage0, "SKmk.Count"), c.count);
    for (int i = 0; i < 4; ++i) {
      const std::string frame = "SoukatsuDataFrame Attribute 0 " + std::to_string(i);
      EXPECT_EQ(Value(PageFile(1), frame, "Visible"), c.visible[i]) << i;
      EXPECT_EQ(Value(PageFile(1), frame, "Top"), c.top[i]) << i;
      EXPECT_EQ(Value(PageFile(1), frame, "Height"), c.height) << i;
    }
    Show({[&](QWidget& dialog) { EXPECT_EQ(Bar(dialog, "tbrSoukatsuFrameCount")->value(), c.frames); },
          Press("bbtCancel")});
  }
}

// Items and points a block follow the priority: by points the page counts
// twice the points, by items twice the items; what OK stores loads again.
TEST_F(KokudoCharts, ListCountsFollowThePriorityAndLoadAgain) {
  struct Case {
    int item, items, points;
    const char *itemCount, *pointCount;
  };
  const Case cases[] = {{1, 5, 8, "5", "16"}, {0, 3, 8, "6", "8"}, {1, 8, 15, "8", "30"}, {0, 1, 1, "2", "1"}};
  UsePages({"IchiranHyo"});
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item * 100 + c.items * 10 + c.points);
    Show({[&](QWidget& dialog) {
            ShowTab(dialog, "tbsIchiranHyo");
            ChooseItem(dialog, "rgrPriorityData", c.item);
            Bar(dialog, "tbrKmkWid")->setValue(c.items);
            Bar(dialog, "tbrGyoHei")->setValue(c.points);
          },
          Press("bbtOk")});
    EXPECT_EQ(Value(PageFile(1), "Prf Attribute", "PriorityItemFrame"), std::to_string(c.item));
    EXPECT_EQ(Value(PageFile(1), kPage0, "SKmk.Count"), c.itemCount);
    EXPECT_EQ(Value(PageFile(1), kPage0, "Skt.Count"), c.pointCount);
    Show({[&](QWidget& dialog) {
            EXPECT_EQ(ItemOf(dialog, "rgrPriorityData"), c.item);
            EXPECT_EQ(Bar(dialog, "tbrKmkWid")->value(), c.items);
            EXPECT_EQ(Bar(dialog, "tbrGyoHei")->value(), c.points);
          },
          Press("bbtCancel")});
  }
}

// Stored values out of the controls' ranges show as the nearest end; a
// priority that is neither 0 nor 1 reads as by points.
TEST_F(KokudoCharts, HostileListCountsShowWithinTheirRanges) {
  struct Case {
    const char *priority, *items, *points;
    int item, itemsShown, pointsShown;
  };
  const Case cases[] = {{"7", "2147483647", "-2147483648", 1, 8, 1},
                        {"0", "-9", "99999", 0, 1, 15},
                        {"x", "x", "x", 1, 5, 10}};
  UsePages({"IchiranHyo"});
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.priority);
    SetValue(PageFile(1), "Prf Attribute", "PriorityItemFrame", c.priority);
    SetValue(PageFile(1), kPage0, "SKmk.Count", c.items);
    SetValue(PageFile(1), kPage0, "Skt.Count", c.points);
    Show({[&](QWidget& dialog) {
            EXPECT_EQ(ItemOf(dialog, "rgrPriorityData"), c.item);
            EXPECT_EQ(Bar(dialog, "tbrKmkWid")->value(), c.itemsShown);
            EXPECT_EQ(Bar(dialog, "tbrGyoHei")->value(), c.pointsShown);
          },
          Press("bbtCancel")});
  }
}

// The work-name switch is bound to nine header keys; six more are written
// as its opposite.
TEST_F(KokudoCharts, TheWorkNameSwitchWritesItsOppositeToTheSingleLineKeys) {
  UsePages({"IchiranHyo"});
  Open();
  for (bool on : {false, true}) {
    Show({[&](QWidget& dialog) {
            ShowTab(dialog, "tbsIchiranHyo");
            auto* box = Find<QCheckBox>(dialog, "chkKojOn");
            if (box->isChecked() != on) Tick(box);
          },
          Press("bbtOk")});
    for (const char* key : {"Text工事名.Visible", "Text工種1.Visible", "Kmk種別名1.Visible", "Connect工事名.Visible"})
      EXPECT_EQ(Value(PageFile(1), "Header Attribute", key), on ? "True" : "False") << key;
    for (const char* key : {"Text工種.Visible", "Text種別.Visible", "Line工種.Visible", "Line種別.Visible",
                            "Kmk工種.Visible", "Kmk種別名.Visible"})
      EXPECT_EQ(Value(PageFile(1), "Header Attribute", key), on ? "False" : "True") << key;
  }
}

// The control chart's points a column give the summary's half drawing and
// its ダミー rows.
TEST_F(KokudoCharts, ControlChartPointsGiveTheSummaryRows) {
  struct Case {
    int points;
    const char* halfDraw;
    const char* dummy[5];
  };
  const Case cases[] = {
      {3, "True", {"0", "0", "0", "0", "0"}},  {4, "True", {"1", "0", "1", "0", "0"}},
      {5, "True", {"1", "1", "1", "1", "0"}},  {6, "False", {"0", "0", "0", "0", "0"}},
      {7, "False", {"0", "0", "1", "0", "0"}}, {8, "False", {"1", "0", "1", "0", "0"}},
      {9, "False", {"1", "0", "1", "1", "0"}}, {10, "False", {"1", "0", "1", "1", "1"}},
  };
  UsePages({"KanrizuHyo"});
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    Show({[&](QWidget& dialog) {
            ShowTab(dialog, "tbsKanrizuHyo");
            Bar(dialog, "tbrKanrizuhyouSktCount")->setValue(c.points);
          },
          Press("bbtOk")});
    EXPECT_EQ(Value(PageFile(1), kSoukatsu, "IsHalfDraw"), c.halfDraw);
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(Value(PageFile(1), kSoukatsu, "ダミー" + std::to_string(i)), c.dummy[i]) << i;
  }
}

// With the sketch a column takes two points on the first page and three on
// the second, the graphs are narrower and the data frames beside them go;
// without it three and four, wider graphs and the frames shown.
TEST_F(KokudoCharts, TheSketchDecidesCountsWidthsAndDataFrames) {
  struct Case {
    bool sketch;
    const char *first, *second, *graph, *box, *frames;
  };
  const Case cases[] = {{true, "10", "15", "107.88", "108", "False"}, {false, "15", "20", "143.88", "144", "True"}};
  UsePages({"KanrizuHyo"});
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sketch);
    Show({[&](QWidget& dialog) {
            ShowTab(dialog, "tbsKanrizuHyo");
            auto* sketch = Find<QCheckBox>(dialog, "chkKanrizuhyouRkz");
            if (sketch->isChecked() != c.sketch) Tick(sketch);
            Bar(dialog, "tbrKanrizuhyouSktCount")->setValue(5);
          },
          Press("bbtOk")});
    EXPECT_EQ(Value(PageFile(1), kPage0, "Skt.Count"), c.first);
    EXPECT_EQ(Value(PageFile(1), "Page Attribute 1", "Skt.Count"), c.second);
    EXPECT_EQ(Value(PageFile(1), "Ryakuzu Attribute", "Visible"), c.sketch ? "True" : "False");
    EXPECT_EQ(Value(PageFile(1), "GraphFrame Attribute 0 0", "Width"), c.graph);
    EXPECT_EQ(Value(PageFile(1), "GraphFrame Attribute 1 0", "Width"), c.graph);
    EXPECT_EQ(Value(PageFile(1), "Header Attribute", "Boxグラフ.Width"), c.box);
    EXPECT_EQ(Value(PageFile(1), "DataFrame Attribute 0 2", "Visible"), c.frames);
    EXPECT_EQ(Value(PageFile(1), "DataFrame Attribute 1 3", "Visible"), c.frames);
    Show({[](QWidget& dialog) { EXPECT_EQ(Bar(dialog, "tbrKanrizuhyouSktCount")->value(), 5); }, Press("bbtCancel")});
  }
}

// A stored count shows divided by the points a column takes.
TEST_F(KokudoCharts, AStoredControlChartCountShowsPerColumn) {
  struct Case {
    const char *sketch, *count;
    int shown;
  };
  const Case cases[] = {{"False", "10", 3}, {"True", "10", 5}, {"False", "2147483647", 10}, {"True", "-4", 3}};
  UsePages({"KanrizuHyo"});
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sketch) + " " + c.count);
    SetValue(PageFile(1), "Ryakuzu Attribute", "Visible", c.sketch);
    SetValue(PageFile(1), kPage0, "Skt.Count", c.count);
    Show({[&](QWidget& dialog) { EXPECT_EQ(Bar(dialog, "tbrKanrizuhyouSktCount")->value(), c.shown); },
          Press("bbtCancel")});
  }
}

// Without the histogram the average-line box loads from no file: it keeps
// its state from the run before (unticked at first), and OK writes the
// charts' average-line flag from that state.
TEST_F(KokudoCharts, TheAverageLineFlagFollowsTheBoxWithoutTheHistogram) {
  struct Run {
    const char* stored;
    bool tick, shown;
    const char* written;
  };
  const Run runs[] = {{"3", false, false, "0"}, {"0", true, false, "3"}, {"0", false, true, "3"}};
  UsePages({"KanrizuHyo", "KouteiNouryokuzu"});
  Open();
  for (const Run& r : runs) {
    SCOPED_TRACE(std::string(r.stored) + (r.tick ? " tick" : ""));
    for (int n : {1, 2}) SetValue(PageFile(n), kGraph, "Grp.AveLineFlg", r.stored);
    Show({[&](QWidget& dialog) {
            ShowTab(dialog, "tbsGraphHist");
            auto* box = Find<QCheckBox>(dialog, "chkAveLine");
            EXPECT_EQ(box->isChecked(), r.shown);
            if (r.tick) Tick(box);
          },
          Press("bbtOk")});
    for (int n : {1, 2}) EXPECT_EQ(Value(PageFile(n), kGraph, "Grp.AveLineFlg"), r.written) << n;
  }
}

// The chart switches: the capability chart's own two, the shared ones to
// both charts, the histogram's to it, the capability chart's point count.
TEST_F(KokudoCharts, ChartSwitchesGoToTheFormsTheyServe) {
  UsePages({"KanrizuHyo", "KouteiNouryokuzu", "DosuHyo"});
  Open();
  Show({[](QWidget& dialog) {
          ShowTab(dialog, "tbsGraphHist");
          EXPECT_EQ(Tabs(dialog)->tabText(Tabs(dialog)->currentIndex()).toStdString(), Utf8(u8"管理図/度数表"));
          EXPECT_EQ(Bar(dialog, "tbrSktCount")->value(), 40);
          for (const char* name : {"chkKmkCol", "chkKKJChange", "chkSktBiko"}) Tick(Find<QCheckBox>(dialog, name));
          Tick(Find<QCheckBox>(dialog, "chkVDosu"));
          Bar(dialog, "tbrSktCount")->setValue(25);
        },
        Press("bbtOk")});
  EXPECT_EQ(Value(PageFile(2), "VerticalDataHanrei Attribute", "IsBrushSKmk"), "True");
  EXPECT_EQ(Value(PageFile(2), kPage0, "Skt.Count"), "25");
  for (int n : {1, 2}) {
    EXPECT_EQ(Value(PageFile(n), kGraph, "Grid.BikoWithSkt"), "True") << n;
    EXPECT_EQ(Value(PageFile(n), kGraph, "Grp.SclMojiFlg"), "True") << n;
    EXPECT_EQ(Value(PageFile(n), kGraph, "Grp.KKJChange"), "True") << n;
  }
  EXPECT_EQ(Value(PageFile(3), "HorizonHistogram Attribute", "VDosu"), "False");
  EXPECT_EQ(Value(PageFile(3), "HorizonHistogram Attribute", "AveLine"), "True");
}

// Without the capability chart its options go and the tab is captioned for
// the control chart and the histogram; shown again with it, all come back.
TEST_F(KokudoCharts, WithoutTheCapabilityChartItsOptionsGo) {
  for (bool capability : {false, true}) {
    SCOPED_TRACE(capability);
    UsePages(capability ? std::vector<std::string>{"KanrizuHyo", "KouteiNouryokuzu", "DosuHyo"}
                        : std::vector<std::string>{"KanrizuHyo", "DosuHyo"});
    Open();
    Show({[&](QWidget& dialog) {
            ShowTab(dialog, "tbsGraphHist");
            EXPECT_EQ(Tabs(dialog)->tabText(Tabs(dialog)->currentIndex()).toStdString(),
                      capability ? Utf8(u8"管理図/度数表") : Utf8(u8"管理図表/度数表"));
            auto* group = Find<QGroupBox>(dialog, "gbxGraph");
            EXPECT_EQ(group->title().toStdString(),
                      capability ? Utf8(u8" 管理図表・管理図(工程能力図) ") : Utf8(u8" 管理図表 "));
            EXPECT_EQ(Find<QWidget>(dialog, "pnlBaseSktCount")->isVisible(), capability);
            EXPECT_EQ(Find<QWidget>(dialog, "pnlBaseOnlyKoutei")->isVisible(), capability);
            if (!capability) {
              EXPECT_EQ(group->geometry(), QRect(group->x(), 115, group->width(), 96));
              EXPECT_EQ(Find<QWidget>(dialog, "pnlBaseGraph")->y(), 18);
              EXPECT_EQ(Find<QWidget>(dialog, "chkAveLine")->y(), 230);
              EXPECT_EQ(Find<QWidget>(dialog, "chkVDosu")->y(), 255);
              EXPECT_EQ(Find<QWidget>(dialog, "zzzlblHist")->y(), 275);
            }
            rig::Grab(&dialog, capability ? "detail-tbsGraphHist" : "detail-tbsGraphHist-without-capability");
          },
          Press("bbtCancel")});
    Unload();
  }
}

class KokudoFreeValue : public KokudoDialogHost {
protected:
  // Types text into edtNin and leaves it with Tab.
  static void Enter(QWidget& dialog, const QString& text) {
    QLineEdit* edit = EditOf(dialog, "edtNin");
    edit->setFocus();
    edit->selectAll();
    rig::Type(text);
    rig::Key(Qt::Key_Tab);
  }
};

TEST_F(KokudoFreeValue, AValueInRangeNamesAnEmptyCaptionAndOneOutsideIsRefused) {
  UsePages({"KanrizuHyo", "KouteiNouryokuzu"});
  Open();
  Show({[](QWidget& dialog) {
          ShowTab(dialog, "tbsNini");
          Tick(Find<QCheckBox>(dialog, "chkNin"));
          EXPECT_TRUE(EditOf(dialog, "edtNin")->isEnabled());
          Enter(dialog, QStringLiteral("12.5"));
          EXPECT_EQ(EditOf(dialog, "edtNin")->text().toStdString(), "+12.500");
          EXPECT_EQ(EditOf(dialog, "edtNinMj")->text().toStdString(), Utf8(u8"＋12.500"));
          {
            rig::MessageBoxAnswer box(QStringLiteral("OK"));
            Enter(dialog, QStringLiteral("1000"));
            EXPECT_EQ(box.Text(), Utf8(u8"任意値は「-999.999 ～ +999.999」\rの範囲内の数値を入力して下さい"));
            EXPECT_EQ(box.Icon(), QMessageBox::Information);
            EXPECT_EQ(box.Title(), Utf8(u8"詳細設定")) << "titled as the dialog that raised it";
            EXPECT_EQ(box.Buttons().size(), 1u);
          }
          rig::ActiveModal();  // the dialog is active again once the box has gone, as a window manager makes it
          EXPECT_EQ(EditOf(dialog, "edtNin")->text().toStdString(), "+12.500");
          EXPECT_TRUE(EditOf(dialog, "edtNin")->hasFocus());
          // A caption already there stays.
          Enter(dialog, QStringLiteral("-3"));
          EXPECT_EQ(EditOf(dialog, "edtNin")->text().toStdString(), "-3.000");
          EXPECT_EQ(EditOf(dialog, "edtNinMj")->text().toStdString(), Utf8(u8"＋12.500"));
        },
        Press("bbtOk")});
  for (int n : {1, 2}) {
    EXPECT_EQ(Value(PageFile(n), kGraph, "Grp.InputValueFlg"), "True") << n;
    EXPECT_EQ(Value(PageFile(n), kGraph, "Grp.InputValue"), "-3") << n;
    EXPECT_EQ(Value(PageFile(n), kGraph, "Grp.InputValueText"), "$＋12.500") << n;
  }
  Show({[](QWidget& dialog) {
          EXPECT_EQ(EditOf(dialog, "edtNin")->text().toStdString(), "  -3.000");
          EXPECT_TRUE(Find<QCheckBox>(dialog, "chkNin")->isChecked());
        },
        Press("bbtCancel")});
}

// The value takes no input method, as a number field; a full-width number
// pasted into it is read in its single-byte form.
TEST_F(KokudoFreeValue, TheValueTakesNoInputMethodAndReadsAPastedFullWidthNumber) {
  const std::pair<const char8_t*, const char*> cases[] = {
      {u8"１２．５", "+12.500"}, {u8"ー８。５", "-8.500"}, {u8"－３", "-3.000"}};
  UsePages({"KanrizuHyo", "KouteiNouryokuzu"});
  Open();
  Show({[&](QWidget& dialog) {
          ShowTab(dialog, "tbsNini");
          Tick(Find<QCheckBox>(dialog, "chkNin"));
          QLineEdit* edit = EditOf(dialog, "edtNin");
          edit->setFocus();
          EXPECT_FALSE(rig::TakesInputMethod(edit));
          for (auto [pasted, shown] : cases) {
            SCOPED_TRACE(Utf8(pasted));
            edit->setFocus();
            edit->selectAll();
            QGuiApplication::clipboard()->setText(QString::fromUtf8(Utf8(pasted)));
            rig::Key(Qt::Key_V, Qt::ControlModifier);
            rig::Key(Qt::Key_Tab);
            EXPECT_EQ(edit->text().toStdString(), shown);
          }
        },
        Press("bbtOk")});
  EXPECT_EQ(Value(PageFile(1), kGraph, "Grp.InputValue"), "-3");
}

// The check runs however the edit ends: Enter on the default button and a
// click on OK refuse a value outside the range, and letters, as leaving the
// edit does; the dialog stays open on the edit, which shows the value last
// accepted, and nothing is stored.
TEST_F(KokudoFreeValue, OkRefusesWhatLeavingTheEditRefuses) {
  struct Case {
    const char* text;
    bool enter;  // else a click on OK
  };
  const Case cases[] = {{"5000", true}, {"xyz", true}, {"12abc", false}, {"-1000", false}};
  UsePages({"KanrizuHyo", "KouteiNouryokuzu"});
  Open();
  const auto before = Files();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + (c.enter ? " Enter" : " OK"));
    Show({[&](QWidget& dialog) {
            ShowTab(dialog, "tbsNini");
            Tick(Find<QCheckBox>(dialog, "chkNin"));
            QLineEdit* edit = EditOf(dialog, "edtNin");
            edit->setFocus();
            edit->selectAll();
            rig::Type(QString::fromLatin1(c.text));
            rig::MessageBoxAnswer box(QStringLiteral("OK"));
            if (c.enter)
              rig::Key(Qt::Key_Return);
            else
              rig::Click(Find<QPushButton>(dialog, "bbtOk"));
            EXPECT_EQ(box.Text(), Utf8(u8"任意値は「-999.999 ～ +999.999」\rの範囲内の数値を入力して下さい"));
          },
          [](QWidget& dialog) {
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(Tabs(dialog)->currentWidget(), Find<QWidget>(dialog, "tbsNini"));
            EXPECT_TRUE(EditOf(dialog, "edtNin")->hasFocus());
            EXPECT_EQ(EditOf(dialog, "edtNin")->text().toStdString(), "0.000");
          },
          Press("bbtCancel")});
  }
  EXPECT_EQ(Files(), before);
  // A number in range typed and taken by Enter is checked and kept.
  Show({[](QWidget& dialog) {
          ShowTab(dialog, "tbsNini");
          Tick(Find<QCheckBox>(dialog, "chkNin"));
          QLineEdit* edit = EditOf(dialog, "edtNin");
          edit->setFocus();
          edit->selectAll();
          rig::Type(QStringLiteral("12.5"));
          rig::Key(Qt::Key_Return);
        }});
  EXPECT_EQ(Value(PageFile(1), kGraph, "Grp.InputValue"), "12.5");
  EXPECT_EQ(Value(PageFile(1), kGraph, "Grp.InputValueText"), "$＋12.500");
}

// However the value is refused, the edit shows the value last accepted
// selected whole, so that what is typed next replaces it.
TEST_F(KokudoFreeValue, ARefusedValueIsSelectedWholeSoTypingReplacesIt) {
  enum class Leave { Tab, Enter, Ok };
  const std::pair<Leave, const char*> cases[] = {{Leave::Tab, "Tab"}, {Leave::Enter, "Enter"}, {Leave::Ok, "OK"}};
  UsePages({"KanrizuHyo", "KouteiNouryokuzu"});
  Open();
  for (const auto& [leave, name] : cases) {
    SCOPED_TRACE(name);
    Show({[leave = leave](QWidget& dialog) {
            ShowTab(dialog, "tbsNini");
            Find<QCheckBox>(dialog, "chkNin")->setChecked(true);  // on from the case before
            Enter(dialog, QStringLiteral("12.5"));
            QLineEdit* edit = EditOf(dialog, "edtNin");
            edit->setFocus();
            edit->selectAll();
            rig::Type(QStringLiteral("5000"));
            rig::MessageBoxAnswer box(QStringLiteral("OK"));
            if (leave == Leave::Tab) rig::Key(Qt::Key_Tab);
            if (leave == Leave::Enter) rig::Key(Qt::Key_Return);
            if (leave == Leave::Ok) rig::Click(Find<QPushButton>(dialog, "bbtOk"));
          },
          [](QWidget& dialog) {
            rig::ActiveModal();
            QLineEdit* edit = EditOf(dialog, "edtNin");
            EXPECT_TRUE(edit->hasFocus());
            EXPECT_EQ(edit->text().toStdString(), "+12.500");
            EXPECT_EQ(edit->selectedText(), edit->text());
            rig::Type(QStringLiteral("7"));
            rig::Key(Qt::Key_Tab);
            EXPECT_EQ(edit->text().toStdString(), "+7.000");
          },
          Press("bbtOk")});
    EXPECT_EQ(Value(PageFile(1), kGraph, "Grp.InputValue"), "7");
  }
}

// The free value of the highest chart's page loads as stored, "%8.3f", and
// an OK that touches nothing stores its text back on both charts as it was,
// digits the edit rounds away and what is no number (shown as 0) included.
// With the free line on, OK refuses a stored value outside the range with
// the range message and stays open on the edit in its tab, which shows the
// value signed and selected whole; Escape then keeps it.
TEST_F(KokudoFreeValue, AStoredValueLoadsAsStoredAndOkRefusesOneOutOfRangeWhileTheLineIsOn) {
  struct Case {
    const char* stored;
    const char* shown;
    const char* refused;  // with the line on, the edit after OK refused it; null: accepted
  };
  const Case cases[] = {{"12.5", "  12.500", nullptr},      {"999.999", " 999.999", nullptr},
                        {"12.3456", "  12.346", nullptr},   {"5", "   5.000", nullptr},
                        {"-0.5", "  -0.500", nullptr},      {"+3.00", "   3.000", nullptr},
                        {"5000", "5000.000", "+5000.000"},  {"-1000", "-1000.000", "-1000.000"},
                        {"nan", "   0.000", nullptr},       {"x", "   0.000", nullptr}};
  UsePages({"KanrizuHyo", "KouteiNouryokuzu"});
  Open();
  for (const Case& c : cases)
    for (const bool on : {false, true}) {
      SCOPED_TRACE(std::string(c.stored) + (on ? " on" : " off"));
      SetValue(PageFile(1), kGraph, "Grp.InputValue", "5");
      SetValue(PageFile(2), kGraph, "Grp.InputValue", c.stored);
      for (int n : {1, 2}) SetValue(PageFile(n), kGraph, "Grp.InputValueFlg", on ? "True" : "False");
      const bool refused = on && c.refused;
      std::vector<DialogStep> steps{[&](QWidget& dialog) {
        EXPECT_EQ(EditOf(dialog, "edtNin")->text().toStdString(), c.shown);
        if (!refused) {
          rig::Click(Find<QPushButton>(dialog, "bbtOk"));
          return;
        }
        rig::MessageBoxAnswer box(QStringLiteral("OK"));
        rig::Click(Find<QPushButton>(dialog, "bbtOk"));
        EXPECT_EQ(box.Text(), Utf8(u8"任意値は「-999.999 ～ +999.999」\rの範囲内の数値を入力して下さい"));
      }};
      if (refused)
        steps.push_back([&](QWidget& dialog) {
          EXPECT_TRUE(dialog.isVisible());
          EXPECT_EQ(Tabs(dialog)->currentWidget(), Find<QWidget>(dialog, "tbsNini"));
          EXPECT_TRUE(EditOf(dialog, "edtNin")->hasFocus());
          EXPECT_EQ(EditOf(dialog, "edtNin")->text().toStdString(), c.refused);
          EXPECT_EQ(EditOf(dialog, "edtNin")->selectedText().toStdString(), c.refused);
          rig::Grab(&dialog, std::string("detail-free-value-refused-") + c.stored);
          rig::Key(Qt::Key_Escape);  // a click elsewhere would leave the edit, which refuses the value again
        });
      Show(std::move(steps));
      EXPECT_EQ(Value(PageFile(2), kGraph, "Grp.InputValue"), c.stored);
      EXPECT_EQ(Value(PageFile(1), kGraph, "Grp.InputValue"), refused ? "5" : c.stored);
    }
}

// The Tab stops of a tab page in the order Tab takes them: from the page's
// first control in the focus chain until Tab leaves the page.
std::vector<QWidget*> TabStops(QWidget* page) {
  const auto stop = [page](QWidget* w) {
    return page->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
  };
  QWidget* first = page->nextInFocusChain();
  while (first != page && !stop(first)) first = first->nextInFocusChain();
  std::vector<QWidget*> stops;
  if (first == page) return stops;
  first->setFocus(Qt::TabFocusReason);
  for (QWidget* focus = first; focus && page->isAncestorOf(focus) && stops.size() < 100;
       focus = QApplication::focusWidget()) {
    stops.push_back(focus);
    rig::Key(Qt::Key_Tab);
    if (QApplication::focusWidget() == first) break;
  }
  return stops;
}

// Tab on the free-line tab goes through the free-line panel first, then the
// free line's switch, its value and its caption, as the tab shows them.
TEST_F(KokudoFreeValue, TabGoesThroughTheFreeLinesFirstThenTheFreeValue) {
  UsePages({"KanrizuHyo", "KouteiNouryokuzu"});
  Open();
  Show({[](QWidget& dialog) {
          ShowTab(dialog, "tbsNini");
          Tick(Find<QCheckBox>(dialog, "chkNin"));
          QWidget* panel = Find<QWidget>(dialog, "pnlSetLine");
          const std::vector<QWidget*> stops = TabStops(Find<QWidget>(dialog, "tbsNini"));
          ASSERT_GT(stops.size(), 3u);
          for (size_t i = 0; i + 3 < stops.size(); ++i)
            EXPECT_TRUE(panel->isAncestorOf(stops[i])) << i << " " << stops[i]->objectName().toStdString();
          std::vector<std::string> last;
          for (size_t i = stops.size() - 3; i < stops.size(); ++i) last.push_back(stops[i]->objectName().toStdString());
          EXPECT_EQ(last, (std::vector<std::string>{"chkNin", "edtNin", "edtNinMj"}));
          stops.front()->setFocus(Qt::TabFocusReason);
          rig::Grab(&dialog, "detail-tbsNini-first-tab-stop");
        },
        Press("bbtCancel")});
}

// With the histogram alone no free-value key is read or written.
TEST_F(KokudoFreeValue, TheHistogramAloneKeepsNoFreeValue) {
  UsePages({"DosuHyo"});
  Open();
  const auto before = Files();
  Show({[](QWidget& dialog) {
          ShowTab(dialog, "tbsNini");
          Tick(Find<QCheckBox>(dialog, "chkNin"));
          Enter(dialog, QStringLiteral("7"));
        },
        Press("bbtOk")});
  for (const auto& [file, text] : Files())
    EXPECT_EQ(text.find("Grp.Input"), before.count(file) ? before.at(file).find("Grp.Input") : std::string::npos)
        << file;
}

// The shipped settings draw no free line, yet with every tolerance kind on
// each line can be switched on from the tab, and OK stores it.
TEST_F(KokudoCharts, TheShippedSettingsLetAFreeLineBeSwitchedOn) {
  UsePages({"KanrizuHyo"});
  Open();
  EXPECT_TRUE(Show({[](QWidget& dialog) {
                      ShowTab(dialog, "tbsNini");
                      for (const char* kind : {"chkKik", "chkKij", "chkSnk"})
                        EXPECT_TRUE(Find<QCheckBox>(dialog, kind)->isChecked()) << kind;
                      for (const char* line : {"chkDnLine1", "chkDnLine2", "chkDnLine3", "chkUpLine1", "chkUpLine2",
                                               "chkUpLine3"}) {
                        EXPECT_FALSE(Find<QCheckBox>(dialog, line)->isChecked()) << line;
                        EXPECT_TRUE(Find<QCheckBox>(dialog, line)->isEnabled()) << line;
                      }
                      Tick(Find<QCheckBox>(dialog, "chkDnLine1"));
                      EXPECT_TRUE(Find<QWidget>(dialog, "udeDnLine1")->isEnabled());
                      rig::Grab(&dialog, "detail-tbsNini-shipped");
                    },
                    Press("bbtOk")}));
  EXPECT_EQ(Value("LQN21000.ini", "Nini Attribute", "DnFlg0"), "True");
}

// Each tab of this group with the sample project's settings, every form present.
TEST_F(KokudoCharts, EveryChartTabAsItIsDrawn) {
  UsePages({"Hyoushi", "SoukatsuHyo", "IchiranHyo", "KanrizuHyo", "KouteiNouryokuzu", "DosuHyo"});
  Open();
  Show({[](QWidget& dialog) {
          for (const char* tab : {"tbsSoukatsuHyo", "tbsIchiranHyo", "tbsKanrizuHyo", "tbsNini", "tbsFukidashi"}) {
            ShowTab(dialog, tab);
            rig::Grab(&dialog, std::string("detail-") + tab);
          }
        },
        Press("bbtCancel")});
}

}  // namespace
