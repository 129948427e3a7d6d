/*
 * Tests of the per-item condition list. The fixture turns design-over on in the user settings and
 * opens a plug-in on a four-item data set. Each test then either builds a TJknAllKmk from that
 * plug-in or works on bare TJknOneKmk objects. Build takes a flag word and sign options, and its
 * results are read back by item, condition and kind. One test routes the host's data queries
 * through a responder to cap the condition count, and one checks Assign entry by entry.
 */
#include "plugins/LQN2000/JknAllKmk.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/rtl/StrUtils.h"
#include "tests/plugins/LQN2000/PluginObjectHost.h"
#include "tests/prf/src/Tools_YekWin/RecordingHost.h"

namespace {

using lqn2000::TJknAllKmk;
using lqn2000::TJknOneKmk;

// Items: 1 symmetric, 2 one-sided, 3 a percentage condition, 4 a lower
// tolerance of 0 alone (the design-over word: the item is marked).
const std::string kData = Utf8(u8R"({"items": [
  {"id": "s", "name": "基準高", "differenceFormat": "%.0f", "conditions": [{"tolerances": [[-5, 5], [-4, 4]]}]},
  {"id": "o", "name": "幅", "differenceFormat": "%.0f", "conditions": [{"tolerances": [[-10, null], [-8, null]]}]},
  {"id": "p", "name": "厚さ", "differenceFormat": "%.0f",
   "conditions": [{"percent": true, "tolerances": [[-10, 10], [-7, 7]]}]},
  {"id": "d", "name": "法長", "differenceFormat": "%.0f", "conditions": [{"tolerances": [[0, null], [0, null]]}]}],
  "points": [{"name": "P1", "values": {"s": {"design": 1}, "o": {"design": 1}, "p": {"design": 100},
                                       "d": {"design": 1}}}]
})");

class JknAllKmk : public PluginObjectHost {
protected:
  void SetUp() override {
    PluginObjectHost::SetUp();
    // The user settings file must exist before MakePlugin and Open so that SekOvr is read when the
    // data opens; with SekOvrKmkSel in the data-set settings it gives item 4 the "設計値以上" text seen
    // in the cases.
    WriteUsr("LQN20000.ini", "[Common Setting]\r\nSekOvr=True\r\n");
    plugin_ = MakePlugin();
    Open(*plugin_, WriteDataSet(kData, "[Common Setting]\r\nSekOvrKmkSel=0001\r\n"));
  }

  // Owned by the fixture and kept for the whole test body, since every Build below reads from it.
  std::unique_ptr<TPrfDll> plugin_;
};

TEST_F(JknAllKmk, ConditionsTakeTheirSymmetricOneSidedPercentageAndDesignOverForms) {
  struct TCase {
    int32_t Flags, Item, Kind;
    std::string Lower, Combined, Prefix, Mark;
  };
  // Per condition (bit 1) and per item at the first point of the most
  // frequent condition (bit 2), percentages marked (bit 0).
  const TCase cases[] = {
      {3, 1, 1, "－5", "±5", "", ""},
      {3, 1, 2, "－4", "±4", "", ""},
      {3, 2, 1, "－10", "", "", ""},
      {3, 3, 1, "－10", "±10", "設計値の", "％"},
      {3, 3, 2, "－7", "±7", "設計値の", "％"},
      {3, 4, 1, "－0", "設計値以上", "", ""},
      {2, 3, 1, "－10", "±10", "", ""},
      {5, 1, 1, "－5", "±5", "", ""},
      {5, 2, 1, "－10", "", "", ""},
      {5, 3, 1, "－10", "±10", "設計値の", "％"},
      {5, 4, 1, "", "設計値以上", "", ""},
      {4, 3, 1, "－10", "±10", "", ""},
  };
  for (const TCase& c : cases) {
    TJknAllKmk list;
    // Only Flags changes between cases; the sign options stay fixed, so differences in the texts
    // come from the flag bits alone.
    list.Build(*plugin_, {.Flags = c.Flags, .PlusMinus = 1, .LowerZeroSign = 1, .UpperZeroSign = 2,
                          .SymmetricZeroSign = 3});
    ASSERT_EQ(list.Count(), 4);
    // Item is 1-based in the table and shifted to the 0-based index; only condition 0 is read, and
    // Kind is passed as written (1 or 2).
    const TMaxMin& kind = list.GetKmk(c.Item - 1).GetJkn(0).Kind(c.Kind);
    const std::string where = std::to_string(c.Flags) + " " + std::to_string(c.Item) + " " + std::to_string(c.Kind);
    // The lower side is compared trimmed, so padding around the text does not count.
    EXPECT_EQ(rtl::Trim(kind.Sides[0]), c.Lower) << where;
    EXPECT_EQ(kind.Combined, c.Combined) << where;
    EXPECT_EQ(kind.Prefix, c.Prefix) << where;
    EXPECT_EQ(kind.Mark, c.Mark) << where;
    // The percentage flag follows bit 0 alone, although item 3 is a percentage condition in every
    // case.
    EXPECT_EQ(list.HasPercentKikaku(), (c.Flags & 1) != 0) << where;
    // Each item of kData has exactly one condition, so the maximum is 1 in every case.
    EXPECT_EQ(list.MaxConditionCount(), 1) << where;
  }
}

TEST_F(JknAllKmk, PerConditionTheListStopsAtTwentyConditions) {
  std::string conditions;
  for (int c = 0; c < 20; ++c)
    conditions += (c ? ", " : "") + std::string(R"({"from": )") + std::to_string(c) + R"(, "tolerances": [[-1, 1]]})";
  auto plugin = MakePlugin();
  Open(*plugin, WriteDataSet(R"({"items": [{"id": "a", "name": "a", "conditions": [)" + conditions +
                             R"(]}], "points": [{"name": "P1", "values": {"a": {"design": 1}}}]})"));
  // The host reports 25 conditions of the item.
  Responder() = [](TYekDll& r) {
    // Only the item's condition-count query is answered here; every other request goes on to
    // host::HostData unchanged.
    if (r.Code != YekCode::Item || r.SubCode != YekItemSub::ConditionCount) return host::HostData(&r);
    r.ResultInt = 25;
    return 0;
  };
  // RecordingData is set as the data callback so that the responder above answers the plug-in's
  // queries during Build.
  plugin->SetHostCallbacks(host::HostVersion, RecordingData, host::HostKshData);
  TJknAllKmk list;
  list.Build(*plugin, {.Flags = 2});
  // Cleared straight after Build, so only Build sees the reported 25.
  Responder() = nullptr;
  // The data set has 20 conditions and the host reports 25, yet the list holds 20 entries and
  // reports 20 as its maximum.
  EXPECT_EQ(list.GetKmk(0).Count(), 20);
  EXPECT_EQ(list.MaxConditionCount(), 20);
}

TEST_F(JknAllKmk, AssignCopiesEntryByEntryAndKeepsTheEntriesBeyondTheSource) {
  TJknOneKmk source, target;
  source.GetJkn(0).Bounds[0] = "new";
  source.GetJkn(0).Kind(2).Combined = "±3";
  // GetJkn creates entries as they are asked for, so target ends up with three entries and source
  // with one.
  for (int e = 0; e < 3; ++e) target.GetJkn(e).Bounds[0] = "old" + std::to_string(e);
  target.Assign(source);
  ASSERT_EQ(target.Count(), 3);
  EXPECT_EQ(target.GetJkn(0).Bounds[0], "new");
  EXPECT_EQ(target.GetJkn(0).Kind(2).Combined, "±3");
  // Assign overwrote only entry 0 from the source; entries 1 and 2 keep their old bounds and the
  // count stays 3.
  EXPECT_EQ(target.GetJkn(1).Bounds[0], "old1");
  EXPECT_EQ(target.GetJkn(2).Bounds[0], "old2");
}

}  // namespace
