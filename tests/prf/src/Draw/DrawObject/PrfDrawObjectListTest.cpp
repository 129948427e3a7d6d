/*
 * Exercises the registries that map a name to a draw object or command. Fake types record each
 * call in a shared log. The tests check that lookup takes the first registered instance whose
 * IsName answers, and that dispatching a name nobody answers throws. They also check that a
 * command runs on the grid and holder it is handed, that the command holder indexes items and
 * points from zero, and that each registry getter hands out one shared instance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/foundation/ExtStringList.h"
#include "platform/rtl/StringList.h"
#include "prf/src/Draw/DrawObject/ChildrenPrfDrawObject.h"
#include "prf/src/Draw/DrawObject/Command/CommandPrfDrawObject.h"
#include "prf/src/Draw/DrawObject/ParentsPrfDrawObject.h"
#include "prf/src/Draw/DrawObject/PrfDrawObject.h"
#include "prf/src/PrtParts/DivideToCell.h"
#include "tests/support/SheetFixture.h"

namespace {

// A function-local static, so every test sees one log; SetUp clears it before each test.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// Two types with overlapping names: "表" answers to both, "図" to one.
class TTable : public TParentsPrfDrawObject {
public:
  bool IsName(std::string_view name) override { return name == "表" || name == "図"; }
  void Execute(TParentsHoldPDObjectAttr&, const TExtStringList& properties) override {
    Calls().push_back("table " + properties.ReadString("Left", ""));
  }
};
class TFigure : public TParentsPrfDrawObject {
public:
  bool IsName(std::string_view name) override { return name == "図"; }
  void Execute(TParentsHoldPDObjectAttr&, const TExtStringList&) override { Calls().push_back("figure"); }
};

class TMerge : public TCommandPrfDrawObject {
public:
  bool IsName(std::string_view name) override { return name == "結合"; }
  void Execute(TCommandHoldPDObjectAttr& holder, TDivideToCell& grid, const rtl::TStringList& arguments) override {
    // Merging (0, 0) to (1, 1) on the 2 by 2 grid makes cell (1, 1) report the whole 10 by 10 box,
    // which shows the command ran on the grid it was given.
    grid.Connect(0, 0, 1, 1);
    Calls().push_back("merge " + arguments[0] + " item " + std::to_string(holder.ItemIndex(0)));
  }
};

class PrfDrawObjectList : public SheetFixture {
protected:
  void SetUp() override {
    SheetFixture::SetUp();
    Calls().clear();
    LoadPage("[Page Attribute 0]\r\n", R"({"items": [{"id": "a", "name": "A"}], "points": [{"name": "P1"}]})");
  }

  // Passes only if the call throws an rtl::Exception whose message is the one given when no
  // registered object answers the name.
  static void ExpectNoDrawObject(const std::function<void()>& call) {
    try {
      call();
      FAIL();
    } catch (const rtl::Exception& e) {
      EXPECT_EQ(e.Message, "描画オブジェクトがありません。");
    }
  }
};

TEST_F(PrfDrawObjectList, TheFirstRegisteredInstanceThatAnswersServesTheName) {
  TParentsPrfDrawObjectList list;
  EXPECT_EQ(list.Find("表"), nullptr);
  list.Register<TTable>();
  list.Register<TFigure>();
  EXPECT_EQ(list.Count(), 2);
  // TTable was registered first and answers "図" too, so both names give that one instance and
  // TFigure is never reached.
  EXPECT_EQ(list.Find("図"), list.Find("表"));
  EXPECT_EQ(list.Find("ｈｙｏｕ"), nullptr);

  const TPDObjectAttribute attribute;
  TParentsHoldPDObjectAttr holder{Plugin(), attribute, Page().Attribute().SheetData(0)};
  TExtStringList properties;
  properties.Add("Left=10");
  // The dispatch therefore reaches TTable, which logs the Left property.
  list.Execute("図", holder, properties);
  EXPECT_EQ(Calls(), std::vector<std::string>{"table 10"});
  ExpectNoDrawObject([&] { list.Execute("描画コマンド", holder, properties); });
}

TEST_F(PrfDrawObjectList, ACommandRunsOnTheObjectsGridWithItsArguments) {
  TCommandPrfDrawObjectList list;
  list.Register<TMerge>();
  TIntegerList items, points;
  items.Add(3);
  // The items hold 3 at index 0, so ItemIndex(0) inside TMerge gives 3.
  TCommandHoldPDObjectAttr holder(Plugin(), nullptr, items, points);
  const double ratios[] = {1, 1};
  TDivideToCell grid({0, 0, 10, 10}, ratios, ratios);
  rtl::TStringList arguments;
  arguments.Add("x");
  list.Run("結合", holder, grid, arguments);
  EXPECT_EQ(Calls(), std::vector<std::string>{"merge x item 3"});
  EXPECT_EQ(grid.CellRect(1, 1), (TDblBox{0, 0, 10, 10}));
  // The name must match exactly: a trailing space finds no command.
  ExpectNoDrawObject([&] { list.Run("結合 ", holder, grid, arguments); });
}

TEST_F(PrfDrawObjectList, TheCommandHolderNumbersItemsAndPointsFromZero) {
  TIntegerList items, points;
  items.Add(4);
  items.Add(7);
  points.Add(-1);
  const TCommandHoldPDObjectAttr holder(Plugin(), nullptr, items, points);
  EXPECT_EQ(holder.ItemCount(), 2);
  EXPECT_EQ(holder.PointCount(), 1);
  EXPECT_EQ(holder.ItemIndex(1), 7);
  // An index past the end gives -1 rather than throwing, while a negative index fails an
  // assertion.
  EXPECT_EQ(holder.ItemIndex(2), -1);
  EXPECT_EQ(holder.PointIndex(0), -1);
  EXPECT_THROW(holder.ItemIndex(-1), rtl::EAssertionFailed);
}

TEST_F(PrfDrawObjectList, TheLibraryHasOneRegistryOfEachFamily) {
  // Each getter returns the same object on every call.
  EXPECT_EQ(&GetParentsPrfDrawObjectList(), &GetParentsPrfDrawObjectList());
  EXPECT_EQ(&GetCommandPrfDrawObjectList(), &GetCommandPrfDrawObjectList());
  EXPECT_EQ(&GetChildrenPrfDrawObjectList(), &GetChildrenPrfDrawObjectList());
}

}  // namespace
