// What a sheet drew, in form units, and the font lines of page settings, for
// the tests of the frame drawers. A sheet of the sheet fixture is printed at
// 300 dpi, a column 30 device pixels and a line 50, and its print adjustment
// (none set: "100 0 0") moves the form up by one line.
#pragma once

#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "tests/support/SheetFixture.h"

inline constexpr double kColumnPixels = 30, kLinePixels = 50;

inline double FormX(double pixels) { return pixels / kColumnPixels; }
inline double FormY(double pixels) { return pixels / kLinePixels + 1; }

// A straight line, as the canvas draws lines and the sides of rectangles.
struct TFormLine {
  double X1, Y1, X2, Y2;
  int32_t Color, Width;
  bool IsVertical() const { return std::abs(X1 - X2) < 0.05; }
  bool IsHorizontal() const { return std::abs(Y1 - Y2) < 0.05; }
  // Lies on x = at from y1 to y2 (either way round).
  bool IsVerticalAt(double at, double y1, double y2) const {
    return IsVertical() && std::abs(X1 - at) < 0.05 && std::abs(std::min(Y1, Y2) - std::min(y1, y2)) < 0.05 &&
           std::abs(std::max(Y1, Y2) - std::max(y1, y2)) < 0.05;
  }
  bool IsHorizontalAt(double at, double x1, double x2) const {
    return IsHorizontal() && std::abs(Y1 - at) < 0.05 && std::abs(std::min(X1, X2) - std::min(x1, x2)) < 0.05 &&
           std::abs(std::max(X1, X2) - std::max(x1, x2)) < 0.05;
  }
};

inline std::vector<TFormLine> FormLines(const TSheetDrawing& sheet) {
  std::vector<TFormLine> lines;
  for (const rtl::gfx::Record& r : sheet.Of(rtl::gfx::RecordKind::Polyline))
    for (size_t i = 1; i < r.points.size(); ++i)
      lines.push_back({FormX(r.points[i - 1].x), FormY(r.points[i - 1].y), FormX(r.points[i].x), FormY(r.points[i].y),
                       static_cast<int32_t>(r.state.pen.color), r.state.pen.width});
  return lines;
}

// The x positions of the vertical lines that run from y1 to y2.
inline std::vector<double> VerticalsBetween(const std::vector<TFormLine>& lines, double y1, double y2) {
  std::vector<double> xs;
  for (const TFormLine& line : lines)
    if (line.IsVertical() && std::abs(std::min(line.Y1, line.Y2) - y1) < 0.05 &&
        std::abs(std::max(line.Y1, line.Y2) - y2) < 0.05)
      xs.push_back(std::round(line.X1 * 100) / 100);
  return xs;
}

// A drawn text: its horizontal extent and its baseline.
struct TFormText {
  std::string Text;
  double Left, Right, Baseline;
  double Centre() const { return (Left + Right) / 2; }
};

inline std::vector<TFormText> FormTexts(const TSheetDrawing& sheet) {
  std::vector<TFormText> texts;
  for (const rtl::gfx::Record& r : sheet.Of(rtl::gfx::RecordKind::Text)) {
    const double width = std::accumulate(r.run.advances.begin(), r.run.advances.end(), 0.0);
    texts.push_back({r.run.text, FormX(r.run.origin.x), FormX(r.run.origin.x + width), FormY(r.run.origin.y)});
  }
  return texts;
}

// The drawn text that is text; fails the test when there is none.
inline TFormText FindText(const TSheetDrawing& sheet, const std::string& text) {
  for (const TFormText& t : FormTexts(sheet))
    if (t.Text == text) return t;
  ADD_FAILURE() << "no text " << text;
  return {};
}

// A line of [Font Attribute]: the label, size, alignment, face, colour and line code.
inline std::string FontLine(const std::string& key, int size, int align, const std::string& color = "000000",
                            int lineCode = 11) {
  return key + "=$'" + key + "','7','20','" + std::to_string(size) + "','" + std::to_string(align) +
         "','ＭＳ 明朝','$" + color + "','" + std::to_string(lineCode) + "'\r\n";
}
