#include "platform/rtl/StrUtils.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Double-byte characters whose trail byte is an ASCII letter or a backslash.
// "ヂ" = 83 61 (trail 'a'), "ア" = 83 41 (trail 'A'), "表" = 95 5C (trail '\').
TEST(StrUtils, TestCharactersAreWhatTheTestsAssume) {
  EXPECT_EQ(std::string("ヂ"), "\x83\x61");
  EXPECT_EQ(std::string("ア"), "\x83\x41");
  EXPECT_EQ(std::string("表"), "\x95\x5C");
}

TEST(StrUtils, Trim) {
  struct Case {
    std::string in, both, left, right;
  };
  const Case table[] = {
      {"", "", "", ""},
      {"abc", "abc", "abc", "abc"},
      {"  abc  ", "abc", "abc  ", "  abc"},
      {"   ", "", "", ""},
      {"\t\r\nabc\x01", "abc", "abc\x01", "\t\r\nabc"},
      {std::string("\0a\0", 3), "a", std::string("a\0", 2), std::string("\0a", 2)},
      {" a b ", "a b", "a b ", " a b"},
      // The full-width blank (81 40) is a character, not a blank.
      {"\x81\x40x\x81\x40", "\x81\x40x\x81\x40", "\x81\x40x\x81\x40", "\x81\x40x\x81\x40"},
      {" ア ", "ア", "ア ", " ア"},
      {"\x7F", "\x7F", "\x7F", "\x7F"},
      {"\xA0 ", "\xA0", "\xA0 ", "\xA0"},
  };
  for (const auto& c : table) {
    EXPECT_EQ(rtl::Trim(c.in), c.both) << c.in;
    EXPECT_EQ(rtl::TrimLeft(c.in), c.left) << c.in;
    EXPECT_EQ(rtl::TrimRight(c.in), c.right) << c.in;
  }
}

TEST(StrUtils, UpperAndLowerCase) {
  struct Case {
    std::string in, upper, lower;
  };
  const Case table[] = {
      {"", "", ""},
      {"abcXYZ019_[]", "ABCXYZ019_[]", "abcxyz019_[]"},
      // The trail byte of ヂ is 'a' and of ア is 'A': both stay as they are.
      {"aヂb", "A\x83\x61" "B", "a\x83\x61" "b"},
      {"Aアb", "A\x83\x41" "B", "a\x83\x41" "b"},
      {"ヂヂ", "ヂヂ", "ヂヂ"},
      {"設計値abc", "設計値ABC", "設計値abc"},
      // Half-width katakana (single byte, A1-DF) is not a letter.
      {"\xB1z", "\xB1Z", "\xB1z"},
      // A lead byte at the very end has no trail and stays alone.
      {"a\x83", "A\x83", "a\x83"},
      {"\x83", "\x83", "\x83"},
  };
  for (const auto& c : table) {
    EXPECT_EQ(rtl::UpperCase(c.in), c.upper) << c.in;
    EXPECT_EQ(rtl::LowerCase(c.in), c.lower) << c.in;
  }
}

int Sign(int v) { return (v > 0) - (v < 0); }

TEST(StrUtils, CompareTextAndSameText) {
  struct Case {
    std::string a, b;
    int sign;
  };
  const Case table[] = {
      {"", "", 0},
      {"abc", "ABC", 0},
      {"Hello", "hELLO", 0},
      {"a", "b", -1},
      {"B", "a", 1},
      {"abc", "abcd", -1},
      {"abcd", "ABC", 1},
      {"", "a", -1},
      // Byte order of the upper-cased texts: "[" (5B) and "_" (5F) sort after letters.
      {"[", "a", 1},
      {"_", "A", 1},
      // Trail bytes are not folded: ヂ (83 61) and ア (83 41) differ.
      {"ヂ", "ア", 1},
      {"xヂ", "Xヂ", 0},
      {"表a", "表A", 0},
      // Bytes compare unsigned.
      {"\x81\x40", "a", 1},
  };
  for (const auto& c : table) {
    EXPECT_EQ(Sign(rtl::CompareText(c.a, c.b)), c.sign) << c.a << " / " << c.b;
    EXPECT_EQ(Sign(rtl::CompareText(c.b, c.a)), -c.sign) << c.b << " / " << c.a;
    EXPECT_EQ(rtl::SameText(c.a, c.b), c.sign == 0) << c.a << " / " << c.b;
  }
}

TEST(StrUtils, PosEx) {
  struct Case {
    std::string pattern, s;
    size_t from, pos;
  };
  const Case table[] = {
      {"b", "abcb", 1, 2},
      {"b", "abcb", 2, 2},
      {"b", "abcb", 3, 4},
      {"b", "abcb", 5, 0},
      {"abc", "abc", 1, 1},
      {"abcd", "abc", 1, 0},
      {"", "abc", 1, 0},
      {"a", "", 1, 0},
      {"b", "abc", 0, 0},
      // 表 is 95 5C: its trail byte is never a match for "\".
      {"\\", "表\\", 1, 3},
      {"\\", "表", 1, 0},
      {"\\", "表\\", 2, 3},
      {"\\", "表表", 1, 0},
      {"A", "アA", 1, 3},
      {"a", "ヂ", 1, 0},
      {"ア", "xア", 1, 2},
      {"\x5C\x95", "表表", 1, 0},
      {"表", "a表表", 3, 4},
      {"Yek\\", "C:\\表\\Yek\\Prf3", 1, 7},
  };
  for (const auto& c : table) EXPECT_EQ(rtl::PosEx(c.pattern, c.s, c.from), c.pos) << c.pattern << " in " << c.s;
  EXPECT_EQ(rtl::PosEx("c", "abc"), 3u);
}

}  // namespace
