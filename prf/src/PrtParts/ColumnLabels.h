// The labels written inside the point columns of a horizontal chart beside
// the short limit and free lines drawn per point, and what they keep clear
// of: the lines of the columns (solid, dashed or dotted alike), the data's
// lines and marks and each other. Lines drawn after the labels break around
// them. Form units, y downwards.
#pragma once

#include <optional>
#include <vector>

#include "lib/drawing/DblTypes2.h"

class TColumnLabels {
public:
  // A straight piece of a line, from (X1, Y1) to (X2, Y2).
  struct TSegment {
    double X1, Y1, X2, Y2;
  };

  // Forgets the labels, the lines and the data.
  void Clear();
  // Notes a line of the point columns.
  void NoteLine(const TSegment& line) { lines_.push_back(line); }
  void ClearLines() { lines_.clear(); }
  // Notes a data line or the box of a data mark.
  void NoteDataLine(const TSegment& line) { dataLines_.push_back(line); }
  void NoteDataMark(const TDblBox& box) { dataMarks_.push_back(box); }
  void ClearData();

  // Where a label of the width and height stands for its line at y: under
  // the line (or over it, when not under), starting at x; where another
  // line of the columns or another label stands there, the other side of
  // the line, or a little further along it, no further than last. The first
  // such place inside top to bottom clear of the data too, else the first
  // clear of the lines and labels only; none when no place is clear of them.
  std::optional<TDblBox> Place(bool under, double x, double y, double width, double height, double last, double top,
                               double bottom) const;
  // Notes a label drawn.
  void Keep(const TDblBox& box) { labels_.push_back(box); }
  // The pieces of a line across or down the plot that pass the labels by;
  // the whole line when it runs neither across nor down.
  std::vector<TSegment> Pieces(const TSegment& line) const;

private:
  bool ClearOfData(const TDblBox& box) const;
  // Whether no line of the columns runs through the box (a line along its
  // edge, its own among them, does not) and no label stands on it.
  bool ClearOfColumns(const TDblBox& box) const;

  std::vector<TDblBox> labels_;
  std::vector<TSegment> lines_;
  std::vector<TSegment> dataLines_;
  std::vector<TDblBox> dataMarks_;
};
