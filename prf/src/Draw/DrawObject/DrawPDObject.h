// The drawer of a page layout's scripted draw objects: every object whose
// "Visible" is True is drawn by the registered type its class name names, in
// the layout's order.
#pragma once

class TDataListItem;
class TPDObjectAttribute;
class TPrfFrmOrigin;

class TDrawPDObject {
public:
  explicit TDrawPDObject(const TPDObjectAttribute* attribute) : attribute_(attribute) {}

  // The assertion "オブジェクトがありません。" without an attribute or
  // without the page's plug-in object; nothing when the section is not
  // visible; "描画オブジェクトがありません。" for a drawn object of a type
  // no class draws.
  void Draw(TPrfFrmOrigin& page, const TDataListItem& pageItem) const;

  const TPDObjectAttribute* Attribute() const { return attribute_; }

private:
  const TPDObjectAttribute* attribute_;
};
