// The host program printing the sample with the data-table page given a
// sketch frame, a work-type table, an item table and one-item objects of
// every type; and pages whose repeated lines, legend or table cells or
// repeated objects are set far too many.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/plugins/LQN2100/ShippedPageRun.h"
#include "tests/support/PdfPages.h"

namespace {

namespace fs = std::filesystem;

// All the fixture's members used here come from ShippedPageRun: shippedPage_, Print, Printed and
// dir_.
class ListTablePage : public ShippedPageRun {};

// Lines for the page's last section, its fonts.
const char kFonts[] =
    "工事番号=$'工事番号','7','20','10','0','ＭＳ ゴシック','$000000','11'\r\n"
    "測定項目名=$'測定項目名','7','20','9','0','ＭＳ 明朝','$000000','11'\r\n"
    "記号=$'記号','7','20','9','1','ＭＳ 明朝','$000000','11'\r\n"
    "測点名=$'測点名','7','20','9','0','ＭＳ 明朝','$000000','11'\r\n"
    "規格値=$'規格値','7','20','9','0','ＭＳ 明朝','$0000FF','22'\r\n"
    "管理基準値=$'管理基準値','7','20','9','0','ＭＳ 明朝','$00FF00','31'\r\n";

// Below the data table, made 14 lines high: the sketch at the left, the two
// tables in the middle, the one-item objects at the right.
const char kSections[] =
    "[RyakuzuFrame Attribute 0 0]\r\nVisible=True\r\nLeft=6\r\nTop=23\r\nWidth=40\r\nHeight=20\r\n"
    "[Ryakuzu Attribute]\r\nVisible=True\r\nIsTitle=True\r\nIsLine=True\r\nTitle=$略図\r\n"
    "RTitleHeight=1\r\nRDataHeight=9\r\n"
    "[KshTableFrame Attribute 0 0]\r\nVisible=True\r\nLeft=48\r\nTop=23\r\nWidth=28\r\nHeight=6\r\n"
    "RowCount=3\r\nColCount=1\r\n"
    "[KshTable Attribute]\r\nVisible=True\r\n"
    "[SKmkTableFrame Attribute 0 0]\r\nVisible=True\r\nLeft=48\r\nTop=31\r\nWidth=28\r\nHeight=6\r\n"
    "RowCount=3\r\nColCount=1\r\n"
    "[SKmkTable Attribute]\r\nVisible=True\r\nIsSKmkColor=True\r\nIsKigoKakko=True\r\n"
    "[OneKmk Attribute]\r\nVisible=True\r\n"
    "Text.見出し.Visible=True\r\nText.見出し.Left=78\r\nText.見出し.Top=23\r\nText.見出し.Width=30\r\n"
    "Text.見出し.Height=2\r\nText.見出し.Text=$一項目の図形\r\n"
    "Text2.住所.Visible=True\r\nText2.住所.Left=78\r\nText2.住所.Top=25\r\nText2.住所.Width=30\r\n"
    "Text2.住所.Height=2\r\nText2.住所.Text=$東山市本町#13#10一丁目\r\n"
    "Line.線.Visible=True\r\nLine.線.XStart=78\r\nLine.線.YStart=27.5\r\nLine.線.XEnd=108\r\n"
    "Line.線.YEnd=27.5\r\nLine.線.LineStyle=1\r\n"
    "RepeatDivideHorizonLine.縦.Visible=True\r\nRepeatDivideHorizonLine.縦.Left=78\r\n"
    "RepeatDivideHorizonLine.縦.Top=28\r\nRepeatDivideHorizonLine.縦.Width=30\r\n"
    "RepeatDivideHorizonLine.縦.Height=1\r\nRepeatDivideHorizonLine.縦.DivideCount=7\r\n"
    "RepeatDivideVerticalLine.横.Visible=True\r\nRepeatDivideVerticalLine.横.Left=78\r\n"
    "RepeatDivideVerticalLine.横.Top=28\r\nRepeatDivideVerticalLine.横.Width=30\r\n"
    "RepeatDivideVerticalLine.横.Height=1\r\nRepeatDivideVerticalLine.横.DivideCount=2\r\n"
    "Box.枠.Visible=True\r\nBox.枠.Left=78\r\nBox.枠.Top=29.5\r\nBox.枠.Width=30\r\nBox.枠.Height=4\r\n"
    "Box.枠.LineWidth=2\r\n"
    "Kouji.番号.Visible=True\r\nKouji.番号.Left=79\r\nKouji.番号.Top=30\r\nKouji.番号.Width=14\r\n"
    "Kouji.番号.Height=1.5\r\nKouji.番号.KmkIndexName=$工事番号\r\n"
    "KoujiHorizon.工種.Visible=True\r\nKoujiHorizon.工種.Left=93\r\nKoujiHorizon.工種.Top=30\r\n"
    "KoujiHorizon.工種.Width=14\r\nKoujiHorizon.工種.Height=1.5\r\nKoujiHorizon.工種.KmkIndexName=$工種名・種別名\r\n"
    "Ellipse.楕円.Visible=True\r\nEllipse.楕円.Left=79\r\nEllipse.楕円.Top=31.7\r\nEllipse.楕円.Width=8\r\n"
    "Ellipse.楕円.Height=1.4\r\n"
    "MaruIn.印.Visible=True\r\nMaruIn.印.Left=88\r\nMaruIn.印.Top=31.7\r\nMaruIn.印.Width=5\r\n"
    "MaruIn.印.Height=1.4\r\n"
    "FillRect.色.Visible=True\r\nFillRect.色.Left=94\r\nFillRect.色.Top=31.7\r\nFillRect.色.Width=3\r\n"
    "FillRect.色.Height=1.4\r\nFillRect.色.SKmkNumber=1\r\n"
    "SktData.測点.Visible=True\r\nSktData.測点.Left=78\r\nSktData.測点.Top=34\r\nSktData.測点.Width=10\r\n"
    "SktData.測点.Height=1.5\r\nSktData.測点.SktNumber=2\r\nSktData.測点.KmkIndexName=$測点名\r\n"
    "SKmkData.項目.Visible=True\r\nSKmkData.項目.Left=88\r\nSKmkData.項目.Top=34\r\nSKmkData.項目.Width=10\r\n"
    "SKmkData.項目.Height=1.5\r\nSKmkData.項目.SKmkNumber=2\r\nSKmkData.項目.KmkIndexName=$測定項目名\r\n"
    "SJSData.値.Visible=True\r\nSJSData.値.Left=98\r\nSJSData.値.Top=34\r\nSJSData.値.Width=10\r\n"
    "SJSData.値.Height=1.5\r\nSJSData.値.SKmkNumber=1\r\nSJSData.値.SktNumber=1\r\n"
    "SJSData.値.KmkIndexName=$測点名\r\n"
    "SKmkSktSJSData.記.Visible=True\r\nSKmkSktSJSData.記.Left=78\r\nSKmkSktSJSData.記.Top=35.5\r\n"
    "SKmkSktSJSData.記.Width=10\r\nSKmkSktSJSData.記.Height=1.5\r\nSKmkSktSJSData.記.SKmkNumber=3\r\n"
    "SKmkSktSJSData.記.KmkIndexName=$記号\r\n"
    "RepeatDivideVerticalSKmkSktSJSData.行.Visible=True\r\nRepeatDivideVerticalSKmkSktSJSData.行.Left=88\r\n"
    "RepeatDivideVerticalSKmkSktSJSData.行.Top=35.5\r\nRepeatDivideVerticalSKmkSktSJSData.行.Width=10\r\n"
    "RepeatDivideVerticalSKmkSktSJSData.行.Height=4.5\r\nRepeatDivideVerticalSKmkSktSJSData.行.SktNumber=1\r\n"
    "RepeatDivideVerticalSKmkSktSJSData.行.SKmkCount=1\r\nRepeatDivideVerticalSKmkSktSJSData.行.SktCount=3\r\n"
    "RepeatDivideVerticalSKmkSktSJSData.行.KmkIndexName=$測点名\r\n"
    "RepeatDivideHorizonSKmkSktSJSData.列.Visible=True\r\nRepeatDivideHorizonSKmkSktSJSData.列.Left=78\r\n"
    "RepeatDivideHorizonSKmkSktSJSData.列.Top=40\r\nRepeatDivideHorizonSKmkSktSJSData.列.Width=30\r\n"
    "RepeatDivideHorizonSKmkSktSJSData.列.Height=1.5\r\nRepeatDivideHorizonSKmkSktSJSData.列.SKmkNumber=1\r\n"
    "RepeatDivideHorizonSKmkSktSJSData.列.SKmkCount=2\r\nRepeatDivideHorizonSKmkSktSJSData.列.SktCount=1\r\n"
    "RepeatDivideHorizonSKmkSktSJSData.列.KmkIndexName=$測定項目名\r\n"
    "許容範囲タイトル.題.Visible=True\r\n許容範囲タイトル.題.Left=78\r\n許容範囲タイトル.題.Top=42\r\n"
    "許容範囲タイトル.題.Width=10\r\n許容範囲タイトル.題.Height=1.5\r\n許容範囲タイトル.題.KmkIndexName=$管理基準値\r\n"
    "許容範囲線.線.Visible=True\r\n許容範囲線.線.XStart=89\r\n許容範囲線.線.YStart=42.8\r\n"
    "許容範囲線.線.XEnd=97\r\n許容範囲線.線.YEnd=42.8\r\n許容範囲線.線.KmkIndexName=$管理基準値\r\n"
    "許容範囲線凡例.凡例.Visible=True\r\n許容範囲線凡例.凡例.Left=78\r\n許容範囲線凡例.凡例.Top=43.5\r\n"
    "許容範囲線凡例.凡例.Width=21\r\n許容範囲線凡例.凡例.Height=1.5\r\n許容範囲線凡例.凡例.KmkIndexName=$規格値\r\n"
    "許容範囲線凡例.凡例.Align=32\r\n";

TEST_F(ListTablePage, TheSketchTheTablesAndEveryOneItemTypePrintFromTheSample) {
  std::string err;
  std::string page = shippedPage_;
  // Matches the shipped data table's frame by its Top, Width and Height lines together. Only
  // Height changes, from 35 to 14 lines, which frees the space below for the sketch, the tables
  // and the one-item objects starting at Top=23.
  const std::string table = "Top=8\r\nWidth=102\r\nHeight=35\r\n";
  // Checking first keeps a changed shipped page from reaching replace with npos, which would throw
  // out_of_range instead of failing with a clear message.
  ASSERT_NE(page.find(table), std::string::npos);
  page.replace(page.find(table), table.size(), "Top=8\r\nWidth=102\r\nHeight=14\r\n");
  // The font lines come straight after the page text, so they land in its last section. kSections
  // then opens its own sections after them.
  ASSERT_EQ(Print(page + kFonts + kSections, err), 0) << err;
  // The page's first sheet, after the one of the cover page.
  const std::string text = Command("pdftotext -f 2 -l 2 '" + (dir_ / "out/sample.pdf") + "' -");
  // The sketch's symbols, the related data sets' work types and categories,
  // the sheet's items, the project number and the objects' own texts.
  for (const char8_t* expected :
       {u8"1:n", u8"θ", u8"舗装工", u8"下層路盤工", u8"表層工", u8"基準高", u8"(▽)", u8"R8-0123-01",
        u8"一項目の図形", u8"東山市本町", u8"一丁目", u8"道路土工 盛土工", u8"No.0+10"})
    EXPECT_NE(text.find(reinterpret_cast<const char*>(expected)), std::string::npos)
        << reinterpret_cast<const char*>(expected);
}

// Counts of lines, cells and objects far above what a sheet can show: the
// job ends with a settings error naming the key before it takes the memory.
TEST_F(ListTablePage, FarTooManyRepeatedLinesCellsOrObjectsEndTheJobWithASettingsError) {
  // Each case pairs the sections appended to the shipped page with the key the error must name.
  const struct {
    // Every case sets one count to 100000 and no other count is raised. The three ColCount cases
    // cover the graph legend, the work-type table and the item table, so the message names the key
    // without its section.
    const char *Sections, *Key;
  } cases[] = {
      {"[OneKmk Attribute]\r\nVisible=True\r\nRepeatDivideHorizonLine.a.Visible=True\r\n"
       "RepeatDivideHorizonLine.a.Width=30\r\nRepeatDivideHorizonLine.a.DivideCount=100000\r\n",
       "DivideCount"},
      {"[OneKmk Attribute]\r\nVisible=True\r\nRepeatDivideVerticalSKmkSktSJSData.a.Visible=True\r\n"
       "RepeatDivideVerticalSKmkSktSJSData.a.Height=3\r\nRepeatDivideVerticalSKmkSktSJSData.a.SktNumber=1\r\n"
       "RepeatDivideVerticalSKmkSktSJSData.a.SKmkCount=100000\r\nRepeatDivideVerticalSKmkSktSJSData.a.SktCount=1\r\n"
       "RepeatDivideVerticalSKmkSktSJSData.a.KmkIndexName=$測点名\r\n",
       "SKmkCount"},
      {"[DataHanreiFrame Attribute 0 0]\r\nVisible=True\r\nTop=44\r\nWidth=40\r\nHeight=2\r\nRowCount=100000\r\n"
       "[DataHanrei Attribute]\r\nVisible=True\r\n",
       "RowCount"},
      {"[GraphHanreiFrame Attribute 0 0]\r\nVisible=True\r\nTop=44\r\nWidth=40\r\nHeight=2\r\nColCount=100000\r\n"
       "[GraphHanrei Attribute]\r\nVisible=True\r\n",
       "ColCount"},
      {"[KshTableFrame Attribute 0 0]\r\nVisible=True\r\nTop=44\r\nWidth=40\r\nHeight=2\r\nColCount=100000\r\n"
       "[KshTable Attribute]\r\nVisible=True\r\n",
       "ColCount"},
      {"[SKmkTableFrame Attribute 0 0]\r\nVisible=True\r\nTop=44\r\nWidth=40\r\nHeight=2\r\nColCount=100000\r\n"
       "[SKmkTable Attribute]\r\nVisible=True\r\n",
       "ColCount"},
  };
  // The cases run one after another in the same dir_, so each one also checks that the previous
  // run left no output and no temporary files.
  for (const auto& c : cases) {
    std::string err;
    // A status of 1 means the job ended on the settings error instead of printing.
    EXPECT_EQ(Print(shippedPage_ + c.Sections, err), 1) << c.Sections;
    // The whole error output is one line: the host's name, the key, and the message that it must
    // be set to 1000 or less.
    EXPECT_EQ(err, "lqnhost: " + std::string(c.Key) + Utf8(u8"は1000以下で設定して下さい。\n")) << c.Sections;
    // No output is written at all, not a partial document.
    EXPECT_FALSE(Printed()) << c.Sections;
    // The temporary folder is empty, so the ended job leaves no files behind.
    EXPECT_TRUE(fs::is_empty(dir_ / "tmp")) << c.Sections;
  }
}

}  // namespace
