/*
 * ReadScrollMetric is checked against a registry that LQN_REGISTRY redirects to a file in a
 * temporary folder. Each case writes a ScrollWidth string, or writes nothing, then reads it at a
 * given ppi with a fallback width and checks that the stored value is unchanged. A missing value
 * returns the fallback and creates neither the key nor the file. A value stored as an integer
 * reads as 0 and is left as it was.
 */
#include "lib/controls/ScrollMetrics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/registry/Registry.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr const char* kKey = "control panel\\desktop\\windowmetrics";

struct ScrollMetricsTest : ::testing::Test {
  // Setting the variable in SetUp means every TRegistry built in the test uses this file.
  void SetUp() override { setenv("LQN_REGISTRY", dir.Linux("registry.txt").c_str(), 1); }
  void TearDown() override { unsetenv("LQN_REGISTRY"); }
  // Returning nullopt when the key or the value is absent keeps a missing value apart from an
  // empty string.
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
    const char* after;  // nullptr: still missing
  } cases[] = {
      {"-255", 96, 17, "-255"},
      {"-210", 96, 14, "-210"},
      {"-255", 120, 21, "-255"},
      {nullptr, 96, 14, nullptr},  // the bar's 14 pixels, nothing written
      {"abc", 96, 0, "abc"},
      {"", 96, 0, ""},
      {"255", 96, 0, "255"},
      {"-2147483648", 96, 0, "-2147483648"},
      {"-255", 0, 0, "-255"},
      {"-255", 2000, 0, "-255"},
  };
  // "-255" reads as 17 at 96 ppi and as 21 at 120 ppi, so the width scales with ppi. Text, an
  // empty string, a positive number, INT_MIN and a ppi of 0 or 2000 all give 0, not the fallback.
  for (const auto& c : cases) {
    {
      rtl::TRegistry reg;
      // Deleting the key first keeps values from the previous case out; the block closes the
      // registry before the read.
      reg.DeleteKey(kKey);
      ASSERT_TRUE(reg.OpenKey(kKey, true));
      if (c.value) reg.WriteString("ScrollWidth", c.value);
    }
    EXPECT_EQ(ReadScrollMetric("ScrollWidth", c.ppi, 14), c.width) << (c.value ? c.value : "missing");
    EXPECT_EQ(Value("ScrollWidth"), c.after ? std::optional<std::string>(c.after) : std::nullopt);
  }
}

// Reading writes nothing: without the key the bars' size holds, whatever
// it is at the time of each read.
TEST_F(ScrollMetricsTest, ReadingWritesNothing) {
  // With no key, each read returns whatever fallback it is given.
  for (const int bar : {16, 21}) EXPECT_EQ(ReadScrollMetric("ScrollHeight", 96, bar), bar);
  EXPECT_FALSE(rtl::TRegistry().KeyExists(kKey));
  EXPECT_FALSE(std::filesystem::exists(dir.Linux("registry.txt")));
}

TEST_F(ScrollMetricsTest, AValueOfAnotherTypeIsLeftAlone) {
  {
    rtl::TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kKey, true));
    reg.WriteInteger("ScrollWidth", -255);
  }
  // The integer -255 gives 0, not the 17 that the string "-255" gives.
  EXPECT_EQ(ReadScrollMetric("ScrollWidth", 96, 14), 0);
  rtl::TRegistry reg;
  ASSERT_TRUE(reg.OpenKeyReadOnly(kKey));
  EXPECT_EQ(reg.ReadInteger("ScrollWidth"), -255);
}
