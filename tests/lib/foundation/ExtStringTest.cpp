/*
 * Tests TKstring and the free string helpers on CP932 text. There a double-byte character's trail
 * byte can equal an ASCII byte such as "\", so cuts and searches must step from the start of the
 * text to know which bytes begin characters. Positions given to and returned by TKstring are
 * 1-based, and many calls set LastStart, LastEnd (one past the cut) and LastLength. The parse
 * helpers take a position by reference and move it past what they read. The binary record tests
 * cover WriteBinStr and ReadBinStr, including damaged and unseekable streams.
 */
#include "lib/foundation/ExtString.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <sstream>
#include <vector>

#include "platform/rtl/Encoding.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/StringList.h"

namespace {

// Double-byte characters whose trail byte is "\" (0x5C).
const std::string kHyo = "表";  // 0x95 0x5C
const std::string kSo = "ソ";   // 0x83 0x5C
// "a" + a double-byte character + "b".
const std::string kADbB = "a" + kHyo + "b";

std::string Bytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

// 0-based character starts of s plus its length, by stepping from the start.
std::vector<bool> Boundaries(const std::string& s) {
  // Marks index i when a character begins at byte i, stepping by rtl::CharLenAt so a trail byte is
  // never marked; the last entry marks the end of the text.
  std::vector<bool> at(s.size() + 1, false);
  for (size_t i = 0; i < s.size(); i += rtl::CharLenAt(s, i)) at[i] = true;
  at[s.size()] = true;
  return at;
}

TEST(ExtString, LiteralsAreCp932WithBackslashTrailBytes) {
  EXPECT_EQ(kHyo, Bytes({0x95, 0x5C}));
  EXPECT_EQ(kSo, Bytes({0x83, 0x5C}));
}

TEST(Kstring, SetTextBuildsMaps) {
  TKstring k;
  k.SetText("a" + kHyo + kSo + "b");
  EXPECT_EQ(k.ByteLength(), 6);
  EXPECT_EQ(k.CharCount(), 4);
  // ByteKind is 0 outside 1..6, 1 for a single byte, 2 for a lead and 3 for a trail; the "\" trail
  // bytes at 3 and 5 are still 3.
  const int kinds[] = {0, 1, 2, 3, 2, 3, 1, 0};
  for (int pos = 0; pos <= 7; ++pos) EXPECT_EQ(k.ByteKind(pos), kinds[pos]) << pos;
  const int charKinds[] = {0, 1, 2, 2, 1, 0};
  // Characters are numbered 1 to 4. BytePos gives their first bytes (1, 2, 4, 6), and both maps
  // give 0 for character 0 or 5.
  const int bytePos[] = {0, 1, 2, 4, 6, 0};
  for (int n = 0; n <= 5; ++n) {
    EXPECT_EQ(k.CharKind(n), charKinds[n]) << n;
    EXPECT_EQ(k.BytePos(n), bytePos[n]) << n;
  }
  // SetText resets the Last fields to the values a failed cut gives.
  EXPECT_EQ(k.LastStart(), 0);
  EXPECT_EQ(k.LastEnd(), 1);
  EXPECT_EQ(k.LastLength(), 0);
}

// A cut left empty by the lead byte it would split still names where it
// stands; only a position past the end or a count below 1 gives 0, 1, 0.
TEST(Kstring, CopyBKeepsCharactersWhole) {
  struct Case {
    std::string text;
    int pos, count;
    std::string want;
    int lastStart, lastEnd;
  } cases[] = {
      {kADbB, 2, 2, kHyo, 2, 4},
      {kADbB, 3, 1, kHyo, 2, 4},
      {kADbB, 1, 2, "a", 1, 2},
      {kADbB, 1, 1, "a", 1, 2},
      {kADbB, 2, 1, "", 2, 2},
      {kADbB, 0, 2, "a", 1, 2},
      {kADbB, -5, 3, "a" + kHyo, 1, 4},
      {kADbB, 3, 9, kHyo + "b", 2, 5},
      {kADbB, 4, 1, "b", 4, 5},
      {kADbB, 5, 1, "", 0, 1},
      {kADbB, 1, 0, "", 0, 1},
      {kADbB, 1, -1, "", 0, 1},
      {kADbB, 1, INT_MAX, kADbB, 1, 5},
      {kHyo, 1, 1, "", 1, 1},
      {kHyo, -3, 1, "", 1, 1},
      {"", 0, 1, "", 1, 1},
      {"", 1, 1, "", 0, 1},
  };
  TKstring k;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.size());
    k.SetText(c.text);
    // kADbB is a, lead, trail, b. Starting on the trail byte 3 moves back to the lead at 2. A
    // position of 0 or below is read as 1 with the count kept, so 0,2 covers bytes 1 and 2, the
    // lead is cut off and only "a" returns. The past-end test uses the raw position, so 0 on empty
    // text gives 1,1 but 1 gives 0,1.
    EXPECT_EQ(k.CopyB(c.pos, c.count), c.want) << c.pos << "," << c.count;
    EXPECT_EQ(k.LastStart(), c.lastStart) << c.pos << "," << c.count;
    EXPECT_EQ(k.LastEnd(), c.lastEnd) << c.pos << "," << c.count;
    EXPECT_EQ(k.LastLength(), c.lastStart == 0 ? 0 : c.lastEnd - c.lastStart) << c.pos << "," << c.count;
  }
}

TEST(Kstring, CopyBNeverSplitsAtAnyPosition) {
  const std::string text = kHyo + "\\" + kSo + "a" + kSo + kHyo + "\\b" + kHyo;
  const std::vector<bool> at = Boundaries(text);
  const int len = static_cast<int>(text.size());
  TKstring k;
  k.SetText(text);
  for (int pos = -1; pos <= len + 2; ++pos) {
    for (int count = -1; count <= len + 2; ++count) {
      std::string got = k.CopyB(pos, count);
      // Only a raw position past the length or a count below 1 fails; every other cut must start
      // and end on character boundaries and equal the text between them.
      if (pos > len || count < 1) {
        EXPECT_EQ(got, "");
        EXPECT_EQ(k.LastStart(), 0);
        EXPECT_EQ(k.LastEnd(), 1);
        EXPECT_EQ(k.LastLength(), 0);
        continue;
      }
      const int start = k.LastStart();
      ASSERT_GE(start, 1);
      EXPECT_TRUE(at[start - 1]) << pos << "," << count;
      EXPECT_TRUE(at[k.LastEnd() - 1]) << pos << "," << count;
      EXPECT_EQ(k.LastLength(), k.LastEnd() - start);
      EXPECT_EQ(got, text.substr(start - 1, k.LastLength()));
      // Moved back by at most the one byte of a lead, never beyond pos + count.
      EXPECT_GE(start, std::max(pos, 1) - 1);
      EXPECT_LE(k.LastEnd(), std::max(pos, 1) + count);
    }
  }
}

TEST(Kstring, MidBServesLongTexts) {
  const std::string text = std::string(300, 'x') + kHyo + std::string(300, 'y');
  TKstring k;
  k.SetText(text);
  // 601 characters over 602 bytes, with the double-byte one at bytes 301 and 302.
  EXPECT_EQ(k.CharCount(), 601);
  EXPECT_EQ(k.MidB(1), text);
  EXPECT_EQ(k.MidB(302), kHyo + std::string(300, 'y'));  // trail byte: back to the lead
  EXPECT_EQ(k.LastStart(), 301);
  EXPECT_EQ(k.LastEnd(), 603);
  // Position 603 is one past the end, so the cut fails and LastEnd is reset to 1.
  EXPECT_EQ(k.MidB(603), "");
  EXPECT_EQ(k.LastEnd(), 1);
  EXPECT_EQ(k.LeftB(302), std::string(300, 'x') + kHyo);
  // LeftB(301) would end on the lead byte, so the whole character is dropped instead of split.
  EXPECT_EQ(k.LeftB(301), std::string(300, 'x'));
}

TEST(Kstring, CopyCharsAndRightChars) {
  struct Case {
    int m, n;
    std::string want;
    int lastStart, lastEnd;
  } cases[] = {
      {1, 1, "a", 1, 2}, {2, 1, kHyo, 2, 4},        {2, 5, kHyo + "b", 2, 5}, {0, 2, "a" + kHyo, 1, 4},
      {4, 1, "", 0, 1},  {1, 0, "", 0, 1},          {-3, 1, "a", 1, 2},        {3, 1, "b", 4, 5},
  };
  TKstring k;
  for (const Case& c : cases) {
    k.SetText(kADbB);
    // CopyChars counts characters but reports the Last fields in bytes: character 2, one character
    // long, is bytes 2 and 3, so LastEnd is 4.
    EXPECT_EQ(k.CopyChars(c.m, c.n), c.want) << c.m << "," << c.n;
    EXPECT_EQ(k.LastStart(), c.lastStart) << c.m << "," << c.n;
    EXPECT_EQ(k.LastEnd(), c.lastEnd) << c.m << "," << c.n;
  }
  k.SetText(kADbB);
  // RightChars(2) takes the last two characters; a count above the character count gives the whole
  // text, and 0 gives nothing.
  EXPECT_EQ(k.RightChars(2), kHyo + "b");
  EXPECT_EQ(k.LastStart(), 2);
  EXPECT_EQ(k.RightChars(9), kADbB);
  EXPECT_EQ(k.RightChars(0), "");
}

TEST(Kstring, NextQuotedWalksTokens) {
  TKstring k;
  k.SetText("x='it''s' " + kHyo + "\"a\"\"" + kSo + "\" 'open");
  // The scan finds the next ' or " and reads to the matching one, and a doubled quote inside
  // stands for one. This token runs from the quote at byte 3 to the one at 9, so LastEnd is 10 and
  // LastLength is 7, quotes included.
  EXPECT_EQ(k.NextQuoted(), "it's");
  EXPECT_EQ(k.LastStart(), 3);
  EXPECT_EQ(k.LastEnd(), 10);
  EXPECT_EQ(k.LastLength(), 7);
  // The next call starts after the previous LastEnd, skips the double-byte character and reads the
  // double-quoted token at bytes 13 to 19.
  EXPECT_EQ(k.NextQuoted(), "a\"" + kSo);
  EXPECT_EQ(k.LastStart(), 13);
  EXPECT_EQ(k.LastEnd(), 20);
  // No closing quote: empty, and the Last fields stay where they were.
  EXPECT_EQ(k.NextQuoted(), "");
  EXPECT_EQ(k.LastEnd(), 20);

  const std::string longPart = std::string(300, 'z') + "''" + std::string(300, 'w');
  k.SetText("'" + longPart + "'");
  // A token of more than 600 bytes is read whole and unescaped the same way.
  EXPECT_EQ(k.NextQuoted(), std::string(300, 'z') + "'" + std::string(300, 'w'));
  k.SetText("''");
  // An empty quoted token returns "" but still sets LastLength to 2 for its two quotes.
  EXPECT_EQ(k.NextQuoted(), "");
  EXPECT_EQ(k.LastLength(), 2);
}

TEST(Kstring, ByteClasses) {
  for (int b = 0; b < 256; ++b) {
    // These are the CP932 lead-byte ranges; every other byte is a character of one byte.
    bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    EXPECT_EQ(TKstring::IsLeadByte(static_cast<unsigned char>(b)), lead) << b;
    EXPECT_EQ(TKstring::CharByteLen(static_cast<unsigned char>(b)), lead ? 2 : 1) << b;
  }
}

TEST(Kstring, ParseFloatAtReadsSuccessiveNumbers) {
  struct Step {
    double value;
    int pos;
  };
  struct Case {
    std::string text;
    int pos;
    std::vector<Step> steps;
  } cases[] = {
      {"x1.5y2", 1, {{1.5, 5}, {2, 0}, {0, 0}}},
      {"3.", 1, {{3, 2}, {0, 0}}},
      {"3.x", 1, {{3, 2}, {0, 0}}},
      {"100 0 -3", 1, {{100, 4}, {0, 6}, {-3, 0}}},
      {"  +7e2,-.5", 1, {{700, 7}, {-0.5, 0}}},
      {"1e", 1, {{1, 2}, {0, 0}}},
      {"2E+x", 1, {{2, 2}, {0, 0}}},
      {"3.e1;4e-1", 1, {{30, 5}, {0.4, 0}}},
      {kHyo + "-" + kSo + "5", 1, {{5, 0}}},
      {"a.b-c", 1, {{0, 0}}},
      {"12", 2, {{2, 0}}},
      {"12", 3, {{0, 0}}},
      {"12", 0, {{0, 0}}},
      {"12", -4, {{0, 0}}},
      {"", 1, {{0, 0}}},
      {"1e999 -1e999 1e-999", 1, {{HUGE_VAL, 6}, {-HUGE_VAL, 13}, {0, 0}}},
  };
  for (const Case& c : cases) {
    int pos = c.pos;
    for (const Step& s : c.steps) {
      // Each call skips ahead to the next number from pos, returns it, and sets pos to the byte
      // after it. Pos becomes 0 when the number ends the text or none is found, and a call from 0
      // returns 0. A dangling "." or exponent is left unread, so "3." and "1e" both stop at 2.
      // Positions past the end give 0, and out-of-range exponents give ±HUGE_VAL.
      EXPECT_EQ(TKstring::ParseFloatAt(c.text, pos), s.value) << c.text;
      EXPECT_EQ(pos, s.pos) << c.text;
    }
  }
}

TEST(Kstring, ParseIntAtTruncatesTowardZero) {
  struct Case {
    std::string text;
    int want;
  } cases[] = {
      {"2.9", 2},          {"-2.9", -2}, {"x 2147483647", INT_MAX}, {"-2147483648", INT_MIN},
      {"2147483648", 0},   {"3e10", 0},  {"none", 0},
  };
  for (const Case& c : cases) {
    int pos = 1;
    // Values are truncated toward zero; a result outside the 32-bit int range, such as 2147483648
    // or 3e10, gives 0.
    EXPECT_EQ(TKstring::ParseIntAt(c.text, pos), c.want) << c.text;
  }
}

TEST(Kstring, StrToFloatExDropsThousandsCommas) {
  struct Case {
    std::string text;
    double want;
  } cases[] = {
      {"1,234.5", 1234.5}, {"1,a", 1}, {"1,234,567", 1234567}, {",5", 5}, {"1,,2", 1}, {"abc", 0},
      {"-12,345.9", -12345.9},
  };
  // A comma is passed over when a digit follows it, so ",5" is 5, while "1,a" and "1,,2" stop at
  // 1; StrToIntEx truncates the same reading.
  for (const Case& c : cases) EXPECT_EQ(TKstring::StrToFloatEx(c.text), c.want) << c.text;
  EXPECT_EQ(TKstring::StrToIntEx("-12,345.9"), -12345);
  EXPECT_EQ(TKstring::StrToIntEx("x"), 0);
}

TEST(Kstring, ParseHexAt) {
  struct Case {
    std::string text;
    int pos;
    int32_t want;
    int posAfter;
  } cases[] = {
      {"col=$00FF00", 1, 65280, 0},
      {"$ffffffff", 1, -1, 0},
      {"$123456789", 1, 0x12345678, 10},
      {"a$1f;$2", 1, 0x1F, 5},
      {"a$1f;$2", 5, 2, 0},
      {"no dollar", 1, 0, 1},
      {"$x", 1, 0, 1},
      {"$1", 0, 0, 0},
  };
  for (const Case& c : cases) {
    int pos = c.pos;
    // At most eight hex digits are read, so "$123456789" gives 0x12345678 and leaves pos on the
    // ninth digit at 10. Values wrap to 32 bits, so $ffffffff is -1. Without a "$" followed by a
    // hex digit, pos stays where it was.
    EXPECT_EQ(TKstring::ParseHexAt(c.text, pos), c.want) << c.text;
    EXPECT_EQ(pos, c.posAfter) << c.text;
  }
  // HexToIntEx finds the "$" anywhere in the text.
  EXPECT_EQ(TKstring::HexToIntEx("clr $80000000"), INT_MIN);
}

TEST(Kstring, EncodeInt5) {
  EXPECT_EQ(TKstring::EncodeInt5(0), Bytes({0x80, 0x80, 0x80, 0x80, 0x80}));
  EXPECT_EQ(TKstring::EncodeInt5(-1), Bytes({0x8F, 0xFF, 0xFF, 0xFF, 0xFF}));
  // Seven bits go in each byte, most significant first, with the high bit always set. 300 is 2×128
  // + 44, so the last two bytes are 0x80+2 and 0x80+44. The first byte holds the top four bits,
  // which gives 0x8F for -1.
  EXPECT_EQ(TKstring::EncodeInt5(300), Bytes({0x80, 0x80, 0x80, 0x82, 0xAC}));
  EXPECT_EQ(TKstring::EncodeInt5(INT_MIN), Bytes({0x88, 0x80, 0x80, 0x80, 0x80}));
}

TEST(Kstring, Int5RoundTripsAndRefusesShortText) {
  std::vector<int32_t> values = {0, 1, -1, 127, 128, -128, 300, 16383, 16384, INT_MAX, INT_MIN, INT_MAX - 1,
                                 INT_MIN + 1};
  for (int64_t v = INT_MIN; v <= INT_MAX; v += 9876543) values.push_back(static_cast<int32_t>(v));
  for (int32_t v : values) {
    std::string s = TKstring::EncodeInt5(v);
    ASSERT_EQ(s.size(), 5u);
    for (char c : s) EXPECT_NE(static_cast<unsigned char>(c) & 0x80, 0);
    EXPECT_EQ(TKstring::DecodeInt5(s), v);
  }
  // Only the first five bytes are decoded, so trailing text is ignored; fewer than five bytes
  // throws EConvertError.
  EXPECT_EQ(TKstring::DecodeInt5(TKstring::EncodeInt5(77) + "junk"), 77);
  for (std::string_view shortText : {"", "\x80", "\x80\x80\x80\x80"})
    EXPECT_THROW(TKstring::DecodeInt5(shortText), rtl::EConvertError);
}

TEST(Kstring, TrimRightControlsAndRepeatStr) {
  struct Case {
    std::string in, want;
  } cases[] = {{"ab\r\n\t", "ab"}, {"a b ", "a b "}, {"\x01\x1F", ""}, {kHyo + "\r", kHyo}, {"", ""}};
  // Trailing bytes below the space character are removed; spaces stay.
  for (Case c : cases) {
    TKstring::TrimRightControls(c.in);
    EXPECT_EQ(c.in, c.want);
  }
  // A count of 0 or less, or an empty text, gives an empty result.
  EXPECT_EQ(TKstring::RepeatStr(3, "ab"), "ababab");
  EXPECT_EQ(TKstring::RepeatStr(0, "ab"), "");
  EXPECT_EQ(TKstring::RepeatStr(-2, "ab"), "");
  EXPECT_EQ(TKstring::RepeatStr(2, ""), "");
}

TEST(Kstring, StaticCutsKeepCharactersWhole) {
  const std::string s = "a" + kHyo + kSo + "b";  // a 95 5C 83 5C b
  struct Case {
    int n;
    std::string left, right;
  } cases[] = {
      {0, "", ""},           {1, "a", "b"},
      {2, "a", "b"},
      {3, "a" + kHyo, kSo + "b"},
      {4, "a" + kHyo, kSo + "b"},
      {5, "a" + kHyo + kSo, kHyo + kSo + "b"},
      {6, s, s},             {99, s, s},
      {-1, "", ""},
  };
  // s is a, 95 5C, 83 5C, b. LeftStr drops a lead byte that would be split, so 2 gives "a".
  // RightStr drops a leading trail byte, so 2 gives "b" and 4 gives the 83 5C character and b. The
  // 5C byte alone cannot tell a trail from "\"; the cut decides by stepping from the start.
  for (const Case& c : cases) {
    EXPECT_EQ(TKstring::LeftStr(s, c.n), c.left) << c.n;
    EXPECT_EQ(TKstring::RightStr(s, c.n), c.right) << c.n;
  }
  const std::string longText = std::string(400, 'q') + kHyo;
  EXPECT_EQ(TKstring::MidFrom(longText, 1), longText);
  // Byte 402 is the trail of the character at 401, so MidFrom backs up to 401; 0 is read as 1, and
  // 7 is past the end.
  EXPECT_EQ(TKstring::MidFrom(longText, 402), kHyo);
  EXPECT_EQ(TKstring::MidFrom(s, 3), kHyo + kSo + "b");
  EXPECT_EQ(TKstring::MidFrom(s, 0), s);
  EXPECT_EQ(TKstring::MidFrom(s, 7), "");
}

TEST(Kstring, StuffStr) {
  const std::string s = "a" + kHyo + "b";
  struct Case {
    int pos, n;
    std::string want;
  } cases[] = {
      {1, 1, "X" + kHyo + "b"}, {2, 2, "aXb"},          {3, 1, "aXb"},       {2, 1, "aX" + kHyo + "b"},
      {4, 1, "a" + kHyo + "X"}, {5, 3, s + "X"},        {1, 0, "Xa" + kHyo + "b"}, {0, 1, "X" + kHyo + "b"},
      {3, 0, "aX" + kHyo + "b"}, {2, 99, "aX"},
  };
  // StuffStr replaces n bytes at pos with "X", widened to whole characters. 3,1 starts on a trail
  // byte and covers the whole character. 2,1 would split it, so nothing is removed and X goes in
  // before it. A pos of 0 is read as 1.
  for (const Case& c : cases) EXPECT_EQ(TKstring::StuffStr(s, "X", c.pos, c.n), c.want) << c.pos << "," << c.n;
}

TEST(Kstring, LineCountAndGetLine) {
  struct Count {
    std::string text;
    int want;
  } counts[] = {{"", 1}, {"a", 1}, {"a\r\nb", 2}, {"a\r\nb\r\n", 3}, {"a\rb", 2}, {"a\rb\r\nc\rd", 3}};
  // Empty text counts as one line, and a trailing CRLF adds an empty last line.
  for (const Count& c : counts) EXPECT_EQ(TKstring::LineCount(c.text), c.want) << c.text;

  struct Line {
    std::string text;
    int n;
    std::string want;
  } lines[] = {
      {"a\r\nb", 0, "a"},   {"a\r\nb", 1, "b"},       {"a\r\nb", 5, "a\r\nb"}, {"a\t\r\nb\x01", 1, "b"},
      {"a\t\r\nb", 0, "a"}, {"a\r\n", 1, ""},          {"", 0, ""},             {"a\rb\r\nc", 0, "a\rb"},
  };
  // GetLine splits only at CRLF and keeps a lone CR inside the line. It drops trailing control
  // bytes such as tab, and returns the whole text for a line number past the end.
  for (const Line& l : lines) EXPECT_EQ(TKstring::GetLine(l.text, l.n), l.want) << l.text << " " << l.n;
}

TEST(Kstring, SplitWordsReplacesListContents) {
  struct Case {
    std::string text;
    std::vector<std::string> want;
  } cases[] = {
      {"  a   b c ", {"a", "b", "c"}},
      {"", {}},
      {"   ", {}},
      {kHyo + " " + kSo + "x", {kHyo, kSo + "x"}},
      {"\ta\tb  c\r\n", {"a\tb", "c"}},
  };
  for (const Case& c : cases) {
    rtl::TStringList list{"old"};
    // The list's old entry is cleared. Words split at spaces only, so a tab inside a word stays,
    // while leading and trailing control bytes are dropped.
    TKstring::SplitWords(c.text, list);
    std::vector<std::string> got(list.begin(), list.end());
    EXPECT_EQ(got, c.want) << c.text;
  }
}

TEST(Kstring, FileBaseNameSplitsOnlyAtSingleByteSeparators) {
  struct Case {
    std::string path, want;
  } cases[] = {
      {"C:\\Yek\\Prf3\\LQN21001.ini", "LQN21001"},
      {"C:\\dir\\" + kHyo + ".txt", kHyo},
      {kSo + "\\a.b.c", "a.b"},
      {"dir/" + kSo + kHyo + ".ini", kSo + kHyo},
      {"C:name.x", "name"},
      {kHyo, kHyo},
      {kHyo + kSo, kHyo + kSo},
      {"noext", "noext"},
      {"dir\\", ""},
      {"", ""},
  };
  // Only single-byte "\", "/" and ":" separate the parts. The 5C trail of kSo belongs to its
  // character, but the real "\" after it separates. The extension is cut at the last dot.
  for (const Case& c : cases) EXPECT_EQ(TKstring::FileBaseName(c.path), c.want) << c.path;
}

TEST(Kstring, WriteBinStrRecords) {
  struct Case {
    std::string text;
    bool rotate;
    std::string bytes;
  } cases[] = {
      {"ab", false, Bytes({3, 0, 0, 0, 0x61, 0x62, 0})},
      {"", false, Bytes({1, 0, 0, 0, 0})},
      {"ab", true, Bytes({3, 0, 0, 0, 0x58, 0x98, 0})},
      {kHyo, true, Bytes({3, 0, 0, 0, 0x65, 0x17, 0})},
  };
  for (const Case& c : cases) {
    std::ostringstream out(std::ios::binary);
    TKstring::WriteBinStr(out, c.text, c.rotate);
    // The record is a 32-bit little-endian length that counts the trailing zero, then the text,
    // then the zero; rotation alters only the text bytes.
    EXPECT_EQ(out.str(), c.bytes);
    std::istringstream in(c.bytes, std::ios::binary);
    EXPECT_EQ(TKstring::ReadBinStr(in, c.rotate), c.text);
  }
}

TEST(Kstring, ReadBinStrRoundTripsAndStopsAtZero) {
  std::string all;
  for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
  const std::string big(70000, 'k');
  for (bool rotate : {false, true}) {
    std::ostringstream out(std::ios::binary);
    TKstring::WriteBinStr(out, all, rotate);
    TKstring::WriteBinStr(out, big, rotate);
    std::istringstream in(out.str(), std::ios::binary);
    EXPECT_EQ(TKstring::ReadBinStr(in, rotate), all);
    EXPECT_EQ(TKstring::ReadBinStr(in, rotate), big);
  }
  std::istringstream in(Bytes({4, 0, 0, 0, 'a', 0, 'b', 0, 1, 0, 0, 0, 0}), std::ios::binary);
  // The record claims 4 bytes, but the string ends at the first zero. The rest of the record is
  // still consumed, since the next read finds the empty record.
  EXPECT_EQ(TKstring::ReadBinStr(in, false), "a");
  EXPECT_EQ(TKstring::ReadBinStr(in, false), "");
}

// A stream that cannot tell its position or size.
class UnseekableBuf : public std::streambuf {
public:
  explicit UnseekableBuf(std::string data) : data_(std::move(data)) {
    // Only the get area is set, and std::streambuf's default seekoff fails, so the reader cannot
    // learn the stream size and must detect damage while it reads.
    setg(data_.data(), data_.data(), data_.data() + data_.size());
  }

private:
  std::string data_;
};

TEST(Kstring, ReadBinStrRefusesDamagedRecords) {
  const std::string cases[] = {
      Bytes({}),                             // no length
      Bytes({3, 0}),                         // short length
      Bytes({0xFF, 0xFF, 0xFF, 0xFF}),       // negative
      Bytes({0xFF, 0xFF, 0xFF, 0x7F}),       // far more than the stream holds
      Bytes({5, 0, 0, 0, 'a', 'b', 0}),      // truncated
  };
  for (const std::string& bytes : cases) {
    std::istringstream in(bytes, std::ios::binary);
    EXPECT_THROW(TKstring::ReadBinStr(in, false), rtl::EInOutError);
    UnseekableBuf buf(bytes);
    std::istream unseekable(&buf);
    // Each damaged record throws EInOutError, both from a seekable stream and from one that cannot
    // report its size.
    EXPECT_THROW(TKstring::ReadBinStr(unseekable, true), rtl::EInOutError);
  }
}

TEST(Kstring, GlobalIsOneObject) {
  // GlobalKstring returns one shared object whose text persists between calls.
  GlobalKstring().SetText("shared");
  EXPECT_EQ(&GlobalKstring(), &GlobalKstring());
  EXPECT_EQ(GlobalKstring().Text(), "shared");
}

TEST(ExtString, PosFromMatchesOnlyAtCharacterStarts) {
  struct Case {
    int from;
    std::string pattern, s;
    int want;
  } cases[] = {
      {1, "b", "abcb", 2},      {3, "b", "abcb", 4},       {5, "b", "abcb", 0},   {0, "b", "abcb", 2},
      {1, "", "abc", 0},        {1, "\\", kHyo + "\\", 3}, {1, "\\", kSo + kHyo, 0},
      {2, kHyo, "x" + kHyo, 2}, {3, kHyo, "x" + kHyo, 0},  {1, "abcd", "abc", 0},
      {1, "\\a", kHyo + "a\\a", 4},
  };
  // Matches count only where a character begins. The "\" inside kHyo is its trail byte and is
  // skipped, so the match is at 3. A from of 0 is read as 1, and an empty pattern gives 0.
  for (const Case& c : cases) EXPECT_EQ(PosFrom(c.from, c.pattern, c.s), c.want) << c.s << " from " << c.from;
}

TEST(ExtString, Replacements) {
  struct Case {
    std::string s, pattern, replacement, first, all;
  } cases[] = {
      {"aXbX", "X", "Y", "aYbX", "aYbY"},
      {"aXb", "X", "XX", "aXXb", "aXXb"},
      {"xxx", "x", "", "xx", ""},
      {"a#13#10b", "#13#10", "\r\n", "a\r\nb", "a\r\nb"},
      {"a#$D#$Ab", "#$D#$A", "\r\n", "a\r\nb", "a\r\nb"},
      {kHyo + "\\" + kSo, "\\", "/", kHyo + "/" + kSo, kHyo + "/" + kSo},
      {"abc", "", "z", "abc", "abc"},
      {"abc", "q", "z", "abc", "abc"},
  };
  for (const Case& c : cases) {
    // ReplaceAll does not rescan inserted text, so X to XX ends. "#13#10" is matched as plain
    // text, and trail-byte backslashes are not replaced. An empty or absent pattern leaves s
    // unchanged.
    EXPECT_EQ(ReplaceFirst(c.s, c.pattern, c.replacement), c.first) << c.s;
    EXPECT_EQ(ReplaceAll(c.s, c.pattern, c.replacement), c.all) << c.s;
  }
  // ReplaceFrom searches from byte 3, so the first X is kept; from byte 4 no X is left.
  EXPECT_EQ(ReplaceFrom(3, "XaXb", "X", "Y"), "XaYb");
  EXPECT_EQ(ReplaceFrom(4, "XaXb", "X", "Y"), "XaXb");
}

TEST(ExtString, IsDigitTextComparesInByteOrder) {
  struct Case {
    std::string s;
    bool want;
  } cases[] = {
      {"0", true}, {"5", true}, {"9", true}, {"a", false}, {"/", false}, {"", false},
      {"12", true}, {"9a", false}, {kHyo, false},
  };
  // '/' sits just below '0' and fails; empty text and any text with a non-digit byte also fail.
  for (const Case& c : cases) EXPECT_EQ(IsDigitText(c.s), c.want) << c.s;
}

}  // namespace
