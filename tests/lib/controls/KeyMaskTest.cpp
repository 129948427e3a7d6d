/*
 * Checks each key mask against every printable ASCII character, and checks that Backspace and
 * Enter pass under every mask while a multi-byte character passes only under mkDefault. It also
 * checks that FilterKeyChar keeps a key only when the key is in the given set.
 */
#include "lib/controls/KeyMask.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The printable ASCII characters the mask lets through.
std::string Passed(TKeyMask mask) {
  std::string passed;
  for (char c = ' '; c <= '~'; ++c) {
    std::string key(1, c);
    FilterKeyByMask(key, mask);
    // A refused key comes back with a '\0' first byte, so a nonzero first byte means the mask let
    // it through.
    if (key[0] != '\0') passed += c;
  }
  return passed;
}

}  // namespace

TEST(KeyMask, Table) {
  const std::string all = [] {
    std::string s;
    for (char c = ' '; c <= '~'; ++c) s += c;
    return s;
  }();
  const struct {
    TKeyMask mask;
    std::string passed;
  } cases[] = {
      {TKeyMask::mkDefault, all},
      {TKeyMask::mkNumeric, "0123456789"},
      {TKeyMask::mkExtNumeric, "+-.0123456789"},
      {TKeyMask::mkCharcter, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"},
      {TKeyMask::mkDate, "/0123456789"},
      {TKeyMask::mkInteger, "-0123456789"},
      {TKeyMask::mkIntegerPlus, "0123456789"},
      {TKeyMask::mkReal, "-.0123456789"},
      {TKeyMask::mkRealPlus, ".0123456789"},
  };
  for (const auto& c : cases) {
    // Streaming the mask's integer value names the failing case.
    EXPECT_EQ(Passed(c.mask), c.passed) << static_cast<int>(c.mask);
    // Backspace and Enter always pass; a double-byte character passes only unmasked.
    for (std::string key : {std::string("\b"), std::string("\r")}) {
      FilterKeyByMask(key, c.mask);
      EXPECT_NE(key[0], '\0');
    }
    // A multi-byte string, so this checks how masks treat characters beyond one byte.
    std::string wide = "あ";
    FilterKeyByMask(wide, c.mask);
    EXPECT_EQ(wide == "あ", c.mask == TKeyMask::mkDefault);
  }
}

TEST(KeyMask, FilterKeyCharTakesAnySet) {
  std::string key = "x";
  FilterKeyChar(key, "xyz");
  EXPECT_EQ(key, "x");
  FilterKeyChar(key, "abc");
  // A refused key becomes a one-character string holding '\0', not an empty string.
  EXPECT_EQ(key, std::string(1, '\0'));
}
