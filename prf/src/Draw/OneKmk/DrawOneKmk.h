// The drawer of a page layout's one-item draw objects: each object is loaded
// and drawn by the registered class of its type key, in the layout's order.
#pragma once

class TDataListItem;
class TOneKmkAttribute;
class TPrfFrmOrigin;

class TDrawOneKmk {
public:
  explicit TDrawOneKmk(TOneKmkAttribute* attribute) : attribute_(attribute) {}

  // The assertion "オブジェクトがありません。" without an attribute or
  // without the page's plug-in object; nothing when the section is not
  // visible; "描画オブジェクトがありません。" for an object of a type no
  // class draws. An object's class may write into the object's properties.
  void Draw(TPrfFrmOrigin& page, const TDataListItem& pageItem) const;

  const TOneKmkAttribute* Attribute() const { return attribute_; }

private:
  TOneKmkAttribute* attribute_;
};
