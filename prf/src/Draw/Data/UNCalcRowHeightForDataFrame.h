// The split of a data-table block's height into its title part (the item
// title row, the tolerance rows and the data title row) and its data part.
// The sketch frame uses it too, to end its title row where the linked
// table's data rows begin.
#pragma once

#include <cstdint>

class TSKmkGridAttribute;

// The heights of one computation, in form units.
struct TRowHeights {
  double ItemTitle = 0;  // the block title row, with the tolerance values when they sit inside it
  double KikakuRow = 0;  // one tolerance row; 0 when the tolerance values sit inside the title
  double DataTitle = 0;  // the column titles
  double Data = 0;       // all data rows together
};

class TCalcRowHeight {
public:
  // Takes the block's height ratios, which must not be below 0 (otherwise
  // the ratio's message is raised as ESettingsError), and its tolerance row
  // count: the tolerance kinds switched on, times the largest condition count
  // of the tolerance-condition list as last built when the block shows
  // conditions. The block is not kept.
  explicit TCalcRowHeight(const TSKmkGridAttribute& block);

  // Splits the height H of the block for N rows: the ratio unit u is the
  // title weight's share of H over the sum of the ratios; the title part
  // takes its ratios of u and the data part the rest of H (or the data
  // weight's share when the title part fills H). Both are then scaled to
  // fill H exactly. Raises the settings messages as ESettingsError for a
  // height not above 0 and for ratios that give no title part.
  void Calc(int32_t n, double h);

  int32_t KikakuRows() const { return kikakuRows_; }  // K
  const TRowHeights& Heights() const { return heights_; }
  // K × tolerance row + item title + data title: where the data rows begin
  // below the block's top.
  double TitlePartHeight() const;

private:
  // The parts for the ratio unit u.
  double ItemTitleHeight(double u) const;
  double KikakuRowHeight(double u) const;
  double DataTitleHeight(double u) const;

  double titleRatio_, kikakuRatio_, dataTitleRatio_;  // Rs, Rk, Rd
  double entireTitle_, entireData_;                   // EntireRatio
  bool kikakuInTitle_;
  int32_t kikakuRows_ = 0;
  TRowHeights heights_;
};
