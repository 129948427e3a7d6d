// The item's name and symbol on the item colour's fill: the summary table
// (page 4), the measurement list (5), the control chart table (6) and the
// process-capability chart's title column (7).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rtl/StrUtils.h"
#include "tests/plugins/LQN2000/ChartHost.h"

namespace {

namespace gfx = rtl::gfx;

class ItemFill : public LqnChartHost {};

// Item H (symbol S) coloured black is written in white on its band on every
// page that fills it; on red it keeps its black, and printed in black and
// white nothing is filled and the name stays black.
TEST_F(ItemFill, TheNameOnTheItemsFillIsWrittenSoThatItCanBeRead) {
  const struct {
    const char* name;
    const char* common;
    gfx::Color text;
  } cases[] = {{"black", "KF=1\r\nKC 1=$00000000\r\n", gfx::kWhite},
               {"red", "KF=1\r\nKC 1=$000000FF\r\n", gfx::kBlack},
               {"black and white", "KF=1\r\nKC 1=$00000000\r\nMT=True\r\n", gfx::kBlack}};
  const struct {
    int32_t page;
    std::vector<std::string> texts;
  } pages[] = {{4, {"H S"}}, {5, {"H S"}}, {6, {"H S"}}, {7, {"H", "S"}}};
  for (const auto& c : cases) {
    for (const auto& p : pages) {
      SCOPED_TRACE(std::string(c.name) + ", page " + std::to_string(p.page));
      TPrfDll& plugin = Open("KmkColOn=True\r\n", Data({5, -5}), c.common);
      const TLqnDrawing d = Draw([&] { plugin.DrawPage(p.page, 0); });
      for (const std::string& text : p.texts) {
        const auto found = d.Texts(text);
        ASSERT_FALSE(found.empty()) << text;
        EXPECT_EQ(found[0]->run.color, c.text) << text;
      }
    }
  }
}

}  // namespace
