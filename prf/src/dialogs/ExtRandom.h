// The generator that scrambles seal pictures: a subtractive generator with a
// table of 55 signed 32-bit words in the manner of Knuth's, three mixing
// passes at seeding, values from 0 to M - 1. It is not a cryptographic
// generator: the seal picture file keeps its seed in clear.
#pragma once

#include <array>
#include <cstdint>

class TExtRandom {
public:
  static constexpr int32_t M = 2147483647;

  // Seeded with 0.
  TExtRandom() { SetSeed(0); }

  int32_t Seed() const { return seed_; }
  // Seeds the table. Any 32-bit seed is taken: the table's arithmetic wraps
  // at 32 bits.
  void SetSeed(int32_t seed);
  // One mixing pass over the table.
  void Mix();
  // The next table value; the first draw after seeding mixes a fourth time,
  // and every 55 draws the table is mixed again.
  int32_t NextInt();
  // NextInt / M in extended precision, rounded to a double in [0, 1).
  double NextReal();

  // The key byte of a draw n: 255 n / M rounded to the nearest integer (never
  // a half, M being odd), in integer arithmetic so that every machine gives
  // the same bytes; its low eight bits for a value outside 0 to M - 1.
  static uint8_t KeyByte(int32_t n);
  uint8_t NextKeyByte() { return KeyByte(NextInt()); }

private:
  std::array<int32_t, 56> a_{};  // a_[1] .. a_[55]
  int k_ = 55;
  int32_t seed_ = 0;
};
