#include "lib/controls/ScrollMetrics.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/registry/Registry.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr const char* kKey = "control panel\\desktop\\windowmetrics";

struct ScrollMetricsTest : ::testing::Test {
  void SetUp() override { setenv("LQN_REGISTRY", dir.Linux("registry.txt").c_str(), 1); }
  void TearDown() override { unsetenv("LQN_REGISTRY"); }
  static std::optional<std::string> Value(const char* name) {
    rtl::TRegistry reg;
    if (!reg.OpenKeyReadOnly(kKey) || !reg.ValueExists(name)) return std::nullopt;
    return reg.ReadString(name);
  }
  TempFolder dir;
};

}  // namespace

TEST_F(ScrollMetricsTest, Values) {
  const struct {
    const char* value;  // nullptr: missing
    int ppi;
    int width;
    const char* after;
  } cases[] = {
      {"-255", 96, 17, "-255"},
      {"-210", 96, 14, "-210"},
      {"-255", 120, 21, "-255"},
      {nullptr, 96, 14, "-210"},  // written from the bar's 14 pixels
      {"abc", 96, 0, "abc"},
      {"", 96, 0, ""},
      {"255", 96, 0, "255"},
      {"-2147483648", 96, 0, "-2147483648"},
      {"-255", 0, 0, "-255"},
      {"-255", 2000, 0, "-255"},
  };
  for (const auto& c : cases) {
    {
      rtl::TRegistry reg;
      reg.DeleteKey(kKey);
      ASSERT_TRUE(reg.OpenKey(kKey, true));
      if (c.value) reg.WriteString("ScrollWidth", c.value);
    }
    EXPECT_EQ(ReadScrollMetric("ScrollWidth", c.ppi, 14), c.width) << (c.value ? c.value : "missing");
    EXPECT_EQ(Value("ScrollWidth"), c.after);
  }
}

TEST_F(ScrollMetricsTest, MissingValuesAreWrittenAndPresentOnesKept) {
  {
    rtl::TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kKey, true));
    reg.WriteString("ScrollHeight", "-300");
  }
  EXPECT_EQ(ReadScrollMetric("ScrollHeight", 96, 16), 20);
  EXPECT_EQ(Value("ScrollWidth"), "-240");
  EXPECT_EQ(Value("ScrollHeight"), "-300");
}

TEST_F(ScrollMetricsTest, AValueOfAnotherTypeIsLeftAlone) {
  {
    rtl::TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kKey, true));
    reg.WriteInteger("ScrollWidth", -255);
  }
  EXPECT_EQ(ReadScrollMetric("ScrollWidth", 96, 14), 0);
  rtl::TRegistry reg;
  ASSERT_TRUE(reg.OpenKeyReadOnly(kKey));
  EXPECT_EQ(reg.ReadInteger("ScrollWidth"), -255);
}
