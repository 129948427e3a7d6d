// A stand-in CAD viewer for tests: logs every call it gets. It lacks the
// drawing functions, so the binding's guards for missing functions show.
#include <cstdint>
#include <string>

namespace {
std::string& Log() {
  static std::string log;
  return log;
}
void Add(const std::string& call) { Log() += call + ";"; }
}  // namespace

extern "C" {

const char* FakeOrkestLog() { return Log().c_str(); }
void FakeOrkestClear() { Log().clear(); }

// Pen 99 is refused.
int32_t SetPenColor(int32_t pen, int32_t color, int32_t width) {
  Add("SetPenColor(" + std::to_string(pen) + "," + std::to_string(color) + "," + std::to_string(width) + ")");
  return pen == 99 ? 5 : 0;
}
int32_t SetLineStyle(int32_t pen, uint32_t pattern) {
  Add("SetLineStyle(" + std::to_string(pen) + "," + std::to_string(pattern) + ")");
  return 0;
}
int32_t SetLineStyleScale(int32_t pen, int32_t scale) {
  Add("SetLineStyleScale(" + std::to_string(pen) + "," + std::to_string(scale) + ")");
  return 0;
}
int32_t SetDXFPen(int32_t a, int32_t b) {
  Add("SetDXFPen(" + std::to_string(a) + "," + std::to_string(b) + ")");
  return 0;
}
int32_t SetDXFStyle(const char* name, int32_t value) {
  Add("SetDXFStyle(" + std::string(name) + "," + std::to_string(value) + ")");
  return 0;
}
int32_t rwOrkestFlags(int32_t code, const char* name, int32_t* value) {
  Add("rwOrkestFlags(" + std::to_string(code) + "," + name + "," + std::to_string(*value) + ")");
  return 0;
}

}  // extern "C"
