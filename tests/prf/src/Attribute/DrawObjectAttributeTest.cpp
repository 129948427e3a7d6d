/*
 * Checks holders of draw objects. Keys shaped Class.Object.Key are grouped into one TAttributeHold
 * per class and object name, which keeps its remaining key=value lines and is ordered by
 * DrawPriority. The single OneKmk section is shared by every page, and PDObject command lists are
 * renumbered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "prf/src/Attribute/OneKmkAttribute.h"
#include "prf/src/Attribute/PDObjectAttribute.h"
#include "prf/src/Attribute/PrfAttribute.h"
#include "tests/prf/src/Attribute/AttributeLayers.h"

namespace {

// Lists DrawPriority in the order the holds are stored.
std::vector<int> Priorities(const TDrawObjectHoldsAttribute& attribute) {
  std::vector<int> priorities;
  for (int i = 0; i < attribute.HoldCount(); ++i) priorities.push_back(attribute.Hold(i).DrawPriority);
  return priorities;
}

// Holds without a priority (-1) go first, then the rest from the largest down: {-1,2,5,-1,1}
// becomes {-1,-1,5,2,1}.
TEST(OrderByDrawPriority, UnprioritisedFirstThenFromTheLargest) {
  TAttributeHoldList holds;
  for (int priority : {-1, 2, 5, -1, 1}) {
    holds.push_back(std::make_unique<TAttributeHold>());
    holds.back()->DrawPriority = priority;
  }
  OrderByDrawPriority(holds);
  std::vector<int> order;
  for (auto& hold : holds) order.push_back(hold->DrawPriority);
  EXPECT_EQ(order, (std::vector<int>{-1, -1, 5, 2, 1}));
}

TEST(OneKmkAttribute, HoldersGatherKeysFromEveryLayer) {
  TAttributeLayers layers("[LQN21000 OneKmk Attribute]\nText.B.Top=4\n",
                          "[OneKmk Attribute]\nVisible=True\nText.A.Left=1\nText.A.DrawPriority=3\n"
                          "Text.B.DrawPriority=2\nText.B.Left=2\n",
                          "[OneKmk Attribute]\nText.A.Left=9\ntext.A.Width=5\n");
  TOneKmkAttribute oneKmk;
  oneKmk.LoadAttribute(layers.A(), layers.B(), layers.C());
  EXPECT_TRUE(oneKmk.Visible);
  ASSERT_EQ(oneKmk.HoldCount(), 3);
  EXPECT_EQ(Priorities(oneKmk), (std::vector<int>{-1, -1, 2}));
  EXPECT_EQ(oneKmk.Hold(0).ObjectName, "A");
  // Values joins lines with "\r\n", and the DrawPriority line is not among them.
  EXPECT_EQ(oneKmk.Hold(0).Values.Text(), "Left=9\r\n");
  EXPECT_EQ(oneKmk.Hold(1).ClassName, "text");
  EXPECT_EQ(oneKmk.Hold(2).ObjectName, "B");
  // B's lines keep layer order: Top from the first layer, then Left from the second.
  EXPECT_EQ(oneKmk.Hold(2).Values.Text(), "Top=4\r\nLeft=2\r\n");
}

TEST(OneKmkAttribute, BothLayoutsShowTheSameObjects) {
  TAttributeLayers layers("", "",
                          "[Page Attribute 0]\n[Page Attribute 1]\n[OneKmk Attribute]\nVisible=True\nBox.X.Left=1\n");
  TPrfAttribute form;
  form.LoadAttribute(layers.A(), layers.B(), layers.C());
  ASSERT_EQ(form.PageCount(), 2);
  for (int p = 0; p < 2; ++p) {
    EXPECT_TRUE(form.Page(p).OneKmk().Visible);
    EXPECT_EQ(form.Page(p).OneKmk().HoldCount(), 1);
  }
}

TEST(PDObjectAttribute, CommandsSwitchedOnAreRenumberedWithoutTheirOnField) {
  // Entries whose first field is true in any case ("True", "TRUE") are kept without that field and
  // numbered from 0; False ones are dropped. Numbering stops at the first missing index, so コマンド4,
  // after the gap at 3, stays untouched with its True field.
  TAttributeLayers layers("", "",
                          "[PDObject Attribute 0]\nVisible=True\n描画コマンド.P.コマンド0=False,,Line,,1\n"
                          "描画コマンド.P.コマンド1=True,,Text,,2\n描画コマンド.P.コマンド2=TRUE,,Box,,3\n"
                          "描画コマンド.P.コマンド4=True,,Lost,,4\n");
  TPDObjectAttribute objects;
  objects.LoadSection(layers.A(), layers.B(), " 0", layers.C());
  ASSERT_EQ(objects.HoldCount(), 1);
  const TExtStringList& values = objects.Hold(0).Values;
  EXPECT_EQ(values.GetValue("コマンド0"), "Text,,2");
  EXPECT_EQ(values.GetValue("コマンド1"), "Box,,3");
  EXPECT_EQ(values.FindName("コマンド2"), -1);
  EXPECT_EQ(values.GetValue("コマンド4"), "True,,Lost,,4");
}

TEST(RenumberCommands, OffCommandsAnywhereCloseTheirGap) {
  TExtStringList values;
  // "true" is on, while "No" and an empty field are off. Lines that are not commands, such as
  // Left, stay as they are.
  for (const char* line : {"コマンド0=true,,a", "コマンド1=No,,b", "コマンド2=,,c", "コマンド3=True,,d", "Left=1"})
    values.Add(line);
  RenumberCommands(values);
  EXPECT_EQ(values.GetValue("コマンド0"), "a");
  EXPECT_EQ(values.GetValue("コマンド1"), "d");
  EXPECT_EQ(values.FindName("コマンド2"), -1);
  EXPECT_EQ(values.GetValue("Left"), "1");
}

TEST(PDObjectAttribute, ALaterLayerWithoutAPriorityResetsIt) {
  // The third layer mentions only T.A, and without a priority, so A drops to -1 and sorts first; B
  // keeps 1 from the second layer.
  TAttributeLayers layers("", "[PDObject Attribute 1]\nT.A.DrawPriority=4\nT.B.DrawPriority=1\n",
                          "[PDObject Attribute 1]\nT.A.Left=1\n");
  TPDObjectAttribute objects;
  objects.LoadSection(layers.A(), layers.B(), " 1", layers.C());
  ASSERT_EQ(objects.HoldCount(), 2);
  EXPECT_EQ(objects.Hold(0).ObjectName, "A");
  EXPECT_EQ(Priorities(objects), (std::vector<int>{-1, 1}));
}

}  // namespace
