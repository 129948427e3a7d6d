/*
 * Checks the legend frame attributes, whose LoadSection appends a suffix such as " 0 0" to the
 * section name. It covers how their keys cascade through prefixed sections, Ksh Default entries
 * and plain sections, and how each frame creates its legend children. Each child is announced to
 * callbacks before it loads and is reused by later loads. It also covers how frames on one page
 * share the legend content sections, and the thousand-cell limit and the null-layer errors that
 * LoadSection raises.
 */
#include "prf/src/Attribute/DataHanrei/DataHanreiFrameAttribute.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rtl/Errors.h"
#include "prf/src/Attribute/DataHanrei/GraphHanreiFrameAttribute.h"
#include "prf/src/Attribute/PageAttribute.h"
#include "tests/prf/src/Attribute/AttributeLayers.h"

namespace {

TEST(DataHanreiFrameAttribute, KeysCascadeThroughTheLayers) {
  // Left 5 and Top 7 come from the first layer, where LQN21003's Top overrides LQN21000's. Width
  // 30 in the third layer beats 20 in the second. RowCount 4 comes only from the Ksh Default
  // entry.
  TAttributeLayers layers("[LQN21000 DataHanreiFrame Attribute 0 0]\nLeft=5\nTop=6\n"
                          "[LQN21003 DataHanreiFrame Attribute 0 0]\nTop=7\n",
                          "[Ksh Default Attribute]\nDataHanreiFrame Attribute 0 0.RowCount=4\n"
                          "[DataHanreiFrame Attribute 0 0]\nVisible=True\nColCount=3\nWidth=20\n",
                          "[DataHanreiFrame Attribute 0 0]\nWidth=30\nHeight=8\n");
  TDataHanreiFrameAttribute frame;
  frame.LoadSection(layers.A(), layers.B(), " 0 0", layers.C());
  EXPECT_TRUE(frame.Keys.Visible);
  EXPECT_EQ(frame.Keys.Left, 5);
  EXPECT_EQ(frame.Keys.Top, 7);
  EXPECT_EQ(frame.Keys.Width, 30);
  EXPECT_EQ(frame.Keys.Height, 8);
  EXPECT_EQ(frame.Keys.ColCount, 3);
  EXPECT_EQ(frame.Keys.RowCount, 4);
}

// Each callback sees its legend with Visible still false, so it runs before that legend loads; the
// data legend is announced before the vertical one.
TEST(DataHanreiFrameAttribute, AnnouncesBothLegendsBeforeTheyLoadOnEveryLoad) {
  TAttributeLayers layers("", "",
                          "[DataHanreiFrame Attribute 0 0]\nVisible=True\n[DataHanrei Attribute]\nVisible=True\n"
                          "[VerticalDataHanrei Attribute]\nVisible=True\n");
  TDataHanreiFrameAttribute frame;
  std::vector<std::string> events;
  std::vector<const void*> objects;
  // The addresses recorded here show whether a second load reuses the same legend objects.
  frame.AddOnCreateDataHanrei([&](TDataHanreiAttribute& legend) {
    events.push_back(legend.Keys.Visible ? "data loaded" : "data");
    objects.push_back(&legend);
  });
  frame.AddOnCreateVerticalDataHanrei([&](TVerticalDataHanreiAttribute& legend) {
    events.push_back(legend.Keys.Visible ? "vertical loaded" : "vertical");
    objects.push_back(&legend);
  });
  frame.LoadSection(layers.A(), layers.B(), " 0 0", layers.C());
  EXPECT_EQ(events, (std::vector<std::string>{"data", "vertical"}));
  ASSERT_NE(frame.DataHanrei(), nullptr);
  ASSERT_NE(frame.VerticalDataHanrei(), nullptr);
  EXPECT_TRUE(frame.DataHanrei()->Keys.Visible);
  EXPECT_TRUE(frame.VerticalDataHanrei()->Keys.Visible);

  // The second load fires both callbacks again with the objects of the first load.
  frame.LoadSection(layers.A(), layers.B(), " 0 0", layers.C());
  ASSERT_EQ(objects.size(), 4u);
  EXPECT_EQ(objects[2], objects[0]);
  EXPECT_EQ(objects[3], objects[1]);
}

TEST(GraphHanreiFrameAttribute, AnnouncesItsLegendBeforeItLoads) {
  TAttributeLayers layers("", "[GraphHanreiFrame Attribute 0 0]\nVisible=True\nColCount=2\n",
                          "[GraphHanreiFrame Attribute 0 0]\nLeft=1.5\n[GraphHanrei Attribute]\nVisible=True\n");
  TGraphHanreiFrameAttribute frame;
  std::vector<bool> loadedWhenAnnounced;
  frame.AddOnCreateGraphHanrei(
      [&](TGraphHanreiAttribute& legend) { loadedWhenAnnounced.push_back(legend.Keys.Visible); });
  frame.LoadSection(layers.A(), layers.B(), " 0 0", layers.C());
  // The single callback sees Visible false, so it runs before the legend loads.
  EXPECT_EQ(loadedWhenAnnounced, std::vector<bool>{false});
  EXPECT_TRUE(frame.Keys.Visible);
  EXPECT_EQ(frame.Keys.ColCount, 2);
  // RowCount defaults to 1, while ColCount from the second layer and Left from the third merge.
  EXPECT_EQ(frame.Keys.RowCount, 1);
  EXPECT_EQ(frame.Keys.Left, 1.5);
  ASSERT_NE(frame.GraphHanrei(), nullptr);
  EXPECT_TRUE(frame.GraphHanrei()->Keys.Visible);
}

TEST(HanreiFrames, LegendFramesOfAPageShareTheContentSections) {
  TAttributeLayers layers("", "[DataHanrei Attribute]\nDirection=1\n",
                          "[DataHanreiFrame Attribute 0 0]\nVisible=True\n[DataHanreiFrame Attribute 0 1]\nVisible=True\n"
                          "[GraphHanreiFrame Attribute 0 0]\nVisible=True\n[GraphHanrei Attribute]\nDrawOrder=1\n");
  TPageAttribute page;
  page.LoadSection(layers.A(), layers.B(), " 0", layers.C());
  ASSERT_EQ(page.DataHanreiFrames().Count(), 2);
  // Each frame owns its own legend object, yet both read the one shared "[DataHanrei Attribute]"
  // section, so Direction 1 reaches each.
  EXPECT_NE(page.DataHanreiFrames().Item(0).DataHanrei(), page.DataHanreiFrames().Item(1).DataHanrei());
  for (int i = 0; i < 2; ++i) EXPECT_EQ(page.DataHanreiFrames().Item(i).DataHanrei()->Keys.Direction, 1);
  ASSERT_EQ(page.GraphHanreiFrames().Count(), 1);
  EXPECT_EQ(page.GraphHanreiFrames().Item(0).GraphHanrei()->Keys.DrawOrder, 1);
}

// A legend frame's grid of more than a thousand cells across or down is a
// settings error naming the key; what counts is the value the layers end with.
TEST(HanreiFrames, MoreThanAThousandCellsAcrossOrDownIsASettingsError) {
  const struct {
    const char *Plugin, *Page, *Message;
  } cases[] = {
      {"", "ColCount=1000\nRowCount=1000", ""},
      {"ColCount=300000000", "ColCount=3", ""},
      {"", "ColCount=1001", "ColCountは1000以下で設定して下さい。"},
      {"", "RowCount=300000000", "RowCountは1000以下で設定して下さい。"},
  };
  for (const auto& c : cases) {
    for (const char* section : {"DataHanreiFrame", "GraphHanreiFrame"}) {
      const std::string head = std::string("[") + section + " Attribute 0 0]\n";
      TAttributeLayers layers("", head + c.Plugin + "\n", head + c.Page + "\n");
      // Stays empty when no ESettingsError is thrown, matching the cases that expect no message.
      std::string message;
      try {
        // Picks the frame class by the first letter of the section name.
        if (section[0] == 'D')
          TDataHanreiFrameAttribute().LoadSection(layers.A(), layers.B(), " 0 0", layers.C());
        else
          TGraphHanreiFrameAttribute().LoadSection(layers.A(), layers.B(), " 0 0", layers.C());
      } catch (const rtl::ESettingsError& e) {
        message = e.Message;
      }
      EXPECT_EQ(message, c.Message) << section << " " << c.Plugin << " / " << c.Page;
    }
  }
}

TEST(HanreiFrames, EveryLayerIsNeeded) {
  TAttributeLayers layers("", "", "");
  TDataHanreiFrameAttribute data;
  TGraphHanreiFrameAttribute graph;
  // A null first layer for the data frame and a null second layer for the graph frame both throw.
  EXPECT_THROW(data.LoadSection(nullptr, layers.B(), " 0 0", layers.C()), rtl::ESettingsError);
  EXPECT_THROW(graph.LoadSection(layers.A(), nullptr, " 0 0", layers.C()), rtl::ESettingsError);
}

}  // namespace
