/*
 * Tests the seal-column drawer and the electronic-seal frames. The seal columns lay out a row of
 * titled columns from the frame's right edge, join equal neighbours, strike boxes with slashes and
 * hand each electronic seal to the seal service. SealDrawing installs TWatchingSeals as the seal
 * service before each test and removes it afterwards, so tests can read which seals drawing asked
 * for, in which rectangles, and can make drawing fail. A page from SealPage has one sheet with the
 * seal frame at (10, 10), 40 wide and 4 high, and the texts and lines of sheet 0 are checked
 * against kR, kT, kB, kC and kH. The last tests check that each load reconnects the frame drawers
 * to their attributes and that drawers without an attribute or plug-in object throw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/Errors.h"
#include "prf/src/Attribute/SealService.h"
#include "prf/src/Draw/DrawEInkan.h"
#include "prf/src/Draw/DrawEInkanFrame.h"
#include "prf/src/Draw/DrawInkan.h"
#include "prf/src/Draw/DrawInkanFrame.h"
#include "prf/src/Draw/DrawPage.h"
#include "prf/src/Draw/DrawPrf.h"
#include "prf/src/Draw/DrawUnit.h"
#include "prf/src/Draw/DrawUnitFrame.h"
#include "tests/prf/src/Draw/FormRecords.h"
#include "tests/support/DeviceBoxes.h"

namespace {

// A seal drawn through the seal service: its suffix and rectangle.
struct TSealDrawn {
  std::string Suffix;
  double Left, Top, Right, Bottom;
  // Compared member by member, so an expected seal must match both its suffix and its rectangle
  // exactly. operator<< prints a seal in failure messages.
  friend bool operator==(const TSealDrawn&, const TSealDrawn&) = default;
};

std::ostream& operator<<(std::ostream& out, const TSealDrawn& s) {
  return out << s.Suffix << " (" << s.Left << ", " << s.Top << ")-(" << s.Right << ", " << s.Bottom << ")";
}

// A seal service that keeps the seals it is asked to draw and counts the
// deletions of its temporary folder; with a failure set, drawing raises it.
class TWatchingSeals : public TSealService {
public:
  std::vector<TSealDrawn> Drawn;
  int Cleared = 0;
  std::string Failure;

  // Throws before recording, so a failed draw leaves nothing in Drawn.
  void DrawSealMetafile(TPrfOrigin&, const TEInkanInformation& seal, double left, double top, double right,
                        double bottom) override {
    if (!Failure.empty()) throw rtl::Exception(Failure);
    Drawn.push_back({seal.Suffix, left, top, right, bottom});
  }
  // Only counts the calls.
  void ClearSealTempFolder() override { ++Cleared; }
};

const std::string kDataSet =
    R"({"items": [{"id": "a", "name": "A", "differenceUnit": "mm"}], "points": [{"name": "P1"}]})";

// A seal-column frame with the right edge at x 50, from y 10 to 14: columns
// 10 wide, a title row 2 high.
constexpr double kR = 50, kT = 10, kB = 14, kC = 10, kH = 2;

// The title font takes titleSize and titleAlign, and the inner-text font is fixed at 10 and 1.
// sealKeys follow the content's Visible line directly.
std::string SealPage(const std::string& sealKeys, int titleSize = 10, int titleAlign = 1) {
  return "[Page Attribute 0]\r\nSKmk.Count=1\r\nSkt.Count=1\r\n"
         "[InkanFrame Attribute 0 0]\r\nVisible=True\r\nLeft=10\r\nTop=10\r\nWidth=40\r\nHeight=4\r\n"
         "[Inkan Attribute]\r\nVisible=True\r\n" +
         sealKeys + "[Font Attribute]\r\n" + FontLine("印鑑欄タイトル", titleSize, titleAlign) +
         FontLine("印鑑欄内文字", 10, 1);
}

// Title entries of single titles "$'<title>'".
std::string Titles(const std::vector<std::string>& titles) {
  std::string keys;
  // Entries are numbered from 0 in the given order, and each title is written exactly as given, so
  // the caller supplies the quotes. From the tests, a title written as 'a','b','c' gives the first
  // line, the second line and the inner text.
  for (size_t n = 0; n < titles.size(); ++n) keys += "InkanTitle" + std::to_string(n) + "=$" + titles[n] + "\r\n";
  return keys;
}

// The sheet's texts in drawing order.
std::vector<std::string> TextsOf(const TSheetDrawing& sheet) {
  std::vector<std::string> texts;
  for (const TFormText& t : FormTexts(sheet)) texts.push_back(t.Text);
  return texts;
}

class SealDrawing : public SheetFixture {
protected:
  void SetUp() override {
    SheetFixture::SetUp();
    auto seals = std::make_unique<TWatchingSeals>();
    // The fixture keeps only a raw pointer, and the service itself is handed to SetSealService.
    seals_ = seals.get();
    SetSealService(std::move(seals));
  }
  void TearDown() override {
    // The base tears down first while the service is still installed, and only then is the service
    // removed.
    SheetFixture::TearDown();
    SetSealService(nullptr);
  }

  TSheetDrawing DrawSeals(const std::string& sealKeys, const std::string& more = "") {
    // `more` comes after the fonts, so it adds whole sections such as the seal entries.
    LoadPage(SealPage(sealKeys) + more, kDataSet);
    return DrawSheet(0);
  }

  TWatchingSeals* seals_ = nullptr;
};

TEST_F(SealDrawing, TheColumnsShowTheLastEntriesFromTheRightEdgeAQuarterOfTheFrameWideEach) {
  // InkNum=3 leaves room for three of the four entries, and the last three are drawn: t3 at the
  // right edge, then t2, then t1.
  const TSheetDrawing sheet = DrawSeals("InkNum=3\r\n" + Titles({"'t0'", "'t1'", "'t2'", "'t3'"}));
  EXPECT_EQ(TextsOf(sheet), (std::vector<std::string>{"t3", "t2", "t1"}));
  // The columns are 10 wide, leftwards from x 50, so the centres are 45, 35 and 25.
  EXPECT_NEAR(FindText(sheet, "t3").Centre(), 45, 0.05);
  EXPECT_NEAR(FindText(sheet, "t2").Centre(), 35, 0.05);
  EXPECT_NEAR(FindText(sheet, "t1").Centre(), 25, 0.05);
  const std::vector<TFormLine> lines = FormLines(sheet);
  // The outline over the right three quarters, the title line, and a
  // separator between each two columns in the title row and in the boxes.
  EXPECT_EQ(VerticalsBetween(lines, kT, kB), (std::vector<double>{kR, 20}));
  // The separators at 40 and 30 appear once in the title row and once in the boxes, not as single
  // lines over the full height.
  EXPECT_EQ(VerticalsBetween(lines, kT, kT + kH), (std::vector<double>{40, 30}));
  EXPECT_EQ(VerticalsBetween(lines, kT + kH, kB), (std::vector<double>{40, 30}));
  EXPECT_EQ(lines[0].Width, 1);
}

// One join layout: the keys, the texts and their centres in drawing order, and the x of the
// vertical lines in the title row, in the boxes and over the whole height.
struct TJoinCase {
  const char* Label;
  std::string Keys;
  std::vector<std::string> Texts;
  std::vector<double> Centres;
  std::vector<double> TitleSeparators, BoxSeparators;
  std::vector<double> FullHeight;  // the outline's sides, then separators over the whole height
};

class SealJoins : public SealDrawing, public ::testing::WithParamInterface<TJoinCase> {};

TEST_P(SealJoins, JoinedColumnsShareOneTextAndLoseTheirSeparator) {
  const TJoinCase& c = GetParam();
  const TSheetDrawing sheet = DrawSeals(c.Keys);
  EXPECT_EQ(TextsOf(sheet), c.Texts);
  const std::vector<TFormText> texts = FormTexts(sheet);
  // Only as many centres are checked as both lists hold, since the text list is already checked in
  // full.
  for (size_t i = 0; i < texts.size() && i < c.Centres.size(); ++i)
    EXPECT_NEAR(texts[i].Centre(), c.Centres[i], 0.05) << texts[i].Text;
  const std::vector<TFormLine> lines = FormLines(sheet);
  EXPECT_EQ(VerticalsBetween(lines, kT, kT + kH), c.TitleSeparators);
  EXPECT_EQ(VerticalsBetween(lines, kT + kH, kB), c.BoxSeparators);
  EXPECT_EQ(VerticalsBetween(lines, kT, kB), c.FullHeight);
}

// There are three titles in three columns: entry 2 at 40 to 50, entry 1 at 30 to 40 and entry 0 at
// 20 to 30. Two joined A titles therefore span 20 to 40 with centre 30, while a single one is
// centred at 35 or 25.
INSTANTIATE_TEST_SUITE_P(Cases, SealJoins,
                         ::testing::Values(
                             // Inner texts shown (the default): titles join in the title row only.
                             TJoinCase{"EqualNeighbours",
                                       "ConnectMode=True\r\n" + Titles({"'A'", "'A'", "'B'"}),
                                       {"B", "A"},
                                       {45, 30},
                                       {40},
                                       {40, 30},
                                       {kR, 20}},
                             // Without inner texts and seals the titles' joins run the whole height
                             // and the boxes are not drawn on their own.
                             TJoinCase{"UpRowMode",
                                       "ConnectMode=True\r\nEdtVisible=0\r\n" + Titles({"'A'", "'A'", "'B'"}),
                                       {"B", "A"},
                                       {45, 30},
                                       {},
                                       {},
                                       {kR, 20, 40}},
                             TJoinCase{"AllEqual",
                                       "ConnectMode=True\r\nEdtVisible=0\r\n" + Titles({"'A'", "'A'", "'A'"}),
                                       {"A"},
                                       {35},
                                       {},
                                       {},
                                       {kR, 20}},
                             TJoinCase{"UpRowModeOff",
                                       "ConnectMode=True\r\nUpRowMode=False\r\nEdtVisible=0\r\n" +
                                           Titles({"'A'", "'A'", "'B'"}),
                                       {"B", "A"},
                                       {45, 30},
                                       {40},
                                       {40, 30},
                                       {kR, 20}},
                             // Two empty titles join only with BlankMode, and so do the empty inner texts.
                             TJoinCase{"EmptyTitles",
                                       "ConnectMode=True\r\n" + Titles({"''", "''", "'B'"}),
                                       {"B"},
                                       {45},
                                       {40, 30},
                                       {40, 30},
                                       {kR, 20}},
                             TJoinCase{"BlankMode",
                                       "ConnectMode=True\r\nBlankMode=True\r\n" + Titles({"''", "''", "'B'"}),
                                       {"B"},
                                       {45},
                                       {40},
                                       {},
                                       {kR, 20}},
                             // Equal inner texts join in the boxes.
                             TJoinCase{"InnerTexts",
                                       "ConnectMode=True\r\n" + Titles({"'A','','印'", "'A','','印'", "'B'"}),
                                       {"B", "A", "印"},
                                       {45, 30, 30},
                                       {40},
                                       {40},
                                       {kR, 20}},
                             // The leftmost column is not joined to the entry left of it that is not drawn.
                             TJoinCase{"EntryNotDrawn",
                                       "ConnectMode=True\r\nInkNum=2\r\n" + Titles({"'A'", "'A'", "'B'"}),
                                       {"B", "A"},
                                       {45, 35},
                                       {40},
                                       {40},
                                       {kR, 30}},
                             TJoinCase{"ConnectModeOff",
                                       Titles({"'A'", "'A'", "'B'"}),
                                       {"B", "A", "A"},
                                       {45, 35, 25},
                                       {40, 30},
                                       {40, 30},
                                       {kR, 20}}),
                         [](const auto& info) { return std::string(info.param.Label); });

// Slash<k> strikes the box of every title entry n with n mod 4 = k, counted
// over all entries: with more entries than columns the drawn ones are the
// last, and a slash of an entry that is not drawn strikes nothing.
struct TSlashCase {
  const char* Label;
  std::string Keys;
  std::vector<double> Struck;  // the left edges of the struck boxes, from the right
};

class SealSlashes : public SealDrawing, public ::testing::WithParamInterface<TSlashCase> {};

TEST_P(SealSlashes, ASlashGoesThroughTheBoxOfItsEntry) {
  const TSheetDrawing sheet = DrawSeals(GetParam().Keys);
  std::vector<double> struck;
  for (const TFormLine& line : FormLines(sheet)) {
    // Vertical and horizontal lines are the grid, and any other line is a slash.
    if (line.IsVertical() || line.IsHorizontal()) continue;
    EXPECT_NEAR(line.X1, line.X2 + kC, 0.05);
    EXPECT_NEAR(line.Y1, kT + kH, 0.05);
    EXPECT_NEAR(line.Y2, kB, 0.05);
    // Each slash runs one column width leftwards, from y 12 to y 14, and is recorded by its lower
    // x rounded to a whole form unit.
    struck.push_back(std::round(line.X2));
  }
  EXPECT_EQ(struck, GetParam().Struck);
}

const std::string kThreeTitles = Titles({"'t0'", "'t1'", "'t2'"});
const std::string kFiveTitles = Titles({"'t0'", "'t1'", "'t2'", "'t3'", "'t4'"});
// The tables' four titles of the plug-in's file and a cover's own four, the
// first of which is not drawn.
const std::string kEightTitles = Titles({"'a'", "'b'", "'c'", "'d'", "''", "'t1'", "'t2'", "'t3'"});

// With five entries the drawn ones are 2, 3 and 4 at 20, 30 and 40, so Slash0 strikes entry 4 at
// 40 and Slash1's entry 1 is not drawn. With eight entries, 5, 6 and 7 are drawn at 20, 30 and 40,
// so Slash1 strikes entry 5 and Slash3 strikes entry 7. With four columns, entries 0 to 3 sit at
// 10 to 40.
INSTANTIATE_TEST_SUITE_P(
    Cases, SealSlashes,
    ::testing::Values(TSlashCase{"FirstEntryLeftmost", "Slash0=True\r\n" + kThreeTitles, {20}},
                      TSlashCase{"SecondEntry", "Slash1=True\r\n" + kThreeTitles, {30}},
                      TSlashCase{"NoFourthEntry", "Slash3=True\r\n" + kThreeTitles, {}},
                      TSlashCase{"FiveEntriesSlash0StrikesEntry4", "Slash0=True\r\n" + kFiveTitles, {40}},
                      TSlashCase{"FiveEntriesEntry1NotDrawn", "Slash1=True\r\nSlash2=True\r\n" + kFiveTitles, {20}},
                      TSlashCase{"CoverBoxesOneToThree",
                                 "Slash1=True\r\nSlash3=True\r\n" + kEightTitles, {40, 20}},
                      TSlashCase{"FourColumns",
                                 "InkNum=4\r\nSlash0=True\r\nSlash2=True\r\n" +
                                     Titles({"'t0'", "'t1'", "'t2'", "'t3'"}),
                                 {30, 10}}),
    [](const auto& info) { return std::string(info.param.Label); });

TEST_F(SealDrawing, ColumnsWithoutAnEntryAreDrawnEmpty) {
  // Column seals for four columns, of which only those of drawn entries are drawn.
  const std::string seals =
      "[EInkan Attribute 印鑑欄 0]\r\nName=a\r\n[EInkan Attribute 印鑑欄 1]\r\nName=b\r\n"
      "[EInkan Attribute 印鑑欄 2]\r\nName=c\r\n[EInkan Attribute 印鑑欄 3]\r\nName=d\r\n";
  // Four columns but only two titles: t1 at 40 and t0 at 30, with the columns at 20 and 10 drawn
  // empty.
  const TSheetDrawing sheet = DrawSeals(
      "InkNum=4\r\nEInkOn=True\r\nSlash0=True\r\nSlash1=True\r\nSlash2=True\r\n"
      "Slash3=True\r\n" +
          Titles({"'t0'", "'t1'"}),
      seals);
  EXPECT_EQ(TextsOf(sheet), (std::vector<std::string>{"t1", "t0"}));
  const std::vector<TFormLine> lines = FormLines(sheet);
  EXPECT_EQ(VerticalsBetween(lines, kT, kT + kH), (std::vector<double>{40, 30, 20}));
  EXPECT_EQ(VerticalsBetween(lines, kT + kH, kB), (std::vector<double>{40, 30, 20}));
  std::vector<double> slashed;
  for (const TFormLine& line : lines)
    if (!line.IsVertical() && !line.IsHorizontal()) slashed.push_back(std::round(line.X2));
  // All four slashes are set, yet only the two boxes with an entry are struck.
  EXPECT_EQ(slashed, (std::vector<double>{40, 30}));
  // Each seal fills its entry's box below the title row, y 12 to 14, and is named by the entry's
  // index.
  EXPECT_EQ(seals_->Drawn, (std::vector<TSealDrawn>{{"印鑑欄 1", 40, 12, 50, 14}, {"印鑑欄 0", 30, 12, 40, 14}}));
}

TEST_F(SealDrawing, AColumnWithoutAColumnSealDrawsNoSeal) {
  const TSheetDrawing sheet =
      DrawSeals("EInkOn=True\r\n" + Titles({"'t0'", "'t1'", "'t2'"}), "[EInkan Attribute 印鑑欄 0]\r\nName=a\r\n");
  EXPECT_EQ(seals_->Drawn, (std::vector<TSealDrawn>{{"印鑑欄 0", 20, 12, 30, 14}}));
}

TEST_F(SealDrawing, SizeVisibleMakesTheGridTallerAndTheTitleRowShorter) {
  // Size=2 moves the bottom from 14 to 16 and ends the title row at y 11 instead of 12.
  const TSheetDrawing sheet = DrawSeals("SizeVisible=True\r\nSize=2\r\n" + Titles({"'t0'", "'t1'", "'t2'"}));
  const std::vector<TFormLine> lines = FormLines(sheet);
  EXPECT_EQ(VerticalsBetween(lines, kT, kB + 2), (std::vector<double>{kR, 20}));
  EXPECT_EQ(VerticalsBetween(lines, kT, kT + kH - 1), (std::vector<double>{40, 30}));
  EXPECT_EQ(VerticalsBetween(lines, kT + kH - 1, kB + 2), (std::vector<double>{40, 30}));
}

TEST_F(SealDrawing, TitlesOfTwoLinesAndInnerTextsStandInTheirRows) {
  // Entry 0 has two title lines and an inner text. Entry 1 has an empty first line, a second line
  // and an inner text.
  const TSheetDrawing sheet =
      DrawSeals("EdtVisible=3\r\nInkNum=2\r\n" + Titles({"'上','下','内'", "'','二行目','内'"}));
  // Titles are drawn from the right, entry 1 first, and the inner texts come after them.
  EXPECT_EQ(TextsOf(sheet), (std::vector<std::string>{"二行目", "上", "下", "内", "内"}));
  // The title with the empty first line is drawn as one line whose baseline lies between the two
  // lines of entry 0.
  const double middle = FindText(sheet, "二行目").Baseline;
  EXPECT_LT(FindText(sheet, "上").Baseline, middle);
  EXPECT_GT(FindText(sheet, "下").Baseline, middle);
  EXPECT_GT(FindText(sheet, "内").Baseline, kT + kH);
  // With electronic seals in the boxes the inner texts are not printed.
  EXPECT_EQ(TextsOf(DrawSeals("EdtVisible=3\r\nEInkOn=True\r\nInkNum=2\r\n" + Titles({"'上','下','内'"}))),
            (std::vector<std::string>{"上", "下"}));
}

// A title of two lines keeps each line in its half of the title row (2
// lines high), clear of the rules, a font taller than the half drawn
// smaller, whatever vertical alignment the title font gives (33: centred
// and middle, which with the middle added would hang from the top); a
// title of one line keeps its size.
TEST_F(SealDrawing, EachLineOfATwoLineTitleStaysInItsHalfOfTheTitleRow) {
  const struct {
    int Size, Align;
  } cases[] = {{16, 1}, {16, 33}, {9, 33}, {10, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.Size) + " points, alignment " + std::to_string(c.Align));
    LoadPage(SealPage("EdtVisible=1\r\nInkNum=2\r\n" + Titles({"'一行'", "'上','下'"}), c.Size, c.Align), kDataSet);
    const TSheetDrawing sheet = DrawSheet(0);
    const std::vector<rtl::gfx::Record> texts = sheet.Of(rtl::gfx::RecordKind::Text);
    ASSERT_EQ(texts.size(), 3u);
    // The one-line title must keep its size, while each line of the two-line title is bounded in
    // size and placed in its half.
    for (const rtl::gfx::Record& text : texts) {
      // Sizes in points, to a device pixel.
      const double size = text.run.font.em * 72 / 300, pixel = 72.0 / 300;
      if (text.run.text == "一行") {
        EXPECT_NEAR(size, c.Size, pixel);
        continue;
      }
      // A half row holds at most 12 × 2 / 2 = 12 points, so a 16-point line is drawn at 12 points
      // or less, and 9 and 10 points stay within their own size.
      EXPECT_LE(size, std::min<double>(c.Size, 12 * kH / 2) + pixel) << text.run.text;
      const TDeviceBox cell = TextCell(text);
      // 上 must lie between y 10 and 11, and 下 between y 11 and 12.
      const double half = text.run.text == "上" ? kT : kT + kH / 2;
      EXPECT_GE(FormY(cell.Top), half) << text.run.text;
      EXPECT_LE(FormY(cell.Bottom), half + kH / 2) << text.run.text;
      // No polyline of the grid may run through the cell the text occupies.
      for (const rtl::gfx::Record& line : sheet.Of(rtl::gfx::RecordKind::Polyline))
        EXPECT_FALSE(RunsThrough(line, cell)) << text.run.text << " " << cell;
    }
  }
}

TEST_F(SealDrawing, NothingIsDrawnForAHiddenColumnOrWithoutTheGrid) {
  // InkOn=False hides the columns.
  EXPECT_TRUE(DrawSeals("InkOn=False\r\n" + Titles({"'t0'"})).Records.empty());
  // The next two pages edit the page text after the content's section header and then after the
  // frame's, and each must draw nothing at all.
  std::string page = SealPage(Titles({"'t0'"}));
  page.replace(page.find("[Inkan Attribute]\r\nVisible=True"), 30, "[Inkan Attribute]\r\nVisible=False");
  LoadPage(page, kDataSet);
  EXPECT_TRUE(DrawSheet(0).Records.empty());
  page = SealPage(Titles({"'t0'"}));
  page.replace(page.find("[InkanFrame Attribute 0 0]\r\nVisible=True"), 39,
               "[InkanFrame Attribute 0 0]\r\nVisible=False");
  LoadPage(page, kDataSet);
  EXPECT_TRUE(DrawSheet(0).Records.empty());
}

TEST_F(SealDrawing, TheColumnSealsAndTheElectronicSealFramesDrawTheirSealsInTheirBoxes) {
  // Three column seals and two electronic-seal frames sharing one section, of which the hidden
  // frame draws nothing.
  DrawSeals("EInkOn=True\r\n" + Titles({"'t0'", "'t1'", "'t2'"}),
            "[EInkan Attribute 印鑑欄 0]\r\nName=a\r\n[EInkan Attribute 印鑑欄 1]\r\nName=b\r\n"
            "[EInkan Attribute 印鑑欄 2]\r\nName=c\r\n"
            "[EInkanFrame Attribute 0]\r\nVisible=True\r\nSectionID=測定者\r\nLeft=60\r\nTop=5\r\nWidth=4\r\n"
            "Height=2\r\n[EInkan Attribute 測定者]\r\nName=d\r\n"
            "[EInkanFrame Attribute 1]\r\nVisible=False\r\nSectionID=測定者\r\n");
  // The column seals come right to left, then the frame's seal in its own box, (60, 5) to (64, 7).
  EXPECT_EQ(seals_->Drawn, (std::vector<TSealDrawn>{{"印鑑欄 2", 40, 12, 50, 14},
                                                    {"印鑑欄 1", 30, 12, 40, 14},
                                                    {"印鑑欄 0", 20, 12, 30, 14},
                                                    {"測定者", 60, 5, 64, 7}}));
}

TEST_F(SealDrawing, AnErrorOfTheSealServiceFailsTheSheet) {
  LoadPage(SealPage("EInkOn=True\r\n" + Titles({"'t0'"})) + "[EInkan Attribute 印鑑欄 0]\r\nName=a\r\n", kDataSet);
  // Set after loading, so it fails the draw of sheet 0 and comes back as that sheet's error.
  seals_->Failure = "印鑑ファイル X.INB が壊れています。";
  EXPECT_EQ(SheetError(0), seals_->Failure);
  // The same failure reaches the sheet from an electronic-seal frame.
  LoadPage(SealPage("") + "[EInkanFrame Attribute 0]\r\nVisible=True\r\nSectionID=A\r\n", kDataSet);
  EXPECT_EQ(SheetError(0), seals_->Failure);
}

// Reloading the settings frees the seal drawers of every page after the
// seals of the pages before were prepared: the drawers leave the temporary
// seal folder alone, and the library clears it when it unloads.
TEST_F(SealDrawing, ReloadingAndFreeingTheDrawersKeepTheTemporarySeals) {
  LoadPage(SealPage("EInkOn=True\r\n" + Titles({"'t0'"})) +
               "[EInkan Attribute 印鑑欄 0]\r\nName=a\r\n[EInkanFrame Attribute 0]\r\nVisible=True\r\nSectionID=A\r\n",
           kDataSet);
  // Each draw, before and after a reload, asks for both the column seal and the frame's seal.
  for (int load = 0; load < 2; ++load) {
    if (load > 0) Plugin().LoadSettings();
    seals_->Drawn.clear();
    DrawSheet(0);
    EXPECT_EQ(seals_->Drawn.size(), 2u) << load;
  }
  // Loading another page frees the old drawers, and Cleared must stay 0.
  LoadPage(SealPage(""), kDataSet);
  EXPECT_EQ(seals_->Cleared, 0);
}

TEST_F(SealDrawing, TheFrameDrawersKeepTheContentTheirFramesAnnounceAtEveryLoad) {
  LoadPage(SealPage(Titles({"'t0'"})) + "[EInkanFrame Attribute 0]\r\nVisible=True\r\nSectionID=A\r\n" +
               "[UnitFrame Attribute 0 0]\r\nVisible=True\r\n",
           kDataSet);
  for (int load = 0; load < 2; ++load) {
    // Looked up again on each pass because the reload at the end of the loop rebuilds the drawers.
    TDrawPage& layout = Page().Drawer().Page(0);
    const TPageAttribute& attribute = Page().Attribute().Page(0);
    auto& inkan = dynamic_cast<TDrawInkanFrame&>(*layout.Frames(TFrameKind::Inkan).at(0));
    auto& einkan = dynamic_cast<TDrawEInkanFrame&>(*layout.Frames(TFrameKind::EInkan).at(0));
    auto& unit = dynamic_cast<TDrawUnitFrame&>(*layout.Frames(TFrameKind::Unit).at(0));
    // Each frame drawer must point at its frame in the page attribute, and its content drawer at
    // that frame's content attribute.
    EXPECT_EQ(inkan.Frame(), &attribute.InkanFrames().Item(0));
    ASSERT_NE(inkan.Inkan(), nullptr);
    EXPECT_EQ(inkan.Inkan()->Attribute(), attribute.InkanFrames().Item(0).Inkan());
    ASSERT_NE(einkan.EInkan(), nullptr);
    EXPECT_EQ(einkan.EInkan()->Attribute(), attribute.EInkanFrames().Item(0).EInkan());
    ASSERT_NE(unit.Unit(), nullptr);
    EXPECT_EQ(unit.Unit()->Attribute(), attribute.UnitFrames().Item(0).Unit());
    Plugin().LoadSettings();
  }
}

TEST_F(SealDrawing, WithoutPlugInObjectOrAttributeThereIsNothingToDraw) {
  LoadPage(SealPage(""), kDataSet);
  const TDataListItem& sheet = Page().Attribute().SheetData(0);
  // Frame drawers built without a frame.
  TDrawInkanFrame inkanFrame(nullptr);
  TDrawEInkanFrame einkanFrame(nullptr);
  TDrawUnitFrame unitFrame(nullptr);
  const struct {
    std::function<void()> Draw;
    const char* Message;
  } cases[] = {
      {[&] { inkanFrame.Draw(Page(), sheet); }, "印鑑描画オブジェクトがありません。"},
      {[&] { TDrawInkan(nullptr).Draw(Page().Plugin, {}); }, "印鑑描画オブジェクトがありません。"},
      {[&] { TDrawInkan(Page().Attribute().Page(0).InkanFrames().Item(0).Inkan()).Draw(nullptr, {}); },
       "印鑑描画オブジェクトがありません。"},
      {[&] { einkanFrame.Draw(Page(), sheet); }, "電子印鑑描画オブジェクトがありません。"},
      {[&] { TDrawEInkan(nullptr).Draw(Page().Plugin, {}); }, "電子印鑑描画オブジェクトがありません。"},
      {[&] { unitFrame.Draw(Page(), sheet); }, "単位描画オブジェクトがありません。"},
      {[&] { TDrawUnit(nullptr).Draw(Page().Plugin, {}, sheet); }, "単位描画オブジェクトがありません。"},
  };
  // Each case must throw rtl::Exception with its message, and a normal return counts as a failure.
  for (const auto& c : cases) {
    try {
      c.Draw();
      ADD_FAILURE() << c.Message;
    } catch (const rtl::Exception& e) {
      EXPECT_EQ(e.Message, c.Message);
    }
  }
  // A page without its plug-in object.
  TDrawInkanFrame frame(&Page().Attribute().Page(0).InkanFrames().Item(0));
  // A frame drawer that has a frame must still throw when the page's Plugin is null. The pointer
  // is restored afterwards for the rest of the fixture.
  TPrfOrigin* plugin = Page().Plugin;
  Page().Plugin = nullptr;
  EXPECT_THROW(frame.Draw(Page(), sheet), rtl::Exception);
  Page().Plugin = plugin;
}

}  // namespace
