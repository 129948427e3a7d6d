/*
 * Loads the CAD viewer's shared library on first use and forwards each call to the symbol looked
 * up for it. The load outcome is kept, so one failure makes every later call return
 * kOrkestUnavailable without retrying. Pen colours and widths that the library accepts are cached
 * so SetPenScale can resend them scaled, while the cache keeps the unscaled widths. Orkest holds
 * the single process-wide instance, and the free Orkest* functions forward to it.
 */
#include "lib/drawing/Orkester.h"

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "lib/foundation/Tools.h"
#include "platform/files/Path.h"
#include "platform/files/SharedObject.h"

namespace {

// Trunc(value + 0.5000004) as a 32-bit integer, saturating; 0 for NaN.
int32_t RoundedUp(double value) {
  // Adding a little over one half and truncating rounds positive halves up, and also lifts values
  // a hair below a half: 1.5 gives 2 and 2.4999996 gives 3. Negative values round toward zero
  // instead: -1.7 gives -1.
  const double v = std::trunc(value + 0.5000004);
  if (std::isnan(v)) return 0;
  if (v >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (v <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

}  // namespace

TOrkestLibrary::TOrkestLibrary(std::string folder) : folder_(std::move(folder)) {}

TOrkestLibrary::~TOrkestLibrary() {
  // Only a successful Load sets the handle, so an unloaded binding closes nothing.
  if (handle_) ::dlclose(handle_);
}

template <typename F>
F TOrkestLibrary::Bind(const char* name) {
  // dlsym yields null for a missing symbol, and each wrapper checks its own pointer, so one
  // missing export disables only that call.
  return reinterpret_cast<F>(::dlsym(handle_, name));
}

bool TOrkestLibrary::Load() {
  // After the first attempt the remembered result comes back at once, so binding happens at most
  // once.
  if (!available_ || handle_) return available_;
  const std::string path = rtl::ToLinuxPath(folder_ + "Orkest.so");
  // The Windows-form folder is turned into a Linux path, and a path that is not absolute is never
  // opened and counts as a failed load.
  if (!path.empty() && path[0] == '/') handle_ = rtl::OpenSharedObject(path);
  if (!handle_) {
    available_ = false;
    return false;
  }
  setPenColor_ = Bind<TOrkestSetPenColor>("SetPenColor");
  setLineStyle_ = Bind<TOrkestSetLineStyle>("SetLineStyle");
  setLineStyleScale_ = Bind<TOrkestSetLineStyleScale>("SetLineStyleScale");
  setDXFPen_ = Bind<TOrkestSetDXFPen>("SetDXFPen");
  setDXFStyle_ = Bind<TOrkestSetDXFStyle>("SetDXFStyle");
  getFreeFigNo_ = Bind<TOrkestGetFreeFigNo>("GetFreeFigNo");
  openDxf_ = Bind<TOrkestOpenDxf>("OpenDxf");
  closeFig_ = Bind<TOrkestCloseFig>("CloseFig");
  getFigMinMax_ = Bind<TOrkestGetFigMinMax>("GetFigMinMax");
  setViewMinMax_ = Bind<TOrkestSetViewMinMax>("SetViewMinMax");
  draw_ = Bind<TOrkestDraw>("Draw");
  // The flag export is optional; when present it is called once, to switch on DXF_DEFAULT_FONT.
  if (auto flags = Bind<TOrkestFlags>("rwOrkestFlags")) {
    int32_t on = 1;
    flags(119, "DXF_DEFAULT_FONT", &on);
  }
  return true;
}

int32_t TOrkestLibrary::SetPenColor(int32_t pen, int32_t color, int32_t width) {
  if (!Load() || !setPenColor_) return kOrkestUnavailable;
  const int32_t result = setPenColor_(pen, color, width);
  // Only a result of 0 for a cacheable pen updates the cache; resetting widthScale_ to 1 records
  // that the library now holds this pen unscaled.
  if (result == 0 && pen >= 0 && pen < 16) {
    penColors_[pen] = color;
    penWidths_[pen] = width;
    widthScale_ = 1.0;
  }
  return result;
}

int32_t TOrkestLibrary::SetLineStyle(int32_t pen, uint32_t pattern) {
  return Load() && setLineStyle_ ? setLineStyle_(pen, pattern) : kOrkestUnavailable;
}

int32_t TOrkestLibrary::SetDXFPen(int32_t a, int32_t b) {
  return Load() && setDXFPen_ ? setDXFPen_(a, b) : kOrkestUnavailable;
}

int32_t TOrkestLibrary::SetDXFStyle(const char* lineType, int32_t value) {
  // A null line-type name reaches the library as an empty string.
  return Load() && setDXFStyle_ ? setDXFStyle_(lineType ? lineType : "", value) : kOrkestUnavailable;
}

int32_t TOrkestLibrary::GetFreeFigNo() {
  return Load() && getFreeFigNo_ ? getFreeFigNo_() : kOrkestUnavailable;
}

int32_t TOrkestLibrary::OpenDxf(int32_t figure, const std::string& fileName) {
  return Load() && openDxf_ ? openDxf_(figure, fileName.c_str()) : kOrkestUnavailable;
}

int32_t TOrkestLibrary::CloseFig(int32_t figure) {
  return Load() && closeFig_ ? closeFig_(figure) : kOrkestUnavailable;
}

int32_t TOrkestLibrary::GetFigMinMax(int32_t figure, double& minX, double& minY, double& maxX, double& maxY) {
  return Load() && getFigMinMax_ ? getFigMinMax_(figure, &minX, &minY, &maxX, &maxY) : kOrkestUnavailable;
}

int32_t TOrkestLibrary::SetViewMinMax(int32_t figure, double minX, double minY, double maxX, double maxY) {
  return Load() && setViewMinMax_ ? setViewMinMax_(figure, minX, minY, maxX, maxY) : kOrkestUnavailable;
}

int32_t TOrkestLibrary::Draw(int32_t figure, rtl::gfx::TDeviceContext* dc, int32_t left, int32_t top,
                             int32_t right, int32_t bottom) {
  return Load() && draw_ ? draw_(figure, dc, 0, left, top, right, bottom) : kOrkestUnavailable;
}

void TOrkestLibrary::SetPenScale(double widthScale, double styleScale) {
  if (!Load()) return;
  // A negative scale is clamped to 0, and an unchanged scale sends nothing.
  if (widthScale < 0) widthScale = 0;
  if (widthScale == widthScale_) return;
  widthScale_ = widthScale;
  for (int32_t pen = 0; pen < 16; ++pen) {
    if (setPenColor_) {
      const int32_t width = RoundedUp(penWidths_[pen] * widthScale);
      // The library is called directly, not through SetPenColor, which would overwrite the cache
      // with the scaled width and reset widthScale_. A width that rounds to 0 goes out as 1: width
      // 1 at scale 0.4 gives trunc(0.9000004) = 0, sent as 1.
      setPenColor_(pen, penColors_[pen], width == 0 ? 1 : width);
    }
    // The style scale goes in percent, at least 100: 0.8 becomes 100 and 2.5 becomes 250. It is
    // sent even when setPenColor_ is missing.
    if (setLineStyleScale_) setLineStyleScale_(pen, std::max(RoundedUp(styleScale * 100), 100));
  }
}

TOrkestLibrary& Orkest() {
  // Built on the first call and destroyed with the other statics, when the destructor closes the
  // library.
  static TOrkestLibrary library(ExeFolder() + "Common Files\\Bin\\");
  return library;
}

bool LoadOrkest() { return Orkest().Load(); }
int32_t OrkestSetPenColor(int32_t pen, int32_t color, int32_t width) { return Orkest().SetPenColor(pen, color, width); }
int32_t OrkestSetLineStyle(int32_t pen, uint32_t pattern) { return Orkest().SetLineStyle(pen, pattern); }
int32_t OrkestSetDXFPen(int32_t a, int32_t b) { return Orkest().SetDXFPen(a, b); }
int32_t OrkestSetDXFStyle(const char* lineType, int32_t value) { return Orkest().SetDXFStyle(lineType, value); }
int32_t OrkestGetFreeFigNo() { return Orkest().GetFreeFigNo(); }
int32_t OrkestOpenDxf(int32_t figure, const std::string& fileName) { return Orkest().OpenDxf(figure, fileName); }
int32_t OrkestCloseFig(int32_t figure) { return Orkest().CloseFig(figure); }
int32_t OrkestGetFigMinMax(int32_t figure, double& minX, double& minY, double& maxX, double& maxY) {
  return Orkest().GetFigMinMax(figure, minX, minY, maxX, maxY);
}
int32_t OrkestSetViewMinMax(int32_t figure, double minX, double minY, double maxX, double maxY) {
  return Orkest().SetViewMinMax(figure, minX, minY, maxX, maxY);
}
int32_t OrkestDraw(int32_t figure, rtl::gfx::TDeviceContext* dc, int32_t left, int32_t top, int32_t right,
                   int32_t bottom) {
  return Orkest().Draw(figure, dc, left, top, right, bottom);
}
void OrkestSetPenScale(double widthScale, double styleScale) { Orkest().SetPenScale(widthScale, styleScale); }
