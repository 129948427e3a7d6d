#include "prf/src/Attribute/Data/ToukeiAttribute.h"

#include "lib/foundation/ExtString.h"
#include "lib/foundation/ExtStringList.h"
#include "lib/foundation/SettingsNumbers.h"
#include "platform/rtl/StrUtils.h"
#include "prf/src/Attribute/Custom/AttributeValues.h"

namespace {

constexpr std::string_view kDataSuffix = "・Data";

// Statistics with a "<X>・タイトル" key.
bool HasTitleKey(int index) { return index <= 8 || index == kToukeiCount - 1; }

// The part of the key before "・Data"; empty when the key has none.
std::string RowNameOfKey(std::string_view key) {
  const int pos = PosFrom(1, kDataSuffix, key);
  return pos == 0 ? std::string() : std::string(key.substr(0, pos - 1));
}

// Whether some key of the list is "<name>・Data...": such a key makes name a
// row unless its switch says 0.
bool HasDataKey(const TExtStringList& list, std::string_view name) {
  for (int i = 0; i < list.Count(); ++i)
    if (RowNameOfKey(list.Names(i)) == name) return true;
  return false;
}

// A "・Data" value: "$" removed, trimmed, written line breaks expanded, one
// value name per non-empty line.
void ReadDataList(const TExtStringList& list, const std::string& key, TKmkList& data) {
  data.Clear();
  const std::string text = rtl::Trim(ReadStoredText(list, key, ""));
  if (text.empty()) return;
  rtl::TStringList lines;
  lines.SetText(ExpandLineBreaks(text));
  for (const std::string& line : lines)
    if (!line.empty()) data.Add(line);
}

}  // namespace

void TToukeiAttribute::Load(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& section, TPrfTreeIni* c) {
  CheckSettingsLayers(a, b, c);
  const TExtStringList* list = SelectSection(a, b, c, section);
  if (!list) return;
  Keys = TToukeiKeys{};
  rowNames_.Clear();
  if (list->Count() == 0) return;
  ReadKeys(*list);
  ReadRowNames(*list);
}

void TToukeiAttribute::ReadKeys(const TExtStringList& list) {
  Keys.Visible = list.ReadBool("Visible", Keys.Visible);
  Keys.IsHalfDraw = list.ReadBool("IsHalfDraw", Keys.IsHalfDraw);
  Keys.IsAbsolute = list.ReadBool("Is絶対値", Keys.IsAbsolute);
  Keys.CalMethod = ReadEnum(list, "CalMethod", kCalMethodNames, cmNormal);
  Keys.TitleColumn = ReadStoredText(list, "TitleColumn", "");
  Keys.IsSekkeichiKyousei = list.ReadBool("Is設計値強制表示", Keys.IsSekkeichiKyousei);
  Keys.AverageDecimals = ReadDecimals({list, "平均値桁数"}, Keys.AverageDecimals);
  for (int i = 0; i < kToukeiCount; ++i) {
    const std::string name(kToukeiNames[i]);
    TToukeiStatistic& statistic = Keys.Statistics[i];
    // A statistic that has a "・Data" key is a row unless its switch says 0,
    // so its switch is read with the same default the row names use; the
    // statistics-row counts read this switch and must reserve that row.
    statistic.Switch = list.ReadInteger(name, HasDataKey(list, name) ? 1 : statistic.Switch);
    if (HasTitleKey(i)) statistic.Title = ReadStoredText(list, name + "・タイトル", "");
    ReadDataList(list, name + std::string(kDataSuffix), statistic.Data);
  }
}

void TToukeiAttribute::ReadRowNames(const TExtStringList& list) {
  for (int i = 0; i < list.Count(); ++i) {
    const std::string key = list.Names(i);
    if (PosFrom(1, kDataSuffix, key) == 0) continue;
    const std::string name = RowNameOfKey(key);
    if (list.ReadInteger(name, 1) != 0) rowNames_.Add(name);
  }
}
