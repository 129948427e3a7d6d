// The lines of text a widget shows, told by their ink: for checking where a
// label breaks its text into lines.
#pragma once

#include <QImage>
#include <QLabel>
#include <QString>

#include <algorithm>
#include <utility>
#include <vector>

// The inked lines of a widget as drawn: for each band of rows with dark
// pixels, the columns from its leftmost to its rightmost dark pixel.
inline std::vector<std::pair<int, int>> InkLines(QWidget* widget) {
  const QImage image = widget->grab().toImage();
  const auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
  std::vector<std::pair<int, int>> lines;
  bool inLine = false;
  for (int y = 0; y < image.height(); ++y) {
    int left = image.width(), right = -1;
    for (int x = 0; x < image.width(); ++x)
      if (dark(x, y)) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    if (right < 0) {
      inLine = false;
      continue;
    }
    if (!inLine) lines.push_back({left, right});
    lines.back() = {std::min(lines.back().first, left), std::max(lines.back().second, right)};
    inLine = true;
  }
  return lines;
}

// The inked lines a label of the font shows when it breaks into the lines:
// each line as it is inked alone on a label of one line. Empty when a line
// does not ink as one.
inline std::vector<std::pair<int, int>> InkLinesOf(const QFont& font, const std::vector<QString>& texts) {
  std::vector<std::pair<int, int>> lines;
  for (const QString& text : texts) {
    QLabel alone(text);
    alone.setFont(font);
    alone.adjustSize();
    const auto inked = InkLines(&alone);
    if (inked.size() != 1) return {};
    lines.push_back(inked.front());
  }
  return lines;
}
