// The one-item draw objects of a page layout ("OneKmk Attribute"): one
// registered class per type key. A class's single instance serves every
// object of its type, so each object is loaded and then drawn at once.
#pragma once

#include <string_view>

#include "prf/src/Draw/DrawObject/PrfDrawObject.h"

class TDataListItem;
class TExtStringList;
class TOneKmkAttribute;
class TPrfOrigin;

class TPrfDrawObjectForOneKmk {
public:
  TPrfDrawObjectForOneKmk() = default;
  virtual ~TPrfDrawObjectForOneKmk() = default;
  TPrfDrawObjectForOneKmk(const TPrfDrawObjectForOneKmk&) = delete;
  TPrfDrawObjectForOneKmk& operator=(const TPrfDrawObjectForOneKmk&) = delete;

  // Reads one object's properties (its "key=value" lines) and keeps the
  // attribute until the next Load; an override calls this first. A class may
  // write into the properties.
  virtual void Load(const TOneKmkAttribute& attribute, TExtStringList& properties);
  // Draws the object last loaded for the sheet.
  virtual void Draw(TPrfOrigin& plugin, const TDataListItem& pageItem) = 0;
  // Whether the class draws objects of the type key (compared exactly).
  virtual bool IsType(std::string_view typeKey) const = 0;

protected:
  // nullptr before the first Load.
  const TOneKmkAttribute* Attribute() const { return attribute_; }

private:
  const TOneKmkAttribute* attribute_ = nullptr;
};

class TPrfDrawObjectListForOneKmk
    : public TPrfDrawObjectList<TPrfDrawObjectForOneKmk, &TPrfDrawObjectForOneKmk::IsType> {
public:
  // Load and Draw of the type's instance; "描画オブジェクトがありません。"
  // when no class draws the type.
  void LoadItem(std::string_view typeKey, const TOneKmkAttribute& attribute, TExtStringList& properties);
  void DrawItem(std::string_view typeKey, TPrfOrigin& plugin, const TDataListItem& pageItem);
};

// The registry of the library, made on first use and freed when it unloads.
TPrfDrawObjectListForOneKmk& GetPrfDrawObjectListForOneKmk();

// Registers the one-item classes of the library, in their fixed order.
void RegisterPrfDrawObjectsForOneKmk(TPrfDrawObjectListForOneKmk& list);
