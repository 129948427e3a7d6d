/*
 * Checks TPrtStruct, which loads the project named in the registry when it is built. It also
 * checks ExpandTemplate, which copies template lines and, after each exact keyword line, adds
 * values from the open data set. Keywords for one item take the next line as the item number and
 * put the value in its place. List keywords add a count and then one value per item or point.
 * HostProject provides the host folder and registry, and SetUp adds a small data set.
 */
#include "prf/src/PrtStruct.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/registry/Registry.h"
#include "platform/rtl/Errors.h"
#include "tests/support/HostProject.h"

namespace {

// Copies into a vector, so that whole results compare with EXPECT_EQ and print on failure.
std::vector<std::string> Lines(const rtl::TStringList& list) { return {list.begin(), list.end()}; }

rtl::TStringList List(std::initializer_list<std::string> lines) { return rtl::TStringList(lines); }

// Two items at four survey points; the second item has no upper tolerances
// and a value only at the first point.
// UTF-8, as data sets are.
constexpr const char8_t* kSmallSet = u8R"({
  "workType": "舗装工", "category": "表層工",
  "items": [
    {"id": "h", "name": "基準高", "symbol": "▽", "unit": "m", "differenceUnit": "mm",
     "valueFormat": "%.3f", "differenceFormat": "%.0f", "differenceFactor": 1000,
     "conditions": [{"tolerances": [[-50, 50], [-40, 40], [-35, 35]]}]},
    {"id": "t", "name": "厚さ", "symbol": "t", "unit": "cm", "valueFormat": "%.1f", "differenceFormat": "%.1f",
     "conditions": [{"tolerances": [[-0.9, null], [-0.7, null], [-0.5, null]]}]}
  ],
  "points": [
    {"name": "No.1", "values": {"h": {"design": 10.0, "measured": [10.012]}, "t": {"design": 5.0, "measured": [4.8]}}},
    {"name": "No.2", "values": {"h": {"design": 10.5, "measured": [10.49]}}},
    {"name": "No.3", "values": {"h": {"design": 11.0}}},
    {"name": "No.4", "values": {"h": {"design": 11.5, "measured": [11.5]}}}
  ]
})";

class PrtStruct : public HostProject {
protected:
  void SetUp() override {
    HostProject::SetUp();
    // Written where OpenSmall looks for it, by its full Windows path rather than through the data
    // folder.
    host_.Write("Small/small.json", Utf8(kSmallSet));
  }
  // The small data set open in the host.
  void OpenSmall(TPrtStruct& data) { data.OpenDataFile(host_.Win() + "Small\\small.json"); }
};

TEST_F(PrtStruct, LoadsTheProjectNamedByTheRegistry) {
  TPrtStruct data;
  EXPECT_EQ(data.KojDat().DataFileName(), "K001.KOJ");
  EXPECT_EQ(data.KojDat().GetValue("(KOU1)"), "国道１２３号 東山地区改良工事");
  EXPECT_EQ(data.KojDat().Kouki()[0], 38);
}

TEST_F(PrtStruct, KeepsTheProjectOfItsCreation) {
  TPrtStruct data;
  // The project is read only at construction, so naming another, absent file afterwards leaves it
  // in place.
  NameProject(host_.Win() + "Data\\", "absent.KOJ");
  EXPECT_EQ(data.KojDat().GetValue("(BANGO)"), "R8-0123-01");
}

TEST_F(PrtStruct, WithoutTheRegistryKeyTheProjectStaysEmpty) {
  rtl::TRegistry registry;
  // Without the key nothing is loaded and no error is raised.
  ASSERT_TRUE(registry.DeleteKey("Software\\Varlo"));
  TPrtStruct data;
  EXPECT_TRUE(data.KojDat().Items().empty());
  EXPECT_EQ(data.KojDat().DataFileName(), "");
}

struct TExpansionCase {
  std::vector<std::string> Template;
  std::vector<std::string> Expected;
};

TEST_F(PrtStruct, ExpandsEveryKeywordWithHostValues) {
  // Kik, Kij and Snk read the first, second and third kinds (-50, -40 and -35 for 基準高). 厚さ has no
  // upper sides, so its entries in the max lists are empty, and it has no differenceUnit, so its
  // unit cm appears in the unit list. SJS_List adds the count 4, then four design, four measured
  // and four difference values: (10.012 - 10.0) x 1000 = 12, (10.49 - 10.5) x 1000 = -10, none at
  // point 3 and 0 at point 4.
  const TExpansionCase cases[] = {
      {{"[Kmk_Max]"}, {"[Kmk_Max]", "2"}},
      {{"[Kmk_Name]", "2"}, {"[Kmk_Name]", "厚さ"}},
      {{"[Kmk_NameList]"}, {"[Kmk_NameList]", "2", "基準高", "厚さ"}},
      {{"[Kmk_Kigo]", "1"}, {"[Kmk_Kigo]", "▽"}},
      {{"[Kmk_KigoList]"}, {"[Kmk_KigoList]", "2", "▽", "t"}},
      {{"[Kik_Min]", "1"}, {"[Kik_Min]", "-50"}},
      {{"[Kik_MinList]"}, {"[Kik_MinList]", "2", "-50", "-0.9"}},
      {{"[Kik_Max]", "1"}, {"[Kik_Max]", "50"}},
      {{"[Kik_MaxList]"}, {"[Kik_MaxList]", "2", "50", ""}},
      {{"[Kij_Min]", "2"}, {"[Kij_Min]", "-0.7"}},
      {{"[Kij_MinList]"}, {"[Kij_MinList]", "2", "-40", "-0.7"}},
      {{"[Kij_Max]", "1"}, {"[Kij_Max]", "40"}},
      {{"[Kij_MaxList]"}, {"[Kij_MaxList]", "2", "40", ""}},
      {{"[Snk_Min]", "2"}, {"[Snk_Min]", "-0.5"}},
      {{"[Snk_MinList]"}, {"[Snk_MinList]", "2", "-35", "-0.5"}},
      {{"[Snk_Max]", "1"}, {"[Snk_Max]", "35"}},
      {{"[Snk_MaxList]"}, {"[Snk_MaxList]", "2", "35", ""}},
      {{"[Sa_TanList]"}, {"[Sa_TanList]", "2", "mm", "cm"}},
      {{"[Skt_Max]"}, {"[Skt_Max]", "4"}},
      {{"[Skt_List]"}, {"[Skt_List]", "4", "No.1", "No.2", "No.3", "No.4"}},
      {{"[SJS_List]", "1"},
       {"[SJS_List]", "4", "10.000", "10.500", "11.000", "11.500", "10.012", "10.490", "", "11.500", "12", "-10", "",
        "0"}},
  };
  TPrtStruct data;
  OpenSmall(data);
  for (const TExpansionCase& c : cases) {
    rtl::TStringList lines;
    for (const std::string& line : c.Template) lines.Add(line);
    EXPECT_EQ(Lines(data.ExpandTemplate(lines)), c.Expected) << c.Template[0];
  }
}

TEST_F(PrtStruct, OtherLinesAreCopiedUnchanged) {
  TPrtStruct data;
  OpenSmall(data);
  // Only a line equal to a keyword, case and blanks included, is expanded. The lone 2 after
  // "[Kmk_Max] " is copied as text, while the 1 after [Kmk_Name] is replaced by 基準高.
  const rtl::TStringList lines = List({"[Data]", "[kmk_max]", " [Kmk_Max]", "[Kmk_Max] ", "2", "", "[Kmk_Name]", "1",
                                       "末尾"});
  EXPECT_EQ(Lines(data.ExpandTemplate(lines)),
            (std::vector<std::string>{"[Data]", "[kmk_max]", " [Kmk_Max]", "[Kmk_Max] ", "2", "", "[Kmk_Name]",
                                      "基準高", "末尾"}));
}

TEST_F(PrtStruct, SeveralKeywordsInOneTemplate) {
  TPrtStruct data;
  OpenSmall(data);
  const rtl::TStringList lines = List({"[Kmk_Max]", "[Kmk_Kigo]", "2", "[Skt_Max]"});
  EXPECT_EQ(Lines(data.ExpandTemplate(lines)),
            (std::vector<std::string>{"[Kmk_Max]", "2", "[Kmk_Kigo]", "t", "[Skt_Max]", "4"}));
}

TEST_F(PrtStruct, EmptyTemplateGivesEmptyResult) {
  TPrtStruct data;
  // No data set is open, and an empty template still gives an empty list.
  EXPECT_EQ(data.ExpandTemplate(rtl::TStringList()).Count(), 0);
}

TEST_F(PrtStruct, KeywordWithoutItsNumberLineAddsNothing) {
  TPrtStruct data;
  OpenSmall(data);
  // A keyword on the last line has no number line to read, so only the keyword is kept.
  EXPECT_EQ(Lines(data.ExpandTemplate(List({"x", "[SJS_List]"}))), (std::vector<std::string>{"x", "[SJS_List]"}));
}

TEST_F(PrtStruct, NumberLineThatIsNoNumberIsRefused) {
  TPrtStruct data;
  OpenSmall(data);
  // The number line is converted, so a line that is not a number throws EConvertError.
  EXPECT_THROW(data.ExpandTemplate(List({"[Kmk_Name]", "二"})), rtl::EConvertError);
}

TEST_F(PrtStruct, SampleDataSetSeriesHasThreeLinesPerPointAndTheCount) {
  TPrtStruct data;
  data.SetDataFolder(DataFolder());
  data.OpenDataFile("earthwork.json");
  const rtl::TStringList out = data.ExpandTemplate(List({"[SJS_List]", "1", "[Kmk_NameList]"}));
  ASSERT_EQ(out.Count(), 1 + 1 + 3 * 30 + 1 + 1 + 5);
  EXPECT_EQ(out[1], "30");
  EXPECT_EQ(out[93], "5");
  EXPECT_EQ(out[96], "法長");
}

TEST_F(PrtStruct, WithoutInHouseKeywordsTheirLinesAreCopied) {
  // With the in-house set left out, the Snk keywords and their number lines are copied as text,
  // while Kik still expands.
  TPrtStruct data(TYekDllExports::DataOnly, TPrtStruct::TKeywordSet::WithoutInHouse);
  OpenSmall(data);
  const rtl::TStringList lines =
      List({"[Snk_Min]", "1", "[Snk_MinList]", "[Snk_Max]", "2", "[Snk_MaxList]", "[Kik_Min]", "1"});
  EXPECT_EQ(Lines(data.ExpandTemplate(lines)),
            (std::vector<std::string>{"[Snk_Min]", "1", "[Snk_MinList]", "[Snk_Max]", "2", "[Snk_MaxList]",
                                      "[Kik_Min]", "-50"}));
}

}  // namespace
