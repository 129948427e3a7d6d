#include "plugins/LQN2000/LQN20004.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "lib/drawing/ExtCanvas.h"
#include "prf/src/Attribute/Custom/AttributeValues.h"
#include "prf/src/PrfOrigin.h"
#include "plugins/LQN2000/ValueTexts.h"

namespace {

constexpr int kColumnsPerBlock = 5;
constexpr double kFirstBlockTop = 10;
constexpr double kBlockLines = 56;
constexpr double kFirstColumnLeft = 24;
constexpr double kColumnWidth = 27;
constexpr double kTitleColumn = 10;
constexpr int kStatisticsRows = 4;
constexpr int kValueColumns = 4;  // design, measured, inspection, difference
constexpr int kDifference = 3;
constexpr uint8_t kClearBrush = 1;
constexpr uint8_t kSolidBrush = 0;
constexpr uint8_t kPenCopy = 4;
constexpr int32_t kRightCentred = 0x22;
constexpr int32_t kLeftCentred = 0x20;
constexpr int32_t kSpreadCentred = 0x24;

// Blocks per sheet by the most conditions of one item.
int BlocksPerSheet(int32_t conditions) {
  if (conditions <= 4) return 4;
  if (conditions <= 8) return 3;
  if (conditions <= 18) return 2;
  return 1;
}

// A caption's size cut to pitch × 10 when it is above 10 points and above that.
double CappedSize(const lqn2000::TDrawTitle& caption, double pitch) {
  return caption.Size > 10 && caption.Size > pitch * 10 ? pitch * 10 : caption.Size;
}

}  // namespace

void TLQN20004::LoadPageSettings() {
  TLQN2000Ttl::LoadPageSettings();
  Adjust.X -= 3;
  Adjust.Y += 2;
  ItemCap.LoadTitleText(*this, "測定項目・記号");
  KikCap.LoadTitleText(*this, "許容範囲");
  KikUnitCap.LoadTitleText(*this, "許容範囲の単位");
  UnitCap.LoadTitleText(*this, "単位");
  DesignCap.LoadTitleText(*this, "設計値");
  ValueCap.LoadTitleText(*this, "実測値");
  DiffCap.LoadTitleText(*this, "差");
  LoadOptions();
  BuildPages();
}

void TLQN20004::LoadOptions() {
  const TExtStringList& info = Plugin->FormInfo;
  KikKij = info.ReadInteger("KikKij", 0);
  KKJAbs = info.ReadBool("KKJAbs", false);
  KKJKara = info.ReadBool("KKJKara", false);
  KikTitle = ReadStoredText(info, "KikTitle", "");
  KijTitle = ReadStoredText(info, "KijTitle", "");
  KikClTitle = ReadStoredText(info, "KikClTitle", "規格値");
  KijClTitle = ReadStoredText(info, "KijClTitle", "管理基準値");
  CalKKJ = info.ReadInteger("CalKKJ", 0);
  AllJkn = info.ReadBool("AllJkn", false);
  Kensa = info.ReadBool("Kensa", false);
  KensaTtl = ReadStoredText(info, "KensaTtl", "");
  DwFugo = info.ReadInteger("DwFugo", 0);
  UpFugo = info.ReadInteger("UpFugo", 0);
  UDFugo = info.ReadInteger("UDFugo", 0);
  SaZero = info.ReadBool("SaZero", false);
  Soukatsu = info.ReadBool("Soukatsu", false);
  Blank = info.ReadInteger("Blank", 0);
  BlankTxt = ReadStoredText(info, "BlankTxt", "");
}

int32_t TLQN20004::ConditionFlags() const { return 1 + 16 * KKJAbs + 32 * KKJKara; }

int32_t TLQN20004::SheetCount() const { return std::max(1, Pages.Count()); }

void TLQN20004::BuildPages() {
  Conditions.Build(*Plugin, {.Flags = CalKKJ + 2 * AllJkn + 4,
                             .PlusMinus = KKJAbs,
                             .LowerZeroSign = DwFugo,
                             .UpperZeroSign = UpFugo,
                             .SymmetricZeroSign = UDFugo});
  const int32_t a = AllJkn ? std::max(1, Conditions.MaxConditionCount()) : 1;
  const int b = BlocksPerSheet(a);
  const double f = kBlockLines / b - 1;
  // With both kinds printed each takes a rows: the item band, the two title
  // rows and the six statistics rows make the other nine.
  const double g = f / ((KikKij & 3) == 3 ? 2 * a + 9 : a + 9);
  const int32_t items = Plugin->ItemCount();
  Pages.SetCount(0);
  Pages.SetCount(items > 0 ? (items - 1) / (kColumnsPerBlock * b) + 1 : 1);
  int32_t next = 1;
  for (int s = 0; s < Pages.Count(); ++s) {
    for (int h = 0; h < b; ++h) {
      TColFlame& block = Pages.Sheets(s).Items(h);
      block.SetStart(kFirstBlockTop + h * (f + 1));
      block.SetSize(f);
      block.NameRows = g;
      block.KikakuRows = (KikKij & 1) ? a * g : 0;
      block.KanriRows = (KikKij & 2) ? a * g : 0;
      block.TitleRows = 2 * g;
      block.RowPitch = g;
      for (int m = 0; m < kColumnsPerBlock; ++m) {
        TFlame& column = block.Items(m);
        column.SetLeft(kFirstColumnLeft + kColumnWidth * m);
        column.SetWidth(kColumnWidth);
        const double width = kColumnWidth / (3 + Kensa);
        column.ColumnWidths = {width, width, Kensa ? width : 0, width, 0};
        column.ColumnTitles[2] = KensaTtl;
        if (next > items) continue;
        column.Item = next++;
        column.Conditions.Assign(Conditions.GetKmk(column.Item - 1));
        FillSummaryRows(column, *Plugin, SaZero, Soukatsu);
      }
    }
  }
}

void TLQN20004::DrawSheet(int32_t sheet) {
  TLQN2000Ttl::DrawSheet(sheet);
  DrawItemHeads(sheet);
  DrawStatistics(sheet);
  DrawFrame(sheet);
  DrawOverlaySection("");
}

void TLQN20004::DrawItemHeads(int32_t sheet) {
  if (sheet < 0 || sheet >= Pages.Count()) return;
  TOnePage& page = Pages.Sheets(sheet);
  for (int h = 0; h < page.Count(); ++h) {
    TColFlame& block = page.Items(h);
    for (int m = 0; m < block.Count(); ++m)
      if (block.Items(m).Item > 0) DrawItemHead(block, block.Items(m));
  }
}

void TLQN20004::DrawItemHead(TColFlame& block, TFlame& column) {
  TExtCanvas& canvas = *Plugin->DrawCanvas;
  const int32_t item = column.Item;
  const double pitch = block.RowPitch;
  Plugin->ResetCanvas();
  const int32_t colour = Plugin->ItemColor(item);
  canvas.SetPen(colour, 1, kDashSolid, kPenCopy);
  canvas.SetBrush(colour, colour == kNoColor ? kClearBrush : kSolidBrush);
  canvas.Rectangle(column.Left() + 0.15, block.Start() + 0.06, column.Right() - 0.15, block.Start() + pitch - 0.06);
  TKmkDatCls& cursor = Plugin->Items(item);
  const std::string name = cursor.GetName(), symbol = cursor.GetKigo();
  {
    TCaptionSize cap(ItemCap, CappedSize(ItemCap, pitch));
    DrawCaptionAt(ItemCap, name + (!name.empty() && !symbol.empty() ? " " : "") + symbol, column.Left() + 0.25,
                block.Start() + pitch / 2, column.Width() - 0.5, ItemCap.Align | 0x20);
  }
  const std::string differenceUnit = cursor.DifferenceUnit().GetText();
  const std::pair<double, int32_t> bands[] = {{block.KikakuRows, 1}, {block.KanriRows, 2}};
  double y = block.Start() + block.NameRows;
  for (const auto& [rows, kind] : bands) {
    if (rows == 0) continue;
    y += rows;
    {
      TCaptionSize cap(KikCap, CappedSize(KikCap, pitch));
      canvas.SetFontName(KikCap.FontName);
      canvas.SetFontSize(KikCap.Size);
      DrawConditionTexts(column, *Plugin, kind, y, pitch, ConditionFlags(), KKJBlank,
                         kind == 1 ? KikClTitle : KijClTitle, KKJBlankTxt);
    }
    Plugin->ResetCanvas();
    TCaptionSize cap(KikUnitCap, CappedSize(KikUnitCap, pitch));
    DrawCaptionAt(KikUnitCap, differenceUnit, column.Right() - column.Width() / 10 + 0.25, y,
                column.Width() / 10 - 0.5, -1);
  }
  Plugin->ResetCanvas();
  const double unitY = block.Start() + block.NameRows + block.KikakuRows + block.KanriRows + block.TitleRows;
  const std::string designUnit = cursor.SekkeichiUnit().GetText();
  TCaptionSize cap(UnitCap, CappedSize(UnitCap, pitch));
  for (int c = 0; c < kValueColumns; ++c) {
    const double width = column.ColumnWidths[static_cast<size_t>(c)];
    if (width <= 0) continue;
    DrawCaptionAt(UnitCap, c == kDifference ? differenceUnit : designUnit, column.ColumnLeft(c) + 0.25, unitY,
                width - 0.5, -1);
  }
}

void TLQN20004::DrawStatistics(int32_t sheet) {
  if (sheet < 0 || sheet >= Pages.Count() || Plugin->ItemCount() < 1 || Plugin->PointCount() < 1) return;
  TOnePage& page = Pages.Sheets(sheet);
  for (int h = 0; h < page.Count(); ++h) {
    TColFlame& block = page.Items(h);
    for (int m = 0; m < block.Count(); ++m)
      if (block.Items(m).Item > 0) DrawColumnStatistics(block.Items(m), block.End(), block.RowPitch);
  }
}

void TLQN20004::DrawColumnStatistics(TFlame& column, double end, double r) {
  TExtCanvas& canvas = *Plugin->DrawCanvas;
  const double y0 = end - 6 * r + r / 2;
  lqn2000::TDrawTitle* captions[kValueColumns] = {&DesignCap, &ValueCap, &ValueCap, &DiffCap};
  for (int c = 0; c < kValueColumns; ++c) {
    const double width = column.ColumnWidths[static_cast<size_t>(c)];
    if (width <= 0) continue;
    lqn2000::TDrawTitle& caption = *captions[c];
    TCaptionSize cap(caption, CappedSize(caption, r));
    for (int j = 0; j < kStatisticsRows; ++j) {
      const std::string& text = column.Rows(j).Value(c);
      SetValueColour(*Plugin, c, text);
      caption.Text = text;
      const double y = y0 + j * r;
      const double values[] = {column.ColumnLeft(c) + 0.25, y, width - 0.5, kRightCentred};
      DrawTitleOrBlank(*Plugin, values, caption, y, Blank, BlankTxt);
    }
  }
  const double x = column.ColumnLeft(kDifference);
  const double w = column.ColumnWidths[kDifference] - 3;
  const std::pair<const std::string*, const char*> rows[] = {{&column.CountText, "n="}, {&column.StdDevText, "m=±"}};
  TCaptionSize cap(DiffCap, CappedSize(DiffCap, r));
  double y = end - 2 * r + r / 2;
  for (const auto& [text, label] : rows) {
    Plugin->ResetCanvas();
    DrawCaptionAt(DiffCap, *text, x + 3, y, w - 0.25, kRightCentred);
    Plugin->ResetCanvas();
    DrawTextAt(canvas, x + 0.25, y, 2.5, kLeftCentred, label);
    y += r;
  }
}

void TLQN20004::DrawFrame(int32_t sheet) {
  if (sheet < 0 || sheet >= Pages.Count()) return;
  TOnePage& page = Pages.Sheets(sheet);
  for (int h = 0; h < page.Count(); ++h) DrawBlockFrame(page.Items(h));
}

void TLQN20004::DrawBlockFrame(TColFlame& block) {
  if (block.Count() == 0) return;
  TExtCanvas& canvas = *Plugin->DrawCanvas;
  const double left = block.Items(0).Left() - kTitleColumn;
  const double right = block.Items(block.Count() - 1).Right();
  const double pitch = block.RowPitch;
  const double titleTop = block.Start() + block.NameRows + block.KikakuRows + block.KanriRows;
  Plugin->ResetCanvas();
  canvas.SetBrush(kNoColor, kClearBrush);
  canvas.SetPen(0, 4, kDashSolid, kPenCopy);
  canvas.Rectangle(left, block.Start(), right, block.End());
  for (int m = 0; m < block.Count(); ++m) {
    TFlame& column = block.Items(m);
    canvas.SetFontSize(10);
    canvas.SetPen(0, 2, kDashSolid, kPenCopy);
    canvas.Rectangle(column.Left(), block.Start(), column.Right(), block.End());
    canvas.SetPen(0, 1, kDashSolid, kPenCopy);
    for (int c = 0; c < kValueColumns; ++c) {
      const double width = column.ColumnWidths[static_cast<size_t>(c)];
      if (width <= 0) continue;
      const double x = column.ColumnLeft(c);
      DrawTextAt(canvas, x + 1, titleTop + pitch / 2, width - 2, kSpreadCentred,
             column.ColumnTitles[static_cast<size_t>(c)]);
      canvas.Line(x + width, titleTop, x + width, block.End());
    }
  }
  canvas.SetFontSize(pitch < 1 ? pitch * 10 : 10);
  std::vector<std::pair<double, std::string>> bands = {{block.NameRows, "測定項目"}};
  if (block.KikakuRows != 0) bands.emplace_back(block.KikakuRows, KikTitle);
  if (block.KanriRows != 0) bands.emplace_back(block.KanriRows, KijTitle);
  bands.emplace_back(block.TitleRows, "");
  for (const char* title : {"平均値", "最大値", "最小値", "最多値", "データ数", "標準偏差"}) bands.emplace_back(pitch, title);
  double y = block.Start();
  for (size_t i = 0; i < bands.size(); ++i) {
    const auto& [height, title] = bands[i];
    DrawTextAt(canvas, left + 0.5, y + height / 2, 9, kSpreadCentred, title);
    y += height;
    if (i + 1 < bands.size()) canvas.Line(left, y, right, y);
  }
}
