// An owning list whose items are made on demand by a factory operation and
// report their changes.
#pragma once

#include <functional>
#include <vector>

#include "platform/rtl/Persistent.h"

class TExtListItem : public rtl::TPersistent {
public:
  bool UpdateLock = false;
  std::function<void(TExtListItem*)> OnChange;

  virtual void Change() { DoChange(); }
  virtual void Changed() {}

protected:
  virtual void DoChange();
};

// Slots may be empty (nullptr). The list frees an item it deletes when the
// item's owner is nullptr or this list. A descendant that overrides FreeItem
// calls Clear() in its own destructor, since the base destructor can no
// longer reach the override.
class TExtList : public TExtListItem {
public:
  TExtList() = default;
  TExtList(const TExtList&) = delete;
  TExtList& operator=(const TExtList&) = delete;
  ~TExtList() override;

  int Count() const { return static_cast<int>(Items.size()); }
  // Appends CreateItem(Count()); returns its index.
  int Add();
  // The item at index; an empty slot is filled by CreateItem(index); an index
  // at or past Count pads with empty slots and appends a created item there.
  TExtListItem* GetItem(int index);
  void Delete(int index);
  void Clear();
  // Frees the items from n on and sets the number of slots to n.
  void SetCount(int n);

protected:
  virtual TExtListItem* CreateItem(int index);
  virtual void FreeItem(int index);

  std::vector<TExtListItem*> Items;
};
