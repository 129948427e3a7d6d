// The radio group: its buttons in columns, the index of the checked one and
// OnClick when a button becomes checked.
#include <gtest/gtest.h>

#include <QRadioButton>
#include <QTest>

#include <string>
#include <vector>

#include "lib/controls/RadioGroup.h"
#include "tests/support/UiRig.h"

namespace {

// Five items in two columns fill the first column with items 0 to 2, top to bottom, and start the
// second column at the top with item 3.
TEST(RadioGroup, ButtonsRunDownTheColumns) {
  TRadioGroup group;
  group.SetItems({"一", "二", "三", "四", "五"});
  group.SetColumns(2);
  group.resize(200, 100);
  group.show();
  const auto at = [&](int i) { return group.Button(i)->geometry().topLeft(); };
  EXPECT_EQ(at(0).x(), at(2).x());
  EXPECT_LT(at(0).y(), at(1).y());
  EXPECT_LT(at(1).y(), at(2).y());
  EXPECT_LT(at(0).x(), at(3).x());
  EXPECT_EQ(at(0).y(), at(3).y());
  // Index 5 is past the last item, so no button is returned.
  EXPECT_EQ(group.Button(5), nullptr);
}

TEST(RadioGroup, ItemIndexAndOnClick) {
  TRadioGroup group;
  group.SetItems({"一", "二", "三"});
  std::vector<int> clicks;
  // Each handler call records the index in force when OnClick fires.
  group.OnClick = [&](QWidget*) { clicks.push_back(group.ItemIndex()); };
  EXPECT_EQ(group.ItemIndex(), -1);
  group.SetItemIndex(1);
  group.resize(200, 100);
  group.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&group));
  // An x of 6 pixels puts the click on the button's circle rather than on its caption.
  rig::Click(group.Button(2), QPoint(6, group.Button(2)->height() / 2));  // on its circle
  EXPECT_EQ(group.ItemIndex(), 2);
  group.SetItemIndex(7);
  EXPECT_EQ(group.ItemIndex(), -1);
  group.SetItemIndex(0);
  // Setting index 7 is out of range: it leaves -1 and adds no click, so only 1, 2 and 0 are
  // recorded.
  EXPECT_EQ(clicks, (std::vector<int>{1, 2, 0}));
  group.SetItems({"甲", "乙"});
  // Replacing the items clears the checked index.
  EXPECT_EQ(group.ItemIndex(), -1);
}

}  // namespace
