// The binding of the CAD-graphics library BriskGraphicCAD.so, loaded by
// absolute path from its own folder. Calls into it run with the
// floating-point environment reset to its defaults (exceptions masked,
// rounding to nearest) and restored afterwards. A wrapper whose function is
// not bound calls nothing and returns false (-1 for the figure number and
// the background colour).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/gfx/DeviceContext.h"

// Loads folder + "BriskGraphicCAD.so" (folder "<host folder>BriskCad\"
// when empty; Windows form with a trailing "\") and binds its functions:
// 0 failure, 1 loaded now, 2 already loaded. The library finds its own
// dependencies through its run path; the process search path is left alone.
int LoadGraphicCad(std::string_view folder);

int32_t GraphicCadGetFreeFigNo();
// The file name goes to the library as UTF-16.
bool GraphicCadLoad(int32_t figure, const std::string& fileName);
bool GraphicCadClose(int32_t figure);
bool GraphicCadDraw(int32_t figure, void* window, rtl::gfx::TDeviceContext* dc, int32_t left, int32_t top,
                    int32_t right, int32_t bottom);
bool GraphicCadMatching(int32_t figure, void* window, rtl::gfx::TDeviceContext* dc, int32_t left, int32_t top,
                        int32_t right, int32_t bottom);
// The elements' extent in millimetres.
bool GraphicCadGetElemMinMax(int32_t figure, double& minX, double& minY, double& maxX, double& maxY);
int32_t GraphicCadSetBkColor(int32_t figure, int32_t color);
bool GraphicCadSetBkReverseMode(bool on);
bool GraphicCadSetDisplayPenWidth(bool on);
bool GraphicCadIsPenWidthDetail();
bool GraphicCadSetPenWidthDetail(bool on);
bool GraphicCadSetDrawOrder(int32_t value);
bool GraphicCadSetMonoTone(bool on);
bool GraphicCadSetDrawFillElem(bool on);
bool GraphicCadSetLayerDrawMode(int32_t value);
