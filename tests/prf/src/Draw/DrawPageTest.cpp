/*
 * Checks how a sheet's page drawer runs its parts: the frame drawers kind by kind, then the
 * one-item draw objects, then the scripted ones, then the overlay form. Tests load settings text
 * and a JSON data set through SheetFixture, swap frame drawers for TLabelFrame, and register
 * TLabelOneKmk and TLabelParent once so both object lists know the type "Label". Each drawer
 * prints a label, so the order of printed texts shows the order of drawing. Other tests cover how
 * frames of one kind split the items, sketch linking, visibility, unknown types, reloading and a
 * form without a page drawer.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "lib/foundation/ExtStringList.h"
#include "prf/src/Draw/DrawObject/ParentsPrfDrawObject.h"
#include "prf/src/Draw/DrawPage.h"
#include "prf/src/Draw/DrawPrf.h"
#include "prf/src/Draw/OneKmk/PrfDrawObjectForOneKmk.h"
#include "prf/src/Draw/Ryakuzu/DrawRyakuzuFrame.h"
#include "prf/src/PrfOrigin.h"
#include "tests/support/SheetFixture.h"

namespace {

namespace gfx = rtl::gfx;

// Two items by four survey points.
const std::string kDataSet = R"({"items": [{"id": "a", "name": "A"}, {"id": "b", "name": "B"}],
  "points": [{"name": "P1"}, {"name": "P2"}, {"name": "P3"}, {"name": "P4"}]})";

// Two items to a sheet and four points, so with the data set's two items sheet 0 carries items 1
// and 2.
constexpr const char* kLayout = "[Page Attribute 0]\r\nSKmk.Count=2\r\nSkt.Count=4\r\n";

// The frame sections of the kinds in their drawing order, each with the name
// its stand-in drawer prints.
struct Kind {
  TFrameKind kind;
  const char* section;
  const char* label;
};
// This order is the order the page draws the kinds in, which the first test relies on. The
// electronic seal section takes one index where every other kind takes two.
constexpr Kind kKinds[] = {
    {TFrameKind::Header, "HeaderFrame Attribute 0 0", "header"},
    {TFrameKind::Data, "DataFrame Attribute 0 0", "data"},
    {TFrameKind::SoukatsuData, "SoukatsuDataFrame Attribute 0 0", "summary"},
    {TFrameKind::Graph, "GraphFrame Attribute 0 0", "graph"},
    {TFrameKind::Histogram, "HistogramFrame Attribute 0 0", "histogram"},
    {TFrameKind::Ryakuzu, "RyakuzuFrame Attribute 0 0", "sketch"},
    {TFrameKind::KshTable, "KshTableFrame Attribute 0 0", "work types"},
    {TFrameKind::SKmkTable, "SKmkTableFrame Attribute 0 0", "items"},
    {TFrameKind::DataHanrei, "DataHanreiFrame Attribute 0 0", "data legend"},
    {TFrameKind::GraphHanrei, "GraphHanreiFrame Attribute 0 0", "graph legend"},
    {TFrameKind::Inkan, "InkanFrame Attribute 0 0", "seals"},
    {TFrameKind::EInkan, "EInkanFrame Attribute 0", "electronic seal"},
    {TFrameKind::Unit, "UnitFrame Attribute 0 0", "unit"},
};

// One visible frame of every kind.
std::string EveryKind() {
  std::string text = kLayout;
  for (const Kind& k : kKinds) text += std::string("[") + k.section + "]\r\nVisible=True\r\n";
  return text;
}

// Writes at form position (1, 1); the measured size is not read.
void DrawLabel(TPrfOrigin& plugin, const std::string& label) {
  const std::array<double, 2> at{1, 1};
  TDblPoint size;
  plugin.DrawCanvas->TextOut(at, label, size);
}

// A frame drawer that prints its label and the items of its share.
class TLabelFrame : public TDrawFrame {
public:
  explicit TLabelFrame(std::string label) : label_(std::move(label)) {}
  // Appends the item numbers handed to this frame, e.g. " 1 2" when one frame holds both items.
  void Draw(TPrfFrmOrigin& page, const TDataListItem& frameData) override {
    std::string items;
    for (int i = 0; i < frameData.DataList.ItemNumbers().Count(); ++i)
      items += " " + std::to_string(frameData.DataList.ItemNumbers().GetItem(i));
    DrawLabel(*page.Plugin, label_ + items);
  }

private:
  std::string label_;
};

// A one-item type "Label" and a scripted type "Label" that print their "Label".
class TLabelOneKmk : public TPrfDrawObjectForOneKmk {
public:
  // The base Load runs first, then the label is read from the object's own keys.
  void Load(const TOneKmkAttribute& attribute, TExtStringList& properties) override {
    TPrfDrawObjectForOneKmk::Load(attribute, properties);
    label_ = properties.ReadString("Label", "");
  }
  void Draw(TPrfOrigin& plugin, const TDataListItem&) override { DrawLabel(plugin, "one-item " + label_); }
  // An exact, case-sensitive match, so "label" counts as an unknown type.
  bool IsType(std::string_view typeKey) const override { return typeKey == "Label"; }

private:
  std::string label_;
};

class TLabelParent : public TParentsPrfDrawObject {
public:
  bool IsName(std::string_view name) override { return name == "Label"; }
  void Execute(TParentsHoldPDObjectAttr& holder, const TExtStringList& properties) override {
    DrawLabel(holder.Plugin, "scripted " + properties.ReadString("Label", ""));
  }
};

class DrawPageTest : public SheetFixture {
protected:
  void SetUp() override {
    SheetFixture::SetUp();
    // The function-local static makes the two registrations run once per process although SetUp
    // runs before every test.
    static const bool registered = [] {
      GetPrfDrawObjectListForOneKmk().Register<TLabelOneKmk>();
      GetParentsPrfDrawObjectList().Register<TLabelParent>();
      return true;
    }();
    EXPECT_TRUE(registered);
  }

  // The page drawer for layout page i.
  TDrawPage& Layout(int i = 0) const { return Page().Drawer().Page(i); }
};

TEST_F(DrawPageTest, ASheetDrawsTheFramesKindByKindThenTheOneItemThenTheScriptedObjectsThenTheOverlay) {
  // Set before LoadPage so it loads with the page; its box from (1, 1) to (9, 9) draws as four
  // lines after everything else.
  Overlay = "[Form 4]\r\nBOX  S(1,1) E(9,9)\r\n";
  // y has no DrawPriority and x has 1, so y prints before x although x comes first in the section;
  // the scripted z follows both.
  LoadPage(EveryKind() +
               "[OneKmk Attribute]\r\nVisible=True\r\nLabel.x.Label=second\r\nLabel.x.DrawPriority=1\r\n"
               "Label.y.Label=first\r\n"
               "[PDObject Attribute 0]\r\nVisible=True\r\nLabel.z.Visible=True\r\nLabel.z.Label=last\r\n",
           kDataSet);
  std::vector<std::string> expected;
  for (const Kind& k : kKinds) {
    TDrawFrameList& drawers = Layout().Frames(k.kind);
    ASSERT_EQ(drawers.size(), 1u) << k.label;
    // Replaces the loaded drawer of each kind; a lone frame of a kind gets both items, hence " 1
    // 2".
    drawers[0] = std::make_unique<TLabelFrame>(k.label);
    expected.push_back(std::string(k.label) + " 1 2");
  }
  expected.insert(expected.end(), {"one-item first", "one-item second", "scripted last"});

  const TSheetDrawing sheet = DrawSheet(0);
  EXPECT_EQ(sheet.Texts(), expected);
  // The overlay's box, four lines, comes last.
  ASSERT_EQ(sheet.Records.size(), expected.size() + 4);
  for (size_t i = expected.size(); i < sheet.Records.size(); ++i)
    EXPECT_EQ(sheet.Records[i].kind, gfx::RecordKind::Polyline);
}

TEST_F(DrawPageTest, TheFramesOfOneKindShareTheSheet) {
  LoadPage(std::string(kLayout) + "[DataFrame Attribute 0 0]\r\nVisible=True\r\n" +
               "[DataFrame Attribute 0 1]\r\nVisible=True\r\n",
           kDataSet);
  TDrawFrameList& drawers = Layout().Frames(TFrameKind::Data);
  // Two frames of one kind split the sheet's two items, one each, in frame order.
  ASSERT_EQ(drawers.size(), 2u);
  drawers[0] = std::make_unique<TLabelFrame>("left");
  drawers[1] = std::make_unique<TLabelFrame>("right");
  EXPECT_EQ(DrawSheet(0).Texts(), (std::vector<std::string>{"left 1", "right 2"}));
}

TEST_F(DrawPageTest, ASketchFrameIsLinkedToTheDataFrameOfItsNumberOnceTheLayoutHasLoaded) {
  const TPrfFrmOrigin& page =
      LoadPage(std::string(kLayout) + "[RyakuzuFrame Attribute 0 0]\r\nVisible=True\r\n" +
                   "[RyakuzuFrame Attribute 0 1]\r\nVisible=True\r\n" + "[DataFrame Attribute 0 0]\r\nVisible=True\r\n",
               kDataSet);
  // Sketch 0 points at data frame 0 of page 0; sketch 1 has no data frame 1 to link to and stays
  // null.
  TDrawFrameList& sketches = Layout().Frames(TFrameKind::Ryakuzu);
  ASSERT_EQ(sketches.size(), 2u);
  EXPECT_EQ(dynamic_cast<TDrawRyakuzuFrame&>(*sketches[0]).Content()->DataFrame(), &page.Attribute().Page(0).DataFrames().Item(0));
  EXPECT_EQ(dynamic_cast<TDrawRyakuzuFrame&>(*sketches[1]).Content()->DataFrame(), nullptr);
}

// Only a runs: b has no Visible key and c is False. NoSuchType.d, also without Visible, draws
// nothing and does not stop the sheet.
TEST_F(DrawPageTest, OnlyScriptedObjectsWhoseVisibleIsTrueAreRun) {
  LoadPage(std::string(kLayout) +
               "[PDObject Attribute 0]\r\nVisible=True\r\n"
               "Label.a.Visible=True\r\nLabel.a.Label=a\r\n"
               "Label.b.Label=b\r\n"
               "Label.c.Visible=False\r\nLabel.c.Label=c\r\n"
               "NoSuchType.d.Left=1\r\n",
           kDataSet);
  EXPECT_EQ(DrawSheet(0).Texts(), std::vector<std::string>{"scripted a"});
}

TEST_F(DrawPageTest, ADrawObjectOfATypeNoClassDrawsStopsTheSheet) {
  struct Case {
    const char* name;
    const char* section;
    const char* message;
  };
  // An unknown type in a shown section sets the sheet error, as does a one-item key whose type
  // differs from "Label" only in case; in a hidden section, or a scripted section without
  // Visible=True, the error stays empty.
  const Case cases[] = {
      {"one-item", "[OneKmk Attribute]\r\nVisible=True\r\nNoSuchType.a.Left=1\r\n", "描画オブジェクトがありません。"},
      {"one-item, case differs", "[OneKmk Attribute]\r\nVisible=True\r\nlabel.a.Left=1\r\n",
       "描画オブジェクトがありません。"},
      {"one-item section hidden", "[OneKmk Attribute]\r\nVisible=False\r\nNoSuchType.a.Left=1\r\n", ""},
      {"scripted", "[PDObject Attribute 0]\r\nVisible=True\r\nNoSuchType.a.Visible=True\r\n",
       "描画オブジェクトがありません。"},
      {"scripted section hidden", "[PDObject Attribute 0]\r\nNoSuchType.a.Visible=True\r\n", ""},
  };
  for (const Case& c : cases) {
    // Each case loads the page afresh before reading sheet 0's error.
    LoadPage(std::string(kLayout) + c.section, kDataSet);
    EXPECT_EQ(SheetError(0), c.message) << c.name;
  }
}

TEST_F(DrawPageTest, LoadingAgainLeavesOneDrawerPerFrameAndTheSettingsFilesAsTheyWere) {
  // Page 0 has a frame of every kind; page 1 has only a data frame.
  LoadPage(EveryKind() +
               "[Page Attribute 1]\r\nSKmk.Count=2\r\nSkt.Count=2\r\n[DataFrame Attribute 1 0]\r\n"
               "Visible=True\r\n",
           kDataSet);
  // The two user settings files and the sheet file are read before the settings load twice more,
  // and must come out unchanged.
  const std::string before[] = {ReadUsr("LQN21000.ini"), ReadUsr("LQN21001.ini"), host_.Read("Data/K001/sheet.INI")};
  Plugin().LoadSettings();
  Plugin().LoadSettings();
  EXPECT_EQ(ReadUsr("LQN21000.ini"), before[0]);
  EXPECT_EQ(ReadUsr("LQN21001.ini"), before[1]);
  EXPECT_EQ(host_.Read("Data/K001/sheet.INI"), before[2]);

  // Reloading replaces rather than adds drawers: one per frame, none for the header page 1 lacks,
  // and the one-item and scripted drawers point at the current page attributes.
  ASSERT_EQ(Page().Drawer().PageCount(), 2);
  for (const Kind& k : kKinds) EXPECT_EQ(Layout(0).Frames(k.kind).size(), 1u) << k.label;
  EXPECT_EQ(Layout(1).Frames(TFrameKind::Data).size(), 1u);
  EXPECT_EQ(Layout(1).Frames(TFrameKind::Header).size(), 0u);
  EXPECT_EQ(Layout(0).OneKmk()->Attribute(), &Page().Attribute().Page(0).OneKmk());
  EXPECT_EQ(Layout(1).PDObject()->Attribute(), &Page().Attribute().Page(1).PDObject());
  EXPECT_EQ(SheetError(SheetCount() - 1), "");
}

TEST_F(DrawPageTest, AFormWithoutPageDrawerHasNothingToDrawWith) {
  LoadPage(kLayout, kDataSet);
  // An empty TPrfAttribute gives TDrawPrf no page drawer for page 0, so Draw must throw; FAIL
  // catches a Draw that returns.
  TPrfAttribute form;
  TDrawPrf drawer(form);
  try {
    drawer.Draw(Page(), 0);
    FAIL();
  } catch (const rtl::Exception& e) {
    EXPECT_EQ(e.Message, "描画オブジェクトがありません。");
  }
}

}  // namespace
