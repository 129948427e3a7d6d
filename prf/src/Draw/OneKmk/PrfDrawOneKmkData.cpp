/*
 * Loads and draws the one-item objects that print data values: each Load reads the object's keys
 * into members, and the Draw that follows looks the values up with GetKmkIndexValue and prints
 * them into the box. The field types share TPrfDrawField's Load for the visibility, box, value
 * name and font. The sheet-bound types map "SKmkNumber" and "SktNumber" through SheetEntry onto
 * the page's lists and draw nothing past their end. TPrfDrawSKmkSktSJSData chooses one of three
 * embedded objects at Load and passes both calls to it, and the repeat type keeps one of those per
 * row or column.
 */
#include "prf/src/Draw/OneKmk/PrfDrawOneKmkData.h"

#include <algorithm>
#include <optional>

#include "lib/drawing/UnDrawText.h"
#include "lib/foundation/ExtStringList.h"
#include "platform/rtl/Errors.h"
#include "prf/src/Attribute/Custom/AttributeValues.h"
#include "prf/src/Attribute/Custom/FontAttribute.h"
#include "prf/src/Attribute/OneKmkAttribute.h"
#include "prf/src/Attribute/SheetBounds.h"
#include "prf/src/Draw/OneKmk/OneKmkProperties.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/PrtParts/UnGetData.h"
#include "prf/src/Tools_YekWin/DataList.h"

namespace {

constexpr char kBadNumbers[] = "測定項目番号、または測点番号の指定が間違っています。";

// The value of one field for the item and point, taken over all points with no offset.
std::string FieldText(TPrfOrigin& plugin, const std::string& field, int32_t item, int32_t point) {
  return GetKmkIndexValue(plugin, field, item, point, KmkIndexRange::AllPoints, 0, false);
}

// Entry number (from 1) of a list of the sheet: the list index error for a
// number below 1, which would read before the list; nullopt past its end.
std::optional<int32_t> SheetEntry(const TIntegerList& list, int32_t number) {
  // The number is widened before subtracting 1, so a number of INT32_MIN still gives a correct
  // negative index; 0 raises index -1.
  if (number < 1) RaiseListIndexError(int64_t{number} - 1);
  if (number > list.Count()) return std::nullopt;
  return list.GetItem(number - 1);
}

}  // namespace

// The font is looked up under the whole value name, and the fields are split from that name only
// when they are drawn.
void TPrfDrawField::Load(const TOneKmkAttribute& attribute, TExtStringList& properties) {
  TPrfDrawObjectForOneKmk::Load(attribute, properties);
  const TOneKmkBox box = ReadOneKmkTextBox(properties);
  visible_ = box.Visible;
  box_ = box.Box;
  kmkIndexName_ = ReadStoredText(properties, "KmkIndexName", "");
  InitFontCL(font_);
  ReadFontCL(attribute.Fonts(), font_, kmkIndexName_);
}

void TPrfDrawField::DrawFields(TPrfOrigin& plugin, int32_t item, int32_t point) const {
  for (const std::string& field : FieldNames(kmkIndexName_))
    DrawMultiLineText(plugin, box_, FieldText(plugin, field, item, point), font_);
}

void TPrfDrawKouji::Draw(TPrfOrigin& plugin, const TDataListItem&) {
  // Project fields do not depend on the sheet, so item 1 and point 1 are used.
  if (Visible()) DrawFields(plugin, 1, 1);
}

void TPrfDrawKoujiHorizon::Load(const TOneKmkAttribute& attribute, TExtStringList& properties) {
  TPrfDrawObjectForOneKmk::Load(attribute, properties);
  const TOneKmkBox box = ReadOneKmkTextBox(properties);
  visible_ = box.Visible;
  box_ = box.Box;
  kmkIndexName_ = ReadStoredText(properties, "KmkIndexName", "");
  // Split on "・" here only to pick the font; Draw prints the whole name as one value.
  const std::vector<std::string> fields = FieldNames(kmkIndexName_, "・");
  InitFontCL(font_);
  // Walking from the last field to the first lets the earliest field that has a font be read last
  // and win: for "A・B" with both fonts present, B is read, then A, and the font ends as A's.
  for (auto field = fields.rbegin(); field != fields.rend(); ++field)
    if (attribute.Fonts().FindName(*field) >= 0) ReadFontCL(attribute.Fonts(), font_, *field);
}

void TPrfDrawKoujiHorizon::Draw(TPrfOrigin& plugin, const TDataListItem&) {
  if (visible_) DrawMultiLineText(plugin, box_, FieldText(plugin, kmkIndexName_, 1, 1), font_);
}

void TPrfDrawSktData::Load(const TOneKmkAttribute& attribute, TExtStringList& properties) {
  TPrfDrawField::Load(attribute, properties);
  point_ = properties.ReadInteger("SktNumber", 0);
}

void TPrfDrawSktData::Draw(TPrfOrigin& plugin, const TDataListItem& pageItem) {
  if (!Visible()) return;
  // The result is the point number stored at that entry of the page, not the entry itself.
  const std::optional<int32_t> point = SheetEntry(pageItem.DataList.PointNumbers(), point_);
  if (!point) return;
  for (const std::string& field : FieldNames(KmkIndexName())) {
    std::string text;
    // The text is rewrapped for each field into two lines that fit the box height, width and font
    // size, then drawn fitted to the box.
    WrapTwoLines(FieldText(plugin, field, 1, *point), text, Box().Height, Box().Width, Font().Size);
    DrawMultiLineTextFit(plugin, Box(), text, Font());
  }
}

void TPrfDrawSKmkData::Load(const TOneKmkAttribute& attribute, TExtStringList& properties) {
  TPrfDrawField::Load(attribute, properties);
  item_ = properties.ReadInteger("SKmkNumber", 0);
}

void TPrfDrawSKmkData::Draw(TPrfOrigin& plugin, const TDataListItem& pageItem) {
  if (!Visible()) return;
  if (const std::optional<int32_t> item = SheetEntry(pageItem.DataList.ItemNumbers(), item_))
    DrawFields(plugin, *item, 1);
}

void TPrfDrawSJSData::Load(const TOneKmkAttribute& attribute, TExtStringList& properties) {
  TPrfDrawField::Load(attribute, properties);
  item_ = properties.ReadInteger("SKmkNumber", 0);
  point_ = properties.ReadInteger("SktNumber", 0);
}

void TPrfDrawSJSData::Draw(TPrfOrigin& plugin, const TDataListItem& pageItem) {
  if (!Visible()) return;
  const TDataList& cells = pageItem.DataList;
  // Both numbers must lie within the page's lists; the looked-up numbers are not used, because the
  // cell's own item and point come from the grid below.
  if (!SheetEntry(cells.ItemNumbers(), item_) || !SheetEntry(cells.PointNumbers(), point_)) return;
  // The grid is indexed from 0: SKmkNumber 2 and SktNumber 3 read the cell at (1, 2).
  DrawFields(plugin, cells.ItemAt(item_ - 1, point_ - 1), cells.PointAt(item_ - 1, point_ - 1));
}

void TPrfDrawSKmkSktSJSData::Load(const TOneKmkAttribute& attribute, TExtStringList& properties) {
  TPrfDrawObjectForOneKmk::Load(attribute, properties);
  // Only a number above 0 counts, so 0 and negative numbers choose nothing.
  const bool byItem = properties.ReadInteger("SKmkNumber", 0) > 0;
  const bool byPoint = properties.ReadInteger("SktNumber", 0) > 0;
  // Reset before the assertion so that, when the assertion fails, Draw still asserts instead of
  // using the previous object's choice.
  chosen_ = nullptr;
  rtl::Assert(byItem || byPoint, kBadNumbers);
  // Both numbers choose a cell, only the item number an item, and only the point number a point.
  if (byItem && byPoint)
    chosen_ = &cell_;
  else if (byItem)
    chosen_ = &item_;
  else
    chosen_ = &point_;
  chosen_->Load(attribute, properties);
}

void TPrfDrawSKmkSktSJSData::Draw(TPrfOrigin& plugin, const TDataListItem& pageItem) {
  // Also catches a Draw on an instance that was never loaded.
  rtl::Assert(chosen_ != nullptr, kBadNumbers);
  chosen_->Draw(plugin, pageItem);
}

void TPrfDrawRepeatDivideSKmkSktSJSData::Load(const TOneKmkAttribute& attribute, TExtStringList& properties) {
  TPrfDrawObjectForOneKmk::Load(attribute, properties);
  // The instance is reused for every object of its type, so the children of the previous object
  // are dropped first.
  children_.clear();
  const int32_t itemCount = properties.ReadInteger("SKmkCount", 0);
  const int32_t pointCount = properties.ReadInteger("SktCount", 0);
  rtl::Assert(itemCount > 0 && pointCount > 0, "測定項目数または測点数が正しくありません。");
  CheckCellCount("SKmkCount", itemCount);
  CheckCellCount("SktCount", pointCount);
  // The box is cut into as many parts as the larger count: SKmkCount 3 and SktCount 2 with Height
  // 30 give 3 children, each 10 high.
  const int32_t count = std::max(itemCount, pointCount);
  const char* const offsetKey = horizon_ ? "Left" : "Top";
  const char* const sizeKey = horizon_ ? "Width" : "Height";
  const double step = properties.ReadFloat(sizeKey, 0) / count;
  const int32_t item = properties.ReadInteger("SKmkNumber", 0), point = properties.ReadInteger("SktNumber", 0);
  // Children are loaded from a copy, so the caller's properties keep their counts and size.
  TExtStringList child = properties;
  DeleteKey(child, "SKmkCount");
  DeleteKey(child, "SktCount");
  // Each child gets the part's size in place of the whole box's.
  WriteNumber(child, sizeKey, step);
  for (int32_t i = 0; i < count; ++i) {
    children_.push_back(std::make_unique<TPrfDrawSKmkSktSJSData>());
    children_.back()->Load(attribute, child);
    // After a child is loaded, the copy is moved one part further on and given the next numbers,
    // so child i is offset by i × step and shows item + i and point + i.
    WriteNumber(child, offsetKey, child.ReadFloat(offsetKey, 0) + step);
    child.WriteInteger("SKmkNumber", item + i + 1);
    child.WriteInteger("SktNumber", point + i + 1);
  }
}

void TPrfDrawRepeatDivideSKmkSktSJSData::Draw(TPrfOrigin& plugin, const TDataListItem& pageItem) {
  for (const std::unique_ptr<TPrfDrawSKmkSktSJSData>& child : children_) child->Draw(plugin, pageItem);
}
