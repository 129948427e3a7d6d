/*
 * Tests the one-item section drawer and its type registry through a probe type that records each
 * load and draw in a shared call list. The fixture registers TProbe once in the program's registry
 * and empties the list before each test, so a test sees only its own calls. The tests check the
 * drawing order, that a hidden section touches no object, the assertion when the attribute or
 * plug-in is missing, and how the registry matches type keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/foundation/ExtStringList.h"
#include "prf/src/Attribute/OneKmkAttribute.h"
#include "prf/src/Draw/OneKmk/DrawOneKmk.h"
#include "prf/src/Draw/OneKmk/PrfDrawObjectForOneKmk.h"
#include "tests/support/SheetFixture.h"

namespace {

// A function-local static, so every probe instance and every test share one list; SetUp empties
// it.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// The type "Probe": each object's "Name" as it is loaded and drawn, with the
// column count of the sheet it is drawn for.
class TProbe : public TPrfDrawObjectForOneKmk {
public:
  // The base Load runs first so that Attribute() is set; " elsewhere" is appended when the object
  // keeps an attribute other than the one passed, which would show up in the expected lists.
  void Load(const TOneKmkAttribute& attribute, TExtStringList& properties) override {
    TPrfDrawObjectForOneKmk::Load(attribute, properties);
    name_ = properties.ReadString("Name", "");
    Calls().push_back("load " + name_ + (Attribute() == &attribute ? "" : " elsewhere"));
  }
  // Records the sheet's column count: 2 where the page sets SKmk.Count=2, and 1 in the registry
  // test, whose page sets none.
  void Draw(TPrfOrigin&, const TDataListItem& pageItem) override {
    Calls().push_back("draw " + name_ + " on " + std::to_string(pageItem.ColCount));
  }
  // The key is compared exactly and case-sensitively, so a lookup of "probe" finds nothing.
  bool IsType(std::string_view typeKey) const override { return typeKey == "Probe"; }

private:
  std::string name_;
};

// Answers both keys. The registry test registers it before TProbe, so that Find("Probe") returns
// this class, showing that the first matching registration wins.
class TOther : public TProbe {
public:
  bool IsType(std::string_view typeKey) const override { return typeKey == "Probe" || typeKey == "Other"; }
};

const std::string kDataSet =
    R"({"items": [{"id": "a", "name": "A"}, {"id": "b", "name": "B"}], "points": [{"name": "P1"}]})";

class DrawOneKmk : public SheetFixture {
protected:
  void SetUp() override {
    SheetFixture::SetUp();
    // The static initializer runs once per process, although SetUp runs for each test, so TProbe
    // is not registered again for every test.
    static const bool registered = [] {
      GetPrfDrawObjectListForOneKmk().Register<TProbe>();
      return true;
    }();
    EXPECT_TRUE(registered);
    // Cleared after registration so that calls left by earlier tests are not counted.
    Calls().clear();
  }
  TOneKmkAttribute& Objects() const { return Page().Attribute().Page(0).OneKmk(); }
  const TDataListItem& Sheet() const { return Page().Attribute().SheetData(0); }
};

TEST_F(DrawOneKmk, EachObjectIsLoadedAndDrawnInTurnInTheLayoutsOrder) {
  // b comes first in the layout but has DrawPriority=1, so it is handled last; a and c, with no
  // priority, keep their layout order, and each object is loaded just before it is drawn.
  LoadPage(
      "[Page Attribute 0]\r\nSKmk.Count=2\r\n[OneKmk Attribute]\r\nVisible=True\r\n"
      "Probe.b.Name=b\r\nProbe.b.DrawPriority=1\r\nProbe.a.Name=a\r\nProbe.c.Name=c\r\n",
      kDataSet);
  TDrawOneKmk(&Objects()).Draw(Page(), Sheet());
  EXPECT_EQ(Calls(),
            (std::vector<std::string>{"load a", "draw a on 2", "load c", "draw c on 2", "load b", "draw b on 2"}));
}

TEST_F(DrawOneKmk, AHiddenSectionDrawsNothingWhateverItsObjectsSay) {
  // The unregistered type "None" raises no error either, so a hidden section never looks its
  // objects up.
  LoadPage("[Page Attribute 0]\r\n[OneKmk Attribute]\r\nVisible=False\r\nProbe.a.Visible=True\r\nNone.b.Left=1\r\n",
           kDataSet);
  TDrawOneKmk(&Objects()).Draw(Page(), Sheet());
  EXPECT_TRUE(Calls().empty());
}

TEST_F(DrawOneKmk, WithoutAttributeOrPlugInObjectThereIsNoObjectToDraw) {
  LoadPage("[Page Attribute 0]\r\n", kDataSet);
  TPrfOrigin* plugin = Page().Plugin;
  // The first pass keeps the plug-in but passes no attribute; the second passes the attribute but
  // clears the plug-in. Both must throw the same assertion.
  for (const bool withAttribute : {false, true}) {
    Page().Plugin = withAttribute ? nullptr : plugin;
    try {
      TDrawOneKmk(withAttribute ? &Objects() : nullptr).Draw(Page(), Sheet());
      FAIL();
    } catch (const rtl::EAssertionFailed& e) {
      EXPECT_EQ(e.Message, "オブジェクトがありません。");
    }
  }
  // Puts the plug-in back so that the fixture's teardown sees the page as it was loaded.
  Page().Plugin = plugin;
}

TEST_F(DrawOneKmk, TheRegistryFindsTheFirstClassOfATypeKeyExactly) {
  LoadPage("[Page Attribute 0]\r\n", kDataSet);
  TPrfDrawObjectListForOneKmk list;
  list.Register<TOther>();
  list.Register<TProbe>();
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Find("Probe"), list.Find("Other"));
  EXPECT_EQ(list.Find("probe"), nullptr);
  TExtStringList properties;
  properties.Add("Name=n");
  // The load goes through "Other" and the draw through "Probe", yet the draw prints the loaded
  // name n, so both keys reach the same TOther instance.
  list.LoadItem("Other", Objects(), properties);
  list.DrawItem("Probe", Plugin(), Sheet());
  EXPECT_EQ(Calls(), (std::vector<std::string>{"load n", "draw n on 1"}));
  // A different case, a library type missing from this local list, and an empty key must each fail
  // in both LoadItem and DrawItem.
  for (const char* type : {"probe", "Text", ""}) {
    try {
      list.LoadItem(type, Objects(), properties);
      FAIL() << type;
    } catch (const rtl::Exception& e) {
      EXPECT_EQ(e.Message, "描画オブジェクトがありません。") << type;
    }
    EXPECT_THROW(list.DrawItem(type, Plugin(), Sheet()), rtl::Exception) << type;
  }
}

}  // namespace
