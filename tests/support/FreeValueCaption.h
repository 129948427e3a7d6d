// The free value line's caption on a printed chart page, as the poppler
// tools tell it: it overlaps no other word and stands on its line's side of
// the "0" of its chart.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/support/PdfPages.h"

// Expects of every caption (UTF-8) on page n of the PDF that it overlaps no
// other word and stands wholly above (upper) or below the middle of its
// chart's "0": the "0" nearest to it in height among those at most 60
// points right of it. Gives how many captions the page shows.
inline int ExpectCaptionsClearOnTheirSide(const std::string& pdf, int n, const std::string& caption, bool upper) {
  const std::vector<PdfWord> words = PdfWords(pdf, n);
  const auto middle = [](const PdfWord& w) { return (w.top + w.bottom) / 2; };
  int found = 0;
  for (const PdfWord& c : words) {
    if (c.text != caption) continue;
    ++found;
    const PdfWord* zero = nullptr;
    for (const PdfWord& w : words) {
      if (&w == &c) continue;
      EXPECT_FALSE(Overlap(c, w)) << "page " << n << ": over " << w.text << " at " << w.top;
      if (w.text != "0" || w.right < c.left || w.left > c.right + 60) continue;
      if (!zero || std::fabs(middle(w) - middle(c)) < std::fabs(middle(*zero) - middle(c))) zero = &w;
    }
    if (!zero) {
      ADD_FAILURE() << "page " << n << ": no 0 beside the caption at " << c.top;
      continue;
    }
    if (upper)
      EXPECT_LE(c.bottom, middle(*zero) + 0.5) << "page " << n << ": below the 0 at " << zero->top;
    else
      EXPECT_GE(c.top, middle(*zero) - 0.5) << "page " << n << ": above the 0 at " << zero->top;
  }
  return found;
}
