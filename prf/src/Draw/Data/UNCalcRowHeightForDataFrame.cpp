/*
 * Computes the heights of a block's title part and data part from its ratio settings. The
 * constructor checks the ratios and counts the tolerance rows. Calc derives a ratio unit, builds
 * each title height from it, gives the data part the rest and rescales every part to the frame
 * height. Each broken rule raises ESettingsError with its settings message.
 */
#include "prf/src/Draw/Data/UNCalcRowHeightForDataFrame.h"

#include <algorithm>

#include "lib/drawing/ExtMath.h"
#include "platform/rtl/Errors.h"
#include "prf/src/Attribute/Data/SKmkGridAttribute.h"
#include "prf/src/Draw/Data/DataTableMessages.h"
#include "prf/src/PrtParts/JknAllKmk.h"

namespace {

constexpr int kDigits = 10;

// Comparing at 10 digits makes float noise next to 0 count as 0.
bool Below0(double x) { return CompareDigits(kDigits, x, 0) < 0; }
bool Above0(double x) { return CompareDigits(kDigits, x, 0) > 0; }

void Require(bool holds, const char* message) {
  if (!holds) throw rtl::ESettingsError(message);
}

}  // namespace

TCalcRowHeight::TCalcRowHeight(const TSKmkGridAttribute& block)
    : titleRatio_(block.GridKeys.SKmkTitleHeightRatio),
      kikakuRatio_(block.GridKeys.KikakuHeightRatio),
      dataTitleRatio_(block.GridKeys.DataTitleHeightRatio),
      entireTitle_(block.GridKeys.EntireTitleRatio),
      entireData_(block.GridKeys.EntireDataRatio),
      kikakuInTitle_(block.GridKeys.IsDrawKikakuInTitle) {
  Require(!Below0(titleRatio_), kBadSKmkTitleRatio);
  Require(!Below0(kikakuRatio_), kBadKikakuRatio);
  Require(!Below0(dataTitleRatio_), kBadDataTitleRatio);
  kikakuRows_ = block.KikakuVisibleCount();
  // Under IsJoken each kind takes as many rows as the largest condition count, e.g. 2 kinds and 3
  // conditions give 6 rows.
  if (block.GridKeys.IsJoken && kikakuRows_ != 0) kikakuRows_ *= GetJknAllKmk().MaxConditionCount();
}

void TCalcRowHeight::Calc(int32_t n, double h) {
  Require(Above0(h), kBadFrameHeight);
  const double sum = titleRatio_ + kikakuRatio_ + dataTitleRatio_;
  const double titleWeight = Above0(entireTitle_) ? entireTitle_ : sum;
  const double dataWeight = Above0(entireData_) ? entireData_ : n;
  Require(Above0(sum), kBadTitleRatioSum);
  // E.g. ratios 1, 1, 1 (sum 3), no entire ratios, n 4 and h 70: the title weight is 3 and the
  // data weight 4, so u = 3 × 70 / 7 / 3 = 10.
  const double u = titleWeight * h / (titleWeight + dataWeight) / sum;
  heights_.ItemTitle = ItemTitleHeight(u);
  heights_.KikakuRow = KikakuRowHeight(u);
  heights_.DataTitle = DataTitleHeight(u);
  const double title = TitlePartHeight();
  Require(Above0(title), kBadTitlePartHeight);
  // Continuing the example with K 2 outside the title: the title part is 10 + 2 × 10 + 10 = 40,
  // the data gets 30, and the scale is 1. When the title part fills h, the data takes its weight's
  // share instead, and the scale then shrinks all parts to fit h.
  heights_.Data = CompareDigits(kDigits, h, title) > 0 ? h - title : dataWeight * h / (titleWeight + dataWeight);
  const double scale = h / (title + heights_.Data);
  if (CompareDigits(kDigits, scale, 1) != 0)
    for (double* height : {&heights_.ItemTitle, &heights_.KikakuRow, &heights_.DataTitle, &heights_.Data})
      *height *= scale;
}

// Each part checks the ratio unit as the settings rules ask of it.
double TCalcRowHeight::ItemTitleHeight(double u) const {
  Require(Above0(u), kBadRatioUnit);
  // With the tolerance values inside the title, the title grows by at least one tolerance ratio
  // even when K is 0.
  return u * titleRatio_ + (kikakuInTitle_ ? u * kikakuRatio_ * std::max(kikakuRows_, 1) : 0);
}

double TCalcRowHeight::KikakuRowHeight(double u) const {
  Require(!Below0(u), kNegativeRatioUnit);
  return kikakuInTitle_ ? 0 : u * kikakuRatio_;
}

double TCalcRowHeight::DataTitleHeight(double u) const {
  Require(Above0(u), kBadRatioUnit);
  return u * dataTitleRatio_;
}

double TCalcRowHeight::TitlePartHeight() const {
  // The K term is 0 when the tolerance values sit inside the title, because KikakuRow is then 0.
  return kikakuRows_ * heights_.KikakuRow + heights_.ItemTitle + heights_.DataTitle;
}
