// The shipped page files of the five tables as the detail dialog finds
// them: every key it edits stands, with its default, in the layer it reads,
// and no page file holds a section the dialog keeps in the plug-in file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/foundation/ExtIniFiles.h"
#include "platform/files/Path.h"

namespace {

// The shipped page file of a table.
TExtIniFile Page(const char *file) {
  // The name is given without extension and ".ini" is appended, so Page(kDosu) opens the shipped
  // settings' Yek/Prf3/Sys/LQN21006.ini, converted by rtl::FromLinuxPath before it is opened.
  return TExtIniFile(rtl::FromLinuxPath(std::string(LQN2100_SETTINGS) + "/Yek/Prf3/Sys/" + file + ".ini"));
}

// The page files 2 to 6 of the plug-in, in the order both tests walk them.
constexpr const char *kSoukatsu = "LQN21002", *kIchiran = "LQN21003", *kKanrizu = "LQN21004", *kKoutei = "LQN21005",
                     *kDosu = "LQN21006";

// One check group: each key in keys must exist in section of each file in files, so a group naming
// all five files checks every key five times.
struct Keys {
  std::vector<const char *> files;
  std::string section;
  std::vector<std::string> keys;
};

// Each column section of a block with the keys the dialog writes to every one.
std::vector<Keys> ColumnKeys(const char *file, int columns) {
  // One single-file entry per column index, from 0 to columns - 1; ColumnKeys(kIchiran, 5) gives
  // the sections "Column Attribute SKmk 0" through "Column Attribute SKmk 4", each needing
  // NullMode and NullMoji.
  std::vector<Keys> keys;
  for (int i = 0; i < columns; ++i)
    keys.push_back({{file}, "Column Attribute SKmk " + std::to_string(i), {"NullMode", "NullMoji"}});
  return keys;
}

// The keys of the site agent's column of the header at its two places.
std::vector<std::string> ChiefEngineerKeys() {
  // Two stems times six key patterns give twelve keys, all checked in "Header Attribute"; the stem
  // is held as a std::string so that each + builds a new string from it.
  std::vector<std::string> keys;
  for (const std::string stem : {"主任技術者", "主任技術者2"})
    keys.insert(keys.end(), {"Text" + stem + ".Text", "Text" + stem + ".Visible", "Line" + stem + ".Visible",
                             "Kmk" + stem + ".Visible", "Kmk" + stem + ".KmkIndexName", "MaruIn" + stem + ".Visible"});
  return keys;
}

// A section may appear in several groups with different file lists, as "Header Attribute" does;
// each group is checked on its own, so overlapping groups only repeat a check.
std::vector<Keys> DialogKeys() {
  const std::vector<const char *> all{kSoukatsu, kIchiran, kKanrizu, kKoutei, kDosu};
  const std::vector<const char *> blocks{kSoukatsu, kIchiran, kKanrizu};
  const std::vector<const char *> charts{kKanrizu, kKoutei};
  // Files left out of a group are not checked for its keys, so for a key the dialog writes only on
  // some tables, the file list decides where it must exist.
  std::vector<Keys> keys{
      {all, "Form 67", {"YosiItem"}},
      {all, "Header Attribute", {"Text様式.Text"}},
      {all, "Header Attribute", ChiefEngineerKeys()},
      {all, "EInkanFrame Attribute 0", {"Visible", "SectionID"}},
      {all, "EInkanFrame Attribute 1", {"Visible", "SectionID"}},
      {all, "EInkanFrame Attribute 2", {"Visible", "SectionID"}},
      {{kSoukatsu, kIchiran, kKanrizu, kKoutei},
       "Header Attribute",
       {"Kmk測定者.Visible", "Line測定者.Visible", "Text測定者.Visible", "MaruIn測定者.Visible"}},
      {{kDosu},
       "Header Attribute",
       {"Kmk測定者名.Visible", "Line測定者.Visible", "Text測定者.Visible", "MaruIn測定者.Visible"}},
      {blocks, "SKmk Attribute", {"CalcKikakuMode", "IsAbs", "IsKaraOnlyOne", "KikakuNullMode"}},
      {blocks, "SKmkGrid Attribute", {"IsJoken", "KikakuUpZeroFugo", "KikakuDownZeroFugo"}},
      {blocks, "Column Attribute SKmk 2", {"Visible", "Name"}},
      {blocks, "Column Attribute SKmk 3", {"SaZeroPlusMinus"}},
      {{kIchiran, kKanrizu}, "SKmk Attribute", {"IsDrawKikakuInColumn"}},
      {{kIchiran, kKanrizu}, "Column Attribute SKmk 3", {"Sa2Priority"}},
      {{kSoukatsu, kKanrizu}, "Soukatsu Attribute", {"Is設計値強制表示", "Is絶対値", "CalMethod"}},
      {{kSoukatsu}, "Page Attribute 0", {"SKmk.Count"}},
      {{kIchiran}, "Column Attribute SKmk 4", {"Visible", "Name", "SaZeroPlusMinus"}},
      {{kIchiran}, "Column Attribute SKmk 3", {"TateLineWidth", "TitleTateLineWidth"}},
      {{kIchiran}, "Prf Attribute", {"PriorityItemFrame"}},
      {{kIchiran}, "Page Attribute 0", {"SKmk.Count", "Skt.Count"}},
      {{kIchiran},
       "Header Attribute",
       {"Text工事名.Visible", "Text工種1.Visible", "Text種別1.Visible", "Line工事名.Visible", "Line工種1.Visible",
        "Line種別1.Visible", "Connect工事名.Visible", "Kmk工種1.Visible", "Kmk種別名1.Visible", "Text工種.Visible",
        "Text種別.Visible", "Line工種.Visible", "Line種別.Visible", "Kmk工種.Visible", "Kmk種別名.Visible"}},
      {{kKanrizu}, "Ryakuzu Attribute", {"Visible"}},
      {{kKanrizu}, "Page Attribute 0", {"Skt.Count"}},
      {{kKanrizu}, "Page Attribute 1", {"Skt.Count"}},
      {{kKanrizu}, "Soukatsu Attribute", {"IsHalfDraw", "ダミー0", "ダミー1", "ダミー2", "ダミー3", "ダミー4"}},
      {{kKanrizu}, "GraphFrame Attribute 0 0", {"Width"}},
      {{kKanrizu}, "GraphFrame Attribute 1 0", {"Width"}},
      {{kKanrizu}, "Header Attribute", {"Boxグラフ.Width"}},
      {{kKanrizu}, "DataFrame Attribute 0 2", {"Visible"}},
      {{kKanrizu}, "DataFrame Attribute 1 3", {"Visible"}},
      {charts,
       "HorizonGraph Attribute",
       {"Grid.BikoWithSkt", "Grp.SclMojiFlg", "Grp.KKJChange", "Grp.AveLineFlg", "Grp.InputValueFlg", "Grp.InputValue",
        "Grp.InputValueText"}},
      {charts,
       "Ksh Default Attribute",
       {"Header Attribute.Textサブタイトル0.Visible", "Header Attribute.Textサブタイトル1.Visible"}},
      {{kKoutei},
       "VerticalDataHanrei Attribute",
       {"CalcKikakuMode", "IsAbs", "IsKaraOnlyOne", "KikakuUpZeroFugo", "KikakuDownZeroFugo", "IsBrushSKmk",
        "IsDrawKikaku"}},
      {{kKoutei}, "Page Attribute 0", {"Skt.Count"}},
      {{kDosu}, "HorizonHistogram Attribute", {"AveLine", "VDosu"}},
  };
  // Only the first page file gets the four data-frame sections, indices 0 to 3, each needing
  // Visible, Top and Height.
  for (int i = 0; i < 4; ++i)
    keys.push_back({{kSoukatsu}, "SoukatsuDataFrame Attribute 0 " + std::to_string(i), {"Visible", "Top", "Height"}});
  // The three column blocks are built as temporaries and appended after the fixed groups, adding 4
  // + 5 + 4 = 13 single-file entries.
  for (const auto &block : {ColumnKeys(kSoukatsu, 4), ColumnKeys(kIchiran, 5), ColumnKeys(kKanrizu, 4)})
    keys.insert(keys.end(), block.begin(), block.end());
  return keys;
}

// EXPECT rather than ASSERT is used, so every missing key is reported with its file, section and
// key, and the loops go on after a failure.
TEST(ShippedTables, EveryKeyTheDetailDialogEditsIsInItsTable) {
  for (const Keys &k : DialogKeys())
    for (const char *file : k.files) {
      // The page is opened again for each group and file; the checks only read it.
      const TExtIniFile page = Page(file);
      for (const std::string &key : k.keys)
        EXPECT_TRUE(page.ValueExists(k.section, key)) << file << " [" << k.section << "] " << key;
    }
}

// Sections that the dialog stores per data set or in the plug-in file, which
// a page's own section would hide: the per-data subtitle switches, the
// tolerance and free-line switches, the callouts and the seal column.
TEST(ShippedTables, NoTableHidesWhatTheDialogKeepsElsewhere) {
  // A page file fails if it holds any of the five sections, or either subtitle switch directly in
  // "Header Attribute".
  for (const char *file : {kSoukatsu, kIchiran, kKanrizu, kKoutei, kDosu}) {
    const TExtIniFile page = Page(file);
    for (const char *section : {"Kikaku Attribute", "Nini Attribute", "Kikaku Fukidashi Attribute",
                                "Nini Fukidashi Attribute", "Inkan Attribute"})
      EXPECT_FALSE(page.SectionExists(section)) << file << " [" << section << "]";
    // The same switches must exist under "Ksh Default Attribute" with a "Header Attribute." prefix
    // on the two chart pages, as the first test checks; here only the unprefixed key in "Header
    // Attribute" is ruled out.
    for (const char *key : {"Textサブタイトル0.Visible", "Textサブタイトル1.Visible"})
      EXPECT_FALSE(page.ValueExists("Header Attribute", key)) << file << " " << key;
  }
}

}  // namespace
