// A stand-in CAD-graphics library that holds a single figure, 0: every
// drawing it opens spans 100 x 50 mm.
#include <cstdint>

namespace {
bool taken = false;
}

extern "C" {

int32_t GCDLL_GetFreeFigNo() { return taken ? -1 : 0; }

int32_t GCDLL_Load(int32_t figure, const char16_t*) {
  if (figure != 0) return 0;
  taken = true;
  return 1;
}

int32_t GCDLL_Close(int32_t figure) {
  if (figure != 0 || !taken) return 0;
  taken = false;
  return 1;
}

int32_t GCDLL_GetElemMinMax(int32_t figure, double* minX, double* minY, double* maxX, double* maxY) {
  *minX = 10, *minY = 20, *maxX = 110, *maxY = 70;
  return figure == 0 ? 1 : 0;
}

}  // extern "C"
