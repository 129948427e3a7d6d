// The free value line's caption on a printed chart page, as the poppler
// tools tell it: it overlaps no other word and stands on its line's side of
// the centre line of its chart.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/support/PdfPages.h"

// The heights at which a chart beside a caption may have its centre line,
// read from the words at most 60 points right of the caption: its "0", and
// the middle between a pair of labels "＋N" and "－N" (a tolerance's two
// limits) for where the "0" yielded to another label.
inline std::vector<double> CentresBeside(const std::vector<PdfWord>& words, const PdfWord& caption) {
  const auto middle = [](const PdfWord& w) { return (w.top + w.bottom) / 2; };
  const auto beside = [&](const PdfWord& w) { return w.right >= caption.left && w.left <= caption.right + 60; };
  const std::string plus = "\xEF\xBC\x8B", minus = "\xEF\xBC\x8D";  // ＋ and －
  std::vector<double> centres;
  for (const PdfWord& w : words) {
    if (&w == &caption || !beside(w)) continue;
    if (w.text == "0") centres.push_back(middle(w));
    if (!w.text.starts_with(plus)) continue;
    // The nearest "－N" below: the same chart's other limit.
    const PdfWord* lower = nullptr;
    for (const PdfWord& other : words) {
      if (!beside(other) || other.text != minus + w.text.substr(plus.size()) || other.top <= w.bottom) continue;
      if (!lower || other.top < lower->top) lower = &other;
    }
    if (lower) centres.push_back((middle(w) + middle(*lower)) / 2);
  }
  return centres;
}

// Expects of every caption (UTF-8) on page n of the PDF that it overlaps no
// other word and stands wholly above (upper) or below the centre line of
// its chart: the one of CentresBeside nearest to it in height. Gives how
// many captions the page shows.
inline int ExpectCaptionsClearOnTheirSide(const std::string& pdf, int n, const std::string& caption, bool upper) {
  const std::vector<PdfWord> words = PdfWords(pdf, n);
  const auto middle = [](const PdfWord& w) { return (w.top + w.bottom) / 2; };
  int found = 0;
  for (const PdfWord& c : words) {
    if (c.text != caption) continue;
    ++found;
    for (const PdfWord& w : words) {
      if (&w == &c) continue;
      EXPECT_FALSE(Overlap(c, w)) << "page " << n << ": over " << w.text << " at " << w.top;
    }
    const std::vector<double> centres = CentresBeside(words, c);
    if (centres.empty()) {
      ADD_FAILURE() << "page " << n << ": no centre line read beside the caption at " << c.top;
      continue;
    }
    double centre = centres.front();
    for (double y : centres)
      if (std::fabs(y - middle(c)) < std::fabs(centre - middle(c))) centre = y;
    if (upper)
      EXPECT_LE(c.bottom, centre + 0.5) << "page " << n << ": below the centre line at " << centre;
    else
      EXPECT_GE(c.top, centre - 0.5) << "page " << n << ": above the centre line at " << centre;
  }
  return found;
}
