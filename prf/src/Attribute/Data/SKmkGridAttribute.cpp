/*
 * Loads what every data-table block shares and then the block's own part. LoadAttribute cascades
 * "SKmkGrid Attribute" with readingGrid_ set, so ApplyKeys sends each layer to ApplyGridKeys; it
 * then reads the fonts. A subclass next calls LoadOwnSection, which resets only the subclass keys
 * and cascades the block section with the flag clear, so that layers go to ApplyBlockKeys. It then
 * builds the columns and, last, fills in a missing data title ratio. GridKeys is not reset here.
 */
#include "prf/src/Attribute/Data/SKmkGridAttribute.h"

#include "lib/foundation/ExtString.h"
#include "lib/foundation/PrfTreeIni.h"
#include "lib/foundation/SettingsNumbers.h"
#include "platform/rtl/Errors.h"
#include "prf/src/Attribute/Custom/AttributeValues.h"

namespace {

// A size of 0 marks a font that the page has not named.
TFontCL EmptyFont() {
  TFontCL font;
  font.Size = 0;
  return font;
}

}  // namespace

TSKmkGridFonts::TSKmkGridFonts() : Kikaku{EmptyFont(), EmptyFont(), EmptyFont()}, SKmk(EmptyFont()), Kigo(EmptyFont()) {}

void TSKmkGridAttribute::LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) {
  BeginLoad(a, b, c);
  // The flag is raised only around this cascade, so any later cascade routes its keys to the block
  // instead.
  readingGrid_ = true;
  Cascade(a, b, c, "SKmkGrid Attribute");
  readingGrid_ = false;
  ReadGridFonts();
}

TColumnAttribute& TSKmkGridAttribute::Column(int i) const {
  // For example, Column(3) on a block with three columns fails this check, and the message carries
  // the 3.
  rtl::Assert(i >= 0 && i < ColumnCount(), "List index out of bounds (" + std::to_string(i) + ")");
  return *columns_[static_cast<size_t>(i)];
}

void TSKmkGridAttribute::LoadOwnSection(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& grid,
                                        const std::string& section, TPrfTreeIni* c) {
  CheckSettingsLayers(a, b, c);
  SetDefaults();
  // The flag is cleared here too, so every layer of this cascade reaches ApplyBlockKeys whichever
  // load ran before.
  readingGrid_ = false;
  Cascade(a, b, c, section);
  // Columns must be loaded before the next step, which reads the ratio of the first column.
  LoadColumns(a, b, grid, c);
  TakeDataTitleHeightRatio();
}

void TSKmkGridAttribute::ApplyKeys(const TExtStringList& list) {
  if (readingGrid_)
    ApplyGridKeys(list);
  else
    ApplyBlockKeys(list);
}

void TSKmkGridAttribute::ApplyGridKeys(const TExtStringList& list) {
  TSKmkGridKeys& k = GridKeys;
  k.Visible = list.ReadBool("Visible", k.Visible);
  k.IsJoken = list.ReadBool("IsJoken", k.IsJoken);
  k.IsSKmkTitle = list.ReadBool("IsSKmkTitle", k.IsSKmkTitle);
  k.IsDrawData = list.ReadBool("IsDrawData", k.IsDrawData);
  k.IsDrawKikaku = list.ReadBool("IsDrawKikaku", k.IsDrawKikaku);
  k.IsDrawKikakuInTitle = list.ReadBool("IsDrawKikakuInTitle", k.IsDrawKikakuInTitle);
  k.IsDrawKikakuTitle = list.ReadBool("IsDrawKikakuTitle", k.IsDrawKikakuTitle);
  k.IsDrawKikakuKakko = list.ReadBool("IsDrawKikakuKakko", k.IsDrawKikakuKakko);
  k.IsDrawUnitInKikaku = list.ReadBool("IsDrawUnitInKikaku", k.IsDrawUnitInKikaku);
  k.KikDirection = list.ReadInteger("KikDirection", k.KikDirection);
  // The switches are read above, before this call, because ApplyHeightRatios reads a ratio only
  // while its switch is on.
  ApplyHeightRatios(list);
  ReadEntireRatio(list);
  k.KikakuUpZeroFugo = ReadEnum(list, "KikakuUpZeroFugo", kKikakuZeroFugoNames, kzNone);
  k.KikakuDownZeroFugo = ReadEnum(list, "KikakuDownZeroFugo", kKikakuZeroFugoNames, kzNone);
  // ApplyKigoMode in the item block fills this mode only while it is still noSet.
  k.SKmkKigoMode = ReadEnum(list, "SKmkKigoMode", kSKmkKigoModeNames, noSet);
  // A drawn part without a positive ratio gets 1.0. For example, IsSKmkTitle on with a ratio of 0
  // becomes 1.0.
  if (k.IsSKmkTitle && k.SKmkTitleHeightRatio <= 0) k.SKmkTitleHeightRatio = 1.0;
  if ((k.IsDrawKikaku || k.IsDrawKikakuInTitle) && k.KikakuHeightRatio <= 0) k.KikakuHeightRatio = 1.0;
}

// Each ratio is read only while the part it sizes is drawn.
void TSKmkGridAttribute::ApplyHeightRatios(const TExtStringList& list) {
  TSKmkGridKeys& k = GridKeys;
  if (k.IsSKmkTitle) k.SKmkTitleHeightRatio = ReadRatio({list, "SKmkTitleHeightRatio"}, k.SKmkTitleHeightRatio);
  if (k.IsDrawKikaku || k.IsDrawKikakuInTitle)
    k.KikakuHeightRatio = ReadRatio({list, "KikakuHeightRatio"}, k.KikakuHeightRatio);
  if (k.IsDrawData) k.DataTitleHeightRatio = ReadRatio({list, "DataTitleHeightRatio"}, k.DataTitleHeightRatio);
}

// "<title> <data>"; a value with a single word gives no data weight.
void TSKmkGridAttribute::ReadEntireRatio(const TExtStringList& list) {
  const std::string value = list.GetValue("EntireRatio");
  // An empty or missing value leaves both ratios as they were.
  if (value.empty()) return;
  rtl::TStringList words;
  TKstring::SplitWords(value, words);
  // For example, "1 2.5" gives a title ratio of 1 and a data ratio of 2.5, while "3" gives 3 and
  // 0.
  GridKeys.EntireTitleRatio = words.Count() > 0 ? TKstring::StrToFloatEx(words[0]) : 0;
  GridKeys.EntireDataRatio = words.Count() > 1 ? TKstring::StrToFloatEx(words[1]) : 0;
}

void TSKmkGridAttribute::ReadGridFonts() {
  auto read = [this](const char* key, TFontCL& font) {
    // When the page has no fonts or does not name the key, the font keeps its present value.
    if (Fonts().Count() > 0 && HasFont(key)) GetFont(key, font);
  };
  read("規格値", GridFonts.Kikaku[0]);
  read("管理基準値", GridFonts.Kikaku[1]);
  read("社内規格値", GridFonts.Kikaku[2]);
  read("測定項目名", GridFonts.SKmk);
  read("記号", GridFonts.Kigo);
}

// Columns " <grid> 0", " <grid> 1", ... up to the first number that no layer
// holds; a section that is not visible makes no column and the numbering
// goes on. A column is announced before it reads its settings.
void TSKmkGridAttribute::LoadColumns(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& grid, TPrfTreeIni* c) {
  columns_.clear();
  // Listeners hear of the clear once the list is empty and before any new column is made.
  onClearColumns_.Announce();
  for (int m = 0;; ++m) {
    // For example, grid "SKmk" with m = 2 gives the suffix " SKmk 2" and the section "Column
    // Attribute SKmk 2".
    const std::string suffix = " " + grid + " " + std::to_string(m);
    std::string section = "Column Attribute" + suffix;
    TPrfTreeIni* layer = SelectIniFile(a, b, c, section);
    // The first number that no layer holds ends the loop. With sections 0, 1 and 3, for example,
    // only 0 and 1 are tried.
    if (!layer) return;
    // The default is true, so a section without a Visible key makes a column.
    if (!ReadVisible(layer, section, true)) continue;
    columns_.push_back(std::make_unique<TColumnAttribute>());
    TColumnAttribute& column = *columns_.back();
    // The announcement comes before Load, so handlers get the column while it still has its
    // defaults.
    onCreateColumn_.Announce(column);
    column.Load(a, b, suffix, c);
  }
}

// A block that draws its data without a ratio of its own takes that of its
// first column; a block without columns keeps 0.
void TSKmkGridAttribute::TakeDataTitleHeightRatio() {
  TSKmkGridKeys& k = GridKeys;
  if (k.IsDrawData && k.DataTitleHeightRatio <= 0 && ColumnCount() > 0)
    k.DataTitleHeightRatio = Column(0).Keys.RTitleHeight;
}
