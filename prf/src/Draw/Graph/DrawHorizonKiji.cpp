/*
 * Draws a chart's notes strip from left to right: the tolerance legend, then the one-item or
 * several-items legend, then the notes text from the legend's right end, and the title cell last.
 * Draw sets prf_, items_, titleWidth_ and kindOrder_ before any helper runs, so the helpers only
 * work inside a Draw call. Each legend part starts at the shared TLegendPlace's X0 plus its
 * running offset O and moves O past itself, so the next part begins where the last one ended.
 */
#include "prf/src/Draw/Graph/DrawHorizonKiji.h"

#include <algorithm>
#include <vector>

#include "lib/drawing/ExtCanvas.h"
#include "lib/drawing/ExtMath.h"
#include "lib/drawing/Mark.h"
#include "lib/drawing/UnDrawText.h"
#include "lib/drawing/UnFontCL.h"
#include "lib/foundation/IntegerList.h"
#include "platform/rtl/Errors.h"
#include "prf/src/Attribute/Graph/HorizonKijiAttribute.h"
#include "prf/src/FrmOrigin.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/PrtParts/UNCalcTitleWidthForHorizonGraph.h"
#include "prf/src/PrtParts/UNDrawLine.h"
#include "prf/src/Tools_YekWin/DataList.h"

namespace {

constexpr char kNoLegendDrawObject[] = "凡例描画オブジェクトがありません。";
// The pen fonts of the three kinds' limit-line samples, indexed by kind minus 1.
constexpr const char* kLineFontKeys[] = {"規格値ライン", "管理基準値ライン", "社内規格値ライン"};
constexpr const char* kNiniFontKeys[] = {"任意線１", "任意線２", "任意線３"};
constexpr const char* kKindSuffixes[] = {"（規格値）", "（管理基準値）", "（社内規格値）"};
constexpr int32_t kFreeLines = 3;

// Legend selection, the bits of Kiji.HnrFlg.
constexpr int32_t kOneName = 1, kOneKigo = 2, kOneMark = 4;
constexpr int32_t kManyName = 8, kManyKigo = 16, kManyMark = 32;
constexpr int32_t kKikakuLegend = 64, kNiniLegend = 128;

// Text engine flags, each vertically centred: left, centred, right, spread.
constexpr int32_t kLeftMiddle = 32, kCentreMiddle = 33, kRightMiddle = 34, kSpreadMiddle = 36;

// Columns of the tolerance legend: a kind's title, its line sample, and a
// column of free lines.
constexpr double kTitleWidth = 9, kSampleFrom = 10, kSampleTo = 15, kLegendColumn = 17;
// Rows of the several-items legend.
constexpr int32_t kMaxItemRows = 5;

// The whole number followed by the percent sign, e.g. 5 gives "5％".
std::string Percent(int32_t value) { return std::to_string(value) + "％"; }

}  // namespace

bool NiniLegendText(TPrfValueSource& source, int32_t kind, int32_t n, std::string& text) {
  text.clear();
  if (!TUNDrawLine::NiniKikakuOn(source, kind)) return false;
  int32_t upper = 0, lower = 0;
  // Line n is read by its zero-based index n - 1, once for each side.
  const bool hasUpper = TUNDrawLine::ReadNiniLine(source, true, upper, n - 1);
  const bool hasLower = TUNDrawLine::ReadNiniLine(source, false, lower, n - 1);
  if (!hasUpper && !hasLower) return false;
  const bool signs = TUNDrawLine::NiniHugouOn(source);
  // Equal sides collapse into one entry: upper 5 and lower 5 with signs give "±5％"; upper 5 and
  // lower 3 give "＋5％， －3％" with signs and "5％， 3％" without.
  if (hasUpper && hasLower && upper == lower)
    text = (signs ? "±" : "") + Percent(upper);
  else if (hasUpper && hasLower)
    text = (signs ? "＋" : "") + Percent(upper) + (signs ? "， －" : "， ") + Percent(lower);
  else if (hasUpper)
    text = (signs ? "＋" : "") + Percent(upper);
  else
    text = (signs ? "－" : "") + Percent(lower);
  return true;
}

// Valid only after Draw has set prf_.
TExtCanvas& TDrawHorizonKiji::Canvas() const { return *prf_->DrawCanvas; }

void TDrawHorizonKiji::Draw(TFrmOrigin* page, const TDblBox& rect, const TDataListItem& sheet) {
  if (!page || !attribute_) throw rtl::Exception(kNoLegendDrawObject);
  const THorizonKijiKeys& k = attribute_->Kiji;
  if (!k.Visible) return;
  rtl::Assert(page->Plugin != nullptr);
  prf_ = page->Plugin;
  items_ = &sheet.DataList.ItemNumbers();
  // Used only by the title cell's lines and text; the legends start from the TitleWidth setting
  // instead.
  titleWidth_ = TitleColumnWidth(sheet.PointRowCount, k.IsMeshWidth, k.TitleWidth, rect.Width);
  // KikDirection 0 stacks the kinds as 1, 2, 3; any other value stacks them as 3, 2, 1.
  kindOrder_ = k.KikDirection == 0 ? std::array<int32_t, 3>{0, 1, 2} : std::array<int32_t, 3>{2, 1, 0};
  TLegendPlace at;
  // The content starts one unit right of the title setting; O starts at 2 from the struct's
  // default.
  at.X0 = rect.X + k.TitleWidth + 1;
  TCanvasResetGuard reset(*prf_);

  double legendEnd = at.X0;
  // Legends need a set legend bit, at least one item in the plug-in and a height of at least one
  // unit.
  if (k.HnrFlg > 0 && prf_->ItemCount() > 0 && rect.Height >= 1) {
    // With the tolerance legend the rows start half a unit below the top. Otherwise the item
    // legend sits on the middle, e.g. Y 10 and height 4 give 11.5, so a name row and the symbol
    // row below it centre on 12.
    at.U = k.HnrFlg & kKikakuLegend ? rect.Y + 0.5 : rect.Y + rect.Height / 2 - 0.5;
    if (k.HnrFlg & kKikakuLegend) DrawKikakuLegend(at, rect);
    // Without an item legend the notes start right where the tolerance legend ends.
    legendEnd = at.X0 + at.O;
    if (items_->Count() == 1) {
      DrawOneItemLegend(at, items_->GetItem(0), rect);
      // One unit of gap is kept after the one-item legend.
      legendEnd = at.X0 + at.O + 1;
    } else if (items_->Count() > 1) {
      legendEnd = DrawItemsLegend(at, rect);
    }
  }
  // Without legends legendEnd is still X0, so the notes start just right of the title setting.
  if (k.KijiFlg) DrawNotes(legendEnd, rect);
  DrawTitleCell(rect);
}

// --- Tolerance legend ------------------------------------------------------------

void TDrawHorizonKiji::DrawKikakuLegend(TLegendPlace& at, const TDblBox& rect) {
  // With free lines and OptKKJFlg each kind gets its own 17-unit column, with its free lines below
  // its title; otherwise the titles stack one a row and a single free-line column stands beside
  // them.
  const THorizonKijiKeys& k = attribute_->Kiji;
  const bool nini = (k.HnrFlg & kNiniLegend) != 0;
  const bool columnPerKind = nini && k.OptKKJFlg;
  double r = 0, shift = 0;
  std::vector<int32_t> shown;
  // Hidden kinds are skipped, so they take no row and no column.
  for (const int32_t index : kindOrder_) {
    if (!attribute_->KikakuVisible(index)) continue;
    const int32_t kind = index + 1;
    shown.push_back(kind);
    // The title is spread over 9 units, and its line sample runs from 10 to 15 units right of the
    // column's start.
    TextAt(at.X0 + at.O, at.U + r, kTitleWidth, kSpreadMiddle, prf_->GetKikakuTitle(kind));
    LineSample(kLineFontKeys[index], at.X0 + at.O + kSampleFrom, at.X0 + at.O + kSampleTo, at.U + r);
    r += 1;
    if (!columnPerKind) continue;
    // shift is not used here, because in this mode DrawNiniLegend moves at.O itself when a column
    // overflows.
    DrawNiniLegend(at, {kind}, shift, rect);
    // The next kind's column starts 17 units on, and its title goes back to the first row.
    at.O += kLegendColumn;
    r = 0;
  }
  // With no kind shown, at.O does not move; with one column per kind it has already moved.
  if (shown.empty() || columnPerKind) return;
  // One column of free lines beside the stacked titles: each free line once,
  // whichever kinds draw it, so that no entry is written over another.
  if (nini) DrawNiniLegend(at, shown, shift, rect);
  // The stacked titles take 16 units, and 17 more for the free-line column beside them.
  at.O += nini ? 33 : 16;
}

void TDrawHorizonKiji::DrawNiniLegend(TLegendPlace& at, const std::vector<int32_t>& kinds, double& shift,
                                      const TDblBox& rect) {
  // In the per-kind mode j starts at 1, so the first free line sits under the kind's title.
  const bool perKind = attribute_->Kiji.OptKKJFlg;
  double j = perKind ? 1 : 0;
  for (int32_t n = 1; n <= kFreeLines; ++n) {
    std::string text;
    // find_if stops at the first kind that has line n, and since NiniLegendText clears text on
    // every call, text then holds that kind's entry; a line that several kinds draw is written
    // once.
    const auto applies = std::find_if(kinds.begin(), kinds.end(),
                                      [&](int32_t kind) { return NiniLegendText(*prf_, kind, n, text); });
    if (applies == kinds.end()) continue;
    // A row past the height wraps to a new column 17 units on, e.g. with height 2 rows 0 and 1 fit
    // and j = 2 wraps. The per-kind mode moves at.O, the other mode moves shift.
    if (j > rect.Height - 1) {
      (perKind ? at.O : shift) += kLegendColumn;
      j = 0;
    }
    std::string key = kNiniFontKeys[n - 1];
    if (perKind) key += kKindSuffixes[*applies - 1];
    // In the stacked mode the column stands 17 units right of X0, beside the titles, plus any
    // wrapped columns.
    const double x = perKind ? at.X0 + at.O : at.X0 + kLegendColumn + shift;
    // The percentage is right-aligned in 9 units, and its line sample runs from 10 to 15 units on,
    // as with the titles.
    TextAt(x, at.U + j, kTitleWidth, kRightMiddle, text);
    LineSample(key, x + kSampleFrom, x + kSampleTo, at.U + j);
    j += 1;
  }
}

void TDrawHorizonKiji::LineSample(const std::string& key, double x1, double x2, double y) {
  TFontCL font;
  attribute_->GetFont(key, font);
  // A plain solid pen is set first, and the font's pen settings are applied over it.
  Canvas().SetPen(0, 1, kDashSolid, 4);
  ApplyFontCLPen(*prf_, font);
  Canvas().Line(x1, y, x2, y);
}

// --- Item legends --------------------------------------------------------------------

void TDrawHorizonKiji::DrawOneItemLegend(TLegendPlace& at, int32_t item, const TDblBox& rect) {
  const int32_t flags = attribute_->Kiji.HnrFlg;
  TFontCL nameFont, kigoFont;
  attribute_->GetFont("測定項目名", nameFont);
  attribute_->GetFont("記号", kigoFont);
  const std::string name = prf_->Items(item).GetName();
  const std::string kigo = prf_->Items(item).GetKigo();
  // Marks are drawn only when the plug-in has points.
  const bool marks = prf_->PointCount() > 0;
  const int32_t all = kOneName | kOneKigo | kOneMark;
  // The two-row layout (name, then the symbol below it, with the mark beside both) needs all three
  // one-item bits and passes a height test against 2 units; the whole block is 16 units wide.
  if (CompareDigits(2, rect.Height, 2) >= 0 && (flags & all) == all) {
    DrawTextAt(*prf_, std::array<double, 4>{at.X0 + at.O, at.U, 10.5, kLeftMiddle}, nameFont, name);
    DrawTextAt(*prf_, std::array<double, 4>{at.X0 + at.O, at.U + 1, 4.5, kLeftMiddle}, kigoFont, kigo);
    if (marks) DrawItemMark(item, at.X0 + at.O + 11, at.U + 0.5, at.X0 + at.O + 15.5, at.U + 1.5);
    at.O += 11 + 5;
    return;
  }
  // Otherwise each enabled part stands side by side on the one row: the name in 12 units, the
  // symbol in 5 and the mark in 5.
  if (flags & kOneName) {
    DrawTextAt(*prf_, std::array<double, 4>{at.X0 + at.O, at.U, 11.5, kLeftMiddle}, nameFont, name);
    at.O += 12;
  }
  if (flags & kOneKigo) {
    DrawTextAt(*prf_, std::array<double, 4>{at.X0 + at.O, at.U, 4.5, kLeftMiddle}, kigoFont, kigo);
    at.O += 5;
  }
  if ((flags & kOneMark) && marks) {
    DrawItemMark(item, at.X0 + at.O, at.U - 1, at.X0 + at.O + 4.5, at.U + 1);
    at.O += 5;
  }
}

double TDrawHorizonKiji::DrawItemsLegend(TLegendPlace& at, const TDblBox& rect) {
  const int32_t flags = attribute_->Kiji.HnrFlg;
  int32_t rows = kMaxItemRows;
  while (rows > 1 && rows > rect.Height) --rows;
  // The block of rows is centred vertically, half a unit down to each row's middle.
  const double u = rect.Y + (rect.Height - rows) / 2 + 0.5;
  // A column is as wide as its enabled parts: name 12, symbol 5, mark 7; with none of them enabled
  // it is 0 and the legend ends where it starts.
  const double columnWidth = (flags & kManyName ? 12 : 0) + (flags & kManyKigo ? 5 : 0) + (flags & kManyMark ? 7 : 0);
  TFontCL nameFont, kigoFont;
  attribute_->GetFont("測定項目名", nameFont);
  attribute_->GetFont("記号", kigoFont);
  const bool marks = prf_->PointCount() > 0;
  const int32_t count = items_->Count();
  for (int32_t i = 0; i < count; ++i) {
    const int32_t item = items_->GetItem(i);
    // Items fill column by column: item i goes to row i % rows of column i / rows.
    const double y = u + i % rows;
    double x = at.X0 + at.O + (i / rows) * columnWidth;
    if (flags & kManyName) {
      DrawTextAt(*prf_, std::array<double, 4>{x, y, 11.5, kLeftMiddle}, nameFont, prf_->Items(item).GetName());
      x += 12;
    }
    if (flags & kManyKigo) {
      DrawTextAt(*prf_, std::array<double, 4>{x, y, 4.5, kLeftMiddle}, kigoFont, prf_->Items(item).GetKigo());
      x += 5;
    }
    if ((flags & kManyMark) && marks) DrawItemMark(item, x, y - 0.5, x + 5, y + 0.5);
  }
  // The columns are rounded up, e.g. 7 items in 3 rows take 3 columns, 72 units with all parts.
  const int32_t columns = (count + rows - 1) / rows;
  return at.X0 + at.O + columns * columnWidth;
}

void TDrawHorizonKiji::DrawItemMark(int32_t item, double x1, double y1, double x2, double y2) {
  // The item's mark has to be selected before MarkStyle draws its sample.
  prf_->SetItemMark(item);
  prf_->MarkStyle->DrawSample(x1, y1, x2, y2);
}

// --- Notes and title cell ----------------------------------------------------------

void TDrawHorizonKiji::DrawNotes(double from, const TDblBox& rect) {
  TFontCL font;
  attribute_->GetFont("記事", font);
  // The notes stop one unit short of the strip's right edge and fill its full height.
  const double right = rect.X + rect.Width - 1;
  DrawMultiLineText(*prf_, {from, rect.Y, right - from, rect.Height}, attribute_->Kiji.KijiText, font);
}

void TDrawHorizonKiji::DrawTitleCell(const TDblBox& rect) {
  const THorizonKijiKeys& k = attribute_->Kiji;
  TExtCanvas& c = Canvas();
  // The brush has no colour, so the lines and the text fill nothing.
  c.SetBrush(kNoColor, 1);
  // The top and right lines of the title column are each optional, each drawn with its own width.
  if (k.KijiTitleTopLineFlg) {
    c.SetPen(0, k.KijiTitleTopLineWidth, kDashSolid, 4);
    c.Line(rect.X, rect.Y, rect.X + titleWidth_, rect.Y);
  }
  if (k.KijiTitleRightLineFlg) {
    c.SetPen(0, k.KijiTitleRightLineWidth, kDashSolid, 4);
    c.Line(rect.X + titleWidth_, rect.Y, rect.X + titleWidth_, rect.Y + rect.Height);
  }
  TFontCL font;
  // A reset font record with its text centred both ways.
  font.Align = kCentreMiddle;
  DrawMultiLineText(*prf_, {rect.X, rect.Y, titleWidth_, rect.Height}, k.KijiTitle, font);
}

void TDrawHorizonKiji::TextAt(double x, double y, double width, int32_t flags, const std::string& text) {
  TCanvasResetGuard reset(*prf_);
  // The text engine takes x, y, width and the flags as one array of four values; the measured
  // extent is not used.
  const double values[4] = {x, y, width, double(flags)};
  TDblPoint extent;
  Canvas().TextOut(values, text, extent);
}
