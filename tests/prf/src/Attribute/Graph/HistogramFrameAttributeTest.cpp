/*
 * Tests how a histogram frame and its horizon histogram read keys from three layered settings
 * texts. The frame announces its histogram to subscribers before that histogram has read anything.
 * Frame keys combine across the layers. For the histogram, the form-level section and the first
 * layout's section override the histogram's own section.
 */
#include <gtest/gtest.h>

#include "prf/src/Attribute/Graph/HistogramFrameAttribute.h"
#include "tests/prf/src/Attribute/AttributeLayers.h"

namespace {

TEST(HistogramFrameAttribute, AnnouncesTheHistogramBeforeItLoads) {
  TAttributeLayers layers("", "[HistogramFrame Attribute 0 0]\nVisible=True\nLeft=3\n",
                          "[HistogramFrame Attribute 0 0]\nTop=4\n[HorizonHistogram Attribute]\nVisible=True\n");
  THistogramFrameAttribute frame;
  int announced = 0;
  frame.AddOnCreateHistogram([&](THorizonHistogramAttribute& histogram) {
    // The histogram section sets Visible, yet it is still false here, so the callback runs before
    // the histogram loads; the final check sees it true.
    EXPECT_FALSE(histogram.Keys.Visible);
    ++announced;
  });
  // The third argument is the section suffix, so the frame reads sections named "HistogramFrame
  // Attribute 0 0".
  frame.LoadSection(layers.A(), layers.B(), " 0 0", layers.C());
  EXPECT_EQ(announced, 1);
  EXPECT_TRUE(frame.Keys.Visible);
  // Left comes from one layer and Top from another, so the frame's keys merge rather than one
  // section replacing the other.
  EXPECT_EQ(frame.Keys.Left, 3);
  EXPECT_EQ(frame.Keys.Top, 4);
  ASSERT_NE(frame.Histogram(), nullptr);
  EXPECT_TRUE(frame.Histogram()->Keys.Visible);
}

TEST(HorizonHistogramAttribute, TheFormAndTheFirstLayoutHaveTheLastWord) {
  TAttributeLayers layers("", "[HorizonHistogram Attribute]\nTorimatome=False\nSKmk.Count=7\nKeta=2\n",
                          "[HorizonHistogram Attribute]\nTorimatome=False\nSKmk.Count=6\n"
                          "[Prf Attribute]\nTorimatome=True\n[Page Attribute 0]\nSKmk.Count=3\n"
                          "[Page Attribute 1]\nSKmk.Count=9\n");
  THorizonHistogramAttribute histogram;
  histogram.LoadAttribute(layers.A(), layers.B(), layers.C());
  // Torimatome is False in both histogram sections, yet it ends true from the Prf section.
  // SKmkCount is 3 from Page Attribute 0, not 7, 6 or layout 1's 9.
  EXPECT_TRUE(histogram.Keys.Torimatome);
  EXPECT_EQ(histogram.Keys.SKmkCount, 3);
  EXPECT_EQ(histogram.Keys.Keta, 2);
}

TEST(HorizonHistogramAttribute, Defaults) {
  TAttributeLayers layers("", "", "[HorizonHistogram Attribute]\nAveNm=$平均\nGraphColor=$000000FF\n");
  THorizonHistogramAttribute histogram;
  histogram.LoadAttribute(layers.A(), layers.B(), layers.C());
  // A loaded AveNm keeps its leading $ as written. Keys no layer sets keep the defaults checked
  // below.
  EXPECT_EQ(histogram.Keys.AveNm, "$平均");
  EXPECT_EQ(histogram.Keys.GraphColor, 0xFF);
  EXPECT_EQ(static_cast<uint32_t>(histogram.Keys.SSubStyle), 0xF888F888u);
  EXPECT_EQ(histogram.Keys.SMemStyle, -1);
  EXPECT_EQ(histogram.Keys.SZerWidth, 3);
  EXPECT_TRUE(histogram.Keys.KikTitleValue);
  EXPECT_EQ(histogram.Keys.SKmkCount, 1);
  // A fresh object holds different AveNm and GraphColor values from the loaded one, so those
  // defaults belong to construction.
  THorizonHistogramAttribute fresh;
  EXPECT_EQ(fresh.Keys.AveNm, "平均値");
  EXPECT_EQ(fresh.Keys.GraphColor, 0x00FFFF00);
}

}  // namespace
