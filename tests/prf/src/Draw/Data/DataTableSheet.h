// A page with one data table frame on a small data set, for the tests of the
// data-table drawers: the frame's box, block and column sections are
// composed from short texts, and drawn texts are found with their boxes.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/SheetFixture.h"
#include "tests/support/TempFolder.h"

namespace data_table_test {

namespace gfx = rtl::gfx;

// Two items ("基準高" ▽ with symmetric tolerances, "幅" W with a lower one
// only) over three survey points; item b has no value at P2.
inline const std::string kDataSet = Utf8(u8R"({"items": [
  {"id": "a", "name": "基準高", "symbol": "▽", "unit": "m", "differenceUnit": "mm", "valueFormat": "%.3f",
   "differenceFormat": "%.0f", "differenceFactor": 1000,
   "conditions": [{"tolerances": [[-50, 50], [-40, 40], [-35, 35]]}]},
  {"id": "b", "name": "幅", "symbol": "W", "unit": "m", "differenceUnit": "mm", "valueFormat": "%.3f",
   "differenceFormat": "%.0f", "differenceFactor": 1000,
   "conditions": [{"tolerances": [[-100, null], [-80, null], [-70, null]]}]}],
  "points": [
  {"name": "P1", "remark": "R1", "values": {"a": {"design": 12.5, "measured": [12.504, 12.468, 12.51]},
                                            "b": {"design": 7.0, "measured": [7.016]}}},
  {"name": "P2", "values": {"a": {"design": 12.6, "measured": [12.59]}}},
  {"name": "P3", "values": {"a": {"design": 12.7, "measured": [12.7]}, "b": {"design": 7.0, "measured": [6.95]}}}]})");

// "[Section]" and its key lines, CR LF separated.
inline std::string Section(const std::string& name, const std::vector<std::string>& keys) {
  std::string text = "[" + name + "]\r\n";
  for (const std::string& key : keys) text += key + "\r\n";
  return text;
}

// A column section of a block ("SktLeft", "SKmk", "SktRight 0").
inline std::string ColumnSection(const std::string& grid, int m, const std::string& kmk,
                                 const std::vector<std::string>& more = {}) {
  std::vector<std::string> keys{"KmkIndexName=$" + kmk, "RWidth=1", "Name=$" + kmk};
  keys.insert(keys.end(), more.begin(), more.end());
  return Section("Column Attribute " + grid + " " + std::to_string(m), keys);
}

// One frame at (10, 10), 90 wide and 20 high by default, three points a sheet and items across.
// The block fonts of item names, symbols and tolerances.
inline const std::string kBlockFonts =
    "測定項目名=$'測定項目名','7','20','10','33','ＭＳ 明朝','$000000','11'\r\n"
    "記号=$'記号','7','20','10','33','ＭＳ 明朝','$000000','11'\r\n"
    "規格値=$'規格値','7','20','9','33','ＭＳ 明朝','$000000','11'\r\n"
    "管理基準値=$'管理基準値','7','20','9','33','ＭＳ 明朝','$000000','11'\r\n"
    "社内規格値=$'社内規格値','7','20','9','33','ＭＳ 明朝','$000000','11'\r\n";

inline std::string FramePage(const std::string& blocks, int items = 2, int points = 3,
                             const std::string& height = "20", const std::string& fonts = "") {
  return "[Page Attribute 0]\r\nSKmk.Count=" + std::to_string(items) + "\r\nSkt.Count=" + std::to_string(points) +
         "\r\n" +
         Section("DataFrame Attribute 0 0",
                 {"Visible=True", "Left=10", "Top=10", "Width=90", "Height=" + height, "FrameLineWidth=2"}) +
         Section("Kikaku Attribute", {"Kikaku0=True", "Kikaku1=True", "Kikaku2=True"}) + blocks +
         "[Font Attribute]\r\n" + kBlockFonts + fonts;
}

// The grid keys every block shares; the data title takes the ratio of the
// first column of each block.
inline std::string Grid(const std::vector<std::string>& more = {}) {
  std::vector<std::string> keys{"IsSKmkTitle=True", "IsDrawKikaku=True", "IsDrawData=True",
                                "SKmkTitleHeightRatio=1", "KikakuHeightRatio=1"};
  keys.insert(keys.end(), more.begin(), more.end());
  return Section("SKmkGrid Attribute", keys);
}

struct DrawnText {
  std::string text;
  double x, y;  // form units, left and baseline-ish top of the record box
};

// Device pixels to form units at 300 dpi under the default print adjustment.
inline double FormX(double x) { return x / 30.0; }
inline double FormY(double y) { return y / 50.0 + 1; }

// The records of the drawn texts with their positions in form units.
inline std::vector<DrawnText> TextsWithPlaces(const TSheetDrawing& sheet) {
  std::vector<DrawnText> texts;
  for (const gfx::Record& r : sheet.Of(gfx::RecordKind::Text))
    texts.push_back({r.run.text, FormX(r.run.origin.x), FormY(r.run.origin.y)});
  return texts;
}

inline bool HasText(const TSheetDrawing& sheet, const std::string& text) {
  const std::vector<std::string> texts = sheet.Texts();
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

}  // namespace data_table_test
