/*
 * Table tests of three CP932 path string routines. The checks confirm that a double-byte character
 * ending in a backslash-valued byte is never split or mistaken for a separator.
 */
#include "tools/UninstAdjust/InstallTools.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The input and expected output shared by the three tables.
struct Case {
  std::string in, out;
};

// "表" is 95 5C and "ソ" 83 5C: their trail byte is never a backslash.
TEST(CollapseDoubleBackslashes, RemovesTheSecondOfEachPair) {
  // Every run of backslashes becomes one, a network prefix included, and the trail byte of 表 or ソ
  // is never counted in a run.
  const Case cases[] = {
      {"", ""},
      {"C:\\Prog\\X", "C:\\Prog\\X"},
      {"C:\\Prog\\\\X", "C:\\Prog\\X"},
      {"C:\\\\\\\\Prog\\\\\\X\\\\", "C:\\Prog\\X\\"},
      {"\\\\srv\\share", "\\srv\\share"},
      {"C:\\表\\\\X", "C:\\表\\X"},
      {"C:\\表\\X", "C:\\表\\X"},
      {"C:\\ソ表\\", "C:\\ソ表\\"},
      {"表表\\\\", "表表\\"},
  };
  for (const Case& c : cases) EXPECT_EQ(uninst::CollapseDoubleBackslashes(c.in), c.out) << c.in;
}

TEST(AddTrailingBackslash, AppendsUnlessTheLastCharacterIsABackslash) {
  // The check looks at the last character, not the last byte, so 表 and ソ endings still get one. A
  // forward slash does not count, and an empty path becomes a single backslash.
  const Case cases[] = {
      {"", "\\"},
      {"C:\\Prog", "C:\\Prog\\"},
      {"C:\\Prog\\", "C:\\Prog\\"},
      {"C:\\表", "C:\\表\\"},
      {"C:\\ソ", "C:\\ソ\\"},
      {"C:\\表\\", "C:\\表\\"},
      {"C:/Prog/", "C:/Prog/\\"},
  };
  for (const Case& c : cases) EXPECT_EQ(uninst::AddTrailingBackslash(c.in), c.out) << c.in;
}

// Collapses runs and then ends the path with one backslash, except that a network path keeps its
// two leading backslashes.
TEST(NormalizeFolderPath, CollapsesAndEndsWithABackslash) {
  const Case cases[] = {
      {"C:\\Prog\\\\X", "C:\\Prog\\X\\"},
      {"C:\\Prog\\X\\", "C:\\Prog\\X\\"},
      {"C:\\表\\\\X", "C:\\表\\X\\"},
      {"C:\\表", "C:\\表\\"},
      // A network path keeps its leading "\\"; what follows is collapsed.
      {"\\\\srv\\share\\X", "\\\\srv\\share\\X\\"},
      {"\\\\srv\\\\share\\X\\\\", "\\\\srv\\share\\X\\"},
      {"\\X", "\\X\\"},
  };
  for (const Case& c : cases) EXPECT_EQ(uninst::NormalizeFolderPath(c.in), c.out) << c.in;
}

}  // namespace
