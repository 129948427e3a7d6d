// Pages 1 and 2 of LQN2000, the request for confirmation and the request
// for witness.
#include "plugins/LQN2000/LQN20001.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/Recording.h"
#include "tests/plugins/LQN2000/PluginObjectHost.h"

namespace {

using rtl::gfx::Record;
using rtl::gfx::RecordKind;

// An empty data set, so each plug-in here opens on no items and no points and only the project
// file and the per-data settings vary.
constexpr const char* kEmptySet = R"({"items": [], "points": []})";

class RequestPage : public PluginObjectHost {
protected:
  // The sample project's construction place replaced by place.
  void SetConstructionPlace(const std::string& place) {
    // koj_ keeps the unmodified project from the first call, so each later replacement searches
    // the sample place in the original text; an already replaced file would not contain it, find()
    // would give npos and replace() would throw std::out_of_range.
    if (koj_.empty()) koj_ = host_.Read("Data/K001.KOJ");
    std::string koj = koj_;
    const std::string sample = "東山県西川市北町地内";
    koj.replace(koj.find(sample), sample.size(), place);
    host_.Write("Data/K001.KOJ", koj);
  }
  // Empty until the first SetConstructionPlace call.
  std::string koj_;
  // The plug-in on an empty data set with the [Form Information] lines and
  // the per-data section's lines.
  std::unique_ptr<TPrfDll> OpenPlugin(const std::string& formInfo, const std::string& request) {
    WriteUsr("LQN20000.ini", "[Form Information]\r\n" + formInfo + "[Inkan Setting]\r\nInkOn=False\r\n");
    auto plugin = MakePlugin();
    Open(*plugin, WriteDataSet(kEmptySet, "[LQN2000]\r\n" + request));
    return plugin;
  }
  // Pages 1 and 2 are both read as TLQN20001, so n picks either request page.
  static TLQN20001& Page(TPrfDll& plugin, int n = 1) { return static_cast<TLQN20001&>(plugin.Pages(n)); }

  // Draws sheet 0 only, the single sheet either page has.
  static std::vector<Record> Draw(TPrfDll& plugin, TLQN20001& page) {
    return PluginObjectHost::Draw(plugin, [&] { page.DrawSheet(0); });
  }
  // The vertical origin of the text run, which must be drawn once.
  static double TextY(const std::vector<Record>& records, const std::string& text) {
    std::vector<double> ys;
    for (const Record& r : records)
      if (r.kind == RecordKind::Text && r.run.text == text) ys.push_back(r.run.origin.y);
    EXPECT_EQ(ys.size(), 1u) << text;
    return ys.empty() ? 0 : ys[0];
  }
  static bool HasText(const std::vector<Record>& records, const std::string& text) {
    return std::any_of(records.begin(), records.end(),
                       [&](const Record& r) { return r.kind == RecordKind::Text && r.run.text == text; });
  }
  static size_t Count(const std::vector<Record>& records, RecordKind kind) {
    return static_cast<size_t>(std::count_if(records.begin(), records.end(), [&](const Record& r) { return r.kind == kind; }));
  }
};

// 28 wide characters of two bytes fill the 56 bytes exactly; "a" plus 27 makes 55, and the next
// wide character would reach 57, so it opens the second line whole.
TEST_F(RequestPage, TheConstructionPlaceIsCutAfter56BytesWithoutSplittingACharacter) {
  const std::string wide28 = "東山県西川市北町地内東山県西川市北町地内東山県西川市北町";  // 56 bytes
  const std::string wide27 = "東山県西川市北町地内東山県西川市北町地内東山県西川市北";  // 54 bytes
  struct TCase {
    std::string place, stored, first, second;
  } cases[] = {
      {wide28 + "abcd", "", wide28, "abcd"},
      {"a" + wide27 + "町abc", "", "a" + wide27, "町abc"},
      {"北町地内", "", "北町地内", ""},
      // A stored first line takes no tail of the project's place; a stored
      // second line leaves the first the project's head.
      {wide28 + "abcd", "Place=$西川市\r\n", "西川市", ""},
      {wide28 + "abcd", "Place=$\r\n", "", ""},
      {wide28 + "abcd", "Place2=$\r\n", wide28, ""},
      {wide28 + "abcd", "Place2=$北町\r\n", wide28, "北町"},
  };
  // SetConstructionPlace runs before OpenPlugin in each case so the new plug-in reads this case's
  // project.
  for (const TCase& c : cases) {
    SetConstructionPlace(c.place);
    auto plugin = OpenPlugin("", c.stored);
    // Both request pages must hold the same two lines.
    for (int n : {1, 2}) {
      EXPECT_EQ(Page(*plugin, n).Place, c.first) << c.place << " " << c.stored;
      EXPECT_EQ(Page(*plugin, n).Place2, c.second) << c.place << " " << c.stored;
    }
  }
}

// Kiji and SyuninK are not in the section, so they read as empty and false; Kou1 comes from the
// sample project.
TEST_F(RequestPage, TheRequestTextsDropTheirDollarAndTheFlagsReadAsBooleans) {
  auto plugin = OpenPlugin("HyoTtl 9=$代理人\r\n", "NNGH=$8\r\nMNGH=$4\r\nDNGH=$15\r\nKakunin=$山田\r\nKiji2=$再確認\r\nGenba=True\r\n");
  const TLQN20001& page = Page(*plugin);
  EXPECT_EQ(page.NNGH, "8");
  EXPECT_EQ(page.MNGH, "4");
  EXPECT_EQ(page.DNGH, "15");
  EXPECT_EQ(page.Kakunin, "山田");
  EXPECT_EQ(page.Kiji, "");
  EXPECT_EQ(page.Kiji2, "再確認");
  EXPECT_TRUE(page.Genba);
  EXPECT_EQ(page.HyoTtl[9], "代理人");
  EXPECT_FALSE(page.SyuninK);
  EXPECT_EQ(page.Kou1.Text, "国道１２３号 東山地区改良工事");
}

// The single-line plug-in has no Place2, so its first line is expected halfway between the
// two-line drawing's lines; likewise Siryou2 alone takes Siryou's place.
TEST_F(RequestPage, AnEmptySecondLineCentresTheFirstOnTheBand) {
  SetConstructionPlace("北町地内");
  auto both = OpenPlugin("", "Place2=$二行目\r\nSiryou=$図面\r\n");
  const std::vector<Record> two = Draw(*both, Page(*both));
  const double first = TextY(two, "北町地内"), second = TextY(two, "二行目");
  ASSERT_GT(second, first);
  auto one = OpenPlugin("", "Siryou2=$写真\r\n");
  const std::vector<Record> single = Draw(*one, Page(*one));
  EXPECT_DOUBLE_EQ(TextY(single, "北町地内"), first + (second - first) / 2);
  // An empty first line lifts the second to the same place.
  EXPECT_DOUBLE_EQ(TextY(single, "写真"), TextY(two, "図面"));
}

// Without KTInk the Gijutu flag adds no record; with it the box and titles add at least three
// records and the flag one strike line.
TEST_F(RequestPage, TheFourthStampBoxItsTitlesAndItsStrikeOnlyWithKTInk) {
  const std::string titles = "HyoTtl 6=$主任\r\nHyoTtl 7=$技術者\r\n";
  const auto records = [&](bool box, bool struck) {
    auto plugin = OpenPlugin(titles + (box ? "KTInk=True\r\n" : ""), struck ? "Gijutu=True\r\n" : "");
    return Draw(*plugin, Page(*plugin));
  };
  const std::vector<Record> off = records(false, false), on = records(true, false);
  EXPECT_FALSE(HasText(off, "技術者"));
  EXPECT_TRUE(HasText(on, "技術者"));
  EXPECT_GT(on.size(), off.size() + 2);
  EXPECT_EQ(records(false, true).size(), off.size());
  EXPECT_EQ(Count(records(true, true), RecordKind::Polyline), Count(on, RecordKind::Polyline) + 1);
}

// Each flag alone adds exactly one polyline to the plain drawing.
TEST_F(RequestPage, EachSetFlagStrikesItsBoxOut) {
  auto plain = OpenPlugin("", "");
  const size_t lines = Count(Draw(*plain, Page(*plain)), RecordKind::Polyline);
  for (const char* flag : {"SyuninK", "Kantoku", "Genba", "SyuninG"}) {
    auto struck = OpenPlugin("", std::string(flag) + "=True\r\n");
    EXPECT_EQ(Count(Draw(*struck, Page(*struck)), RecordKind::Polyline), lines + 1) << flag;
  }
}

// Both the page's count and the plug-in's count for that page must be one.
TEST_F(RequestPage, EitherPageHasOneSheetWhateverTheData) {
  auto plugin = OpenPlugin("", "");
  for (int n : {1, 2}) {
    EXPECT_EQ(Page(*plugin, n).SheetCount(), 1);
    EXPECT_EQ(plugin->SheetCount(n), 1);
  }
}

}  // namespace
