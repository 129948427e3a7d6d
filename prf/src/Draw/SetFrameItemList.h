// The share of a sheet that each of the frames of one kind draws.
#pragma once

#include <cstdint>

#include "prf/src/Draw/DrawFrame.h"

class TDataListItem;

class TSetFrameItemList {
public:
  // Fills frame, whose cells it empties first, with the share of frame i of
  // n in the sheet data, by the sheet's flags:
  //   run-on sheets: frame i takes the next (R - 1) / n + 1 cells of the
  //   sheet's single column, read column by column, top to bottom;
  //   whole-copy sheets: every frame takes the whole sheet;
  //   otherwise the frames split the sheet's items (columns) or, with the
  //   frame-order flag, its survey points (rows) into runs of
  //   (C - 1) / n + 1 or (R - 1) / n + 1, each frame's grid the full cross
  //   of its items and points.
  // Of those cells the frame gets only the ones its drawer reads (cells); its
  // counts and statistics rows are the share's all the same.
  // "ページ計算クラスが作成されていません。" without data or frame.
  static void SetFrameItem(const TDataListItem* data, int32_t i, TDataListItem* frame, int32_t n,
                           TShareCells cells = TShareCells::All);
};
