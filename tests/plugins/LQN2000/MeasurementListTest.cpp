// Page 5 of LQN2000, the measurement result list.
#include "plugins/LQN2000/LQN20005.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/gfx/Recording.h"
#include "platform/rtl/StrUtils.h"
#include "tests/plugins/LQN2000/ColumnLines.h"
#include "tests/plugins/LQN2000/PluginObjectHost.h"
#include "tests/support/DeviceBoxes.h"
#include "tests/support/SamplePrint.h"

namespace {

using rtl::gfx::Record;
using rtl::gfx::RecordKind;

class MeasurementList : public PluginObjectHost {
protected:
  // The page file with its own lines in place of the shipped ones ("KmkWid=5", ...).
  void WritePageFile(const std::vector<std::pair<std::string, std::string>>& replacements) const {
    std::string text = host_.Read(Sys("LQN20005.ini"));
    for (const auto& [from, to] : replacements) ReplaceOnce(text, from + "\r\n", to + "\r\n");
    WriteUsr("LQN20005.ini", text);
  }
  // n items of one condition each at m points named P1, P2, ...
  std::string Grid(int n, int m) const {
    std::string items, points;
    for (int i = 1; i <= n; ++i)
      items += (i > 1 ? ", " : "") + std::string(R"({"id": "i)") + std::to_string(i) + R"(", "name": "i)" +
               std::to_string(i) + R"(", "differenceFormat": "%.0f", "conditions": [{"tolerances": [[-5, 5], [-4, 4]]}]})";
    for (int p = 1; p <= m; ++p) {
      std::string values;
      for (int i = 1; i <= n; ++i)
        values += (i > 1 ? ", " : "") + std::string("\"i") + std::to_string(i) + R"(": {"design": 3, "measured": [4]})";
      points += (p > 1 ? ", " : "") + std::string(R"({"name": "P)") + std::to_string(p) + R"(", "values": {)" +
                values + "}}";
    }
    return WriteDataSet(R"({"items": [)" + items + R"(], "points": [)" + points + "]}");
  }
  // Two items of the conditions each (design from 0 to 10, 10 to 20, ...),
  // at m points P1, P2, ... of the designs 1, 2, ...
  std::string Conditions(int conditions, int m) const {
    std::string list;
    for (int c = 0; c < conditions; ++c)
      list += std::string(c ? ", " : "") + "{" + (c ? R"("from": )" + std::to_string(10 * c) + ", " : "") +
              (c + 1 < conditions ? R"("to": )" + std::to_string(10 * c + 10) + ", " : "") +
              R"("tolerances": [[-5, 5], [-4, 4]]})";
    std::string points;
    for (int p = 1; p <= m; ++p)
      points += (p > 1 ? ", " : "") + std::string(R"({"name": "P)") + std::to_string(p) +
                R"(", "values": {"a": {"design": )" + std::to_string(p) + R"(, "measured": [)" + std::to_string(p) +
                R"(]}, "b": {"design": )" + std::to_string(p) + R"(, "measured": [)" + std::to_string(p + 1) + "]}}}";
    return WriteDataSet(R"({"items": [{"id": "a", "name": "A", "conditions": [)" + list +
                        R"(]}, {"id": "b", "name": "B", "conditions": [)" + list + R"(]}], "points": [)" + points +
                        "]}");
  }
  static TLQN20005& Page(TPrfDll& plugin) { return static_cast<TLQN20005&>(plugin.Pages(5)); }

  // The device box of a record's points, a text's origin, or its box.
  static rtl::gfx::Rect Bounds(const Record& record) {
    if (record.kind == RecordKind::Text) {
      const int x = static_cast<int>(record.run.origin.x), y = static_cast<int>(record.run.origin.y);
      return {x, y, x, y};
    }
    if (record.points.empty()) return record.box;
    rtl::gfx::Rect box{record.points[0].x, record.points[0].y, record.points[0].x, record.points[0].y};
    for (const rtl::gfx::Point& p : record.points)
      box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x), std::max(box.bottom, p.y)};
    return box;
  }
};

// The sheets are cut by the points a block holds and the item columns a block has.
TEST_F(MeasurementList, ItemsAndPointsAreCutIntoSheetsOfTwoBlocks) {
  struct TCase {
    const char* Name;
    std::string KmkWid, GyoHei;
    int Items, Points;
    int32_t Rows, Columns, Sheets;
    // The last sheet: the upper block's first item and points, the lower block's.
    std::array<int32_t, 3> Upper, Lower;
  };
  const TCase cases[] = {
      {"points fit one block: the lower block shows the next items", "3", "2", 3, 8, 10, 3, 1, {1, 1, 8}, {0, 1, -1}},
      {"points run on into the lower block", "2", "1", 3, 25, 6, 2, 6, {3, 25, 25}, {0, 31, 25}},
      {"KmkWid 0 and GyoHei 7 read as 1", "0", "7", 2, 7, 6, 1, 2, {2, 1, 6}, {2, 7, 7}},
      {"GyoHei 3", "5", "3", 1, 14, 13, 5, 1, {1, 1, 13}, {1, 14, 14}},
  };
  for (const TCase& c : cases) {
    WritePageFile({{"KmkWid=5", "KmkWid=" + c.KmkWid}, {"GyoHei=2", "GyoHei=" + c.GyoHei}});
    auto plugin = OpenPlugin("", Grid(c.Items, c.Points));
    TLQN20005& page = Page(*plugin);
    EXPECT_EQ(page.PointRows, c.Rows) << c.Name;
    EXPECT_EQ(plugin->SheetCount(5), c.Sheets) << c.Name;
    TOnePage& last = page.Sheet(c.Sheets - 1);
    ASSERT_EQ(last.Count(), 2) << c.Name;
    for (int t = 0; t < 2; ++t) {
      TColFlame& block = last.Items(t);
      EXPECT_EQ(block.Count(), c.Columns) << c.Name;
      const std::array<int32_t, 3>& expected = t == 0 ? c.Upper : c.Lower;
      const TFlame& first = block.Items(0);
      EXPECT_EQ((std::array<int32_t, 3>{first.Item, first.FirstPoint, first.LastPoint}), expected) << c.Name << t;
    }
  }
}

// Every condition's tolerances ("AllJkn"), of one kind or both ("KikKij"):
// each block holds its condition bands, the column titles below them and
// then its point rows, so that no point name or value stands on a column
// title, and the upper block leaves the header its lines above it.
TEST_F(MeasurementList, ThePointRowsStartBelowTheColumnTitlesWithEveryConditionOfBothKinds) {
  struct TCase {
    std::string KikKij, GyoHei;
    int Conditions;
  };
  const TCase cases[] = {{"3", "2", 2}, {"3", "1", 1}, {"3", "3", 3}, {"3", "2", 6}, {"1", "2", 6}, {"2", "1", 2}};
  const std::set<std::string> titles = {"測点又は区別", "設計値", "実測値", "差"};
  for (const TCase& c : cases) {
    const std::string name = "KikKij " + c.KikKij + ", GyoHei " + c.GyoHei + ", " + std::to_string(c.Conditions);
    WritePageFile({{"GyoHei=2", "GyoHei=" + c.GyoHei}});
    auto plugin = OpenPlugin("KikKij=" + c.KikKij + "\r\nAllJkn=True\r\n", Conditions(c.Conditions, 40));
    TLQN20005& page = Page(*plugin);
    ASSERT_EQ(page.ConditionCount, c.Conditions) << name;
    ASSERT_GE(page.PointRows, 1) << name;
    TOnePage& sheet = page.Sheet(0);
    EXPECT_GE(sheet.Items(0).Start(), 10) << name;
    for (int t = 0; t < 2; ++t) {
      TColFlame& block = sheet.Items(t);
      const double titles = block.Start() + block.NameRows + block.KikakuRows + block.KanriRows + block.TitleRows;
      EXPECT_GE(block.End() - page.PointRows * page.Pitch, titles - 1e-9) << name << " block " << t;
    }
    std::vector<TDeviceBox> titleCells;
    for (const Record& r : Draw(*plugin, [&] { page.DrawFrame(0); }))
      if (r.kind == RecordKind::Text && titles.count(rtl::Trim(r.run.text))) titleCells.push_back(TextCell(r));
    EXPECT_GE(titleCells.size(), 2u * (1 + 3 * 2)) << name;
    const std::vector<Record> rows = Draw(*plugin, [&] {
      page.DrawPointNames(0);
      page.DrawPointRows(0);
    });
    for (const Record& r : rows) {
      if (r.kind != RecordKind::Text || rtl::Trim(r.run.text).empty()) continue;
      for (const TDeviceBox& title : titleCells)
        EXPECT_FALSE(TextCell(r).Meets(title)) << name << ": " << r.run.text << " " << TextCell(r) << " " << title;
    }
  }
}

TEST_F(MeasurementList, PointsThatFitOneBlockWithNoItemLeftLeaveTheLowerBlockEmpty) {
  WritePageFile({{"KmkWid=5", "KmkWid=3"}});
  auto plugin = OpenPlugin("", Grid(3, 8));
  TLQN20005& page = Page(*plugin);
  std::vector<std::string> names = Texts(Draw(*plugin, [&] { page.DrawPointNames(0); }));
  std::erase_if(names, [](const std::string& text) { return rtl::Trim(text).empty(); });  // the empty remarks
  EXPECT_EQ(names.size(), 8u);
  EXPECT_EQ(names.front(), "P1              ");
  // Three columns of eight rows of design value, measured value and difference.
  EXPECT_EQ(Texts(Draw(*plugin, [&] { page.DrawPointRows(0); })).size(), 3u * 8 * 3);
}

TEST_F(MeasurementList, ASheetShowsItsItemGroupAtItsPointGroup) {
  WritePageFile({{"KmkWid=5", "KmkWid=2"}, {"GyoHei=2", "GyoHei=1"}});
  auto plugin = OpenPlugin("", Grid(3, 25));
  TLQN20005& page = Page(*plugin);
  for (int s = 0; s < 6; ++s) {
    TFlame& upper = page.Sheet(s).Items(0).Items(0);
    EXPECT_EQ(upper.Item, s / 3 * 2 + 1) << s;
    EXPECT_EQ(upper.FirstPoint, s % 3 * 12 + 1) << s;
    EXPECT_EQ(page.Sheet(s).Items(1).Items(0).FirstPoint, s % 3 * 12 + 7) << s;
    page.FillRows(s);
    EXPECT_EQ(rtl::Trim(upper.Rows(0).Value(3)), "＋1") << s;
  }
}

TEST_F(MeasurementList, TheSketchBoxLiesBetweenTheUpperTitlesAndTheLowerEndWhateverItsStoredTopAndHeight) {
  auto plugin = OpenPlugin("KikKij=3\r\n", DataFolder() + "earthwork.json");
  const TDblRect shipped = Page(*plugin).SketchBox(0);
  EXPECT_EQ(shipped, (TDblRect{127, 18.5, 158, 65.5}));
  const auto frame = [&](TPrfDll& p) {
    return Draw(p, [&] {
      Page(p).DrawFrame(0);
      Page(p).DrawSketchArea(0);
    });
  };
  const std::vector<Record> records = frame(*plugin);
  WritePageFile({{"Rkz.Y=12", "Rkz.Y=30"}, {"Rkz.H=52", "Rkz.H=5"}});
  auto moved = OpenPlugin("KikKij=3\r\n", DataFolder() + "earthwork.json");
  EXPECT_EQ(Page(*moved).SketchBox(0), shipped);
  EXPECT_EQ(frame(*moved), records);
}

TEST_F(MeasurementList, TheSketchIsDrawnInsideItsBox) {
  auto plugin = MakePlugin();
  Open(*plugin, DataFolder() + "earthwork.json");
  TLQN20005& page = Page(*plugin);
  const TDblRect box = page.SketchBox(0);
  const std::vector<Record> records = Draw(*plugin, [&] {
    plugin->DrawCanvas->SetPen(0, 1, kDashSolid, 4);
    plugin->DrawCanvas->Rectangle(box.Left, box.Top, box.Right, box.Bottom);
    page.DrawSketchArea(0);
  });
  ASSERT_GT(records.size(), 1u);
  const rtl::gfx::Rect frame = Bounds(records[0]);
  for (size_t i = 1; i < records.size(); ++i) {
    const rtl::gfx::Rect drawn = Bounds(records[i]);
    EXPECT_TRUE(drawn.left >= frame.left && drawn.right <= frame.right && drawn.top >= frame.top &&
                drawn.bottom <= frame.bottom)
        << records[i].ToString();
  }
}

TEST_F(MeasurementList, TheHeaderFollowsTheSheetsUpperBlock) {
  struct TCase {
    std::string FormInfo, GyoHei;
    double Top, Yosi, InkTop, NamesX;
    const char* Overlay;
  };
  const TCase cases[] = {
      // Both kinds: the first block at line 10 or 11, the compact overlay and
      // the form number 1.5 lines higher; both person boxes lower the seal
      // column, the printed construction names move the names' X.
      {"KikKij=3\r\nSts=True\r\nDai=True\r\nKojOn=True\r\n", "2", 10, -0.5, 1, 16.5, "ONE"},
      {"KikKij=3\r\nSts=True\r\n", "3", 11, -0.5, 3, 24, "ONE"},
      {"KikKij=1\r\nSts=True\r\n", "2", 12, 1, 4, 24, "ZERO"},
  };
  host_.Write("Yek/Prf3/Frm/LQN20005.DAT",
              "[Form 67_0]\r\nCHAR S(1,1) E(9,1) CK32 CS0 SS0\r\n\"ZERO\"\r\n"
              "[Form 67_1]\r\nCHAR S(1,1) E(9,1) CK32 CS0 SS0\r\n\"ONE\"\r\n");
  for (const TCase& c : cases) {
    WritePageFile({{"GyoHei=2", "GyoHei=" + c.GyoHei}});
    auto plugin = OpenPlugin(c.FormInfo, DataFolder() + "earthwork.json");
    TLQN20005& page = Page(*plugin);
    const std::vector<std::string> texts = Texts(Draw(*plugin, [&] { page.DrawSheet(0); }));
    EXPECT_EQ(page.Sheet(0).Items(0).Start(), c.Top) << c.FormInfo;
    EXPECT_EQ(page.SbtPos.Y, c.Top - 1);
    EXPECT_EQ(page.StsPos.Y, c.Top - 1);
    EXPECT_EQ(page.KshPos.Y, c.Top - 3);
    EXPECT_EQ(page.KojPos.Y, c.Top - 5);
    EXPECT_EQ(page.DaiPos.Y, c.Top - 3);
    EXPECT_EQ(page.YosiPos.Y, c.Yosi);
    EXPECT_EQ(page.InkTop, c.InkTop);
    EXPECT_EQ(page.KshPos.X, c.NamesX);
    EXPECT_NE(std::find(texts.begin(), texts.end(), c.Overlay), texts.end()) << c.Overlay;
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "ONE") + std::count(texts.begin(), texts.end(), "ZERO"), 1);
  }
}

TEST_F(MeasurementList, PointNamesArePaddedToSixteenBytes) {
  const std::string path = WriteDataSet(Utf8(
      u8R"({"items": [{"id": "a", "name": "A", "conditions": [{"tolerances": [[-5, 5]]}]}],
          "points": [{"name": "No.1", "remark": "管", "values": {"a": {"design": 1, "measured": [2]}}},
                     {"name": "測点Ａ", "values": {"a": {"design": 1, "measured": [2]}}}]})"));
  auto plugin = OpenPlugin("", path);
  TLQN20005& page = Page(*plugin);
  const std::vector<std::string> texts = Texts(Draw(*plugin, [&] { page.DrawPointNames(0); }));
  EXPECT_EQ(texts, (std::vector<std::string>{"No.1            ", "管              ", "測点Ａ          ",
                                             "                "}));
}

// "SaFlg" and "Sa2On" count only with the inspection column; with "SaFlg"
// the difference column shows the difference from the inspection value, or
// the plain difference where a point has no inspection value.
TEST_F(MeasurementList, TheDifferenceColumnsFollowTheInspectionOptions) {
  const std::string path = WriteDataSet(
      R"({"items": [{"id": "a", "name": "A", "differenceFormat": "%.0f", "conditions": [{"tolerances": [[-5, 5]]}]}],
          "points": [{"name": "P1", "values": {"a": {"design": 3, "measured": [4, 6]}}},
                     {"name": "P2", "values": {"a": {"design": 3, "measured": [5]}}}]})");
  struct TCase {
    std::string FormInfo;
    bool SaFlg, Sa2On;
    std::set<std::string> Signed;
  };
  const TCase cases[] = {
      {"SaFlg=True\r\nSa2On=True\r\n", false, false, {"＋1", "＋2"}},
      {"Kensa=True\r\nSaFlg=True\r\nSa2On=True\r\n", true, false, {"＋3", "＋2"}},
      {"Kensa=True\r\nSa2On=True\r\n", false, true, {"＋1", "＋2", "＋3"}},
  };
  for (const TCase& c : cases) {
    auto plugin = OpenPlugin(c.FormInfo, path);
    TLQN20005& page = Page(*plugin);
    EXPECT_EQ(page.SaFlg, c.SaFlg) << c.FormInfo;
    EXPECT_EQ(page.Sa2On, c.Sa2On) << c.FormInfo;
    const int columns = 3 + page.Kensa + page.Sa2On;
    const TFlame& column = page.Sheet(0).Items(0).Items(0);
    EXPECT_EQ(std::count(column.ColumnWidths.begin(), column.ColumnWidths.end(), 21.0 / columns), columns);
    std::set<std::string> signed_;
    for (const std::string& text : Texts(Draw(*plugin, [&] { page.DrawPointRows(0); })))
      if (text.find("＋") != std::string::npos) signed_.insert(rtl::Trim(text));
    EXPECT_EQ(signed_, c.Signed) << c.FormInfo;
  }
}

// Column titles and values stand in their columns clear of the lines
// between them however many value columns an item column holds and however
// narrow it is: a text squeezed into a narrow column keeps its room from
// the lines, and two texts either side of a line stand apart, so each reads
// as the text of its own column and no line runs through or along one.
TEST_F(MeasurementList, TitlesAndValuesStandClearOfTheLinesBetweenTheirColumns) {
  struct TCase {
    const char* Name;
    std::string FormInfo, KmkWid, GyoHei;
  };
  const TCase cases[] = {
      {"the inspection column, the difference from it first", "Kensa=True\r\nSaFlg=True\r\n", "5", "2"},
      {"both inspection columns", "Kensa=True\r\nSa2On=True\r\n", "5", "2"},
      {"nine item columns, GyoHei 4 read as 1", "", "9", "4"},
  };
  for (const TCase& c : cases) {
    WritePageFile({{"KmkWid=5", "KmkWid=" + c.KmkWid}, {"GyoHei=2", "GyoHei=" + c.GyoHei}});
    auto plugin = OpenPlugin("KikKij=3\r\n" + c.FormInfo, DataFolder() + "earthwork.json");
    TLQN20005& page = Page(*plugin);
    double unit = 0;  // device units of a form unit
    const std::vector<Record> records = Draw(*plugin, [&] {
      unit = plugin->DrawCanvas->ScaleX;
      page.DrawPointRows(0);
      page.DrawFrame(0);
    });
    // Texts off the lines, three fifths of a form unit apart either side of one.
    const std::vector<std::string> crowded = column_lines::Crowded(records, 0.6 * unit);
    EXPECT_TRUE(crowded.empty()) << c.Name << ": " << crowded.size() << " texts, first " << crowded.front();
    EXPECT_GT(Texts(records).size(), 30u) << c.Name;
  }
}

TEST_F(MeasurementList, TheOriginMovesThreeColumnsLeftAndTwoLinesDown) {
  auto plugin = OpenPlugin("", Grid(1, 1));
  TLQN20005& page = Page(*plugin);
  EXPECT_EQ(page.Adjust.X, page.DefaultAdjust.X - 3);
  EXPECT_EQ(page.Adjust.Y, page.DefaultAdjust.Y + 2);
}

}  // namespace
