/*
 * Tests how a form builds its page layouts, and how each page builds frames of thirteen kinds from
 * three layered settings texts. A generated text set places frames of every kind in all three
 * layers. A recorder subscribes to a page's create, clear and load events and notes their order,
 * and whether each frame had its font list when announced. Other checks cover reloading, which
 * layouts exist, form keys, missing layers, hidden frames and gaps in frame numbers, frames found
 * only in the code-prefixed sections, and the order of graph-frame subscribers.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/rtl/Errors.h"
#include "prf/src/Attribute/PageAttribute.h"
#include "prf/src/Attribute/PrfAttribute.h"
#include "tests/prf/src/Attribute/AttributeLayers.h"

namespace {

// Kept in the order the page lists its frame kinds, which FramesOf and the recorder's
// subscriptions follow too.
const char* const kStems[] = {"HeaderFrame",     "DataFrame",        "SoukatsuDataFrame", "GraphFrame",
                              "HistogramFrame",  "RyakuzuFrame",     "KshTableFrame",     "SKmkTableFrame",
                              "DataHanreiFrame", "GraphHanreiFrame", "InkanFrame",        "EInkanFrame",
                              "UnitFrame"};

// Frames of every kind for layouts 0 and 1: number 0 in the page file,
// 1 in the plug-in file, 2 in the per-data file under the page's name,
// 3 hidden and 4 in the page file again; the electronic seals once for both layouts.
struct TFrameLayers {
  // The page text opens with a one-line font section, so every loaded frame gets a non-empty font
  // list. Layout 0 sets SKmk.Count=2, and layout 1's section is empty.
  std::string data, plugin, page = "[Font Attribute]\nK=$'t'\n[Page Attribute 0]\nSKmk.Count=2\n[Page Attribute 1]\n";

  TFrameLayers() {
    for (const char* stem : kStems) {
      // For EInkanFrame the layout suffix is empty, giving sections such as "EInkanFrame Attribute
      // 0".
      const bool shared = std::string(stem) == "EInkanFrame";
      for (const char* layout : shared ? std::vector<const char*>{""} : std::vector<const char*>{" 0", " 1"}) {
        const std::string section = std::string(stem) + " Attribute" + layout;
        page += "[" + section + " 0]\nVisible=True\n";
        plugin += "[" + section + " 1]\nVisible=True\n";
        // These sections carry the LQN21003 prefix, which the loader accepts for frame sections.
        data += "[LQN21003 " + section + " 2]\nVisible=True\n";
        page += "[" + section + " 3]\nVisible=False\n";
        // Number 3 is hidden but 4 still follows it, so a hidden number does not end the search,
        // leaving four frames per kind.
        page += "[" + section + " 4]\nVisible=True\n";
      }
    }
  }
};

// What a subscriber saw: the kind of each frame announced, the frame, and
// whether it had read its settings (its font list) when announced.
struct TSeen {
  std::string kind;
  // Compared against the addresses in the page's lists, so the test can prove each announced frame
  // is the one kept.
  const TCustomPrfAttribute* frame;
  bool loadedWhenAnnounced;
};

class TRecorder {
public:
  std::vector<TSeen> seen;
  std::vector<std::string> events;

  void Subscribe(TPageAttribute& page) {
    Watch<THeaderFrameAttribute>(page, &TPageAttribute::AddOnCreateHeaderFrame, "HeaderFrame");
    Watch<TDataFrameAttribute>(page, &TPageAttribute::AddOnCreateDataFrame, "DataFrame");
    Watch<TSoukatsuDataFrameAttribute>(page, &TPageAttribute::AddOnCreateSoukatsuDataFrame, "SoukatsuDataFrame");
    Watch<TGraphFrameAttribute>(page, &TPageAttribute::AddOnCreateGraphFrame, "GraphFrame");
    Watch<THistogramFrameAttribute>(page, &TPageAttribute::AddOnCreateHistogramFrame, "HistogramFrame");
    Watch<TRyakuzuFrameAttribute>(page, &TPageAttribute::AddOnCreateRyakuzuFrame, "RyakuzuFrame");
    Watch<TKshTableFrameAttribute>(page, &TPageAttribute::AddOnCreateKshTableFrame, "KshTableFrame");
    Watch<TSKmkTableFrameAttribute>(page, &TPageAttribute::AddOnCreateSKmkTableFrame, "SKmkTableFrame");
    Watch<TDataHanreiFrameAttribute>(page, &TPageAttribute::AddOnCreateDataHanreiFrame, "DataHanreiFrame");
    Watch<TGraphHanreiFrameAttribute>(page, &TPageAttribute::AddOnCreateGraphHanreiFrame, "GraphHanreiFrame");
    Watch<TInkanFrameAttribute>(page, &TPageAttribute::AddOnCreateInkanFrame, "InkanFrame");
    Watch<TEInkanFrameAttribute>(page, &TPageAttribute::AddOnCreateEInkanFrame, "EInkanFrame");
    Watch<TUnitFrameAttribute>(page, &TPageAttribute::AddOnCreateUnitFrame, "UnitFrame");
    page.AddOnClearHeaderFrames([this] { events.push_back("clear HeaderFrame"); });
    page.AddOnClearUnitFrames([this] { events.push_back("clear UnitFrame"); });
    page.AddOnCreateOneKmk([this](TOneKmkAttribute&) { events.push_back("OneKmk"); });
    page.AddOnCreatePDObject([this](TPDObjectAttribute&) { events.push_back("PDObject"); });
    // k is the data frame's index in the page's list.
    page.AddOnLoadDataFrame([this](int k, TDataFrameAttribute&) { events.push_back("data " + std::to_string(k)); });
  }

private:
  template <class TFrame>
  void Watch(TPageAttribute& page, void (TPageAttribute::*add)(TAttributeCreateEvent<TFrame>), const char* kind) {
    (page.*add)([this, kind](TFrame& frame) {
      // A frame with no fonts yet is taken as not loaded, since every loaded frame gets the page's
      // font section.
      seen.push_back({kind, &frame, frame.Fonts().Count() > 0});
      events.push_back(kind);
    });
  }
};

// The frames of a layout in the fixed kind order.
std::vector<std::pair<std::string, const TCustomPrfAttribute*>> FramesOf(const TPageAttribute& page) {
  std::vector<std::pair<std::string, const TCustomPrfAttribute*>> frames;
  // A generic lambda, because each kind has its own list type.
  auto add = [&frames](const char* kind, const auto& list) {
    for (int i = 0; i < list.Count(); ++i) frames.emplace_back(kind, &list.Item(i));
  };
  add("HeaderFrame", page.HeaderFrames());
  add("DataFrame", page.DataFrames());
  add("SoukatsuDataFrame", page.SoukatsuDataFrames());
  add("GraphFrame", page.GraphFrames());
  add("HistogramFrame", page.HistogramFrames());
  add("RyakuzuFrame", page.RyakuzuFrames());
  add("KshTableFrame", page.KshTableFrames());
  add("SKmkTableFrame", page.SKmkTableFrames());
  add("DataHanreiFrame", page.DataHanreiFrames());
  add("GraphHanreiFrame", page.GraphHanreiFrames());
  add("InkanFrame", page.InkanFrames());
  add("EInkanFrame", page.EInkanFrames());
  add("UnitFrame", page.UnitFrames());
  return frames;
}

TEST(PrfAttribute, AnnouncesEveryFrameInOrderBeforeItLoads) {
  TFrameLayers text;
  TAttributeLayers layers(text.data, text.plugin, text.page);
  TPrfAttribute form;
  std::vector<TRecorder> recorders(2);
  int pagesCreated = 0;
  form.AddOnCreatePage([&](TPageAttribute& page) {
    // Only two layouts exist, so a third page fails here. SKmkCount is still 0, so the page is
    // announced before it loads.
    ASSERT_LT(pagesCreated, 2);
    EXPECT_EQ(page.SKmkCount, 0);
    recorders[pagesCreated++].Subscribe(page);
  });
  form.LoadAttribute(layers.A(), layers.B(), layers.C());

  ASSERT_EQ(form.PageCount(), 2);
  EXPECT_EQ(form.Page(0).SKmkCount, 2);
  for (int p = 0; p < 2; ++p) {
    const auto frames = FramesOf(form.Page(p));
    const std::vector<TSeen>& seen = recorders[p].seen;
    // Thirteen kinds times the four loaded numbers 0, 1, 2 and 4.
    ASSERT_EQ(frames.size(), 13u * 4u);
    ASSERT_EQ(seen.size(), frames.size());
    std::set<const TCustomPrfAttribute*> distinct;
    for (size_t i = 0; i < frames.size(); ++i) {
      EXPECT_EQ(seen[i].kind, frames[i].first) << i;
      EXPECT_EQ(seen[i].frame, frames[i].second) << i;
      // Each frame is announced without fonts and ends with them, so every announcement precedes
      // that frame's load.
      EXPECT_FALSE(seen[i].loadedWhenAnnounced) << i;
      EXPECT_GT(frames[i].second->Fonts().Count(), 0) << i;
      distinct.insert(seen[i].frame);
    }
    // No frame is announced twice or shared between positions.
    EXPECT_EQ(distinct.size(), frames.size());
    const std::vector<std::string>& events = recorders[p].events;
    // Header frames are cleared first. The last six events are OneKmk, PDObject, then loads of
    // data frames 0 to 3.
    EXPECT_EQ(events.front(), "clear HeaderFrame");
    EXPECT_EQ(events.end()[-6], "OneKmk");
    EXPECT_EQ(events.end()[-5], "PDObject");
    EXPECT_EQ(events.end()[-4], "data 0");
    EXPECT_EQ(events.back(), "data 3");
  }
}

TEST(PrfAttribute, ALoadReplacesTheLayoutsAndAnnouncesIt) {
  TAttributeLayers layers("", "", "[Page Attribute 0]\n[Page Attribute 1]\n");
  TPrfAttribute form;
  int created = 0, cleared = 0;
  form.AddOnCreatePage([&](TPageAttribute&) { ++created; });
  form.AddOnClearPages([&] { ++cleared; });
  form.LoadAttribute(layers.A(), layers.B(), layers.C());
  form.LoadAttribute(layers.A(), layers.B(), layers.C());
  EXPECT_EQ(form.PageCount(), 2);
  // Two loads of two layouts create four pages and clear twice, one clear per load, and leave two
  // pages.
  EXPECT_EQ(created, 4);
  EXPECT_EQ(cleared, 2);
}

TEST(PrfAttribute, LayoutsPresentInSomeLayer) {
  struct Case {
    const char *data, *page;
    int count;
    int skmk;
  } cases[] = {
      {"", "[Page Attribute 0]\nSKmk.Count=3\n", 1, 3},
      {"", "[Page Attribute 1]\nSKmk.Count=4\n", 1, 4},
      {"[LQN21000 Page Attribute 1]\nSKmk.Count=5\n", "[Page Attribute 0]\n", 2, 5},
      {"", "", 0, 0},
  };
  for (const Case& c : cases) {
    TAttributeLayers layers(c.data, "", c.page);
    TPrfAttribute form;
    form.LoadAttribute(layers.A(), layers.B(), layers.C());
    ASSERT_EQ(form.PageCount(), c.count) << c.page;
    if (c.count > 0) {
      EXPECT_EQ(form.Page(c.count - 1).SKmkCount, c.skmk) << c.page;
    }
  }
}

TEST(PrfAttribute, AMissingFirstLayoutReadsTheSecondAtPositionZero) {
  // Only layout 1 exists, so it becomes page 0 and reads the "1" frame sections: one graph frame,
  // not layout 0's two.
  TAttributeLayers layers("", "",
                          "[Page Attribute 1]\n[GraphFrame Attribute 1 0]\nVisible=True\n"
                          "[GraphFrame Attribute 0 0]\nVisible=True\n[GraphFrame Attribute 0 1]\nVisible=True\n");
  TPrfAttribute form;
  form.LoadAttribute(layers.A(), layers.B(), layers.C());
  ASSERT_EQ(form.PageCount(), 1);
  EXPECT_EQ(form.Page(0).GraphFrames().Count(), 1);
}

TEST(PrfAttribute, ReadsTheFormKeys) {
  TAttributeLayers layers("", "[Prf Attribute]\nPriorityItemPage=1\nIsDrawSKmk=False\n",
                          "[Prf Attribute]\nTorimatome=True\nNewLineCount=2\nJogaiSomeSKmk=True\n");
  TPrfAttribute form;
  form.LoadAttribute(layers.A(), layers.B(), layers.C());
  // Keys come from both layers. PriorityItemFrame stays 0, and Jogai stays false although
  // JogaiSomeSKmk is true.
  EXPECT_EQ(form.Keys.PriorityItemPage, 1);
  EXPECT_EQ(form.Keys.PriorityItemFrame, 0);
  EXPECT_TRUE(form.Keys.Torimatome);
  EXPECT_FALSE(form.Keys.Jogai);
  EXPECT_FALSE(form.Keys.IsDrawSKmk);
  EXPECT_EQ(form.Keys.NewLineCount, 2);
  EXPECT_TRUE(form.Keys.JogaiSomeSKmk);
}

TEST(PrfAttribute, EveryLayerIsNeeded) {
  TAttributeLayers layers("", "", "[Page Attribute 0]\n");
  TPrfAttribute form;
  try {
    // A null layer raises the missing-settings-file error for a form, and a settings error for a
    // page.
    form.LoadAttribute(layers.A(), nullptr, layers.C());
    FAIL() << "no exception";
  } catch (const rtl::ESettingsError& e) {
    EXPECT_EQ(e.Message, "設定ファイルがありません。");
  }
  TPageAttribute page;
  EXPECT_THROW(page.LoadSection(nullptr, layers.B(), " 0", layers.C()), rtl::ESettingsError);
}

TEST(PageAttribute, HiddenFramesAreSkippedAndTheFirstMissingNumberEnds) {
  // Frame 1 is hidden and skipped, and frame 2 becomes the second item with Left 3. The gap at 3
  // stops the search, so frame 4 is never read. The graph section has no Visible=True and makes no
  // frame.
  TAttributeLayers layers("", "",
                          "[DataFrame Attribute 0 0]\nVisible=True\n[DataFrame Attribute 0 1]\nVisible=False\n"
                          "[DataFrame Attribute 0 2]\nVisible=True\nLeft=3\n[DataFrame Attribute 0 4]\nVisible=True\n"
                          "[GraphFrame Attribute 0 0]\nLeft=1\n");
  TPageAttribute page;
  std::vector<std::string> events;
  page.AddOnCreatePDObject([&](TPDObjectAttribute&) { events.push_back("PDObject"); });
  // k indexes DataFrames, and the load events come after the PDObject announcement.
  page.AddOnLoadDataFrame([&](int k, TDataFrameAttribute& frame) {
    EXPECT_EQ(&frame, &page.DataFrames().Item(k));
    events.push_back("data " + std::to_string(k));
  });
  page.LoadSection(layers.A(), layers.B(), " 0", layers.C());
  ASSERT_EQ(page.DataFrames().Count(), 2);
  EXPECT_EQ(page.DataFrames().Item(1).Box.X, 3);
  EXPECT_EQ(page.GraphFrames().Count(), 0);
  EXPECT_EQ(events, (std::vector<std::string>{"PDObject", "data 0", "data 1"}));
}

TEST(PageAttribute, AFrameOnlyInThePerDataLayerIsCreatedAndReadsItsSection) {
  TAttributeLayers layers(
      "[LQN21003 GraphFrame Attribute 0 0]\nVisible=True\nLeft=7\n"
      "[LQN21003 DataFrame Attribute 0 0]\nVisible=True\nLeft=8\n"
      "[LQN21000 SoukatsuDataFrame Attribute 0 0]\nVisible=True\nLeft=9\n",
      "", "");
  TPageAttribute page;
  page.LoadSection(layers.A(), layers.B(), " 0", layers.C());
  ASSERT_EQ(page.GraphFrames().Count(), 1);
  EXPECT_TRUE(page.GraphFrames().Item(0).Keys.Visible);
  EXPECT_EQ(page.GraphFrames().Item(0).Keys.Left, 7);
  ASSERT_EQ(page.DataFrames().Count(), 1);
  EXPECT_TRUE(page.DataFrames().Item(0).Visible);
  EXPECT_EQ(page.DataFrames().Item(0).Box.X, 8);
  ASSERT_EQ(page.SoukatsuDataFrames().Count(), 1);
  EXPECT_TRUE(page.SoukatsuDataFrames().Item(0).Visible);
  EXPECT_EQ(page.SoukatsuDataFrames().Item(0).Box.X, 9);
}

TEST(PageAttribute, GraphFrameSubscribersComeBeforeTheFramesOwnAnnouncements) {
  TAttributeLayers layers("", "", "[GraphFrame Attribute 0 0]\nVisible=True\n");
  TPageAttribute page;
  std::vector<std::string> events;
  // Both subscribers run in order, with the frame already in the list. The horizon announcements
  // they add come afterwards, so the frame announces its content only after every page subscriber
  // has run.
  for (const char* name : {"first", "second"})
    page.AddOnCreateGraphFrame([&events, &page, name](TGraphFrameAttribute& frame) {
      events.push_back(name);
      EXPECT_EQ(page.GraphFrames().Count(), 1);
      frame.AddOnCreateHorizonGraph(
          [&events, name](THorizonGraphAttribute&) { events.push_back(std::string(name) + " horizon"); });
    });
  page.LoadSection(layers.A(), layers.B(), " 0", layers.C());
  EXPECT_EQ(events, (std::vector<std::string>{"first", "second", "first horizon", "second horizon"}));
}

}  // namespace
