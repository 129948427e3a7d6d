// The binding of the imaging libraries IK5COM.so, IK5EFFECT.so, IK5FILE.so,
// IK5PRINT.so and IK5SCAN.so, loaded once per process by absolute path from
// "<host folder>Common Files\Bin\". The four calls the picture classes make
// do nothing (returning 0) when their function is not bound.
#pragma once

#include <cstdint>
#include <string>

#include "platform/gfx/DeviceContext.h"

// The information block IK5FileType fills.
inline constexpr size_t kImageKitInfoSize = 1064;

// Loads the five libraries and binds their 95 functions, the first time only.
void LoadImageKit();
// Frees the libraries that were loaded.
void FreeImageKit();
// Whether a function of that name is bound.
bool ImageKitBound(const char* name);

// IK5FileType(fileName, 0, info): the library's result.
int32_t ImageKitFileType(const std::string& fileName, uint8_t (&info)[kImageKitInfoSize]);
// IK5FileLoad(fileName, page, 0, 0, 0, 0): an image handle, 0 on failure.
intptr_t ImageKitFileLoad(const std::string& fileName, int32_t page);
// IK5ImageOut(dc, image, rect, 0): the image stretched into rect.
void ImageKitImageOut(rtl::gfx::TDeviceContext* dc, intptr_t image, const rtl::gfx::Rect& rect);
// IK5FreeMemory(image).
void ImageKitFreeMemory(intptr_t image);
