/*
 * Scrambling values come from this generator. SetSeed fills a_[1..55] from the seed with wrapping
 * subtractions, mixes the table three times and leaves k_ at 55. NextInt walks k_ through 1 to 55
 * and mixes the table again each time it passes 55, so the first draw after seeding brings a
 * fourth pass. KeyByte turns one draw into a byte using integer arithmetic only.
 */
#include "prf/src/dialogs/ExtRandom.h"

namespace {

// a - b wrapped at 32 bits, plus M when negative.
int32_t SubtractMod(int32_t a, int32_t b) {
  const auto d = static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
  return d < 0 ? static_cast<int32_t>(static_cast<uint32_t>(d) + static_cast<uint32_t>(TExtRandom::M)) : d;
}

}  // namespace

void TExtRandom::SetSeed(int32_t seed) {
  seed_ = seed;
  a_[55] = seed;
  int32_t mj = seed, mk = 1;
  for (int i = 1; i <= 54; ++i) {
    // 21 and 55 share no factor, so ii takes each value from 1 to 54 exactly once as i runs from 1
    // to 54; a_[55] holds the seed itself.
    const int ii = 21 * i % 55;
    a_[ii] = mk;
    const int32_t t = SubtractMod(mj, mk);
    mj = mk;
    mk = t;
  }
  for (int pass = 0; pass < 3; ++pass) Mix();
  k_ = 55;
}

void TExtRandom::Mix() {
  // For i below 25 the partner is 31 places ahead, otherwise 24 places behind. So a_[24] takes
  // from a_[55], and a_[25] takes from a_[1], which this same pass has already changed.
  for (int i = 1; i <= 55; ++i) a_[i] = SubtractMod(a_[i], a_[i < 25 ? i + 31 : i - 24]);
}

int32_t TExtRandom::NextInt() {
  if (++k_ > 55) {
    Mix();
    k_ = 1;
  }
  return a_[k_];
}

double TExtRandom::NextReal() {
  return static_cast<double>(static_cast<long double>(NextInt()) * (1.0L / static_cast<long double>(M)));
}

uint8_t TExtRandom::KeyByte(int32_t n) {
  // floor((510 n + M) / (2 M)), the quotient taken towards minus infinity.
  const int64_t numerator = int64_t{510} * n + M, denominator = int64_t{2} * M;
  // Integer division truncates towards zero. For example, n = 0 gives M / 2M = 0, and n = M - 1
  // gives (511 M - 510) / 2M, just under 255.5, so 255.
  int64_t q = numerator / denominator;
  // A negative numerator with a remainder was rounded up by the division, so one is taken off to
  // reach the floor. Example: n = -10000000 gives about -0.69, truncated to 0, floored to -1,
  // whose low byte is 255.
  if (numerator % denominator < 0) --q;
  return static_cast<uint8_t>(q & 0xFF);
}
