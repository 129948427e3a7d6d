/*
 * Keeps item pointers in a vector whose slots may be empty, filling slots through the virtual
 * CreateItem and releasing them through FreeItem. The base CreateItem returns nullptr, so a plain
 * list creates nothing.
 */
#include "lib/foundation/ExtList.h"

#include "platform/rtl/Errors.h"

void TExtListItem::DoChange() {
  // A locked item runs neither Changed nor OnChange.
  if (UpdateLock) return;
  Changed();
  if (OnChange) OnChange(this);
}

TExtList::~TExtList() { Clear(); }

int TExtList::Add() {
  int index = Count();
  Items.push_back(CreateItem(index));
  return index;
}

TExtListItem* TExtList::GetItem(int index) {
  rtl::AssertIndex(index >= 0, index);
  if (index >= Count()) {
    // With Count 2 and index 5, slots 2 to 4 stay empty and the created item lands at 5.
    Items.resize(index, nullptr);
    Items.push_back(CreateItem(index));
  } else if (!Items[index]) {
    Items[index] = CreateItem(index);
  }
  return Items[index];
}

void TExtList::Delete(int index) {
  rtl::AssertIndex(index >= 0 && index < Count(), index);
  FreeItem(index);
  Items.erase(Items.begin() + index);
}

void TExtList::Clear() {
  for (int i = 0; i < Count(); ++i) FreeItem(i);
  Items.clear();
}

void TExtList::SetCount(int n) {
  if (n < 0) n = 0;
  for (int i = n; i < Count(); ++i) FreeItem(i);
  Items.resize(n, nullptr);
}

TExtListItem* TExtList::CreateItem(int) { return nullptr; }

void TExtList::FreeItem(int index) {
  TExtListItem* item = Items[index];
  if (!item) return;
  rtl::TPersistent* owner = item->GetOwner();
  // An item owned elsewhere is only dropped from its slot, not deleted.
  if (owner == nullptr || owner == this) delete item;
  Items[index] = nullptr;
}
