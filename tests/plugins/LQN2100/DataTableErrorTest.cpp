// The host program printing the sample with bad layout settings of the
// data-table page's table: a negative data-title height ratio or a frame of
// height 0 ends the job with that one message, exit status 1 and no output.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/plugins/LQN2100/ShippedPageRun.h"

namespace {

class DataTableError : public ShippedPageRun {
protected:
  // The shipped page with each text of the pairs replaced.
  std::string ShippedPageWith(const std::vector<std::pair<std::string, std::string>>& replacements) const {
    std::string page = shippedPage_;
    for (const auto& [from, to] : replacements) {
      const size_t at = page.find(from);
      EXPECT_NE(at, std::string::npos) << from;
      if (at != std::string::npos) page.replace(at, from.size(), to);
    }
    return page;
  }
};

TEST_F(DataTableError, BadHeightsEndTheJobWithTheirMessage) {
  // The survey-point names' column gives its block a negative data-title
  // ratio when the block has none of its own.
  struct Case {
    std::vector<std::pair<std::string, std::string>> replacements;
    std::string message;
  } cases[] = {
      {{{"DataTitleHeightRatio=1.2", "DataTitleHeightRatio=0"}, {"Name=$測点名", "Name=$測点名\r\nRTitleHeight=-1"}},
       Utf8(u8"データ枠タイトル欄の高さの比率は0以上に設定して下さい。")},
      {{{"Height=35", "Height=0"}}, Utf8(u8"データ枠の高さは0より大きな値に設定して下さい。")},
  };
  for (const Case& c : cases) {
    std::string err;
    EXPECT_EQ(Print(ShippedPageWith(c.replacements), err), 1) << c.message;
    EXPECT_EQ(err, "lqnhost: " + c.message + "\n");
    EXPECT_FALSE(Printed());
  }
}

}  // namespace
