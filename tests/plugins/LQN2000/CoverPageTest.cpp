// Page 3 of LQN2000, the cover of the quality documents.
#include "plugins/LQN2000/LQN20003.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/Recording.h"
#include "platform/rtl/Encoding.h"
#include "tests/plugins/LQN2000/PluginObjectHost.h"

namespace {

using rtl::gfx::Record;
using rtl::gfx::RecordKind;

class CoverPage : public PluginObjectHost {
protected:
  // The "related" member naming the sample project's three data sets.
  static constexpr const char* kSampleRelated =
      R"("related": ["../Data/K001/earthwork.json", "../Data/K001/pavement.json", "../Data/K001/surface.json"])";

  // Writes a data set of each pair's work type and category (CP932) beside
  // the open data set; the "related" member that names them.
  std::string Related(const TWorkTypePairs& pairs) const {
    std::string names;
    for (size_t i = 0; i < pairs.size(); ++i) {
      const std::string file = "r" + std::to_string(i + 1) + ".json";
      host_.Write("Sets/" + file, R"({"workType": ")" + rtl::Cp932ToUtf8(pairs[i].first) + R"(", "category": ")" +
                                      rtl::Cp932ToUtf8(pairs[i].second) + R"(", "items": [], "points": []})");
      names += (i > 0 ? ", \"" : "\"") + file + "\"";
    }
    return R"("related": [)" + names + "]";
  }

  // The plug-in on a data set of n items and the related data sets named by
  // related, the page's form section with the lines of form in place of its
  // own and the per-data section's lines data.
  std::unique_ptr<TPrfDll> OpenPlugin(const std::string& form, int items = 0, const std::string& data = "",
                                      const std::string& related = kSampleRelated) {
    const std::string file = "Yek/Prf3/Sys/LQN20003.ini";
    if (page_.empty()) page_ = host_.Read(file);
    std::string page = page_;
    for (size_t at = 0, end; (end = form.find("\r\n", at)) != std::string::npos; at = end + 2) {
      const std::string line = form.substr(at, end - at);
      const size_t old = page.find("\n" + line.substr(0, line.find('=') + 1)) + 1;
      page.replace(old, page.find('\r', old) - old, line);
    }
    host_.Write(file, page);
    WriteUsr("LQN20000.ini", "[Form Information]\r\n[Inkan Setting]\r\nInkOn=False\r\n");
    std::string list;
    for (int i = 1; i <= items; ++i)
      list += (i > 1 ? ", " : "") + std::string(R"({"id": "i)") + std::to_string(i) + R"(", "name": "item)" +
              std::to_string(i) + R"(", "symbol": "k)" + std::to_string(i) + R"("})";
    auto plugin = MakePlugin();
    Open(*plugin,
         WriteDataSet(R"({"items": [)" + list + R"(], "points": [], )" + related + "}", "[LQN2000]\r\n" + data));
    return plugin;
  }
  std::string page_;  // the shipped page file
  static TLQN20003& Page(TPrfDll& plugin) { return static_cast<TLQN20003&>(plugin.Pages(3)); }

  static std::vector<Record> Draw(TPrfDll& plugin, int32_t sheet) {
    return PluginObjectHost::Draw(plugin, [&] { Page(plugin).DrawSheet(sheet); });
  }
  static bool Has(const std::vector<Record>& records, const std::string& text) {
    const std::vector<std::string> texts = Texts(records);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  static size_t Count(const std::vector<Record>& records, RecordKind kind) {
    return static_cast<size_t>(
        std::count_if(records.begin(), records.end(), [&](const Record& r) { return r.kind == kind; }));
  }
};

TEST_F(CoverPage, ThePairsOfTheOpenDataSetsRelatedDataSetsAreCollected) {
  auto plugin = OpenPlugin("");
  const TWorkTypePairs expected{{"道路土工", "盛土工"}, {"舗装工", "下層路盤工"}, {"舗装工", "表層工"}};
  EXPECT_EQ(Page(*plugin).Pairs, expected);
  EXPECT_EQ(plugin->SheetCount(3), 1);
  const std::vector<Record> records = Draw(*plugin, 0);
  for (const char* text : {"出来形管理表", "道路土工", "下層路盤工", "表層工", "株式会社 見本建設", "西川出張所"})
    EXPECT_TRUE(Has(records, text)) << text;
}

TEST_F(CoverPage, ElevenPairsTakeThreeSheetsTheThirdWithOneEntry) {
  TWorkTypePairs pairs;
  for (int i = 1; i <= 11; ++i) pairs.emplace_back("工種" + std::to_string(i), "種別" + std::to_string(i));
  auto plugin = OpenPlugin("", 0, "", Related(pairs));
  EXPECT_EQ(Page(*plugin).SheetCount(), 3);
  const std::vector<Record> third = Draw(*plugin, 2);
  EXPECT_TRUE(Has(third, "工種11"));
  EXPECT_TRUE(Has(third, "種別11"));
  for (int i = 1; i <= 10; ++i) EXPECT_FALSE(Has(third, "種別" + std::to_string(i))) << i;
  EXPECT_EQ(OpenPlugin("", 0, "", Related({}))->SheetCount(3), 1);
}

// The pairs are those of the data set open when the settings load: a second
// data set opened by the same plug-in object, and a plug-in object made
// while a data set is open, list that data set's.
TEST_F(CoverPage, ThePairsFollowTheOpenDataSet) {
  auto plugin = OpenPlugin("");
  const TWorkTypePairs other{{"橋梁工", "床版工"}, {"排水工", "側溝工"}};
  host_.Write("Sets/other.json", R"({"items": [], "points": [], )" + Related(other) + "}");
  const std::string path = host_.Win() + "Sets\\other.json";
  Open(*plugin, path);
  EXPECT_EQ(Page(*plugin).Pairs, other);
  EXPECT_TRUE(Has(Draw(*plugin, 0), "床版工"));
  auto second = MakePlugin();
  Open(*second, path);
  EXPECT_EQ(Page(*second).Pairs, other);
}

TEST_F(CoverPage, TwelveItemsTakeThreeSheetsTheThirdListingItemsElevenAndTwelve) {
  auto plugin = OpenPlugin("Syumoku=1\r\n", 12);
  EXPECT_EQ(plugin->SheetCount(3), 3);
  const std::vector<Record> third = Draw(*plugin, 2);
  EXPECT_TRUE(Has(third, "item11  k11"));
  EXPECT_TRUE(Has(third, "item12  k12"));
  EXPECT_FALSE(Has(third, "item10  k10"));
  // No related work types in the item mode.
  EXPECT_FALSE(Has(third, "下層路盤工"));
  auto empty = OpenPlugin("Syumoku=1\r\n", 0);
  EXPECT_EQ(empty->SheetCount(3), 1);
}

TEST_F(CoverPage, DHTitleChoosesTheDocumentTitle) {
  auto plugin = OpenPlugin("", 0, "DHTitle=1\r\n");
  const std::vector<Record> records = Draw(*plugin, 0);
  EXPECT_TRUE(Has(records, "品質管理表"));
  EXPECT_FALSE(Has(records, "出来形管理表"));
}

// The double strike's two lines, each a polyline over 94 to 100 at 56.4 and 56.6.
TEST_F(CoverPage, TheBranchOfficeAloneIsStruckAtTheSupervisorsPlace) {
  auto plain = OpenPlugin("SyutKan=1\r\nDrawSyutKan=False\r\nInkan=False\r\n");
  const std::vector<Record> named = Draw(*plain, 0);
  EXPECT_TRUE(Has(named, "西川出張所"));
  EXPECT_FALSE(Has(named, "山田 太郎"));
  auto struck = OpenPlugin("SyutKan=1\r\nSKSyut=True\r\nDrawSyutKan=True\r\nInkan=False\r\n");
  const TLQN20003& page = Page(*struck);
  const std::vector<Record> records = Draw(*struck, 0);
  EXPECT_FALSE(Has(records, "西川出張所"));
  EXPECT_EQ(Count(records, RecordKind::Polyline), Count(named, RecordKind::Polyline) + 2);
  // The word over the strike is the branch office's.
  EXPECT_TRUE(Has(records, "出張所"));
  EXPECT_FALSE(Has(records, page.KanFntTtl));
}

TEST_F(CoverPage, TheSealBoxesAndTheirStrikesOnlyWithInkan) {
  const std::string strikes = "InkLin 0=True\r\nInkLin 1=True\r\nInkLin 2=True\r\n";
  const auto records = [&](bool inkan, bool struck) {
    auto plugin = OpenPlugin((inkan ? "Inkan=True\r\n" : "Inkan=False\r\n") + (struck ? strikes : ""));
    return Draw(*plugin, 0);
  };
  const std::vector<Record> off = records(false, false), on = records(true, false);
  EXPECT_FALSE(Has(off, "監督員"));
  EXPECT_TRUE(Has(on, "監督員"));
  EXPECT_EQ(Count(records(false, true), RecordKind::Polyline), Count(off, RecordKind::Polyline));
  EXPECT_EQ(Count(records(true, true), RecordKind::Polyline), Count(on, RecordKind::Polyline) + 3);
}

}  // namespace
