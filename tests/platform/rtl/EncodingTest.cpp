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

TEST(Encoding, LenientConversionReplacesBadSequences) {
  EXPECT_EQ(rtl::Cp932ToUtf8("a\x85\x40z"), Utf8(u8"a\uFFFDz"));
  EXPECT_EQ(rtl::Cp932ToUtf8("ab\x82"), Utf8(u8"ab\uFFFD"));
  EXPECT_EQ(rtl::Utf8ToCp932(Utf8(u8"a\u00E9z")), "a?z");
  EXPECT_EQ(rtl::Utf8ToCp932("a\xC3z"), "a?z");
  EXPECT_THROW(rtl::Utf8ToCp932Strict(Utf8(u8"\u00E9")), rtl::EConvertError);
}

}  // namespace
