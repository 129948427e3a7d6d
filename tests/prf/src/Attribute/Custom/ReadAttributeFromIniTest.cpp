/*
 * Checks how ReadAttributeHolds splits Class.Object.Key=Value lines into one hold per class and
 * object, in first-seen order, with DrawPriority kept apart from the other values.
 */
#include <gtest/gtest.h>

#include "prf/src/Attribute/Custom/ReadAttributeFromIni.h"

namespace {

TEST(ReadAttributeHolds, GroupsLinesByClassAndObject) {
  TAttributeHoldList holds;
  ReadAttributeHolds(holds, rtl::TStringList{"Text.A.DrawPriority=3", "Text.A.Left=1", "Text.B.Left=2"});
  ASSERT_EQ(holds.size(), 2u);
  EXPECT_EQ(holds[0]->ClassName, "Text");
  EXPECT_EQ(holds[0]->ObjectName, "A");
  EXPECT_EQ(holds[0]->DrawPriority, 3);
  EXPECT_EQ(holds[0]->Values.Text(), "Left=1\r\n");
  EXPECT_EQ(holds[1]->ObjectName, "B");
  EXPECT_EQ(holds[1]->DrawPriority, -1);
  EXPECT_EQ(holds[1]->Values.Text(), "Left=2\r\n");
}

// A later call replaces the keys it lists and keeps the rest, and a priority not given again drops
// to -1. Class names are case-sensitive, and only the first two dots split the line.
TEST(ReadAttributeHolds, ALaterLayerReplacesKeysAndSetsThePriorityAgain) {
  TAttributeHoldList holds;
  ReadAttributeHolds(holds, rtl::TStringList{"Box.A.DrawPriority=3", "Box.A.Left=1", "Box.A.Top=5"});
  ReadAttributeHolds(holds, rtl::TStringList{"Box.A.Left=2", "box.A.Left=7", "Box.A.Sub.Key=x=y"});
  ASSERT_EQ(holds.size(), 2u);
  EXPECT_EQ(holds[0]->DrawPriority, -1);
  EXPECT_EQ(holds[0]->Values.Text(), "Left=2\r\nTop=5\r\nSub.Key=x=y\r\n");
  EXPECT_EQ(holds[1]->ClassName, "box");
}

// Lines without two name parts, or with an empty class, are dropped. An unreadable priority gives
// 0.
TEST(ReadAttributeHolds, LinesThatNameNoObjectAreSkipped) {
  TAttributeHoldList holds;
  ReadAttributeHolds(holds, rtl::TStringList{"Visible=True", "A.B=1", "junk", ".X.Y=1", "T.O.DrawPriority=x"});
  ASSERT_EQ(holds.size(), 1u);
  EXPECT_EQ(holds[0]->DrawPriority, 0);
}

}  // namespace
