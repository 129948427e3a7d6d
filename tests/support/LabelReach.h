// Whether every label of a printed chart that names a line by its value
// stands beside that line, read from the page alone as a reader reads it.
//
// A chart's scale is a column of at least three numbers, each level with a
// horizontal line, whose values and heights agree with one linear scale. A
// number standing within the chart's reach names the line of its value in
// that scale where one is drawn: 「＋40」 the line at 40, 「－80％」 a line at
// 80 % of one of the values the chart's other labels name or of a line
// drawn across it (the nearest drawn), a rounded mean the line within half
// its last digit. Such a label
// must have its line within its rows or no further above or below them
// than half its height (a label stacked on its line's other label still
// reads as its), and no line of another value (a line of a colour, a solid
// line or a ruling the scale names; the rulings of the paper between them
// are no lines to read against) may run by it through its rows clearly
// nearer its middle than its own: it would read as that line's label. Nor may it be
// smaller than 60 % of the smallest of the scale's numbers (a chart prints
// its kinds' labels in sizes a little apart).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/support/ClearTexts.h"
#include "tests/support/PdfPages.h"
#include "tests/support/TextOnFill.h"

namespace label_reach {

// How far beyond a label's rows its own line may pass, in points, at the
// least (half the label's height where that is more).
constexpr double kReach = 2.0;
// A label smaller than this part of the scale's numbers is too small to read.
constexpr double kSmallest = 0.6;
// Heights of boxes agree to this, in points.
constexpr double kBoxRounding = 0.01;
// Another line is read as the label's where it runs nearer the label's
// middle than its own by this part of the label's height (lines closer
// together than that no place of the label can tell apart).
constexpr double kCloser = 0.2;
// How far to the side of a label a line still runs by it, in points.
constexpr double kBeside = 20;
// Lines this close in height are one.
constexpr double kSame = 0.6;

// A number as a chart prints it, with its box.
struct Number {
  std::string text;  // UTF-8
  double value;
  int decimals;
  bool percent;
  bool sign;  // printed with its sign; one without may name a line of either side
  double left, top, right, bottom;
  double Middle() const { return (top + bottom) / 2; }
};

// The numbers of a word (UTF-8): "＋30＋35" is two, each with its share of
// the box; none when the word is not made of numbers only.
inline std::vector<Number> NumbersOf(const PdfWord& w) {
  // Signs and the per cent sign in UTF-8 (the sources' own strings are CP932).
  static const std::vector<std::pair<std::string, bool>> kSigns{
      {"\xEF\xBC\x8B", false}, {"+", false}, {"\xEF\xBC\x8D", true}, {"-", true}, {"\xE2\x88\x92", true}};
  static const std::vector<std::string> kPercents{"\xEF\xBC\x85", "%"};
  const std::string& t = w.text;
  const auto digits = [&](size_t at) {
    size_t end = at;
    while (end < t.size() && t[end] >= '0' && t[end] <= '9') ++end;
    return end;
  };
  struct Part {
    size_t from, to;
    double value;
    int decimals;
    bool percent, sign;
  };
  std::vector<Part> parts;
  for (size_t at = 0; at < t.size();) {
    const size_t from = at;
    bool negative = false, hasSign = false;
    for (const auto& [sign, minus] : kSigns)
      if (t.compare(at, sign.size(), sign) == 0) {
        negative = minus;
        hasSign = true;
        at += sign.size();
        break;
      }
    const size_t first = at, whole = digits(at);
    if (whole == first) return {};
    at = whole;
    int decimals = 0;
    if (at + 1 < t.size() && t[at] == '.' && digits(at + 1) > at + 1) {
      at = digits(at + 1);
      decimals = static_cast<int>(at - whole - 1);
    }
    const double value = std::stod(t.substr(first, at - first));
    bool percent = false;
    for (const std::string& p : kPercents)
      if (t.compare(at, p.size(), p) == 0) {
        percent = true;
        at += p.size();
        break;
      }
    parts.push_back({from, at, negative ? -value : value, decimals, percent, hasSign});
  }
  std::vector<Number> numbers;
  const double width = w.right - w.left, size = static_cast<double>(t.size());
  for (const Part& p : parts)
    numbers.push_back({t.substr(p.from, p.to - p.from), p.value, p.decimals, p.percent, p.sign,
                       w.left + width * static_cast<double>(p.from) / size, w.top,
                       w.left + width * static_cast<double>(p.to) / size, w.bottom});
  return numbers;
}

// A horizontal line (or a piece of one) on the page.
struct Line {
  double y, left, right;
  bool ruling;  // one of the paper's rulings or its mesh
};

inline std::vector<Line> HorizontalLines(const text_on_fill::Picture& picture) {
  const clear_texts::Rulings rulings = clear_texts::PaperRulings(picture, true);
  std::vector<Line> lines;
  for (const text_on_fill::Stroke& s : picture.strokes)
    for (size_t k = 0; k < s.outline.size(); ++k) {
      const auto& path = s.outline[k];
      for (size_t i = 1; i < path.size(); ++i) {
        const text_on_fill::Pt p = path[i - 1], q = path[i];
        if (std::fabs(p.y - q.y) > 0.3 || std::fabs(p.x - q.x) < 4) continue;
        const double left = std::max(std::min(p.x, q.x), s.clip.left), right = std::min(std::max(p.x, q.x), s.clip.right);
        if (right - left < 4 || p.y < s.clip.top || p.y > s.clip.bottom) continue;
        lines.push_back({p.y, left, right, clear_texts::IsRuling(rulings, s, k)});
      }
    }
  return lines;
}

// A chart's scale: height = at + per * value, over the heights and widths its lines span.
struct Scale {
  double at, per;
  double top, bottom, left, right;
  std::vector<double> values;  // the values its column names
  double size;                 // the height of the smallest of its column's numbers
  double Height(double value) const { return at + per * value; }
};

inline bool LevelWithLine(const Number& n, const std::vector<Line>& lines) {
  return std::any_of(lines.begin(), lines.end(), [&](const Line& l) {
    return std::fabs(l.y - n.Middle()) < 1.5 && l.left <= n.right + 6 && n.left - 6 <= l.right;
  });
}

// The scales of a page: in a column of numbers (one right edge, or one
// left edge) each level with a line, the linear scale that most of them
// (at least three, one after the other down the column) agree with,
// within a point, then the next of the rest.
inline std::vector<Scale> ScalesOf(const std::vector<Number>& numbers, const std::vector<Line>& lines) {
  std::vector<Scale> scales;
  std::vector<const Number*> candidates;
  for (const Number& n : numbers)
    if (!n.percent && LevelWithLine(n, lines)) candidates.push_back(&n);
  std::set<const Number*> used;
  for (const bool byRight : {true, false}) {
    std::map<long, std::vector<const Number*>> columns;
    for (const Number* n : candidates)
      if (!used.count(n)) columns[std::lround(byRight ? n->right : n->left)].push_back(n);
    for (auto& [edge, column] : columns) {
      std::sort(column.begin(), column.end(), [](const Number* a, const Number* b) { return a->top < b->top; });
      for (;;) {
        std::vector<const Number*> best;
        double bestAt = 0, bestPer = 0;
        for (size_t i = 1; i < column.size(); ++i) {
          const double dv = column[i]->value - column[i - 1]->value, dy = column[i]->Middle() - column[i - 1]->Middle();
          if (dv == 0 || std::fabs(dy) < 1) continue;
          const double per = dy / dv, at = column[i]->Middle() - per * column[i]->value;
          // The longest run of the column's numbers down which all agree.
          std::vector<const Number*> fit, run;
          for (const Number* n : column) {
            if (std::fabs(at + per * n->value - n->Middle()) < 1) {
              run.push_back(n);
              if (run.size() > fit.size()) fit = run;
            } else {
              run.clear();
            }
          }
          if (fit.size() > best.size()) best = fit, bestAt = at, bestPer = per;
        }
        if (best.size() < 3) break;
        // The scale of the lines the numbers stand level with: a number's box
        // may stand a little off the middle of its line.
        double n = 0, sv = 0, sy = 0, svv = 0, svy = 0;
        for (const Number* b : best) {
          double y = b->Middle(), off = 1.5;
          for (const Line& l : lines)
            if (std::fabs(l.y - b->Middle()) < off && l.left <= b->right + 6 && b->left - 6 <= l.right)
              y = l.y, off = std::fabs(l.y - b->Middle());
          n += 1, sv += b->value, sy += y, svv += b->value * b->value, svy += b->value * y;
        }
        bestPer = (n * svy - sv * sy) / (n * svv - sv * sv);
        bestAt = (sy - bestPer * sv) / n;
        double step = 1e300;
        for (size_t i = 1; i < best.size(); ++i) step = std::min(step, best[i]->Middle() - best[i - 1]->Middle());
        Scale scale{bestAt, bestPer, best.front()->Middle() - step / 2, best.back()->Middle() + step / 2,
                    1e300, -1e300, {}, 1e300};
        for (const Number* n : best) {
          scale.values.push_back(n->value);
          scale.size = std::min(scale.size, n->bottom - n->top);
          used.insert(n);
        }
        for (const Line& l : lines)
          if (l.y >= scale.top && l.y <= scale.bottom) {
            scale.left = std::min(scale.left, l.left);
            scale.right = std::max(scale.right, l.right);
          }
        if (scale.left < scale.right) scales.push_back(scale);
        std::erase_if(column, [&](const Number* n) { return std::find(best.begin(), best.end(), n) != best.end(); });
      }
    }
  }
  return scales;
}

// Whether the number stands within the chart of the scale (or just beside it) and is not one of its column.
inline bool InChart(const Number& n, const Scale& s) {
  const double reachOut = 40;
  return n.Middle() > s.top && n.Middle() < s.bottom && n.right > s.left - reachOut && n.left < s.right + reachOut;
}

// The heights of the lines drawn near the number's side of the chart at the height, if any.
inline std::optional<double> LineAt(const std::vector<Line>& lines, const Scale& s, double y, double within) {
  std::optional<double> found;
  for (const Line& l : lines)
    if (std::fabs(l.y - y) <= within && l.right > s.left - 1 && l.left < s.right + 1 &&
        (!found || std::fabs(l.y - y) < std::fabs(*found - y)))
      found = l.y;
  return found;
}

}  // namespace label_reach

// The labels of a page that stand away from the line they name, or level
// with a line of another value, said with their texts and heights: from
// the page's picture and its words, page n of a PDF.
inline std::vector<std::string> LabelsAwayFromTheirLines(const text_on_fill::Picture& picture,
                                                         const std::vector<PdfWord>& words, int n) {
  using namespace label_reach;
  const std::string page = std::to_string(n);
  const std::vector<Line> lines = HorizontalLines(picture);
  std::vector<Number> numbers;
  for (const PdfWord& w : words)
    for (const Number& number : NumbersOf(w)) numbers.push_back(number);
  const std::vector<Scale> scales = ScalesOf(numbers, lines);
  std::vector<std::string> found;
  const auto add = [&](const std::string& fault) {
    if (std::find(found.begin(), found.end(), fault) == found.end()) found.push_back(fault);
  };
  const auto where = [](double y) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", y);
    return std::string(text);
  };
  for (const Number& label : numbers)
    for (const Scale& s : scales) {
      if (!InChart(label, s)) continue;
      // The heights of the lines the label may name.
      // The values the label may name: of its sign, or of either side without one.
      std::vector<double> named;
      const auto name = [&](double magnitude) {
        if (label.sign || magnitude == 0) named.push_back(label.value < 0 ? -magnitude : magnitude);
        if (!label.sign && magnitude != 0) named.insert(named.end(), {magnitude, -magnitude});
      };
      double within = kSame;
      if (label.percent) {
        for (const Number& other : numbers)
          if (&other != &label && !other.percent && other.value != 0 && InChart(other, s))
            name(std::fabs(label.value) / 100 * std::fabs(other.value));
      } else {
        name(std::fabs(label.value));
        within += 0.5 * std::pow(10.0, -label.decimals) * std::fabs(s.per);
      }
      std::vector<double> own;
      for (const double value : named)
        if (const auto y = LineAt(lines, s, s.Height(value), within)) own.push_back(*y);
      // Also the share of any line drawn across the chart on the label's
      // side: a limit whose label yielded or stands beyond the scale's column.
      if (label.percent)
        for (const Line& base : lines) {
          const double value = (base.y - s.at) / s.per;
          if (base.ruling || std::fabs(base.y - s.at) < kSame || base.right < s.left || base.left > s.right ||
              (label.sign && (value < 0) != (label.value < 0)))
            continue;
          if (const auto y = LineAt(lines, s, s.at + std::fabs(label.value) / 100 * (base.y - s.at), kSame))
            own.push_back(*y);
        }
      if (own.empty()) continue;
      const double middle = label.Middle();
      const double mine = *std::min_element(own.begin(), own.end(), [&](double a, double b) {
        return std::fabs(a - middle) < std::fabs(b - middle);
      });
      const std::string text = "\"" + label.text + "\" at " + where(middle);
      if (label.bottom - label.top < kSmallest * s.size - kBoxRounding) {
        add("page " + page + ": " + text + " too small to read beside the scale's numbers");
        continue;
      }
      const double reach = std::max(kReach, (label.bottom - label.top) / 2);
      if (mine < label.top - reach || mine > label.bottom + reach) {
        add("page " + page + ": " + text + " away from its line at " + where(mine));
        continue;
      }
      for (const Line& l : lines) {
        const bool named = std::any_of(s.values.begin(), s.values.end(),
                                       [&](double v) { return std::fabs(s.Height(v) - l.y) < kSame; });
        const double height = label.bottom - label.top;
        if ((l.ruling && !named) || std::fabs(l.y - mine) < kSame || l.y <= label.top + 0.5 ||
            l.y >= label.bottom - 0.5 || std::fabs(l.y - middle) > std::fabs(mine - middle) - kCloser * height ||
            l.right < label.left - kBeside || l.left > label.right + kBeside)
          continue;
        add("page " + page + ": " + text + " level with the line at " + where(l.y) + ", its own at " + where(mine));
        break;
      }
    }
  return found;
}
