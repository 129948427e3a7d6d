// The classic focus mark a control shows when it takes the focus: a dotted
// rectangle, found as the difference between a picture of the control
// without the focus and one with it.
#pragma once

#include <set>
#include <string>
#include <utility>

#include <QImage>
#include <QRect>

// The pixels the focus turns dark, their bounding box, and whether they run
// along every edge of that box as dots: at least a third of each edge's
// pixels, and never two neighbours.
struct FocusMark {
  QRect box;
  bool dotted = false;
};

inline FocusMark MarkOf(const QImage& without, const QImage& with) {
  std::set<std::pair<int, int>> dark;
  FocusMark mark;
  if (without.size() != with.size()) return mark;
  for (int y = 0; y < with.height(); ++y)
    for (int x = 0; x < with.width(); ++x)
      if (with.pixel(x, y) != without.pixel(x, y) && qGray(with.pixel(x, y)) < 64) {
        dark.insert({x, y});
        mark.box |= QRect(x, y, 1, 1);
      }
  if (mark.box.width() < 4 || mark.box.height() < 4) return mark;
  const QRect& b = mark.box;
  const auto dottedEdge = [&](QPoint from, QPoint step, int length) {
    int dots = 0;
    bool before = false;
    for (int i = 0; i < length; ++i) {
      const QPoint p = from + step * i;
      const bool dot = dark.count({p.x(), p.y()}) != 0;
      if (dot && before) return false;
      dots += dot;
      before = dot;
    }
    return 3 * dots >= length;
  };
  mark.dotted = dottedEdge(b.topLeft(), {1, 0}, b.width()) && dottedEdge(b.bottomLeft(), {1, 0}, b.width()) &&
                dottedEdge(b.topLeft(), {0, 1}, b.height()) && dottedEdge(b.topRight(), {0, 1}, b.height());
  return mark;
}

// The box of a mark as text for messages: "x,y wxh".
inline std::string BoxText(const QRect& box) {
  return std::to_string(box.x()) + "," + std::to_string(box.y()) + " " + std::to_string(box.width()) + "x" +
         std::to_string(box.height());
}
