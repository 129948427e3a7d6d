// How the seal forms show a seal: the picture loaded through its load name,
// and the boxes it is drawn into, its aspect kept.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "lib/drawing/Graphics.h"
#include "platform/gfx/Types.h"

// The full path of the seal file a choice names, as FindSealFile finds it:
// the named regular file in the seal folder (a name without a folder taken
// below the host folder), else the file of its name there; empty otherwise.
std::string ExistingSealFile(const std::string& fileName);

// The seal picture of the file at path (Windows form) through the picture
// loader, opened with the code of pin: the seal with the file's own PIN,
// noise of its size with any other. A file that is no seal picture, missing
// or refused, raises the picture loader's error naming the path only.
std::unique_ptr<TGraphic> OpenSealPicture(int32_t pin, const std::string& path);

// Whether a seal picture was opened with the code its file holds, so that
// it shows the seal and not noise; false for any other picture.
bool SealPictureOpens(const TGraphic& picture);

// The seal's size in pixels: a seal picture's bitmap, else the picture's own.
rtl::gfx::Size SealPictureSize(const TGraphic& picture);

// The seal forms' preview: the box 10 pixels inside an image of the given
// size, narrowed or lowered to the seal's aspect, each side rounded to the
// nearest pixel (ties to even). The whole box for a seal without size.
rtl::gfx::Rect PreviewRect(rtl::gfx::Size image, rtl::gfx::Size seal);

// The service's fitting: the box 3 pixels inside an image of the given
// size, the seal scaled to touch it and centred, rounded as above. The
// whole box when the seal or the box has no size.
rtl::gfx::Rect FittedRect(rtl::gfx::Size image, rtl::gfx::Size seal);
