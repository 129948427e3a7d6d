// The lines of a multi-line cell: split at CR LF, read by index, stored as
// an exact number of lines.
#include <gtest/gtest.h>

#include <string>

#include "lib/controls/CellLines.h"

namespace {

TEST(CellLines, LineOfText) {
  struct Case {
    const char* text;
    int n;
    const char* line;
  } cases[] = {
      {"", 0, ""},
      {"", 3, ""},
      {"a\r\nb", 1, "b"},
      {"a\r\nb", 2, ""},           // fewer lines than asked: empty
      {"a\r\n", 1, ""},            // the line after a closing CR LF is empty
      {"\r\n\r\n設計値\r\n", 2, "設計値"},
      {"a\rb\nc", 0, "a\rb\nc"},   // only CR LF breaks a line
      {"a\r\nb", -1, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CellLineOf(c.text, c.n), c.line) << c.text << " line " << c.n;
}

TEST(CellLines, ExactLineCount) {
  struct Case {
    const char* text;
    int n;
    const char* line;
    int lines;
    const char* stored;
  } cases[] = {
      {"", 2, "測点", 4, "\r\n\r\n測点\r\n"},
      {"a", 0, "x", 1, "x"},
      {"a\r\nb\r\nc\r\nd\r\ne", 1, "x", 4, "a\r\nx\r\nc\r\nd"},  // lines beyond dropped
      {"a\r\nb\r\nc", 0, "x", 2, "x\r\nb"},
      {"a", 1, "x", 3, "a\r\nx\r\n"},
      {"a\r\nb", 5, "x", 2, "a\r\nb"},   // a line outside the cell changes none
      {"a\r\nb", 0, "x", 0, "x"},        // at least one line
      {"a\r\nb", 0, "x", 9, "x\r\nb\r\n\r\n"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WithCellLine(c.text, c.n, c.line, c.lines), c.stored) << c.text << " line " << c.n << " of " << c.lines;
}

}  // namespace
