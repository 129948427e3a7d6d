/*
 * Tests TExtList, a list of TExtListItem slots that a subclass fills through CreateItem, and
 * TIntegerList. CountedItem tracks live items in a static counter, so the tests can see which
 * slots were created and which were freed by Clear, SetCount or Delete. The counter is shared by
 * all tests, so each test that counts sets it to 0 first.
 */
#include "lib/foundation/ExtList.h"

#include <gtest/gtest.h>

#include "lib/foundation/IntegerList.h"
#include "platform/rtl/Errors.h"

namespace {

// An item that counts live instances and may name an owner other than the list.
struct CountedItem : TExtListItem {
  static inline int live = 0;
  rtl::TPersistent* owner = nullptr;
  CountedItem() { ++live; }
  ~CountedItem() override { --live; }
  rtl::TPersistent* GetOwner() const override { return owner; }
};

struct CountedList : TExtList {
  // Clear in the destructor frees the items before the list goes, so the live count is back to 0
  // once the scope ends.
  ~CountedList() override { Clear(); }
  TExtListItem* CreateItem(int) override { return new CountedItem; }
};

struct Holder : rtl::TPersistent {};

TEST(ExtList, GetItemPastEndPadsWithEmptySlots) {
  CountedItem::live = 0;
  {
    CountedList list;
    // Asking for index 3 grows the list to four slots but creates only the requested item; slots 0
    // to 2 stay empty until they are read.
    TExtListItem* item = list.GetItem(3);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(CountedItem::live, 1);
    // Reading an empty slot fills it.
    EXPECT_NE(list.GetItem(1), nullptr);
    EXPECT_EQ(CountedItem::live, 2);
    EXPECT_EQ(list.GetItem(3), item);
  }
  EXPECT_EQ(CountedItem::live, 0);
}

TEST(ExtList, BaseFactoryAppendsEmptySlot) {
  TExtList list;
  // Without an override CreateItem gives no item, so Add only appends an empty slot and returns
  // its index.
  EXPECT_EQ(list.Add(), 0);
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.GetItem(0), nullptr);
}

TEST(ExtList, ItemsOwnedElsewhereSurviveDeleteAndSetCount) {
  CountedItem::live = 0;
  Holder holder;
  CountedList list;
  auto* foreign = static_cast<CountedItem*>(list.GetItem(0));
  foreign->owner = &holder;
  list.GetItem(2);
  // Slot 2's item belongs to the list and is freed by the shrink, leaving 1 live; slot 1 was never
  // filled.
  list.SetCount(1);
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(CountedItem::live, 2 - 1);
  // Delete removes the slot but not the item whose owner is holder, so the test frees that item
  // itself.
  list.Delete(0);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(CountedItem::live, 1);
  delete foreign;
}

TEST(ExtList, ChangeRunsChangedThenOnChangeUnlessLocked) {
  struct Item : TExtListItem {
    std::string* log;
    explicit Item(std::string* l) : log(l) {}
    void Changed() override { *log += "changed;"; }
  };
  std::string log;
  Item item(&log);
  item.OnChange = [&](TExtListItem* sender) {
    EXPECT_EQ(sender, &item);
    log += "event;";
  };
  item.Change();
  EXPECT_EQ(log, "changed;event;");
  // With UpdateLock set, neither Changed nor OnChange runs, so the log stays as it was.
  item.UpdateLock = true;
  item.Change();
  EXPECT_EQ(log, "changed;event;");
}

TEST(IntegerList, AddInsertFindAndAssign) {
  TIntegerList a;
  a.Add(5);
  a.Add(-7);
  a.Insert(0, 9);
  EXPECT_EQ(a.GetItem(0), 9);
  EXPECT_EQ(a.IndexOf(-7), 2);
  EXPECT_EQ(a.IndexOf(42), -1);
  a.PutItem(1, 6);
  TIntegerList b;
  b.Add(1);
  // Assign replaces b's contents rather than appending, so b ends up with a's three values.
  b.Assign(a);
  ASSERT_EQ(b.Count(), 3);
  EXPECT_EQ(b.GetItem(1), 6);
  // Index 3 is one past the end and raises EAssertionFailed.
  EXPECT_THROW(b.GetItem(3), rtl::EAssertionFailed);
}

}  // namespace
