/*
 * Loads and draws the parts that the table pages share. LoadTableSettings runs after the header's
 * load and reads the captions and the [Form Information] options. BuildConditions fills the page's
 * condition list from those options. The drawing methods then lay out one item column: its name
 * band, its tolerance-condition bands and its unit row, each in the plug-in's draw canvas.
 */
#include "plugins/LQN2000/TablePage.h"

#include <algorithm>
#include <utility>

#include "lib/drawing/ExtCanvas.h"
#include "lib/drawing/InkOnFill.h"
#include "lib/foundation/SettingsNumbers.h"
#include "prf/src/Attribute/Custom/AttributeValues.h"
#include "prf/src/PrtParts/JknTexts.h"
#include "prf/src/PrfOrigin.h"
#include "plugins/LQN2000/ValueTexts.h"

namespace {

constexpr uint8_t kClearBrush = 1;
constexpr uint8_t kSolidBrush = 0;
constexpr uint8_t kPenCopy = 4;
// Value columns from index 3 on are difference columns and take the item's difference unit;
// columns 0 to 2 take the design-value unit.
constexpr size_t kDifferenceColumn = 3;

}  // namespace

void TTablePage::LoadTableSettings() {
  // Adjust is shifted, not set, so this must run once and only after the header's load has set it.
  Adjust.X -= 3;
  Adjust.Y += 2;
  ItemCap.LoadTitleText(*this, "測定項目・記号");
  KikCap.LoadTitleText(*this, "許容範囲");
  KikUnitCap.LoadTitleText(*this, "許容範囲の単位");
  UnitCap.LoadTitleText(*this, "単位");
  DesignCap.LoadTitleText(*this, "設計値");
  ValueCap.LoadTitleText(*this, "実測値");
  DiffCap.LoadTitleText(*this, "差");
  const TExtStringList& info = Plugin->FormInfo;
  KikKij = info.ReadInteger("KikKij", 0);
  KKJAbs = info.ReadBool("KKJAbs", false);
  KKJKara = info.ReadBool("KKJKara", false);
  KikTitle = ReadStoredText(info, "KikTitle", "");
  KijTitle = ReadStoredText(info, "KijTitle", "");
  // KikClTitle and KijClTitle name the title colours used for the tolerance texts of kinds 1 and 2
  // (see KindColourName).
  KikClTitle = ReadStoredText(info, "KikClTitle", "規格値");
  KijClTitle = ReadStoredText(info, "KijClTitle", "管理基準値");
  CalKKJ = ReadFlags({info, "CalKKJ"}, 0);
  AllJkn = info.ReadBool("AllJkn", false);
  Kensa = info.ReadBool("Kensa", false);
  KensaTtl = ReadStoredText(info, "KensaTtl", "");
  // The three zero-sign options are stored as codes made by ZeroSignCode and are passed to the
  // condition list in BuildConditions.
  DwFugo = ZeroSignCode(info.ReadInteger("DwFugo", 0));
  UpFugo = ZeroSignCode(info.ReadInteger("UpFugo", 0));
  UDFugo = ZeroSignCode(info.ReadInteger("UDFugo", 0));
  SaZero = info.ReadBool("SaZero", false);
  Blank = info.ReadInteger("Blank", 0);
  BlankTxt = ReadStoredText(info, "BlankTxt", "");
}

int32_t TTablePage::BuildConditions() {
  Conditions.Build(*Plugin, {.Flags = lqn2000::TableListFlags(CalKKJ, AllJkn),
                             .PlusMinus = KKJAbs,
                             .LowerZeroSign = DwFugo,
                             .UpperZeroSign = UpFugo,
                             .SymmetricZeroSign = UDFugo});
  // Without AllJkn each item takes one condition line. With AllJkn the item with the most
  // conditions sets the count, and it is at least 1 even for an empty list. For example, items
  // with 1 and 3 conditions give 3.
  return AllJkn ? std::max(1, Conditions.MaxConditionCount()) : 1;
}

// Bit 0 gives one blank on each side of "～" (ConditionLimit uses the low four bits as the blank
// count). Bit 4 prefers the combined text, and bit 5 joins the sides even when one is missing.
// With both options on, the result is 49.
int32_t TTablePage::ConditionFlags() const { return 1 + 16 * KKJAbs + 32 * KKJKara; }

const std::string& TTablePage::KindColourName(int32_t kind) const { return kind == 1 ? KikClTitle : KijClTitle; }

void TTablePage::DrawItemBand(TFlame& column, double top, double height, double pitch) {
  TExtCanvas& canvas = *Plugin->DrawCanvas;
  const int32_t item = column.Item;
  Plugin->ResetCanvas();
  const int32_t colour = Plugin->ItemColor(item);
  canvas.SetPen(colour, 1, kDashSolid, kPenCopy);
  // An item without a colour gets a clear brush, so only the outline is drawn. Otherwise the band
  // is filled in the item's colour, and InkOnFill picks the text colour against that fill.
  canvas.SetBrush(colour, colour == kNoColor ? kClearBrush : kSolidBrush);
  // The rectangle is inset 0.15 on each side and 0.06 top and bottom inside the band.
  canvas.Rectangle(column.Left() + 0.15, top + 0.06, column.Right() - 0.15, top + height - 0.06);
  canvas.SetTextColor(InkOnFill(canvas.TextColor, colour), kNoColor);
  TKmkDatCls& cursor = Plugin->Items(item);
  const std::string name = cursor.GetName(), symbol = cursor.GetKigo();
  // cap is kept only for its scope: it limits ItemCap's size to pitch × 10 while the name is
  // drawn.
  TCaptionSize cap(ItemCap, TCaptionSize::AboveRow(ItemCap, pitch), pitch * 10);
  // Name and symbol are joined by a space only when both are present. The text starts 0.25 inside
  // the column and loses 0.5 of the width. 0x20 is added to the caption's own alignment; the seal
  // column names this bit kVerticalCentre.
  DrawCaptionAt(ItemCap, name + (!name.empty() && !symbol.empty() ? " " : "") + symbol, column.Left() + 0.25,
              top + height / 2, column.Width() - 0.5, ItemCap.Align | 0x20);
}

void TTablePage::DrawConditionBands(TFlame& column, const TColFlame& block, double conditionPitch, double kikSize) {
  TExtCanvas& canvas = *Plugin->DrawCanvas;
  const std::string differenceUnit = Plugin->Items(column.Item).DifferenceUnit().GetText();
  // Kind 1 (the standard value) is drawn before kind 2 (the control reference value). A kind with
  // no rows is skipped and takes no space.
  const std::pair<double, int32_t> bands[] = {{block.KikakuRows, 1}, {block.KanriRows, 2}};
  double y = block.Start() + block.NameRows;
  for (const auto& [rows, kind] : bands) {
    if (rows == 0) continue;
    // y is advanced before drawing, so it marks the band's bottom, and DrawConditionTexts writes
    // upward from it. For example, start 10 with NameRows 2 and KikakuRows 3 puts the standard
    // band's bottom at 15.
    y += rows;
    {
      // The inner block ends the KikCap size limit before the unit caption sets its own limit.
      TCaptionSize cap(KikCap, TCaptionSize::AboveRow(KikCap, conditionPitch), kikSize);
      canvas.SetFontName(KikCap.FontName);
      canvas.SetFontSize(KikCap.Size);
      DrawConditionTexts(column, *Plugin, kind, y, conditionPitch, ConditionFlags(), KKJBlank,
                         KindColourName(kind), KKJBlankTxt);
    }
    // DrawConditionTexts changes the text colour, so the canvas is reset before the unit is drawn.
    Plugin->ResetCanvas();
    TCaptionSize cap(KikUnitCap, TCaptionSize::AboveRow(KikUnitCap, block.RowPitch), block.RowPitch * 10);
    // The unit goes in the column's last tenth, inset 0.25 and 0.5 narrower. For example, a column
    // from 100 to 120 puts it at 118.25, 1.5 wide.
    DrawCaptionAt(KikUnitCap, differenceUnit, column.Right() - column.Width() / 10 + 0.25, y,
                column.Width() / 10 - 0.5, -1);
  }
}

void TTablePage::DrawColumnUnits(TFlame& column, double y, int32_t flags) {
  Plugin->ResetCanvas();
  TKmkDatCls& cursor = Plugin->Items(column.Item);
  const std::string designUnit = cursor.SekkeichiUnit().GetText();
  const std::string differenceUnit = cursor.DifferenceUnit().GetText();
  for (size_t c = 0; c < column.ColumnWidths.size(); ++c) {
    const double width = column.ColumnWidths[c];
    // A column of width 0 or less is not printed. A width-0 column adds nothing in ColumnLeft, so
    // later columns sit as if it were absent.
    if (width <= 0) continue;
    DrawCaptionAt(UnitCap, c >= kDifferenceColumn ? differenceUnit : designUnit,
                column.ColumnLeft(static_cast<int>(c)) + 0.25, y, width - 0.5, flags);
  }
}
