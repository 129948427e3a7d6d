// How the queries read the host's answers.
#include <cstring>

#include "platform/rtl/Errors.h"
#include "prf/src/Tools_YekWin/YekData.h"
#include "tests/prf/src/Tools_YekWin/RecordingHost.h"

namespace {

// Zero-fills the field, then copies at most kYekTextSize bytes, so a text of exactly that length
// leaves no terminating zero.
void Put(char (&field)[kYekTextSize], const std::string& text) {
  std::memset(field, 0, kYekTextSize);
  std::memcpy(field, text.data(), std::min<size_t>(text.size(), kYekTextSize));
}

using AnswerTest = RecordingTest;

TEST_F(AnswerTest, TextIsTakenUpToItsFirstZeroByte) {
  Responder() = [](TYekDll& r) {
    // The length is given so that the embedded zero byte and the bytes after it reach the field.
    Put(r.Text0, std::string("名前\0rest", 9));
    return 0;
  };
  TYekData data;
  EXPECT_EQ(data.Items(1).GetName(), "名前");
}

TEST_F(AnswerTest, FullTextWithoutZeroByteIsTakenWhole) {
  const std::string full(kYekTextSize, 'x');
  Responder() = [&](TYekDll& r) {
    Put(r.Text0, full);
    return 0;
  };
  TYekData data;
  // With no zero byte in the field, the whole kYekTextSize bytes come back and nothing beyond the
  // field is read.
  EXPECT_EQ(data.GetValueText(1, 1, 1), full);
}

TEST_F(AnswerTest, FullTextEndingInALeadByteLosesTheHalfCharacter) {
  const std::string full = std::string(kYekTextSize - 1, 'x') + "\x82";
  Responder() = [&](TYekDll& r) {
    Put(r.Text0, full);
    return 0;
  };
  TYekData data;
  // The final byte 0x82 starts a character that the field cuts off, so the reader drops it and
  // returns kYekTextSize - 1 bytes.
  EXPECT_EQ(data.GetValueText(1, 1, 1), full.substr(0, kYekTextSize - 1));
}

// A folder or data path crosses whole through InputText, and in Text0 too
// when it fits there.
TEST_F(AnswerTest, InputPathsOfAnyLengthTravelWhole) {
  std::string longFolder;
  for (int i = 0; i < 200; ++i) longFolder += "測";
  const std::string fits(kYekTextSize - 1, 'x');
  TYekData data;
  // The 200-character folder cannot fit in Text0, so its request carries the path only through
  // InputText and leaves Text0 empty. The open request's name is kYekTextSize - 1 bytes, which
  // fits with its zero byte, so it travels in both.
  data.SetDataFolder(longFolder);
  EXPECT_TRUE(data.OpenDataFile(fits));
  EXPECT_EQ(Recorded().at(0).InputText, longFolder);
  EXPECT_EQ(Recorded().at(0).Request.Text0[0], 0);
  EXPECT_EQ(Recorded().at(1).InputText, fits);
  EXPECT_EQ(std::string(Recorded().at(1).Request.Text0), fits);
}

TEST_F(AnswerTest, OpeningTellsWhetherTheHostOpenedTheData) {
  Responder() = [](TYekDll&) { return 1; };
  TYekData data;
  // The host's nonzero answer means not opened. After the reset there is no host function at all,
  // and the answer is also false.
  EXPECT_FALSE(data.OpenDataFile("absent.json"));
  ResetYekHostFunctions();
  EXPECT_FALSE(data.OpenDataFile("absent.json"));
}

// Date texts that do not fit Text0 together are refused, naming the field.
TEST_F(AnswerTest, DateTextsLongerThanText0AreRefused) {
  TYekData data;
  data.GetPointDate(1, 7, 0, std::string(249, 'b'), "年", "月", "日");
  // Items records the four text lengths. 249 + 2 + 2 + 2 passes, while 250 with the same three
  // texts is refused.
  EXPECT_EQ(Recorded().at(0).Items, (std::vector<int32_t>{249, 2, 2, 2}));
  try {
    data.GetItemPointDate(1, 1, 7, 0, std::string(250, 'b'), "年", "月", "日");
    ADD_FAILURE() << "no error";
  } catch (const rtl::ESettingsError& e) {
    EXPECT_NE(e.Message.find("Text0"), std::string::npos) << e.Message;
    EXPECT_NE(e.Message.find("163"), std::string::npos) << e.Message;
  }
  // The refused request throws before reaching the host, so only the first request is recorded.
  EXPECT_EQ(Recorded().size(), 1u);
}

TEST_F(AnswerTest, MaximumArrivesInText0AndMinimumInText1) {
  Responder() = [](TYekDll& r) {
    Put(r.Text0, "9.5");
    Put(r.Text1, "-1.5");
    r.ResultInt = 2;
    return 0;
  };
  TYekData data;
  std::string maximum, minimum;
  // The return value is the host's ResultInt.
  EXPECT_EQ(data.GetMaxMinRaw(1, 1, 5, 3, 0, maximum, minimum), 2);
  EXPECT_EQ(maximum, "9.5");
  EXPECT_EQ(minimum, "-1.5");
}

TEST_F(AnswerTest, ShubetsuNameIsText1OfTheNamesRequest) {
  Responder() = [](TYekDll& r) {
    Put(r.Text0, "工種");
    Put(r.Text1, "種別");
    return 0;
  };
  TYekData data;
  EXPECT_EQ(data.GetKoushuName(), "工種");
  EXPECT_EQ(data.GetShubetsuName(), "種別");
}

struct TFlagCase {
  int32_t ResultInt;
  bool Expected;
};

class ResultIntOneMeansTrue : public RecordingTest, public ::testing::WithParamInterface<TFlagCase> {};

// Only ResultInt 1 counts as true; 0, 2 and -1 are false.
TEST_P(ResultIntOneMeansTrue, ForValuePresenceAndExtremes) {
  const int32_t answer = GetParam().ResultInt;
  Responder() = [=](TYekDll& r) {
    r.ResultInt = answer;
    r.ResultValue = 2.5;
    r.ResultValue2 = -0.5;
    return 0;
  };
  TYekData data;
  EXPECT_EQ(data.Points(1).DataOf(1).ValueOf(2).HasValue(), GetParam().Expected);
  double a = 0, b = 0;
  EXPECT_EQ(data.GetValueExtremesEx(1, 1, 5, 1, 0, 0, 3, a, b), GetParam().Expected);
  // The extremes are copied from ResultValue and ResultValue2 whatever ResultInt says.
  EXPECT_EQ(a, 2.5);
  EXPECT_EQ(b, -0.5);
}

INSTANTIATE_TEST_SUITE_P(Answers, ResultIntOneMeansTrue,
                         ::testing::Values(TFlagCase{1, true}, TFlagCase{0, false}, TFlagCase{2, false},
                                           TFlagCase{-1, false}));

TEST_F(AnswerTest, RelatedDataCountIsZeroWhenTheHostFails) {
  int32_t result = 1;
  // The responder reads result by reference, so changing it between calls changes what the host
  // returns.
  Responder() = [&](TYekDll& r) {
    r.ResultInt = 5;
    return result;
  };
  TYekData data;
  // While the host call returns nonzero the count is 0; once it returns 0, the count is the
  // answered ResultInt, 5.
  EXPECT_EQ(data.KanDataIdx().Count(), 0);
  result = 0;
  EXPECT_EQ(data.KanDataIdx().Count(), 5);
}

std::vector<TYekKshRequest>& KshRequests() {
  static std::vector<TYekKshRequest> requests;
  return requests;
}

// Records each request, then answers indexes up to 2 with eight texts of the form
// t<index><position> and fails for any higher index.
int32_t KshAnswer(TYekKshRequest* r) {
  KshRequests().push_back(*r);
  if (r->Index > 2) return 1;
  for (int i = 0; i < 8; ++i) Put(r->Texts[i], "t" + std::to_string(r->Index) + std::to_string(i));
  return 0;
}

TEST_F(AnswerTest, RelatedDataEntryCopiesTheEightTextsOnlyWhenAnswered) {
  KshRequests().clear();
  SetYekHostCallbacks(nullptr, RecordingData, KshAnswer);
  TYekData data;
  THKanData entry;
  data.KanDataIdx().GetEntry(2, entry);
  EXPECT_EQ(entry.Texts[0], "t20");
  EXPECT_EQ(entry.Texts[7], "t27");
  // Index 3 is refused, so the entry keeps the texts filled in for index 2.
  data.KanDataIdx().GetEntry(3, entry);
  EXPECT_EQ(entry.Texts[1], "t21");
  ASSERT_EQ(KshRequests().size(), 2u);
  // The request carries code 4 and the asked index, with the reserved fields zeroed.
  EXPECT_EQ(KshRequests()[0].Code, 4);
  EXPECT_EQ(KshRequests()[0].Index, 2);
  EXPECT_EQ(KshRequests()[0].Reserved0, 0);
  EXPECT_EQ(KshRequests()[0].Reserved4, 0);
}

TEST_F(HostFolderTest, WithoutAnyHostFunctionQueriesAnswerNothing) {
  TYekData data;
  // With no host function bound, each query here gives its empty answer: -1 from SetDataFolder,
  // zero counts and values, and empty texts.
  EXPECT_EQ(data.SetDataFolder("C:\\"), -1);
  EXPECT_EQ(data.ItemCount(), 0);
  EXPECT_EQ(data.GetValueText(1, 1, 1), "");
  EXPECT_EQ(data.Items(1).DifferenceFactor(), 0.0);
  EXPECT_FALSE(data.Points(1).DataOf(1).ValueOf(1).HasValue());
  EXPECT_EQ(data.KanDataIdx().Count(), 0);
  THKanData entry;
  entry.Texts[0] = "kept";
  // GetEntry leaves the entry as it was when nothing answers.
  data.KanDataIdx().GetEntry(1, entry);
  EXPECT_EQ(entry.Texts[0], "kept");
  EXPECT_EQ(data.GetKikakuTitle(1), "");
  EXPECT_EQ(data.GetKikakuMoji(1, 3), "");
}

TEST_F(HostFolderTest, ToleranceKindOutsideOneToThreeIsAnAssertionFailure) {
  TYekData data;
  // Kinds 0 and 4 fall outside 1 to 3, and both queries raise EAssertionFailed with the fixed
  // message.
  for (int32_t kind : {0, 4}) {
    try {
      data.GetKikakuTitle(kind);
      ADD_FAILURE() << "no exception for kind " << kind;
    } catch (const rtl::EAssertionFailed& e) {
      EXPECT_EQ(e.Message, "Assertion failure");
    }
    EXPECT_THROW(data.GetKikakuMoji(1, kind), rtl::EAssertionFailed);
  }
}

TEST_F(AnswerTest, CursorsAreSharedAndRepositioned) {
  TYekData data;
  TKmkDatCls& first = data.Items(1);
  TKmkDatCls& second = data.Items(2);
  // Items returns one shared cursor moved to the latest number, so a reference taken earlier now
  // points at item 2.
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(first.Item, 2);
  // Points followed by DataOf sets both coordinates of the one cell cursor.
  TDInpDat& cell = data.Points(4).DataOf(3);
  EXPECT_EQ(cell.Point, 4);
  EXPECT_EQ(cell.Item, 3);
}

TEST_F(AnswerTest, NewCursorsPointNowhere) {
  TKmkDatCls item;
  TDInpSkt point;
  TSDblNul value;
  // A new item cursor starts at data set 0 and item -1, and the point and value cursors start at
  // -1.
  EXPECT_EQ(item.DataSet, 0);
  EXPECT_EQ(item.Item, -1);
  EXPECT_EQ(point.Point, -1);
  EXPECT_EQ(value.ValueKind, -1);
  EXPECT_EQ(value.SubSubCode, -1);
}

// Answers for a gradient item: value type, point count and the design-value
// display texts by point.
struct TGradientHost {
  int32_t ValueType = 3;
  std::vector<std::string> DesignTexts;

  // Answers only these three requests; any other request leaves the fields as they came.
  int32_t operator()(TYekDll& r) const {
    if (r.Code == YekCode::Item && r.SubCode == YekItemSub::ValueType) r.ResultInt = ValueType;
    if (r.Code == YekCode::Point && r.SubCode == YekPointSub::Count) r.ResultInt = static_cast<int32_t>(DesignTexts.size());
    // Design texts are answered only as display texts (DisplayFlag 1) and only for points 1 to
    // DesignTexts.size(), counted from 1.
    if (r.Code == YekCode::Value && r.ValueKind == YekValueKind::Design && r.DisplayFlag == 1 && r.FirstPoint >= 1 &&
        r.FirstPoint <= static_cast<int32_t>(DesignTexts.size()))
      Put(r.Text0, DesignTexts[r.FirstPoint - 1]);
    return 0;
  }
};

struct TGradientCase {
  const char* Name;
  TGradientHost Host;
  int32_t ValueKind;
  std::string Input;
  std::string Expected;
};

void PrintTo(const TGradientCase& c, std::ostream* os) { *os << c.Name; }


class GradientStat : public RecordingTest, public ::testing::WithParamInterface<TGradientCase> {};

// FormatGradientStat widens the number after the 1: prefix to the width of the first non-empty
// design text's number, for value type 3 and value kinds 1 and 2. With design 1:10.0 the number is
// four wide, so 1:2.5 becomes 1: 2.5. With 1:100.0 it is five wide, and the trimmed input becomes
// 1:  2.5. Wider numbers, missing design texts, kinds 3 and 7, other types and texts without a
// number after the prefix stay as they are.
TEST_P(GradientStat, AlignsToTheDesignValues) {
  Responder() = GetParam().Host;
  TYekData data;
  EXPECT_EQ(data.FormatGradientStat(1, GetParam().ValueKind, GetParam().Input), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GradientStat,
    ::testing::Values(
        TGradientCase{"AverageBesideWiderDesign", {3, {"1:10.0"}}, 2, "1:2.5", "1: 2.5"},
        TGradientCase{"FirstNonEmptyDesignCounts", {3, {"", "1:100.0", "1:1"}}, 1, " 1:2.5 ", "1:  2.5"},
        TGradientCase{"NarrowerDesignKeepsTheNumber", {3, {"1:1"}}, 2, "1:123.45", "1:123.45"},
        TGradientCase{"NoDesignValue", {3, {"", ""}}, 2, "1:2.5", "1:2.5"},
        TGradientCase{"DifferenceUnchanged", {3, {"1:10.0"}}, 3, "1:2.5", "1:2.5"},
        TGradientCase{"Difference3Unchanged", {3, {"1:10.0"}}, 7, "1:2.5", "1:2.5"},
        TGradientCase{"OtherTypeUnchanged", {2, {"1:10.0"}}, 2, "1:2.5", "1:2.5"},
        TGradientCase{"DoubleByteStartNotCut", {3, {"1:10.0"}}, 2, "２.5", "２.5"},
        TGradientCase{"PrefixOnly", {3, {"1:10.0"}}, 2, "1:", "1:"},
        TGradientCase{"Empty", {3, {"1:10.0"}}, 2, "", ""}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(AnswerTest, GradientAverageDisplayIsAligned) {
  Responder() = [](TYekDll& r) {
    if (r.Code == YekCode::Average) Put(r.Text0, "1:2.5");
    // Average requests get 1:2.5; every other request is answered by the gradient host with design
    // 1:10.0.
    return TGradientHost{3, {"1:10.0"}}(r);
  };
  TYekData data;
  // The display text is aligned as FormatGradientStat aligns it, while the raw query returns the
  // host's text unchanged.
  EXPECT_EQ(data.GetAverageText(1, 1, 1, 1, 2), "1: 2.5");
  EXPECT_EQ(data.GetAverageRaw(1, 1, 1, 1, 2), "1:2.5");
}

struct TRangeCase {
  int32_t ValueType;
  std::string Answer;
  std::string Expected;
};

class KikakuRangeDisplay : public RecordingTest, public ::testing::WithParamInterface<TRangeCase> {};

TEST_P(KikakuRangeDisplay, ReformatsPlainAngleTexts) {
  const TRangeCase c = GetParam();
  Responder() = [=](TYekDll& r) {
    if (r.Code == YekCode::KikakuRange) Put(r.Text0, c.Answer);
    if (r.Code == YekCode::Item && r.SubCode == YekItemSub::ValueType) r.ResultInt = c.ValueType;
    return 0;
  };
  TYekData data;
  // The display text reformats a plain number as an angle by value type: -30 of type 1 gets a
  // seconds mark, and 3725 of type 5 becomes +1ﾟ02'05". Answers that already carry a mark, type 3
  // and empty answers come back unchanged. In every case here, the raw query returns the answer as
  // given.
  EXPECT_EQ(data.GetKikakuRangeText(1, 1, 5, 1, 2), c.Expected);
  EXPECT_EQ(data.GetKikakuRangeRaw(1, 1, 5, 1, 2), c.Answer);
}

INSTANTIATE_TEST_SUITE_P(Cases, KikakuRangeDisplay,
                         ::testing::Values(TRangeCase{1, "-30", "-30\""}, TRangeCase{5, "3725", "+1ﾟ02'05\""},
                                           TRangeCase{2, "+5'", "+5'"}, TRangeCase{1, "30\"", "30\""},
                                           TRangeCase{3, "30", "30"}, TRangeCase{1, "", ""}));

}  // namespace
