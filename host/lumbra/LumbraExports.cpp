// The exported entries of Lumbra.so; see lib/drawing/LumbraApi.h.
#include <exception>

#include "host/lumbra/PictureViewer.h"
#include "platform/files/Path.h"

extern "C" {

// The viewer is created with new and handed to the caller, and nothing here frees it.
TLumbraViewer* LumbraOrdinal1() { return new TPictureViewer; }

void LumbraOrdinal8(const char* fileName, int32_t* widthHeight) {
  if (!widthHeight) return;
  // Zeroed first, so a file that reads in neither way reports 0 x 0.
  widthHeight[0] = widthHeight[1] = 0;
  if (!fileName || MetafileSize(fileName, widthHeight)) return;
  try {
    rtl::image::PictureInfo info = rtl::image::ReadPictureInfo(rtl::ToLinuxPath(fileName));
    widthHeight[0] = info.width;
    widthHeight[1] = info.height;
  } catch (const std::exception&) {
  }
}

}  // extern "C"
