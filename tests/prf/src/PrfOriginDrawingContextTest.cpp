// The plug-in object as the drawers see it: the text context of the
// text-in-box routines and the value source of the value names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/drawing/UnDrawText.h"
#include "lib/foundation/ExtStringList.h"
#include "prf/src/Draw/OneKmk/PrfDrawObjectForOneKmk.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/PrtParts/UnGetData.h"
#include "tests/support/SheetFixture.h"

namespace {

// A one-item type "ValueName" that prints the text of its "Name" in its box.
class TValueName : public TPrfDrawObjectForOneKmk {
public:
  // The base Load runs first, and then the "Name" property is read, with empty text when the key
  // is missing.
  void Load(const TOneKmkAttribute& attribute, TExtStringList& properties) override {
    TPrfDrawObjectForOneKmk::Load(attribute, properties);
    name_ = properties.ReadString("Name", "");
  }
  void Draw(TPrfOrigin& plugin, const TDataListItem&) override {
    // The name is turned into text through the object's value lookup, and that text is printed in
    // the box {2, 2, 20, 2}.
    DrawMultiLineText(plugin, {2, 2, 20, 2}, GetKmkIndexText(plugin, name_), TFontCL{});
  }
  // The type key "ValueName" is what matches the "ValueName.x.Name" keys in the page settings.
  bool IsType(std::string_view typeKey) const override { return typeKey == "ValueName"; }

private:
  std::string name_;
};

class PrfOriginDrawingContext : public SheetFixture {
protected:
  void SetUp() override {
    SheetFixture::SetUp();
    // SetUp runs for every test, and the static initialiser makes sure the type is registered only
    // on the first run.
    static const bool registered = [] {
      GetPrfDrawObjectListForOneKmk().Register<TValueName>();
      return true;
    }();
    EXPECT_TRUE(registered);
  }
};

const std::string kDataSet = Utf8(
    u8R"({"workType": "道路土工", "category": "盛土工",
  "items": [{"id": "a", "name": "基準高"}], "points": [{"name": "No.1"}]})");

TEST_F(PrfOriginDrawingContext, DrawersPrintValueNamesOnThePlugInsCanvasInItsTitleFont) {
  // The two keys, ValueName.a and ValueName.b, make two objects. They print the work type and the
  // item name, and each makes one request to the host.
  LoadPage(
      "[Page Attribute 0]\r\n[OneKmk Attribute]\r\nVisible=True\r\n"
      "ValueName.a.Name=工種名\r\nValueName.b.Name=測定項目名\r\n",
      kDataSet);
  // The font name is set after loading but before drawing, so the font check shows that the text
  // uses the title font read at draw time.
  Plugin().TitleFontName = "ＭＳ ゴシック";
  const TSheetDrawing sheet = DrawSheet(0);
  EXPECT_EQ(sheet.Texts(), (std::vector<std::string>{"道路土工", "基準高"}));
  for (const rtl::gfx::Record& text : sheet.Of(rtl::gfx::RecordKind::Text))
    EXPECT_EQ(text.run.font.face, "ＭＳ ゴシック");
  EXPECT_EQ(sheet.RequestsOf(YekCode::DataSet, YekDataSetSub::Names).size(), 1u);
  EXPECT_EQ(sheet.RequestsOf(YekCode::Item, YekItemSub::Name).size(), 1u);
}

TEST_F(PrfOriginDrawingContext, TheContextAndTheSourceAreWhatThePlugInHolds) {
  LoadPage("[Page Attribute 0]\r\n", kDataSet);
  TPrfOrigin& plugin = Plugin();
  // The object itself serves as both the text context and the value source. Each accessor must
  // return the object's own member, not a copy of it.
  TDrawTextContext& context = plugin;
  TPrfValueSource& source = plugin;
  EXPECT_EQ(&context.DrawCanvas(), plugin.DrawCanvas.get());
  EXPECT_EQ(context.DefaultFontName(), plugin.TitleFontName);
  for (const bool monochrome : {false, true}) {
    plugin.Monochrome = monochrome;
    EXPECT_EQ(context.IsBlackAndWhite(), monochrome);
  }
  EXPECT_EQ(&source.Data(), static_cast<TYekData*>(&plugin));
  EXPECT_EQ(&source.KojDat(), &plugin.TPrtStruct::KojDat());
  EXPECT_EQ(&source.PluginSettings(), plugin.PluginIni.get());
  for (const bool on : {false, true}) {
    plugin.SekOvr = on;
    plugin.SetKikakuPercent(on);
    EXPECT_EQ(source.SekOvrOn(), on);
    EXPECT_EQ(source.IsKikakuPercent(), on);
  }
  // With nothing loaded, SekOvrMoji gives its built-in default text and IsKmkInfo is false.
  EXPECT_EQ(source.SekOvrMoji(), "設計値以上");
  EXPECT_FALSE(source.IsKmkInfo());
}

}  // namespace
