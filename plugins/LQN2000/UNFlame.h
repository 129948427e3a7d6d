// The table layout model of LQN2000's table pages (summary table,
// measurement list, control chart table): all sheets of a page, the column
// blocks of a sheet, the item columns of a block and the rows of an item
// column, with their geometry in form units and ready-to-print texts. A page
// builds it while its settings load, so drawing a sheet only walks it.
//
// Every level is an owning list whose items are made on first access: asking
// for item n of a shorter list pads it (TExtList); SetCount(n) frees what
// lies from n on. Freeing a level frees everything below it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "lib/foundation/ExtList.h"
#include "plugins/LQN2000/JknAllKmk.h"

class TPrfOrigin;

// One row of an item column: eleven texts, empty when made.
class TGyo : public TExtListItem {
public:
  // Cells 1 to 5, k = 0 design value, 1 measured value, 2 inspection value,
  // 3 difference, 4 difference from the inspection value; a k above 4 is
  // cell 5.
  const std::string& Value(int k) const;
  void SetValue(int k, std::string text);
  // Cells 6 to 9, c = 0 design, 1 measured, 2 inspection, 3 difference
  // unit; a c above 3 is cell 9.
  const std::string& Unit(int c) const;
  void SetUnit(int c, std::string text);
  // Cell n + 9: n = 1 the lower, 2 the upper tolerance text of the row, 0
  // the difference unit (cell 9).
  const std::string& Text(int n) const;
  void SetText(int n, std::string text);

private:
  std::string& Cell(int n);  // 1 to 11; EAssertionFailed outside
  const std::string& Cell(int n) const;

  std::array<std::string, 11> cells_;
};

// One measured item's column.
class TFlame : public TExtList {
public:
  TFlame();
  ~TFlame() override = default;

  // Row i (from 0).
  TGyo& Rows(int i);

  // Horizontal extent: setting Left keeps Right (Width = Right - Left),
  // setting Width keeps Left (Right = Left + Width).
  double Left() const { return left_; }
  double Right() const { return right_; }
  double Width() const { return width_; }
  void SetLeft(double left);
  void SetWidth(double width);
  // Left edge of value column c: Left plus the widths before it.
  double ColumnLeft(int c) const;

  int32_t Item = 0;        // from 1; 0 = an empty column
  int32_t FirstPoint = 0;  // the survey points shown on this sheet, from 1
  int32_t LastPoint = -1;  // -1 = none
  std::string CountText;   // the number of measured points (summary table)
  std::string StdDevText;  // the standard deviation (summary table)
  // Widths of the value columns design value, measured value, inspection
  // value, difference, difference from the inspection value; 0 = not printed.
  std::array<double, 5> ColumnWidths{};
  std::array<std::string, 5> ColumnTitles{"設計値", "実測値", "検査値", "  差  ", "検査値との差"};
  lqn2000::TJknOneKmk Conditions;  // the item's tolerance conditions

protected:
  TExtListItem* CreateItem(int index) override;

private:
  double left_ = 0, right_ = 0, width_ = 0;
};

// A block of item columns that share one band of rows.
class TColFlame : public TExtList {
public:
  // Item column i (from 0).
  TFlame& Items(int i);

  // Position along the direction the blocks are stacked in (top, bottom,
  // height): setting Start keeps End (Size = End - Start), setting Size
  // keeps Start (End = Start + Size).
  double Start() const { return start_; }
  double End() const { return end_; }
  double Size() const { return size_; }
  void SetStart(double start);
  void SetSize(double size);

  double NameRows = 0;    // the band of the item name and symbol
  double KikakuRows = 0;  // the band of the 規格値 conditions; 0 when not printed
  double KanriRows = 0;   // the band of the 管理基準値 conditions; 0 when not printed
  double TitleRows = 0;   // the column titles
  double RowPitch = 0;    // one data row

protected:
  TExtListItem* CreateItem(int index) override;

private:
  double start_ = 0, end_ = 0, size_ = 0;
};

// One printed sheet.
class TOnePage : public TExtList {
public:
  // Column block i (from 0).
  TColFlame& Items(int i);

protected:
  TExtListItem* CreateItem(int index) override;
};

// All sheets of one table page.
class TAllPage : public TExtList {
public:
  // Sheet i (from 0).
  TOnePage& Sheets(int i);

protected:
  TExtListItem* CreateItem(int index) override;
};

// Rows 0 to 3 of the column's value columns and its count and
// standard-deviation texts, for the column's item: the average, maximum,
// minimum and most frequent value of the measured and inspection values by
// the design value when the item has one for its statistics, else of every
// value kind only with allKinds; always those of the differences, signed
// ("±" before a zero with bit 0 of zeroSign). Nothing for an empty column or
// data without survey points.
void FillSummaryRows(TFlame& column, TPrfOrigin& plugin, int32_t zeroSign, bool allKinds);

// The choices of a point row, in the order of the settings words.
struct TPointRowOptions {
  int32_t SaZero = 0;         // bit 0: "±" before a zero difference
  bool KKJAbs = false;        // a symmetric tolerance as one "±" text
  int32_t KKJKara = 0;        // 1: both limits printed whenever one is
  bool SktKKJ = false;        // rows show their own tolerance
  bool AllJkn = false;        // all conditions of an item printed
  bool CalKKJ = false;        // per-condition tolerance
  bool UnitsPending = false;  // in/out: the units still go into a row
  // Signs before a zero lower, upper and symmetric limit: 1 "－", 2 "＋", 3 "±".
  int32_t DwFugo = 0, UpFugo = 0, UDFugo = 0;
};

// Row `row` of the column for survey point `point`: the five values, and
// when the row shows its own tolerance, the lower and upper tolerance texts
// of the kind (cells 10 and 11). While options.UnitsPending is set, a row
// without tolerance texts takes the units and clears the flag. Nothing for
// a point outside the data or an empty column.
void FillPointRow(TFlame& column, TPrfOrigin& plugin, int32_t kind, int row, int32_t point,
                  TPointRowOptions& options);

// The condition texts of tolerance kind 1 or 2 of the column, one line per
// condition from the last upward, the first centred half a pitch above
// bottom, in the surface's font and the colour of colourName (blank: the
// kind's name). flags: low four bits the blanks around "～", 0x10 the
// symmetric "±" text, 0x20 both limits always, 0x40 a blank before and after
// the text. Lines without any text are marked by the blank mode instead.
void DrawConditionTexts(TFlame& column, TPrfOrigin& plugin, int32_t kind, double bottom, double pitch,
                        int32_t flags, int32_t blankMode, const std::string& colourName, const std::string& blank);

// text padded with blanks to length bytes, alternately on the left and the
// right, left first.
std::string CentrePad(const std::string& text, size_t length);
