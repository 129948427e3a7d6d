// Sizes a string grid's columns by a number of characters and its rows by
// a number of text lines, measured in the font the grid's cells are drawn
// with, and writes the texts of its fixed top row and fixed left column.
// TCellSizeControl is no widget; the form creates it, sets its grid and
// lists, then calls Loaded.
//
// A size n means: below 0, -n pixels; above 0, the width of n characters
// "0" plus 4 (a column) or n text rows of the height of "0" plus 2, plus 2
// (a row); 0 or a missing list entry, the grid's default size, and 0 as a
// default, 64 (a column) or 24 (a row).
#pragma once

#include <QObject>
#include <QPointer>

#include "lib/controls/NotifyStringList.h"
#include "lib/controls/StringGrid.h"

class TCellSizeControl : public QObject {
public:
  explicit TCellSizeControl(QObject* owner = nullptr);
  // Stops listening to its lists first: going changes no grid.
  ~TCellSizeControl() override;

  TStringGrid* StringGrid() const { return grid_; }
  // Applies the defaults with every column and row, then the fixed texts.
  void SetStringGrid(TStringGrid* Value);

  // Entry i: the size of column (row) i as a decimal integer. Every change
  // sizes the grid again; an entry that is no integer throws EConvertError
  // from the change.
  TNotifyStringList& EachColChars() { return eachColChars_; }
  TNotifyStringList& EachRowLines() { return eachRowLines_; }
  // Entry i: the text of cell (i, 0) (of cell (0, i)). The first entry of
  // either list is the first of the other too: the corner shows one text.
  TNotifyStringList& FixedColStrings() { return fixedColStrings_; }
  TNotifyStringList& FixedRowStrings() { return fixedRowStrings_; }
  void SetEachColChars(const rtl::TStringList& Value) { eachColChars_.Assign(Value); }
  void SetEachRowLines(const rtl::TStringList& Value) { eachRowLines_.Assign(Value); }
  void SetFixedColStrings(const rtl::TStringList& Value) { fixedColStrings_.Assign(Value); }
  void SetFixedRowStrings(const rtl::TStringList& Value) { fixedRowStrings_.Assign(Value); }

  // The grid's default column width (row height), then every column (row)
  // sized again.
  int DefaultColChars() const { return defaultColChars_; }
  void SetDefaultColChars(int Value);
  int DefaultRowLines() const { return defaultRowLines_; }
  void SetDefaultRowLines(int Value);

  // The end of the form's set-up: everything applied again.
  void Loaded();

private:
  void ApplyAll();
  void ApplyColChars();
  void ApplyRowLines();
  void ApplyFixedColStrings();
  void ApplyFixedRowStrings();
  // A size in pixels; fallback for 0.
  int ColWidth(int chars, int fallback);
  int RowHeight(int lines, int fallback);

  QPointer<TStringGrid> grid_;
  TNotifyStringList eachColChars_, eachRowLines_, fixedColStrings_, fixedRowStrings_;
  int defaultColChars_ = 10;
  int defaultRowLines_ = 1;
};
