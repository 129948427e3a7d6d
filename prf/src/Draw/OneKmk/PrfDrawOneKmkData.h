// The one-item types that print data fields: project fields ("Kouji",
// "KoujiHorizon"), the fields of one survey point, one item or one cell of
// the sheet, and rows or columns of such fields. A field is named by the
// object's "KmkIndexName"; "SKmkNumber" and "SktNumber" count the sheet's
// items and survey points from 1.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "lib/drawing/DblTypes2.h"
#include "lib/drawing/FontCL.h"
#include "prf/src/Draw/OneKmk/PrfDrawObjectForOneKmk.h"

// The keys the field types share: the box narrowed by "Margin", the value
// name and its font from the layout's fonts.
class TPrfDrawField : public TPrfDrawObjectForOneKmk {
public:
  void Load(const TOneKmkAttribute& attribute, TExtStringList& properties) override;

protected:
  bool Visible() const { return visible_; }
  const TDblBox& Box() const { return box_; }
  const std::string& KmkIndexName() const { return kmkIndexName_; }
  const TFontCL& Font() const { return font_; }
  // Each field of the value name, for the item and the point, into the box.
  void DrawFields(TPrfOrigin& plugin, int32_t item, int32_t point) const;

private:
  bool visible_ = false;
  TDblBox box_;
  std::string kmkIndexName_;
  TFontCL font_;
};

// "Kouji": fields of the project, each into the whole box.
class TPrfDrawKouji : public TPrfDrawField {
public:
  void Draw(TPrfOrigin& plugin, const TDataListItem& pageItem) override;
  bool IsType(std::string_view typeKey) const override { return typeKey == "Kouji"; }
};

// "KoujiHorizon": fields joined by "・" printed as one text, in the font of
// the first field that has one.
class TPrfDrawKoujiHorizon : public TPrfDrawObjectForOneKmk {
public:
  void Load(const TOneKmkAttribute& attribute, TExtStringList& properties) override;
  void Draw(TPrfOrigin& plugin, const TDataListItem& pageItem) override;
  bool IsType(std::string_view typeKey) const override { return typeKey == "KoujiHorizon"; }

private:
  bool visible_ = false;
  TDblBox box_;
  std::string kmkIndexName_;
  TFontCL font_;
};

// "SktData": fields of survey point "SktNumber" of the sheet, wrapped to two
// lines when they are long; nothing past the sheet's points.
class TPrfDrawSktData : public TPrfDrawField {
public:
  void Load(const TOneKmkAttribute& attribute, TExtStringList& properties) override;
  void Draw(TPrfOrigin& plugin, const TDataListItem& pageItem) override;
  bool IsType(std::string_view typeKey) const override { return typeKey == "SktData"; }

private:
  int32_t point_ = 0;
};

// "SKmkData": fields of item "SKmkNumber" of the sheet; nothing past the
// sheet's items.
class TPrfDrawSKmkData : public TPrfDrawField {
public:
  void Load(const TOneKmkAttribute& attribute, TExtStringList& properties) override;
  void Draw(TPrfOrigin& plugin, const TDataListItem& pageItem) override;
  bool IsType(std::string_view typeKey) const override { return typeKey == "SKmkData"; }

private:
  int32_t item_ = 0;
};

// "SJSData": fields of the sheet's cell in column "SKmkNumber" and row
// "SktNumber"; nothing past the sheet's items or points.
class TPrfDrawSJSData : public TPrfDrawField {
public:
  void Load(const TOneKmkAttribute& attribute, TExtStringList& properties) override;
  void Draw(TPrfOrigin& plugin, const TDataListItem& pageItem) override;
  bool IsType(std::string_view typeKey) const override { return typeKey == "SJSData"; }

private:
  int32_t item_ = 0, point_ = 0;
};

// "SKmkSktSJSData": an item's, a point's or a cell's fields, as the numbers
// above 0 choose; the assertion "測定項目番号、または測点番号の指定が間違って
// います。" when neither is.
class TPrfDrawSKmkSktSJSData : public TPrfDrawObjectForOneKmk {
public:
  void Load(const TOneKmkAttribute& attribute, TExtStringList& properties) override;
  void Draw(TPrfOrigin& plugin, const TDataListItem& pageItem) override;
  bool IsType(std::string_view typeKey) const override { return typeKey == "SKmkSktSJSData"; }

private:
  TPrfDrawSKmkData item_;
  TPrfDrawSktData point_;
  TPrfDrawSJSData cell_;
  TPrfDrawObjectForOneKmk* chosen_ = nullptr;
};

// max("SKmkCount", "SktCount") "SKmkSktSJSData" objects dividing the box
// into rows (Vertical) or columns (Horizon); object i shows the numbers + i.
// The assertion "測定項目数または測点数が正しくありません。" unless both
// counts are above 0; a settings error naming the key when one is above
// kMaxSheetDivisions.
class TPrfDrawRepeatDivideSKmkSktSJSData : public TPrfDrawObjectForOneKmk {
public:
  explicit TPrfDrawRepeatDivideSKmkSktSJSData(bool horizon) : horizon_(horizon) {}
  void Load(const TOneKmkAttribute& attribute, TExtStringList& properties) override;
  void Draw(TPrfOrigin& plugin, const TDataListItem& pageItem) override;

private:
  bool horizon_;
  std::vector<std::unique_ptr<TPrfDrawSKmkSktSJSData>> children_;
};

class TPrfDrawRepeatDivideVerticalSKmkSktSJSData : public TPrfDrawRepeatDivideSKmkSktSJSData {
public:
  TPrfDrawRepeatDivideVerticalSKmkSktSJSData() : TPrfDrawRepeatDivideSKmkSktSJSData(false) {}
  bool IsType(std::string_view typeKey) const override { return typeKey == "RepeatDivideVerticalSKmkSktSJSData"; }
};

class TPrfDrawRepeatDivideHorizonSKmkSktSJSData : public TPrfDrawRepeatDivideSKmkSktSJSData {
public:
  TPrfDrawRepeatDivideHorizonSKmkSktSJSData() : TPrfDrawRepeatDivideSKmkSktSJSData(true) {}
  bool IsType(std::string_view typeKey) const override { return typeKey == "RepeatDivideHorizonSKmkSktSJSData"; }
};
