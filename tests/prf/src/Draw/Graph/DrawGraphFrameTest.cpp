/*
 * Tests that the graph and histogram frame drawers on page 0 pick up the chart attributes of their
 * frame attributes on every load. They also check that hidden frames or charts leave the sheet
 * blank, and that any drawer built without a page or an attribute throws on Draw. The fixture's
 * accessors reach the first frame of each kind through the page drawer, so each check reads the
 * drawers of the latest load.
 */
#include <gtest/gtest.h>

#include "prf/src/Draw/DrawPage.h"
#include "prf/src/Draw/DrawPrf.h"
#include "prf/src/Draw/Graph/DrawGraphFrame.h"
#include "prf/src/Draw/Graph/DrawHistogramFrame.h"
#include "tests/support/SheetFixture.h"

namespace {

// One item and one point, so that sheet 0 has data to draw from.
const std::string kDataSet = R"({"items": [{"id": "a", "name": "A"}], "points": [{"name": "P1"}]})";
// Page 0 with one visible graph frame and one visible histogram frame and no chart sections, so
// both charts keep their defaults.
constexpr const char* kPage =
    "[Page Attribute 0]\r\n"
    "[GraphFrame Attribute 0 0]\r\nVisible=True\r\nLeft=1\r\nTop=2\r\nWidth=30\r\nHeight=10\r\n"
    "[HistogramFrame Attribute 0 0]\r\nVisible=True\r\nLeft=1\r\nTop=20\r\nWidth=30\r\nHeight=10\r\n";

class DrawGraphFrame : public SheetFixture {
protected:
  TDrawPage& Layout() const { return Page().Drawer().Page(0); }
  // at(0) throws if the page has no graph frame, and the reference dynamic_cast throws
  // std::bad_cast if that frame is another drawer type.
  TDrawGraphFrame& Graph() const { return dynamic_cast<TDrawGraphFrame&>(*Layout().Frames(TFrameKind::Graph).at(0)); }
  TDrawHistogramFrame& Histogram() const {
    return dynamic_cast<TDrawHistogramFrame&>(*Layout().Frames(TFrameKind::Histogram).at(0));
  }
};

TEST_F(DrawGraphFrame, TheFrameDrawersKeepTheChartsTheirFramesAnnounceAtEveryLoad) {
  LoadPage(kPage, kDataSet);
  // The attributes are fetched again on each pass, so the second pass shows that the drawers
  // follow the reloaded attributes rather than those of the first load.
  for (int load = 0; load < 2; ++load) {
    const TPageAttribute& layout = Page().Attribute().Page(0);
    const TGraphFrameAttribute& graph = layout.GraphFrames().Item(0);
    EXPECT_EQ(Graph().Frame(), &graph);
    // ASSERT stops the test here, before the null drawer would be dereferenced below.
    ASSERT_NE(Graph().HorizonGraph(), nullptr);
    EXPECT_EQ(Graph().HorizonGraph()->Attribute(), graph.HorizonGraph());
    EXPECT_EQ(Graph().VerticalGraph(), graph.VerticalGraph());
    EXPECT_NE(Graph().VerticalGraph(), nullptr);
    // Each announcement gets a drawer of its own; the one it replaces is freed.
    ASSERT_NE(Graph().VerticalGraphDrawer(), nullptr);
    EXPECT_EQ(Graph().VerticalGraphDrawer()->Attribute(), graph.VerticalGraph());
    EXPECT_EQ(Histogram().Frame(), &layout.HistogramFrames().Item(0));
    EXPECT_EQ(Histogram().Histogram(), layout.HistogramFrames().Item(0).Histogram());
    EXPECT_NE(Histogram().Histogram(), nullptr);
    // Reloading at the end of the pass makes the next pass compare against the new load.
    Plugin().LoadSettings();
  }
  // The charts have no drawer of their own or are hidden: the sheet stays blank.
  EXPECT_TRUE(DrawSheet(0).Records.empty());
}

TEST_F(DrawGraphFrame, EachHistogramAnnouncementGetsItsOwnDrawer) {
  LoadPage(kPage, kDataSet);
  // first is read only before the reload; it is not touched after LoadSettings.
  const TDrawHorizonHistogram* first = Histogram().HistogramDrawer();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Attribute(), Histogram().Histogram());
  // The second load announces the histogram again: a new drawer for it
  // replaces the first, which is freed.
  Plugin().LoadSettings();
  ASSERT_NE(Histogram().HistogramDrawer(), nullptr);
  EXPECT_EQ(Histogram().HistogramDrawer()->Attribute(), Histogram().Histogram());
}

TEST_F(DrawGraphFrame, AHiddenHistogramFrameDrawsNothingEvenWithAVisibleHistogram) {
  // Records are expected only when both the frame and its histogram are visible.
  const struct {
    const char* FrameVisible;
    const char* HistogramVisible;
    bool Drawn;
  } cases[] = {
      {"True", "True", true},
      {"False", "True", false},
      {"True", "False", false},
  };
  for (const auto& c : cases) {
    // Each case loads a fresh page holding only the histogram frame and its chart section.
    LoadPage(std::string("[Page Attribute 0]\r\n[HistogramFrame Attribute 0 0]\r\nVisible=") + c.FrameVisible +
                 "\r\nLeft=1\r\nTop=20\r\nWidth=30\r\nHeight=10\r\n[HorizonHistogram Attribute]\r\nVisible=" +
                 c.HistogramVisible + "\r\n",
             kDataSet);
    // The streamed flags name the failing case.
    EXPECT_EQ(DrawSheet(0).Records.empty(), !c.Drawn) << c.FrameVisible << " " << c.HistogramVisible;
  }
}

TEST_F(DrawGraphFrame, AHistogramDrawerWithoutPageOrAttributeHasNothingToDraw) {
  LoadPage(kPage, kDataSet);
  const TDataListItem& sheet = Page().Attribute().SheetData(0);
  THorizonHistogramAttribute attribute;
  // Each pair leaves exactly one of page or attribute null; both pairs must throw the same
  // message.
  for (auto [page, histogram] : {std::pair<TPrfFrmOrigin*, THorizonHistogramAttribute*>{nullptr, &attribute},
                                 std::pair<TPrfFrmOrigin*, THorizonHistogramAttribute*>{&Page(), nullptr}}) {
    TDrawHorizonHistogram drawer(histogram);
    try {
      drawer.Draw(page, DblBox(1, 20, 30, 10), sheet);
      // Reached only if Draw returns instead of throwing.
      FAIL();
    } catch (const rtl::Exception& e) {
      EXPECT_EQ(e.Message, "グラフ描画オブジェクトがありません。");
    }
  }
}

TEST_F(DrawGraphFrame, AHiddenVerticalChartLeavesTheHorizontalChartAlone) {
  // A graph frame with a visible horizontal chart, one tolerance kind and a unit font, so that the
  // horizontal chart alone draws records.
  const std::string frame =
      "[Page Attribute 0]\r\n[Kikaku Attribute]\r\nKikaku0=True\r\n"
      "[Font Attribute]\r\n単位=$'単位','7','20','10','0','','$0','11'\r\n"
      "[GraphFrame Attribute 0 0]\r\nVisible=True\r\nLeft=1\r\nTop=2\r\nWidth=60\r\nHeight=30\r\n"
      "[HorizonGraph Attribute]\r\nGrp.Visible=True\r\nGrp.MonoFlg=10\r\n";
  LoadPage(frame, kDataSet);
  // Baseline records, drawn with no vertical chart section.
  const std::vector<rtl::gfx::Record> horizontal = DrawSheet(0).Records;
  ASSERT_FALSE(horizontal.empty());
  const struct {
    const char* Visible;
    bool OnlyHorizontal;
  } cases[] = {{"False", true}, {"True", false}};
  for (const auto& c : cases) {
    LoadPage(frame + "[VerticalGraph Attribute]\r\nVisible=" + c.Visible + "\r\n", kDataSet);
    // A hidden vertical chart must leave exactly the baseline records; a visible one must add to
    // them.
    EXPECT_EQ(DrawSheet(0).Records == horizontal, c.OnlyHorizontal) << c.Visible;
  }
}

TEST_F(DrawGraphFrame, AVerticalDrawerWithoutPageOrAttributeHasNothingToDraw) {
  LoadPage(kPage, kDataSet);
  const TDataListItem& sheet = Page().Attribute().SheetData(0);
  TVerticalGraphAttribute attribute;
  for (auto [page, graph] : {std::pair<TPrfFrmOrigin*, TVerticalGraphAttribute*>{nullptr, &attribute},
                             std::pair<TPrfFrmOrigin*, TVerticalGraphAttribute*>{&Page(), nullptr}}) {
    TDrawVerticalGraph drawer(graph);
    try {
      drawer.Draw(page, DblBox(1, 2, 30, 10), sheet);
      FAIL();
    } catch (const rtl::Exception& e) {
      EXPECT_EQ(e.Message, "グラフ描画オブジェクトがありません。");
    }
  }
}

TEST_F(DrawGraphFrame, WithoutFrameAttributeThereIsNoChartToDraw) {
  LoadPage(kPage, kDataSet);
  const TDataListItem& sheet = Page().Attribute().SheetData(0);
  // Both drawers have a null frame attribute; Draw is called through the TDrawFrame base pointer.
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
