// Header readers of each format, used by ReadPictureInfo.
#pragma once

#include <string>

#include "platform/image/Picture.h"

namespace rtl::image {

PictureInfo ReadJpegInfo(const std::string& path);
PictureInfo ReadPngInfo(const std::string& path);
PictureInfo ReadBmpInfo(const std::string& path);

}  // namespace rtl::image
