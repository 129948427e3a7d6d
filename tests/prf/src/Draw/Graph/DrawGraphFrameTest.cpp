#include <gtest/gtest.h>

#include "prf/src/Draw/DrawPage.h"
#include "prf/src/Draw/DrawPrf.h"
#include "prf/src/Draw/Graph/DrawGraphFrame.h"
#include "prf/src/Draw/Graph/DrawHistogramFrame.h"
#include "tests/support/SheetFixture.h"

namespace {

const std::string kDataSet = R"({"items": [{"id": "a", "name": "A"}], "points": [{"name": "P1"}]})";
constexpr const char* kPage =
    "[Page Attribute 0]\r\n"
    "[GraphFrame Attribute 0 0]\r\nVisible=True\r\nLeft=1\r\nTop=2\r\nWidth=30\r\nHeight=10\r\n"
    "[HistogramFrame Attribute 0 0]\r\nVisible=True\r\nLeft=1\r\nTop=20\r\nWidth=30\r\nHeight=10\r\n";

class DrawGraphFrame : public SheetFixture {
protected:
  TDrawPage& Layout() const { return Page().Drawer().Page(0); }
  TDrawGraphFrame& Graph() const { return dynamic_cast<TDrawGraphFrame&>(*Layout().Frames(TFrameKind::Graph).at(0)); }
  TDrawHistogramFrame& Histogram() const {
    return dynamic_cast<TDrawHistogramFrame&>(*Layout().Frames(TFrameKind::Histogram).at(0));
  }
};

TEST_F(DrawGraphFrame, TheFrameDrawersKeepTheChartsTheirFramesAnnounceAtEveryLoad) {
  LoadPage(kPage, kDataSet);
  for (int load = 0; load < 2; ++load) {
    const TPageAttribute& layout = Page().Attribute().Page(0);
    const TGraphFrameAttribute& graph = layout.GraphFrames().Item(0);
    EXPECT_EQ(Graph().Frame(), &graph);
    EXPECT_EQ(Graph().HorizonGraph(), graph.HorizonGraph());
    EXPECT_EQ(Graph().VerticalGraph(), graph.VerticalGraph());
    EXPECT_NE(Graph().HorizonGraph(), nullptr);
    EXPECT_NE(Graph().VerticalGraph(), nullptr);
    EXPECT_EQ(Histogram().Frame(), &layout.HistogramFrames().Item(0));
    EXPECT_EQ(Histogram().Histogram(), layout.HistogramFrames().Item(0).Histogram());
    EXPECT_NE(Histogram().Histogram(), nullptr);
    Plugin().LoadSettings();
  }
  // No chart has a drawer of its own here: the sheet stays blank.
  EXPECT_TRUE(DrawSheet(0).Records.empty());
}

TEST_F(DrawGraphFrame, WithoutFrameAttributeThereIsNoChartToDraw) {
  LoadPage(kPage, kDataSet);
  const TDataListItem& sheet = Page().Attribute().SheetData(0);
  TDrawGraphFrame graph(nullptr);
  TDrawHistogramFrame histogram(nullptr);
  for (TDrawFrame* drawer : {static_cast<TDrawFrame*>(&graph), static_cast<TDrawFrame*>(&histogram)}) {
    try {
      drawer->Draw(Page(), sheet);
      FAIL();
    } catch (const rtl::Exception& e) {
      EXPECT_EQ(e.Message, "グラフ描画オブジェクトがありません。");
    }
  }
}

}  // namespace
