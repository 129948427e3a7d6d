/*
 * Tests how a header's content is built from three layered settings texts. The items are texts,
 * lines, boxes split into four edge lines, data fields, joined fields, circled marks, ellipses,
 * and dates split into era, number and label items. A fixture installs a host callback that
 * answers the date-style query from a global, so each test can choose whether dates carry an era.
 * It also resets the message service around every test, so shown warnings can be counted. A key
 * the header does not use shows one warning and then raises a settings error. Further tests cover
 * the date part layout helper, the header frame's announcement before each load, and index checks.
 */
#include "prf/src/Attribute/HeaderAttribute.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/desktop/MessageBox.h"
#include "platform/rtl/Errors.h"
#include "prf/src/Attribute/HeaderFrameAttribute.h"
#include "prf/src/Attribute/PageAttribute.h"
#include "prf/src/Attribute/UNDateXWPoint.h"
#include "prf/src/Tools_YekWin/YekHost.h"
#include "tests/prf/src/Attribute/AttributeLayers.h"

namespace {

using rtl::desktop::MessageService;

// A host whose date style each test sets: 0 writes dates with the era name.
int32_t gDateStyle = 0;

// Answers only the date-style request and leaves every other request untouched; it returns 0
// whatever the code.
int32_t AnswerDateStyle(TYekDll* request) {
  if (request->Code == YekCode::DateStyle) request->ResultInt = gDateStyle;
  return 0;
}

class HeaderAttribute : public ::testing::Test {
protected:
  void SetUp() override {
    // Clearing the service and the style first keeps warnings and era choices from an earlier test
    // out of this one. Only the second callback slot is filled.
    MessageService::Instance().Reset();
    gDateStyle = 0;
    SetYekHostCallbacks(nullptr, AnswerDateStyle, nullptr);
  }
  void TearDown() override {
    // Restores the host functions, so tests outside this fixture do not get the date-style
    // answerer.
    ResetYekHostFunctions();
    MessageService::Instance().Reset();
  }

  // The header content loaded from the three layers' texts.
  THeaderAttribute& Load(const std::string& data, const std::string& plugin, const std::string& page) {
    // The layers are held by the fixture, so they live for the rest of the test; a new Load
    // replaces the previous ones.
    layers_ = std::make_unique<TAttributeLayers>(data, plugin, page);
    header_.LoadAttribute(layers_->A(), layers_->B(), layers_->C());
    return header_;
  }

  // Protected so a test can inspect a header left partly loaded after a load throws.
  THeaderAttribute header_;

private:
  std::unique_ptr<TAttributeLayers> layers_;
};

std::vector<std::string> TextNames(const THeaderAttribute& header) {
  std::vector<std::string> names;
  // Collects names in index order, so a test can check the order in which items were made.
  for (int i = 0; i < header.TextCount(); ++i) names.push_back(header.GetText(i).Name);
  return names;
}

std::vector<std::string> KmkNames(const THeaderAttribute& header) {
  std::vector<std::string> names;
  for (int i = 0; i < header.KmkCount(); ++i) names.push_back(header.GetKmk(i).Name);
  return names;
}

// Visible, start and end of line i.
struct TSeenLine {
  std::string Name;
  bool Visible;
  double XStart, YStart, XEnd, YEnd;
  // The defaulted comparison lets one EXPECT_EQ check a line's name, visibility and both end
  // points together.
  friend bool operator==(const TSeenLine&, const TSeenLine&) = default;
};

TSeenLine SeenLine(const THeaderAttribute& header, int i) {
  const TLineAttribute line = header.GetLine(i);
  return {line.Name, line.Visible, line.XStart, line.YStart, line.XEnd, line.YEnd};
}

// Fonts of a page: size, alignment, colour and line code.
std::string FontLine(const std::string& key, int size, int align) {
  // Size and alignment go into the fourth and fifth quoted fields. The trailing newline lets
  // several lines be concatenated into one font section.
  return key + "=$'','7','20','" + std::to_string(size) + "','" + std::to_string(align) + "','','$00000000','11'\n";
}

TEST_F(HeaderAttribute, EveryItemKindLoadsFromThreeLayers) {
  // Both sections carry a code prefix. MaruIn1 takes Left from the first, and Width, Visible and
  // IsMaru from the second.
  const std::string data =
      "[LQN21000 Header Attribute]\nKmk1.KmkIndexName=$工事名\nMaruIn1.Left=40\n"
      "[LQN21003 Header Attribute]\nMaruIn1.Width=3\nMaruIn1.Visible=True\nMaruIn1.IsMaru=False\n";
  // The default section sets Ellipse1's Left and Top through an item path. The page later makes
  // the ellipse visible and sizes it.
  const std::string plugin =
      "[Ksh Default Attribute]\nHeader Attribute.Ellipse1.Left=7\nHeader Attribute.Ellipse1.Top=8\n"
      "[Header Attribute]\nVisible=True\nText1.Visible=True\nLine1.Visible=True\nLine1.XStart=1\n"
      "Box1.Visible=True\nBox1.Left=1\nBox1.Top=2\nBox1.Width=3\nBox1.Height=4\nBox1.Color=$000000FF\n"
      "Box1.LineWidth=2\n";
  // Remark names no item, and this test still expects no warning at its end.
  const std::string page =
      "[Font Attribute]\n" + FontLine("工事名", 11, 36) + FontLine("工事名１", 12, 0) + FontLine("工期", 8, 33) +
      "[Header Attribute]\nText1.Left=5\nText1.Top=6\nText1.Width=20\nText1.Height=4\nText1.VertWriting=True\n"
      "Text1.Text=$工事#13#10報告\nText1.Font.Name=$ＭＳ 明朝\nText1.Font.Size=14\nText1.Align=2\n"
      "Text1.Font.Color=$000000FF\nText1.Font.Bold=True\n"
      "Line1.YStart=2\nLine1.XEnd=9\nLine1.YEnd=2\nLine1.Color=$00FF0000\nLine1.Width=3\n"
      "Kmk1.Visible=True\nKmk1.Left=1\nKmk1.Top=30\nKmk1.Width=50\nKmk1.Height=5\n"
      "Connect1.Visible=True\nConnect1.Left=1\nConnect1.Top=36\nConnect1.Width=50\nConnect1.Height=5\n"
      "Connect1.Layout=1\nConnect1.KmkIndexName1=$工事名１\nConnect1.KmkIndexName2=$工事名２\n"
      "MaruIn1.Top=50\n"
      "Date1.Visible=True\nDate1.Left=10\nDate1.Top=20\nDate1.Width=22.5\nDate1.Height=5\nDate1.DateFlg=7\n"
      "Date1.KmkIndexName=$工期（開始）\n"
      "Ellipse1.Visible=True\nEllipse1.Width=9\nEllipse1.Height=6\n"
      "Remark=ignored\n";
  const THeaderAttribute& header = Load(data, plugin, page);
  EXPECT_TRUE(header.Visible);

  // Date1 adds three label texts after the plain text, named Date14 to Date16. Its four number
  // fields go to the data-field list as Date10 to Date13.
  ASSERT_EQ(TextNames(header), (std::vector<std::string>{"Text1", "Date14", "Date15", "Date16"}));
  const TTextAttribute text = header.GetText(0);
  EXPECT_TRUE(text.Visible);
  EXPECT_EQ(text.Box, DblBox(5, 6, 20, 4));
  EXPECT_TRUE(text.VertWriting);
  EXPECT_EQ(text.Text, "工事#13#10報告");
  // The page's Font.Name is not taken, so the name stays empty while size, alignment, colour and
  // bold are read.
  EXPECT_EQ(text.Font.Name, "");
  EXPECT_EQ(text.Font.Size, 14);
  EXPECT_EQ(text.Font.Align, 2);
  EXPECT_EQ(text.Font.Color, 0x000000FF);
  EXPECT_TRUE(text.Font.Bold);

  // One line plus Box1 split into four edges. With Left 1, Top 2, Width 3 and Height 4, the
  // corners are x 1 and 4, y 2 and 6. The edges run top, right, bottom, left, each starting where
  // the previous one ends.
  ASSERT_EQ(header.LineCount(), 5);
  const TLineAttribute line = header.GetLine(0);
  // XStart comes from one layer and the other coordinates from another, all merged into one line.
  EXPECT_EQ(SeenLine(header, 0), (TSeenLine{"Line1", true, 1, 2, 9, 2}));
  EXPECT_EQ(line.Color, 0x00FF0000);
  EXPECT_EQ(line.Width, 3);
  EXPECT_EQ(SeenLine(header, 1), (TSeenLine{"Box10", true, 1, 2, 4, 2}));
  EXPECT_EQ(SeenLine(header, 2), (TSeenLine{"Box11", true, 4, 2, 4, 6}));
  EXPECT_EQ(SeenLine(header, 3), (TSeenLine{"Box12", true, 4, 6, 1, 6}));
  EXPECT_EQ(SeenLine(header, 4), (TSeenLine{"Box13", true, 1, 6, 1, 2}));
  // Every edge takes the box's Color and its LineWidth of 2.
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(header.GetLine(i).Color, 0x000000FF);
    EXPECT_EQ(header.GetLine(i).Width, 2);
  }

  ASSERT_EQ(KmkNames(header), (std::vector<std::string>{"Kmk1", "Connect1", "Date10", "Date11", "Date12", "Date13"}));
  const TKmkAttribute kmk = header.GetKmk(0);
  EXPECT_TRUE(kmk.Visible);
  EXPECT_EQ(kmk.Box, DblBox(1, 30, 50, 5));
  EXPECT_EQ(kmk.KmkIndexName, "工事名");
  // Size 11 and alignment 36 come from the font list line named by KmkIndexName.
  EXPECT_EQ(kmk.Font.Size, 11);
  EXPECT_EQ(kmk.Font.Align, 36);
  const TKmkAttribute connect = header.GetKmk(1);
  EXPECT_EQ(connect.Box, DblBox(1, 36, 50, 5));
  // Layout=1 joins the two names with CR LF. The font, size 12, is the first name's list line,
  // since the second name has no line.
  EXPECT_EQ(connect.KmkIndexName, "工事名１\r\n工事名２");
  EXPECT_EQ(connect.Font.Size, 12);

  const char* const dateNames[] = {"元号", "年(工期（開始）)", "月(工期（開始）)", "日(工期（開始）)"};
  const double dateLefts[] = {10, 14, 19, 21.5, 24.5, 27, 30};
  const double dateWidths[] = {4, 5, 2.5, 3, 2.5, 3, 2.5};
  for (int part = 0; part < 4; ++part) {
    const TKmkAttribute number = header.GetKmk(2 + part);
    // After the era, the widths alternate number and label, so part 0 uses index 0 and number part
    // n uses 2n-1. For example, the year starts at 10 + 4 = 14 and is 5 wide.
    const int p = part == 0 ? 0 : 2 * part - 1;
    EXPECT_TRUE(number.Visible);
    EXPECT_EQ(number.KmkIndexName, dateNames[part]);
    EXPECT_DOUBLE_EQ(number.Box.X, dateLefts[p]);
    EXPECT_DOUBLE_EQ(number.Box.Width, dateWidths[p]);
    EXPECT_EQ(number.Box.Y, 20);
    EXPECT_EQ(number.Box.Height, 5);
    if (part > 0) {
      // Number parts take size 8 from the 工期 font line; the era part's font is not checked.
      EXPECT_EQ(number.Font.Size, 8);
    }
  }
  for (int j = 0; j < 3; ++j) {
    const TTextAttribute label = header.GetText(1 + j);
    EXPECT_TRUE(label.Visible);
    EXPECT_EQ(label.Text, std::vector<std::string>({"年", "月", "日"})[j]);
    // Label j uses index 2j+2, e.g. the first label starts at 14 + 5 = 19 and is 2.5 wide.
    EXPECT_DOUBLE_EQ(label.Box.X, dateLefts[2 * j + 2]);
    EXPECT_DOUBLE_EQ(label.Box.Width, 2.5);
    EXPECT_EQ(label.Font.Align, 0x22);
  }

  ASSERT_EQ(header.MaruInCount(), 1);
  const TMaruInAttribute maruIn = header.GetMaruIn(0);
  EXPECT_TRUE(maruIn.Visible);
  EXPECT_FALSE(maruIn.IsMaru);
  // Top 50 from the page joins Left 40 and Width 3 from the code-prefixed sections. Height ends as
  // 1.5 although no layer sets it.
  EXPECT_EQ(maruIn.Box, DblBox(40, 50, 3, 1.5));
  EXPECT_EQ(maruIn.Font.Size, 13);
  EXPECT_EQ(maruIn.Font.Align, 0x21);

  ASSERT_EQ(header.EllipseCount(), 1);
  EXPECT_TRUE(header.GetEllipse(0).Visible);
  // Left and Top come from the default section, and Width and Height from the page.
  EXPECT_EQ(header.GetEllipse(0).Box, DblBox(7, 8, 9, 6));
  // Every key in the three texts was used, so nothing was shown.
  EXPECT_TRUE(MessageService::Instance().Shown().empty());
}

TEST_F(HeaderAttribute, AKeyOfTheLastLayerMovesAnItemOfAnEarlierOne) {
  // Visible in one layer and Left in the last build a single Text1, not two items.
  const THeaderAttribute& header = Load("", "[Header Attribute]\nText1.Visible=True\n", "[Header Attribute]\nText1.Left=5\n");
  ASSERT_EQ(header.TextCount(), 1);
  EXPECT_TRUE(header.GetText(0).Visible);
  EXPECT_EQ(header.GetText(0).Box.X, 5);
}

TEST_F(HeaderAttribute, ItemsAreMadeInSortedKeyOrder) {
  // Names sort as strings, so Text10 precedes Text2. The lower-case text3 makes no item and raises
  // no error.
  const THeaderAttribute& header = Load("", "", "[Header Attribute]\nText2.Left=1\nText10.Left=2\ntext3.Left=3\n");
  EXPECT_EQ(TextNames(header), (std::vector<std::string>{"Text10", "Text2"}));
}

TEST_F(HeaderAttribute, EveryLoadStartsFromNoItems) {
  TAttributeLayers layers("", "", "[Header Attribute]\nVisible=True\nEllipse1.Left=1\n");
  THeaderAttribute header;
  // Two loads still leave one ellipse, so each load starts from an empty item list.
  for (int load = 0; load < 2; ++load) header.LoadAttribute(layers.A(), layers.B(), layers.C());
  EXPECT_EQ(header.EllipseCount(), 1);
}

struct TUnusedKeyCase {
  const char* Lines;
  const char* Key;
};

class UnusedHeaderKey : public HeaderAttribute, public ::testing::WithParamInterface<TUnusedKeyCase> {};

TEST_P(UnusedHeaderKey, ShowsTheWarningThenRaises) {
  const std::string page = std::string("[Header Attribute]\n") + GetParam().Lines;
  try {
    Load("", "", page);
    // Reached only if the load does not throw.
    FAIL() << "no error";
  } catch (const rtl::ESettingsError& e) {
    EXPECT_EQ(e.Message, "使用されていない設定があります。");
  }
  // Exactly one warning must have been shown before the error propagated, with the OK button and
  // the unused key at the end of its text.
  const auto& shown = MessageService::Instance().Shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].kind, rtl::desktop::MsgKind::Warning);
  EXPECT_EQ(shown[0].buttons, unsigned(rtl::desktop::mbOK));
  EXPECT_EQ(shown[0].text, "表題設定で必要のない設定があるため、エラーが発生しました。\r\ncode=" + std::string(GetParam().Key));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnusedHeaderKey,
    ::testing::Values(TUnusedKeyCase{"Text1.Left=1\nText1.Colour=$000000FF\n", "Text1.Colour"},
                      TUnusedKeyCase{"Text1.Colour=$000000FF\n", "Text1.Colour"},
                      TUnusedKeyCase{"MaruIn1.Width=2\nMaruIn1.Height=1\n", "MaruIn1.Height"},
                      TUnusedKeyCase{"Line1=1\n", "Line1"},
                      TUnusedKeyCase{"Date1.Visible=True\nDate1.Color=1\n", "Date1.Color"}));

TEST_F(HeaderAttribute, ItemsReadBeforeAnUnusedKeyStay) {
  // The load throws partway through the section. Text1, read before the bad key, stays in the
  // header.
  EXPECT_THROW(Load("", "", "[Header Attribute]\nText1.Left=4\nText1.Colour=1\n"), rtl::ESettingsError);
  ASSERT_EQ(header_.TextCount(), 1);
  EXPECT_EQ(header_.GetText(0).Name, "Text1");
  EXPECT_EQ(header_.GetText(0).Box.X, 4);
}

TEST_F(HeaderAttribute, ATextTakesTheListFontThenItsOwnFontKeys) {
  // The list font named by KmkIndexName is applied first, and then Font.Size overrides it. So the
  // size is 20 while alignment 36 still comes from the list line.
  const THeaderAttribute& header =
      Load("", "", "[Font Attribute]\n" + FontLine("表題", 16, 36) +
                       "[Header Attribute]\nText1.KmkIndexName=$表題\nText1.Font.Size=20\nText1.Left=1\n");
  ASSERT_EQ(header.TextCount(), 1);
  EXPECT_EQ(header.GetText(0).Font.Size, 20);
  EXPECT_EQ(header.GetText(0).Font.Align, 36);
  EXPECT_TRUE(MessageService::Instance().Shown().empty());
}

TEST_F(HeaderAttribute, ATextFontByNameNeedsThePageFonts) {
  try {
    // With no font section in the page, naming a list font raises the missing-settings-file error.
    Load("", "", "[Header Attribute]\nText1.KmkIndexName=$表題\n");
    FAIL() << "no error";
  } catch (const rtl::ESettingsError& e) {
    EXPECT_EQ(e.Message, "設定ファイルがありません。");
  }
}

TEST_F(HeaderAttribute, DataFieldsTakeTheirFontsOnlyFromAPageWithFonts) {
  // With no font section, data fields do not raise. Kmk1 gets size 10, and a joined field with no
  // names gets "・".
  const THeaderAttribute& header = Load("", "", "[Header Attribute]\nKmk1.KmkIndexName=$工事名\nConnect1.Visible=True\n");
  ASSERT_EQ(header.KmkCount(), 2);
  EXPECT_EQ(header.GetKmk(0).Font.Size, 10);
  EXPECT_EQ(header.GetKmk(1).KmkIndexName, "・");
}

TEST_F(HeaderAttribute, ABoxNamedAgainIsReadFromThatLayerAlone) {
  const THeaderAttribute& header =
      Load("", "[Header Attribute]\nBox1.Visible=True\nBox1.Left=1\nBox1.Top=2\nBox1.Width=3\nBox1.Height=4\n",
           "[Header Attribute]\nBox1.Color=$000000FF\n");
  ASSERT_EQ(header.LineCount(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(SeenLine(header, i), (TSeenLine{"Box1" + std::to_string(i), false, 0, 0, 0, 0}));
    EXPECT_EQ(header.GetLine(i).Color, 0x000000FF);
    EXPECT_EQ(header.GetLine(i).Width, 0);
  }
}

TEST_F(HeaderAttribute, LineWidthWinsOverWidth) {
  // LineWidth gives 3 even though Width 2 comes after it in the text.
  const THeaderAttribute& header = Load("", "", "[Header Attribute]\nLine1.LineWidth=3\nLine1.Width=2\n");
  EXPECT_EQ(header.GetLine(0).Width, 3);
}

TEST_F(HeaderAttribute, JoinedFieldsBuildTheirNameFromTheLayer) {
  // Is括弧 wraps the names in parentheses with ・ separators. With Layout=1, a CR LF precedes the
  // closing part, as Connect2's single name shows.
  const THeaderAttribute& header =
      Load("", "[Header Attribute]\nConnect1.KmkIndexName1=$工事名１\nConnect1.KmkIndexName2=$工事名２\nConnect1.Is括弧=True\n",
           "[Header Attribute]\nConnect2.KmkIndexName1=$a\nConnect2.Is括弧=True\nConnect2.Layout=1\n");
  ASSERT_EQ(header.KmkCount(), 2);
  EXPECT_EQ(header.GetKmk(0).KmkIndexName, "(・工事名１・工事名２・)");
  EXPECT_EQ(header.GetKmk(1).KmkIndexName, "(・a\r\n・)");
}

TEST_F(HeaderAttribute, ADateWithoutVisibleInALaterLayerKeepsItsParts) {
  // Date1 reappears in the last layer without Visible, yet keeps its parts: Left stays 1, not 50.
  // With DateFlg 4, only the era and year numbers and the first label are visible.
  const THeaderAttribute& header =
      Load("", "[Header Attribute]\nDate1.Visible=True\nDate1.Left=1\nDate1.Width=22.5\nDate1.DateFlg=4\n",
           "[Header Attribute]\nDate1.Left=50\n");
  ASSERT_EQ(header.KmkCount(), 4);
  EXPECT_EQ(header.GetKmk(0).Box.X, 1);
  const bool visible[] = {true, true, false, false};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(header.GetKmk(i).Visible, visible[i]) << i;
  const bool labels[] = {true, false, false};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(header.GetText(i).Visible, labels[i]) << i;
  EXPECT_EQ(header.GetText(0).Font.Align, 2);
}

TEST_F(HeaderAttribute, ADateOfAHostWithoutErasHasNoEra) {
  // With style 1, the era part is hidden with width 0, and the year number gets width 5 and stays
  // visible.
  gDateStyle = 1;
  const THeaderAttribute& header =
      Load("", "", "[Header Attribute]\nDate1.Visible=True\nDate1.Left=0\nDate1.Width=18.5\n");
  EXPECT_FALSE(header.GetKmk(0).Visible);
  EXPECT_EQ(header.GetKmk(0).Box.Width, 0);
  EXPECT_DOUBLE_EQ(header.GetKmk(1).Box.Width, 5);
  EXPECT_TRUE(header.GetKmk(1).Visible);
}

struct TDateFontCase {
  const char* Name;
  const char* FontKey;  // the font list line that the numbers take
  int DayAlign;
  int LabelAlign;
};

class DateFonts : public HeaderAttribute, public ::testing::WithParamInterface<TDateFontCase> {};

TEST_P(DateFonts, NumbersByNameAndLabelsAfterTheDay) {
  const TDateFontCase& c = GetParam();
  // The 工期 case writes one list line; the others write 年, 月 and 日 lines, with only the day line
  // carrying DayAlign.
  const std::string fonts = c.FontKey == std::string("工期")
                                ? FontLine("工期", 7, c.DayAlign)
                                : FontLine("年", 7, 0) + FontLine("月", 7, 0) + FontLine("日", 7, c.DayAlign);
  const THeaderAttribute& header =
      Load("", "",
           "[Font Attribute]\n" + fonts + "[Header Attribute]\nDate1.Visible=True\nDate1.Width=22.5\nDate1.KmkIndexName=$" +
               c.Name + "\n");
  for (int i = 1; i < 4; ++i) EXPECT_EQ(header.GetKmk(i).Font.Size, 7);
  EXPECT_EQ(header.GetKmk(3).Font.Align, c.DayAlign);
  // All three labels share one alignment, which per the cases follows the day: 0x30 gives 0x32,
  // 0x21 gives 0x22, 0x12 gives 2.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(header.GetText(i).Font.Align, c.LabelAlign);
}

INSTANTIATE_TEST_SUITE_P(Cases, DateFonts,
                         ::testing::Values(TDateFontCase{"測点名", "年", 0x30, 0x32},
                                           TDateFontCase{"測定項目名", "年", 0x21, 0x22},
                                           TDateFontCase{"工期（完了）", "工期", 0x12, 2}));

struct TDateLayoutCase {
  int DateFlg;
  bool WithEra;
  double Width;
  std::vector<double> Widths;
};

class DateLayout : public ::testing::TestWithParam<TDateLayoutCase> {};

TEST_P(DateLayout, PartsShareTheWidthAndRunOnFromLeft) {
  const TDateLayoutCase& c = GetParam();
  TDateXWPoint parts;
  // The last argument is the starting left. PartLeft(0) is 3, and each later part starts where the
  // previous one ends.
  parts.SetLayout(c.DateFlg, c.WithEra, c.Width, 3);
  double left = 3;
  for (int i = 0; i < 7; ++i) {
    EXPECT_DOUBLE_EQ(parts.PartWidth(i), c.Widths[i]) << i;
    EXPECT_DOUBLE_EQ(parts.PartLeft(i), left) << i;
    left += c.Widths[i];
  }
  // Indexes past either end give 0 rather than failing.
  EXPECT_EQ(parts.PartWidth(7), 0);
  EXPECT_EQ(parts.PartLeft(-1), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, DateLayout,
                         ::testing::Values(TDateLayoutCase{7, true, 22.5, {4, 5, 2.5, 3, 2.5, 3, 2.5}},
                                           TDateLayoutCase{7, false, 18.5, {0, 5, 2.5, 3, 2.5, 3, 2.5}},
                                           TDateLayoutCase{4, true, 22.5, {4, 5, 2.5, 0, 0, 0, 0}},
                                           TDateLayoutCase{3, true, 22.5, {0, 0, 0, 3, 2.5, 3, 2.5}}));

TEST(HeaderFrameAttribute, AnnouncesItsContentBeforeEveryLoadOfIt) {
  TAttributeLayers layers("", "[HeaderFrame Attribute 0 0]\nVisible=True\n",
                          "[Header Attribute]\nVisible=True\nEllipse1.Left=1\n");
  THeaderFrameAttribute frame;
  std::vector<const THeaderAttribute*> announced;
  std::vector<int> itemsWhenAnnounced;
  frame.AddOnCreateHeader([&](THeaderAttribute& header) {
    announced.push_back(&header);
    itemsWhenAnnounced.push_back(header.EllipseCount());
  });
  // The same header is announced on both loads. The first announcement sees no ellipse, and the
  // second sees the one left by the first load, so the old items are cleared after the
  // announcement.
  for (int load = 0; load < 2; ++load) frame.LoadSection(layers.A(), layers.B(), " 0 0", layers.C());
  EXPECT_TRUE(frame.Visible);
  ASSERT_NE(frame.Header(), nullptr);
  EXPECT_EQ(announced, (std::vector<const THeaderAttribute*>{frame.Header(), frame.Header()}));
  EXPECT_EQ(itemsWhenAnnounced, (std::vector<int>{0, 1}));
  EXPECT_TRUE(frame.Header()->Visible);
}

TEST(HeaderFrameAttribute, EveryHeaderFrameOfAPageShowsTheSameContent) {
  // Both frames of layout 0 read their text from the one Header Attribute section.
  TAttributeLayers layers("", "",
                          "[HeaderFrame Attribute 0 0]\nVisible=True\n[HeaderFrame Attribute 0 1]\nVisible=True\n"
                          "[Header Attribute]\nText1.Text=$表\n");
  TPageAttribute page;
  page.LoadSection(layers.A(), layers.B(), " 0", layers.C());
  ASSERT_EQ(page.HeaderFrames().Count(), 2);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(page.HeaderFrames().Item(i).Header()->GetText(0).Text, "表");
}

TEST(HeaderFrameAttribute, AMissingLayerIsASettingsError) {
  TAttributeLayers layers("", "", "");
  THeaderFrameAttribute frame;
  THeaderAttribute header;
  // A null layer raises a settings error for the frame and the header alike.
  EXPECT_THROW(frame.LoadSection(layers.A(), nullptr, " 0 0", layers.C()), rtl::ESettingsError);
  EXPECT_THROW(header.LoadAttribute(layers.A(), layers.B(), nullptr), rtl::ESettingsError);
}

TEST(HeaderAttributeItems, OutOfRangeIndexesAreAssertionFailures) {
  THeaderAttribute header;
  // An empty header has no index 0, and a negative index fails as well.
  EXPECT_THROW(header.GetText(0), rtl::EAssertionFailed);
  EXPECT_THROW(header.GetEllipse(-1), rtl::EAssertionFailed);
}

}  // namespace
