#include "platform/rtl/Encoding.h"

#include <gtest/gtest.h>

#include "platform/rtl/Errors.h"

namespace {

std::string Utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

TEST(Encoding, LeadByteTableIsFixed) {
  for (int b = 0; b < 256; ++b) {
    bool expected = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    EXPECT_EQ(rtl::IsLeadByte(static_cast<unsigned char>(b)), expected) << b;
  }
}

TEST(Encoding, NarrowLiteralsAreCp932) {
  EXPECT_EQ(std::string("表"), "\x95\x5C");
  EXPECT_EQ(std::string("設計値"), "\x90\xDD\x8C\x76\x92\x6C");
}

TEST(Encoding, RoundTripsJapaneseText) {
  std::string utf8 = Utf8(u8"規格値 ソ表＋－①");
  std::string cp932 = rtl::Utf8ToCp932Strict(utf8);
  EXPECT_EQ(cp932, "規格値 ソ表＋－①");
  EXPECT_EQ(rtl::Cp932ToUtf8Strict(cp932), utf8);
}

TEST(Encoding, BackslashAndTildeStayAscii) {
  EXPECT_EQ(rtl::Cp932ToUtf8("a\\b~"), "a\\b~");
  EXPECT_EQ(rtl::Utf8ToCp932("a\\b~"), "a\\b~");
}

// Every valid double-byte pair converts to one character and back unchanged,
// as iconv's CP932 defines them; the conversions agree pairwise.
TEST(Encoding, EveryValidDoubleBytePairRoundTrips) {
  int valid = 0;
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    if (!rtl::IsLeadByte(static_cast<unsigned char>(lead))) continue;
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      if (trail == 0x7F) continue;
      std::string pair{static_cast<char>(lead), static_cast<char>(trail)};
      std::string utf8;
      try {
        utf8 = rtl::Cp932ToUtf8Strict(pair);
      } catch (const rtl::EConvertError&) {
        continue;  // unassigned code point
      }
      ++valid;
      std::string back = rtl::Utf8ToCp932Strict(utf8);
      // NEC/IBM duplicates map back to one preferred code; it must still be one character.
      ASSERT_EQ(back.size(), 2u) << std::hex << lead << " " << trail;
      EXPECT_EQ(rtl::Cp932ToUtf8Strict(back), utf8);
    }
  }
  EXPECT_GT(valid, 7000);
}

// The single bytes that the Windows code page maps outside the JIS table.
TEST(Encoding, EdgeBytesMapAsTheWindowsCodePageDoes) {
  struct Case {
    std::string cp932;
    std::string utf8;
  };
  const Case cases[] = {
      {"\x80", Utf8(u8"\u0080")},
      {"\xA0", Utf8(u8"\uF8F0")},
      {"\xFD", Utf8(u8"\uF8F1")},
      {"\xFE", Utf8(u8"\uF8F2")},
      {"\xFF", Utf8(u8"\uF8F3")},
      {"a\x80\xA0表\xFF\xFEz", Utf8(u8"a\u0080\uF8F0表\uF8F3\uF8F2z")},
      {"\x81\x80\x82\xA0", Utf8(u8"÷あ")},  // as trail bytes they belong to their pairs
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rtl::Cp932ToUtf8Strict(c.cp932), c.utf8) << c.utf8;
    EXPECT_EQ(rtl::Cp932ToUtf8(c.cp932), c.utf8) << c.utf8;
    EXPECT_EQ(rtl::Utf8ToCp932Strict(c.utf8), c.cp932) << c.utf8;
    EXPECT_EQ(rtl::Utf8ToCp932(c.utf8), c.cp932) << c.utf8;
  }
}

// A lead byte whose next byte cannot be a trail byte (0x40-0x7E, 0x80-0xFC)
// is one bad character; the next byte is a character of its own.
TEST(Encoding, ALeadByteBeforeANonTrailByteKeepsThatByte) {
  struct Case {
    std::string cp932;
    std::string utf8;
  };
  const Case cases[] = {
      {"\x82 x", Utf8(u8"\uFFFD x")},
      {"a\x82\r\nb", Utf8(u8"a\uFFFD\r\nb")},
      {"\x9F\x30", Utf8(u8"\uFFFD0")},
      {"\xE0\x7F", Utf8(u8"\uFFFD\x7F")},
      {"\x82\xFD", Utf8(u8"\uFFFD\uF8F1")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rtl::Cp932ToUtf8(c.cp932), c.utf8) << c.utf8;
    EXPECT_THROW(rtl::Cp932ToUtf8Strict(c.cp932), rtl::EConvertError) << c.utf8;
  }
}

TEST(Encoding, LenientConversionReplacesBadSequences) {
  EXPECT_EQ(rtl::Cp932ToUtf8("a\x85\x40z"), Utf8(u8"a\uFFFDz"));
  EXPECT_EQ(rtl::Cp932ToUtf8("ab\x82"), Utf8(u8"ab\uFFFD"));
  EXPECT_EQ(rtl::Utf8ToCp932(Utf8(u8"a\u00E9z")), "a?z");
  EXPECT_EQ(rtl::Utf8ToCp932("a\xC3z"), "a?z");
  EXPECT_THROW(rtl::Utf8ToCp932Strict(Utf8(u8"\u00E9")), rtl::EConvertError);
}

}  // namespace
