// Header readers of each format, used by ReadPictureInfo.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "platform/image/Picture.h"

namespace rtl::image {

// The picture file at path opened for reading as a regular file
// (OpenRegularFile); null when nothing is there.
using PictureFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;
PictureFile OpenPictureFile(const std::string& path);

PictureInfo ReadJpegInfo(const std::string& path);
PictureInfo ReadPngInfo(const std::string& path);
PictureInfo ReadBmpInfo(const std::string& path);

}  // namespace rtl::image
