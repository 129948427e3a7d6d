// The date checker on real edits, typed into as a person does with Tab
// between them: dates of the calendar and of an era accepted or refused
// when the focus leaves the group, the texts tidied inside the group, and
// the refusal that keeps the focus, and the dialog, where they were.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

#include "platform/desktop/MessageBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Text.h"
#include "prf/src/dialogs/DateChecker.h"
#include "tests/support/UiRig.h"

namespace {

using rtl::ui::TEdit;

// A year-month-day group, a month-and-day group and an edit after them,
// then OK; the groups start at "10" everywhere.
struct DateForm {
  rtl::ui::TForm form;
  TEdit* year = new TEdit(&form);
  TEdit* month = new TEdit(&form);
  TEdit* day = new TEdit(&form);
  TEdit* month2 = new TEdit(&form);
  TEdit* day2 = new TEdit(&form);
  TEdit* other = new TEdit(&form);
  QPushButton* ok = new QPushButton("OK", &form);

  explicit DateForm(int yearOffset) {
    form.resize(300, 100);
    int x = 10;
    for (TEdit* edit : {year, month, day, month2, day2, other}) {
      edit->setGeometry(x, 10, 40, 24);
      edit->SetText("10");
      x += 45;
    }
    ok->setGeometry(10, 60, 80, 26);
    rtl::ui::SetModalResult(ok, 1);
    ConnectDateGroup({year, month, day, yearOffset});
    ConnectDateGroup({nullptr, month2, day2, 0});
  }

  void Show() {
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }
};

// Replaces the text of the focused edit, which entering selected whole.
void Enter(const std::string& text) {
  if (text.empty())
    rig::Key(Qt::Key_Backspace);
  else
    rig::Type(rtl::ui::ToQString(text));
}

std::string Text(const TEdit* edit) { return edit->Text(); }

struct DateCase {
  int offset;
  std::string year, month, day;
  bool accepted;
  std::string shownYear, shownMonth, shownDay;  // after leaving the group
};

const DateCase kDateCases[] = {
    {0, "", "4", "31", false, "10", "10", "10"},
    {0, "", "2", "29", true, "", " 2", "29"},
    {kReiwaYearOffset, "2", "2", "29", true, " 2", " 2", "29"},
    {kReiwaYearOffset, "4", "2", "29", false, "10", "10", "10"},
    {kHeiseiYearOffset, "4", "2", "29", true, " 4", " 2", "29"},
    {0, "5", "", "3", false, "10", "10", "10"},
    {0, "5", "", "", true, " 5", "", ""},
    {0, "2023", "13", "1", false, "10", "10", "10"},
};

// The boxes shown since the last reset.
const std::vector<rtl::desktop::MessageBoxRecord>& Shown() { return rtl::desktop::MessageService::Instance().Shown(); }

// Tab out of the focused edit; a refusal is answered with OK.
void TabOut(bool refused) {
  rtl::desktop::MessageService::Instance().Reset();
  if (!refused) {
    rig::Key(Qt::Key_Tab);
    EXPECT_TRUE(Shown().empty());
    return;
  }
  rig::MessageBoxAnswer box(QStringLiteral("OK"));
  rig::Key(Qt::Key_Tab);
  ASSERT_TRUE(box.Answered());
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].text, "日時の入力に誤りがあります。");
}

TEST(DateChecker, LeavingTheGroupChecksTheDate) {
  for (const DateCase& c : kDateCases) {
    SCOPED_TRACE("era offset " + std::to_string(c.offset) + ": " + c.year + "/" + c.month + "/" + c.day);
    DateForm f(c.offset);
    f.Show();
    f.year->setFocus();
    Enter(c.year);
    rig::Key(Qt::Key_Tab);
    Enter(c.month);
    rig::Key(Qt::Key_Tab);
    Enter(c.day);
    TabOut(!c.accepted);
    EXPECT_EQ(Text(f.year), c.shownYear);
    EXPECT_EQ(Text(f.month), c.shownMonth);
    EXPECT_EQ(Text(f.day), c.shownDay);
    EXPECT_EQ(f.form.ActiveControl(), c.accepted ? f.month2 : f.year);
  }
}

TEST(DateChecker, EditsAreTidiedWhileTheFocusStaysInTheGroup) {
  DateForm f(0);
  f.Show();
  f.year->setFocus();
  rig::Key(Qt::Key_Tab);
  Enter("abc");
  rig::Key(Qt::Key_Tab);
  EXPECT_EQ(Text(f.month), "");
  rig::Key(Qt::Key_Backtab);
  Enter("0");
  rig::Key(Qt::Key_Tab);
  EXPECT_EQ(Text(f.month), " 0");
  Enter(" 7 ");
  rig::Key(Qt::Key_Backtab);
  EXPECT_EQ(Text(f.day), " 7");
  EXPECT_EQ(f.form.ActiveControl(), f.month);
  rig::Key(Qt::Key_Tab);
  TabOut(true);  // month 0
  EXPECT_EQ(Text(f.month), "10");
}

TEST(DateChecker, MonthAndDayGroupGetsItsMonthBack) {
  DateForm f(0);
  f.Show();
  f.month2->setFocus();
  Enter("2");
  rig::Key(Qt::Key_Tab);
  Enter("30");
  TabOut(true);
  EXPECT_EQ(Text(f.month2), "10");
  EXPECT_EQ(Text(f.day2), "10");
  EXPECT_EQ(f.form.ActiveControl(), f.month2);
}

TEST(DateChecker, OkWhileTheDateIsRefusedKeepsTheDialogOpen) {
  DateForm f(0);
  int result = -1;
  rig::RunModal([&] { result = f.form.ShowModal(); },
                {[&] {
                   f.year->setFocus();
                   rig::Key(Qt::Key_Tab);
                   Enter("4");
                   rig::Key(Qt::Key_Tab);
                   Enter("31");
                 },
                 [&] {
                   rig::MessageBoxAnswer box(QStringLiteral("OK"));
                   rig::Click(f.ok);
                   EXPECT_TRUE(box.Answered());
                 },
                 [&] {
                   EXPECT_TRUE(f.form.isVisible());
                   EXPECT_EQ(f.form.ActiveControl(), f.year);
                   EXPECT_EQ(Text(f.day), "10");
                   f.day->setFocus();
                   rig::Click(f.ok);
                 }});
  EXPECT_EQ(result, 1);
}

}  // namespace
