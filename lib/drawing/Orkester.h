// The binding of the CAD viewer library Orkest.so, loaded by absolute path
// from "<host folder>Common Files\Bin\". One failed load makes it
// unavailable for the rest of the process. Every wrapper loads it first and
// returns kOrkestUnavailable, calling nothing, when it (or the function) is
// missing; otherwise the library's result.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/gfx/DeviceContext.h"

inline constexpr int32_t kOrkestUnavailable = 1001;

extern "C" {
using TOrkestSetPenColor = int32_t (*)(int32_t pen, int32_t color, int32_t width);
using TOrkestSetLineStyle = int32_t (*)(int32_t pen, uint32_t pattern);
using TOrkestSetLineStyleScale = int32_t (*)(int32_t pen, int32_t scalePercent);
using TOrkestSetDXFPen = int32_t (*)(int32_t a, int32_t b);
using TOrkestSetDXFStyle = int32_t (*)(const char* lineType, int32_t value);
using TOrkestGetFreeFigNo = int32_t (*)();
using TOrkestOpenDxf = int32_t (*)(int32_t figure, const char* fileName);
using TOrkestCloseFig = int32_t (*)(int32_t figure);
using TOrkestGetFigMinMax = int32_t (*)(int32_t figure, double* minX, double* minY, double* maxX, double* maxY);
using TOrkestSetViewMinMax = int32_t (*)(int32_t figure, double minX, double minY, double maxX, double maxY);
using TOrkestDraw = int32_t (*)(int32_t figure, rtl::gfx::TDeviceContext* dc, int32_t zero, int32_t left,
                                int32_t top, int32_t right, int32_t bottom);
using TOrkestFlags = int32_t (*)(int32_t code, const char* name, int32_t* value);
}

class TOrkestLibrary {
public:
  // folder: Windows form with a trailing "\", holding Orkest.so.
  explicit TOrkestLibrary(std::string folder);
  ~TOrkestLibrary();
  TOrkestLibrary(const TOrkestLibrary&) = delete;
  TOrkestLibrary& operator=(const TOrkestLibrary&) = delete;

  // Loads and binds on first use; the availability flag.
  bool Load();

  // A success (0) for pens 0 to 15 is kept in the pen cache and resets the
  // cached width scale to 1.
  int32_t SetPenColor(int32_t pen, int32_t color, int32_t width);
  int32_t SetLineStyle(int32_t pen, uint32_t pattern);
  int32_t SetDXFPen(int32_t a, int32_t b);
  int32_t SetDXFStyle(const char* lineType, int32_t value);
  // A figure number, -1 when none is free.
  int32_t GetFreeFigNo();
  // 0 on success.
  int32_t OpenDxf(int32_t figure, const std::string& fileName);
  int32_t CloseFig(int32_t figure);
  int32_t GetFigMinMax(int32_t figure, double& minX, double& minY, double& maxX, double& maxY);
  int32_t SetViewMinMax(int32_t figure, double minX, double minY, double maxX, double maxY);
  int32_t Draw(int32_t figure, rtl::gfx::TDeviceContext* dc, int32_t left, int32_t top, int32_t right,
               int32_t bottom);
  // Sends every cached pen again with its width times widthScale (at least
  // 1) and, when the library scales line styles, styleScale in percent (at
  // least 100); nothing when widthScale (negative counts as 0) is the
  // cached scale. The cache keeps the unscaled widths.
  void SetPenScale(double widthScale, double styleScale);

private:
  template <typename F>
  F Bind(const char* name);

  std::string folder_;
  bool available_ = true;
  void* handle_ = nullptr;
  TOrkestSetPenColor setPenColor_ = nullptr;
  TOrkestSetLineStyle setLineStyle_ = nullptr;
  TOrkestSetLineStyleScale setLineStyleScale_ = nullptr;
  TOrkestSetDXFPen setDXFPen_ = nullptr;
  TOrkestSetDXFStyle setDXFStyle_ = nullptr;
  TOrkestGetFreeFigNo getFreeFigNo_ = nullptr;
  TOrkestOpenDxf openDxf_ = nullptr;
  TOrkestCloseFig closeFig_ = nullptr;
  TOrkestGetFigMinMax getFigMinMax_ = nullptr;
  TOrkestSetViewMinMax setViewMinMax_ = nullptr;
  TOrkestDraw draw_ = nullptr;
  std::array<int32_t, 16> penColors_{};
  std::array<int32_t, 16> penWidths_{};
  double widthScale_ = 1.0;
};

// The process-wide binding, from the host folder; freed when the plug-in unloads.
TOrkestLibrary& Orkest();

bool LoadOrkest();
int32_t OrkestSetPenColor(int32_t pen, int32_t color, int32_t width);
int32_t OrkestSetLineStyle(int32_t pen, uint32_t pattern);
int32_t OrkestSetDXFPen(int32_t a, int32_t b);
int32_t OrkestSetDXFStyle(const char* lineType, int32_t value);
int32_t OrkestGetFreeFigNo();
int32_t OrkestOpenDxf(int32_t figure, const std::string& fileName);
int32_t OrkestCloseFig(int32_t figure);
int32_t OrkestGetFigMinMax(int32_t figure, double& minX, double& minY, double& maxX, double& maxY);
int32_t OrkestSetViewMinMax(int32_t figure, double minX, double minY, double maxX, double maxY);
int32_t OrkestDraw(int32_t figure, rtl::gfx::TDeviceContext* dc, int32_t left, int32_t top, int32_t right,
                   int32_t bottom);
void OrkestSetPenScale(double widthScale, double styleScale);
