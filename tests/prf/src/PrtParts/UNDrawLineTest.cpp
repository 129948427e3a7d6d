#include "prf/src/PrtParts/UNDrawLine.h"

#include <gtest/gtest.h>

#include "tests/prf/src/PrtParts/ValueTextHost.h"

namespace {

class FreeLines : public ValueTextHost {
protected:
  void SetUp() override {
    ValueTextHost::SetUp();
    OpenJson(kTestData);
  }
  void Set(const char* key, const char* value) { ini_->WriteString("Nini Attribute", key, value); }
  std::pair<double, std::string> Line(int32_t percent, const std::string& upper, const std::string& lower) {
    // Seeded with -1 and "x" so every expectation shows that both outputs were overwritten, even
    // when no line is drawn.
    std::pair<double, std::string> result{-1, "x"};
    TUNDrawLine::GetNiniLineText(*prf_, percent, 1, upper, lower, result.first, result.second);
    return result;
  }
};

TEST_F(FreeLines, SwitchesAndPercentagesWithTheirDefaults) {
  int32_t percent = -1;
  // Every reader of a key reads a missing one alike: the lines off, at 80,
  // 50 and 20 %.
  for (const int32_t n : {0, 1, 2})
    for (const bool upper : {false, true}) {
      EXPECT_FALSE(TUNDrawLine::ReadNiniLine(*prf_, upper, percent, n));
      EXPECT_EQ(percent, FreeLinePercentWhenMissing(n));
      EXPECT_FALSE(TUNDrawLine::NiniLineOn(*prf_, upper, n));
      EXPECT_EQ(TUNDrawLine::NiniLinePercent(*prf_, upper, n), percent);
    }
  EXPECT_EQ(FreeLinePercentWhenMissing(0), 80);
  EXPECT_EQ(FreeLinePercentWhenMissing(1), 50);
  EXPECT_EQ(FreeLinePercentWhenMissing(2), 20);
  EXPECT_TRUE(TUNDrawLine::NiniKikakuOn(*prf_, 1));
  EXPECT_FALSE(TUNDrawLine::NiniHugouOn(*prf_));
  EXPECT_FALSE(TUNDrawLine::NiniCalMode(*prf_));
  EXPECT_FALSE(TUNDrawLine::NiniKasouOn(*prf_));

  Set("UpFlg1", "True");
  Set("UpData1", "50");
  Set("DnFlg1", "False");
  Set("DnData1", "20");
  // Writing NiniKikaku1 leaves NiniKikakuOn for 1 on and turns it off for 2, as the checks below
  // show.
  Set("NiniKikaku1", "False");
  Set("CalMode", "1");
  Set("HugouOn", "True");
  EXPECT_TRUE(TUNDrawLine::ReadNiniLine(*prf_, true, percent, 1));
  EXPECT_EQ(percent, 50);
  EXPECT_FALSE(TUNDrawLine::ReadNiniLine(*prf_, false, percent, 1));
  EXPECT_EQ(percent, 20);
  EXPECT_FALSE(TUNDrawLine::NiniLineOn(*prf_, false, 1));
  EXPECT_EQ(TUNDrawLine::NiniLinePercent(*prf_, true, 1), 50);
  EXPECT_TRUE(TUNDrawLine::NiniKikakuOn(*prf_, 1));
  EXPECT_FALSE(TUNDrawLine::NiniKikakuOn(*prf_, 2));
  EXPECT_TRUE(TUNDrawLine::NiniCalMode(*prf_));  // the dialog writes the mode as a number
  EXPECT_TRUE(TUNDrawLine::NiniHugouOn(*prf_));
}

TEST_F(FreeLines, PercentageLabels) {
  // 80 % of the upper tolerance 10 gives 8.0, and without HugouOn the label has spaces where a
  // sign would go.
  EXPECT_EQ(Line(80, "10", "-10"), std::make_pair(8.0, std::string("   80％")));
  Set("HugouOn", "True");
  EXPECT_EQ(Line(80, "10", ""), std::make_pair(8.0, std::string(" ＋80％")));
  // The sign follows the tolerance: 50 % of -10 gives -5.0 and a minus.
  EXPECT_EQ(Line(50, "-10", ""), std::make_pair(-5.0, std::string(" －50％")));
}

TEST_F(FreeLines, NoLineWithoutATolerance) {
  // A blank upper tolerance gives no line even when a lower one is set, and so does a zero percent
  // or a zero tolerance.
  EXPECT_EQ(Line(80, "", ""), std::make_pair(0.0, std::string()));
  EXPECT_EQ(Line(80, " ", "-10"), std::make_pair(0.0, std::string()));
  EXPECT_EQ(Line(0, "10", ""), std::make_pair(0.0, std::string()));
  EXPECT_EQ(Line(80, "0", ""), std::make_pair(0.0, std::string()));
}

TEST_F(FreeLines, AVirtualLineMirrorsTheOtherSide) {
  Set("KasouOn", "True");
  Set("HugouOn", "True");
  // With KasouOn an empty upper tolerance takes the lower one with its sign flipped, so 80 % of 10
  // gives +8.0.
  EXPECT_EQ(Line(80, "", "-10"), std::make_pair(8.0, std::string(" ＋80％")));
}

TEST_F(FreeLines, ComputedValueLabels) {
  Set("CalMode", "1");
  // The host formats a free line's value with one decimal more than a difference.
  EXPECT_EQ(Line(80, "10", ""), std::make_pair(8.0, std::string("  ＋8.0")));
  EXPECT_EQ(Line(50, "-5", ""), std::make_pair(-2.5, std::string("  －2.5")));
}

}  // namespace
