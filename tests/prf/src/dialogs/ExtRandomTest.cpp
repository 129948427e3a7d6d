// The generator of the seal keystream, from an exact integer reading: its
// draws and key bytes for chosen seeds, and the key byte against extended
// precision.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "prf/src/dialogs/ExtRandom.h"

namespace {

// The key bytes of draws 1 to 8 and 55 to 57 after seeding.
std::vector<int> KeyBytes(int32_t seed) {
  TExtRandom random;
  random.SetSeed(seed);
  std::vector<int> bytes;
  for (int draw = 1; draw <= 57; ++draw) {
    const uint8_t key = random.NextKeyByte();
    if (draw <= 8 || draw >= 55) bytes.push_back(key);
  }
  return bytes;
}

TEST(ExtRandom, ANewGeneratorIsSeededWithZero) {
  TExtRandom fresh, seeded;
  seeded.SetSeed(0);
  EXPECT_EQ(fresh.Seed(), 0);
  for (int i = 0; i < 60; ++i) EXPECT_EQ(fresh.NextInt(), seeded.NextInt());
}

TEST(ExtRandom, DrawsOfSeedZeroMixAgainAtTheFirstAndTheFiftySixthDraw) {
  TExtRandom random;
  random.SetSeed(0);
  std::vector<int32_t> draws;
  for (int i = 0; i < 56; ++i) draws.push_back(random.NextInt());
  EXPECT_EQ(draws[0], 1149719650);   // after a fourth mixing pass
  EXPECT_EQ(draws[54], 963785308);
  EXPECT_EQ(draws[55], 1642498050);  // after a fifth pass
}

TEST(ExtRandom, KeyBytesOfChosenSeeds) {
  struct Case {
    int32_t seed;
    std::vector<int> keys;  // draws 1-8, then 55-57
  };
  const Case cases[] = {
      {0, {0x89, 0x23, 0xEC, 0xA1, 0x6F, 0x15, 0xB0, 0x28, 0x72, 0xC3, 0x87}},
      {1, {0x12, 0x31, 0x9D, 0xA8, 0x4F, 0xCF, 0xD3, 0x9F, 0x1E, 0x51, 0x93}},
      {12345678, {0x80, 0x4C, 0x0E, 0xB7, 0x12, 0xA1, 0x48, 0xF7, 0x9F, 0x3E, 0x59}},
      {99999999, {0xEB, 0x73, 0xB4, 0x0E, 0x35, 0xE4, 0x55, 0x13, 0xA7, 0xD6, 0xEE}},
  };
  for (const Case& c : cases) EXPECT_EQ(KeyBytes(c.seed), c.keys) << c.seed;
}

// The key byte as the original arithmetic makes it: NextReal in extended
// precision rounded to a double, times 255, rounded to the nearest with ties
// to even.
int ExtendedKeyByte(int32_t n) {
  const auto real = static_cast<double>(static_cast<long double>(n) * (1.0L / TExtRandom::M));
  return static_cast<int>(std::nearbyint(static_cast<long double>(real) * 255));
}

TEST(ExtRandom, TheIntegerKeyByteIsTheExtendedPrecisionOne) {
  static_assert(std::numeric_limits<long double>::digits >= 64, "80-bit arithmetic needed");
  std::mt19937 pick(20260514);
  std::uniform_int_distribution<int32_t> any(0, TExtRandom::M - 1);
  std::vector<int32_t> sample = {0, 1, TExtRandom::M / 2, TExtRandom::M / 2 + 1, TExtRandom::M - 1};
  for (int i = 0; i < 255; ++i) {  // both sides of every step between two bytes
    const int64_t step = (int64_t{2 * i + 1} * TExtRandom::M) / 510;
    sample.insert(sample.end(), {static_cast<int32_t>(step), static_cast<int32_t>(step + 1)});
  }
  for (int i = 0; i < 200000; ++i) sample.push_back(any(pick));
  for (int32_t n : sample) ASSERT_EQ(TExtRandom::KeyByte(n), ExtendedKeyByte(n)) << n;
}

TEST(ExtRandom, DamagedSeedsAndValuesOutsideTheRangeAreDefined) {
  // Any 32-bit seed, negative ones included, wraps cleanly (UBSan watches).
  for (int32_t seed : {std::numeric_limits<int32_t>::min(), -1, std::numeric_limits<int32_t>::max()}) {
    TExtRandom random;
    random.SetSeed(seed);
    EXPECT_EQ(random.Seed(), seed);
    for (int i = 0; i < 200; ++i) random.NextKeyByte();
    const double r = random.NextReal();
    EXPECT_TRUE(std::isfinite(r));
  }
  // A value outside 0 to M - 1 keys with the low eight bits of its nearest integer.
  EXPECT_EQ(TExtRandom::KeyByte(TExtRandom::M), 255);
  EXPECT_EQ(TExtRandom::KeyByte(-TExtRandom::M), 1);  // -255
  EXPECT_EQ(TExtRandom::KeyByte(std::numeric_limits<int32_t>::min()), 1);
}

TEST(ExtRandom, NextRealIsTheDrawOverM) {
  TExtRandom a, b;
  for (int i = 0; i < 100; ++i) {
    const int32_t n = a.NextInt();
    const double r = b.NextReal();
    EXPECT_GE(r, 0);
    EXPECT_LT(r, 1);
    EXPECT_NEAR(r * TExtRandom::M, n, 1e-3);
  }
}

}  // namespace
