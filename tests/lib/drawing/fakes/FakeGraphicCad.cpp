// A stand-in CAD-graphics library for tests: it reports the rounding mode it
// was called with and leaves another one behind.
#include <cfenv>
#include <cstdint>

extern "C" {

// 1 when called with rounding to nearest.
int32_t GCDLL_GetFreeFigNo() {
  const int32_t nearest = std::fegetround() == FE_TONEAREST ? 1 : 0;
  std::fesetround(FE_UPWARD);
  return nearest;
}

int32_t GCDLL_SetBkColor(int32_t, int32_t color) { return color; }

}  // extern "C"
