/*
 * Both functions split a cell's text at CR LF into views; WithCellLine rebuilds it with exactly
 * the requested number of lines.
 */
#include "lib/controls/CellLines.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::string_view kLineBreak = "\r\n";

// Always at least one line: empty text gives one empty line, and "a\r\nb\r\n" gives "a", "b", "".
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (size_t begin = 0;;) {
    const size_t end = text.find(kLineBreak, begin);
    lines.push_back(text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
    if (end == std::string_view::npos) return lines;
    begin = end + kLineBreak.size();
  }
}

}  // namespace

std::string CellLineOf(std::string_view text, int n) {
  const std::vector<std::string_view> lines = SplitLines(text);
  return n >= 0 && static_cast<size_t>(n) < lines.size() ? std::string(lines[n]) : std::string();
}

std::string WithCellLine(std::string_view text, int n, std::string_view line, int lines) {
  lines = std::clamp(lines, 1, kMaxCellLines);
  std::vector<std::string_view> parts = SplitLines(text);
  // Pads with empty lines or drops the extra ones.
  parts.resize(static_cast<size_t>(lines));
  // An n outside 0 to lines - 1 only reshapes the text.
  if (n >= 0 && n < lines) parts[n] = line;
  std::string joined;
  for (int i = 0; i < lines; ++i) {
    if (i) joined += kLineBreak;
    joined += parts[i];
  }
  return joined;
}
