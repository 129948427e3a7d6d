/*
 * Tests the library's data-bound one-item types on a sheet of three items by three survey points.
 * Each test builds a layout from a page header, the font lines and a visible OneKmk section of one
 * object, then either draws sheet 0 and compares its text records and positions or reads the
 * settings error that drawing reports. The cases cover project fields, item and point lookups
 * including out-of-range numbers, the combined and repeated types with their count limits, and the
 * tolerance legend.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/prf/src/Draw/OneKmk/LibraryOneKmkTypes.h"
#include "tests/support/SheetFixture.h"

namespace {

namespace gfx = rtl::gfx;

// Three items by three survey points.
const std::string kDataSet = R"({"workType": "WT", "category": "CT",
  "items": [{"id": "a", "name": "A"}, {"id": "b", "name": "B"}, {"id": "c", "name": "C"}],
  "points": [{"name": "P1"}, {"name": "P2"}, {"name": "P3"}]})";

// The 規格値 line differs from the others only in its colour, $0000FF, which the legend test expects
// as the line's pen colour.
const std::string kFonts =
    "[Font Attribute]\r\n"
    "工事番号=$'工事番号','7','20','10','0','ＭＳ 明朝','$000000','11'\r\n"
    "工種名=$'工種名','7','20','10','0','ＭＳ 明朝','$000000','11'\r\n"
    "測点名=$'測点名','7','20','10','0','ＭＳ 明朝','$000000','11'\r\n"
    "測定項目名=$'測定項目名','7','20','10','0','ＭＳ 明朝','$000000','11'\r\n"
    "測定項目名・測点名=$'測定項目名・測点名','7','20','10','0','ＭＳ 明朝','$000000','11'\r\n"
    "規格値=$'規格値','7','20','10','0','ＭＳ 明朝','$0000FF','11'\r\n";

class OneKmkData : public SheetFixture {
protected:
  void SetUp() override {
    SheetFixture::SetUp();
    RegisterLibraryOneKmkTypes();
  }
  // SKmk.Count is fixed at 3, but the point count can be lowered so that the sheet lists fewer
  // points than the data set holds.
  void Load(const std::string& objects, int points = 3) {
    LoadPage("[Page Attribute 0]\r\nSKmk.Count=3\r\nSkt.Count=" + std::to_string(points) + "\r\n" + kFonts +
                 "[OneKmk Attribute]\r\nVisible=True\r\n" + objects,
             kDataSet);
  }
  TSheetDrawing DrawObjects(const std::string& objects, int points = 3) {
    Load(objects, points);
    return DrawSheet(0);
  }
  std::string ObjectsError(const std::string& objects) {
    Load(objects);
    return SheetError(0);
  }
};

// The keys of one object of a type, "<type>.o." before each line.
std::string Object(const std::string& type, const std::vector<std::string>& keys) {
  // Visible=True comes first, and every key gets the same object name "o", so the result is one
  // visible object.
  std::string lines = type + ".o.Visible=True\r\n";
  for (const std::string& key : keys) lines += type + ".o." + key + "\r\n";
  return lines;
}

int Y(double y) { return static_cast<int>((y - 1) * 50); }

TEST_F(OneKmkData, ProjectFieldsPrintOnePerLineOfTheValueName) {
  EXPECT_EQ(DrawObjects(Object("Kouji", {"Width=20", "Height=2", "KmkIndexName=$工事番号"})).Texts(),
            std::vector<std::string>{"R8-0123-01"});
  // A bare "$" names no value and is reported as a settings error.
  EXPECT_EQ(ObjectsError(Object("Kouji", {"Width=20", "Height=2", "KmkIndexName=$"})),
            "KmkIndexNameが正しく設定されていません。");
  EXPECT_EQ(DrawObjects(Object("KoujiHorizon", {"Width=20", "Height=2", "KmkIndexName=$工種名・測点名"})).Texts(),
            std::vector<std::string>{"WT P1"});
  // A combined name whose two halves are both empty is rejected in the same way.
  EXPECT_EQ(ObjectsError(Object("KoujiHorizon", {"Width=20", "Height=2", "KmkIndexName=$・"})),
            "KmkIndexNameが正しく設定されていません。");
}

TEST_F(OneKmkData, APointOrItemPastTheSheetsListDrawsNothingAndOneBelowOneIsAnIndexError) {
  const auto point = [](const char* number) {
    return Object("SktData", {"Width=20", "Height=2", "KmkIndexName=$測点名", std::string("SktNumber=") + number});
  };
  // Point 2 lies within the sheet's two points and prints P2.
  EXPECT_EQ(DrawObjects(point("2"), 2).Texts(), std::vector<std::string>{"P2"});
  // Point 3 exists in the data set but lies past the sheet's two points, so nothing is drawn and
  // no error is raised.
  EXPECT_TRUE(DrawObjects(point("3"), 2).Texts().empty());
  struct Case {
    std::string objects;
    const char* index;
  };
  // Numbers are one-based and become list indexes by subtracting one. A point number of 0 gives
  // index -1, and an item number of -1 gives -2.
  const std::vector<Case> cases = {
      {point("0"), "-1"},
      {Object("SKmkData", {"Height=2", "KmkIndexName=$測定項目名", "SKmkNumber=-1"}), "-2"},
      {Object("SJSData", {"Height=2", "KmkIndexName=$測点名", "SKmkNumber=1", "SktNumber=0"}), "-1"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ObjectsError(c.objects), std::string("List index out of bounds (") + c.index + ")") << c.objects;
}

TEST_F(OneKmkData, AnItemOrACellOfTheSheetPrintsItsFields) {
  // SKmkNumber=3 selects the third item, C. In the next case, item 2 and point 3 give "B P3".
  EXPECT_EQ(DrawObjects(Object("SKmkData", {"Width=20", "Height=2", "KmkIndexName=$測定項目名", "SKmkNumber=3"})).Texts(),
            std::vector<std::string>{"C"});
  EXPECT_EQ(DrawObjects(Object("SJSData", {"Width=20", "Height=2", "KmkIndexName=$測定項目名・測点名",
                                           "SKmkNumber=2", "SktNumber=3"}))
                .Texts(),
            std::vector<std::string>{"B P3"});
}

TEST_F(OneKmkData, TheCombinedTypeWithOnlyAnItemNumberIsTheItemType) {
  const std::vector<std::string> keys{"Left=2", "Top=2", "Width=20", "Height=2", "KmkIndexName=$測定項目名",
                                      "SKmkNumber=2"};
  std::vector<std::string> combined = keys;
  combined.push_back("SktNumber=0");
  const TSheetDrawing item = DrawObjects(Object("SKmkData", keys));
  EXPECT_EQ(item.Texts(), std::vector<std::string>{"B"});
  // Adding SktNumber=0 to the item keys leaves the combined type drawing exactly the records of
  // the plain item type.
  EXPECT_EQ(DrawObjects(Object("SKmkSktSJSData", combined)).Records, item.Records);
  // With neither an item number nor a point number, the combined type reports a settings error.
  EXPECT_EQ(ObjectsError(Object("SKmkSktSJSData", {"Height=2", "KmkIndexName=$測定項目名"})),
            "測定項目番号、または測点番号の指定が間違っています。");
}

TEST_F(OneKmkData, RepeatedRowsStepTheItemAndThePointTogether) {
  const TSheetDrawing sheet = DrawObjects(Object(
      "RepeatDivideVerticalSKmkSktSJSData", {"Left=2", "Top=10", "Width=20", "Height=30",
                                             "KmkIndexName=$測定項目名・測点名", "SKmkNumber=1", "SktNumber=1",
                                             "SKmkCount=3", "SktCount=1"}));
  EXPECT_EQ(sheet.Texts(), (std::vector<std::string>{"A P1", "B P2", "C P3"}));
  const std::vector<gfx::Record> texts = sheet.Of(gfx::RecordKind::Text);
  ASSERT_EQ(texts.size(), 3u);
  // Each text sits at the bottom of its row of 10 lines.
  for (size_t i = 0; i < texts.size(); ++i) {
    // For row 0 the baseline must lie in (Y(19), Y(20)], that is, above 900 and at most 950.
    EXPECT_GT(texts[i].run.origin.y, Y(19 + 10.0 * i)) << i;
    EXPECT_LE(texts[i].run.origin.y, Y(20 + 10.0 * i)) << i;
  }
  // A count of 0 is rejected before anything is drawn.
  EXPECT_EQ(ObjectsError(Object("RepeatDivideHorizonSKmkSktSJSData",
                                {"Width=30", "KmkIndexName=$測点名", "SktNumber=1", "SKmkCount=0", "SktCount=3"})),
            "測定項目数または測点数が正しくありません。");
}

// Each repeated object is made and kept: more than a thousand is a settings error naming the key.
TEST_F(OneKmkData, MoreThanAThousandRepeatedObjectsAreASettingsError) {
  const struct {
    const char *Items, *Points, *Message;
  } cases[] = {
      {"SKmkCount=1000", "SktCount=1", ""},
      {"SKmkCount=20000000", "SktCount=1", "SKmkCountは1000以下で設定して下さい。"},
      {"SKmkCount=1", "SktCount=1001", "SktCountは1000以下で設定して下さい。"},
  };
  // Exactly 1000 passes with an empty message, while 1001 or a far larger count fails naming the
  // key. Both repeat directions share these limits.
  for (const auto& c : cases)
    for (const char* type : {"RepeatDivideVerticalSKmkSktSJSData", "RepeatDivideHorizonSKmkSktSJSData"})
      EXPECT_EQ(ObjectsError(Object(type, {"Width=30", "Height=3", "KmkIndexName=$測点名", "SktNumber=1", c.Items,
                                           c.Points})),
                c.Message)
          << type << " " << c.Items << " " << c.Points;
}

TEST_F(OneKmkData, ALegendEntryIsTheTitleAGapAndTheLineInTheKindsPen) {
  struct Case {
    int align;
    double y;  // the line's height
  };
  // Align 32 centres the line in the box: Top 2 plus half of Height 3 gives 3.5, and Y(3.5) = 125.
  // Align 0 puts it at the box bottom, 5, less half of 10/12 of a line, about 4.583, and Y gives
  // 179.
  for (const Case& c : {Case{32, 2 + 3 / 2.0}, Case{0, 2 + 3 - 10 / 12.0 / 2}}) {
    const TSheetDrawing sheet = DrawObjects(Object(
        "許容範囲線凡例", {"Left=4", "Top=2", "Width=21", "Height=3", "KmkIndexName=$規格値",
                           "Align=" + std::to_string(c.align)}));
    const std::vector<gfx::Record> lines = sheet.Of(gfx::RecordKind::Polyline);
    ASSERT_FALSE(lines.empty()) << c.align;
    // The line's pen is that of the kind's font: red, width 2, dashed.
    EXPECT_EQ(lines.front().state.pen.color, gfx::Color(0x0000FF));
    // At 30 device units per column, the line runs from column 15 to column 25. Column 25 is the
    // box's right edge, Left 4 plus Width 21; the title and gap fill the box to the left of column
    // 15.
    EXPECT_EQ(lines.front().points.front().x, 30 * 15);
    EXPECT_EQ(lines.back().points.back().x, 30 * 25);
    EXPECT_EQ(lines.front().points.front().y, Y(c.y)) << c.align;
  }
}

}  // namespace
