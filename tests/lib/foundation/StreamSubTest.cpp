/*
 * These tests cover CompareStreams and the one-byte stream helpers on in-memory streams. A
 * positive count compares that many bytes forward from each stream's own position. A negative
 * count compares the bytes before each position. A count of 0 compares the whole streams, sizes
 * included, whatever the positions. Every call leaves both read positions where it found them.
 */
#include "lib/foundation/StreamSub.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/rtl/Errors.h"

namespace {

TEST(CompareStreams, ComparesTheRequestedBytesAndRestoresPositions) {
  // Worked case: positions 5 and 3 with count -3 compare "abc" with "abc". From position 2, three
  // bytes back would start before the stream, so the result is false.
  struct Case {
    std::string a, b;
    std::streamoff posA, posB;
    int64_t count;
    bool same;
  } cases[] = {
      {"abcdef", "abcdef", 3, 1, 0, true},
      {"abcdef", "abcdeX", 0, 0, 0, false},
      {"abcdef", "abcdefg", 0, 0, 0, false},
      {"", "", 0, 0, 0, true},
      {"xxabc", "abcyy", 2, 0, 3, true},
      {"xxabc", "abcyy", 2, 0, 4, false},    // past the end of a
      {"xxabc", "abcyy", 5, 3, -3, true},
      {"xxabc", "abcyy", 2, 3, -3, false},   // before the start of a
      {"abc", "abd", 0, 0, 2, true},
      {"abc", "abd", 0, 0, 3, false},
  };
  for (const auto& c : cases) {
    std::istringstream a(c.a), b(c.b);
    a.seekg(c.posA);
    b.seekg(c.posB);
    EXPECT_EQ(CompareStreams(a, b, c.count), c.same) << c.a << " " << c.b << " " << c.count;
    EXPECT_EQ(a.tellg(), c.posA);
    EXPECT_EQ(b.tellg(), c.posB);
  }
}

// The only difference lies at offset 150000, deep in the data. Reusing a for the second call works
// because the first call puts its position back.
TEST(CompareStreams, WorksAcrossBlocks) {
  std::string big(200000, 'q');
  std::string other = big;
  other[150000] = 'r';
  std::istringstream a(big), b(big), c(other);
  EXPECT_TRUE(CompareStreams(a, b, 0));
  EXPECT_FALSE(CompareStreams(a, c, 0));
}

// Reading after both bytes are consumed throws EInOutError instead of returning a value.
TEST(StreamBytes, ReadAndWriteOneByte) {
  std::stringstream s;
  WriteStreamByte(s, 0xFF);
  WriteStreamByte(s, 0);
  EXPECT_EQ(ReadStreamByte(s), 0xFF);
  EXPECT_EQ(ReadStreamByte(s), 0);
  EXPECT_THROW(ReadStreamByte(s), rtl::EInOutError);
}

}  // namespace
