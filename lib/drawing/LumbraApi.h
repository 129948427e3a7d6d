// The entry points of the picture-viewer library Lumbra.so.
//
// The library exports C functions named "LumbraOrdinal<n>" (n the entry's
// number: "LumbraOrdinal1", "LumbraOrdinal8", ...); the binding looks each
// of them up by that name, and never calls an entry it did not find. Ours
// exports 1 (a new viewer object) and 8 (the size of a picture); 7 (called
// before the library is freed) it does not need, and 2 to 6 and 17 are
// looked up but never called.
//
// File names are Windows-form CP932 paths, zero-terminated.
#pragma once

#include <cstdint>
#include <string>

#include "platform/gfx/DeviceContext.h"

// A viewer of one file at a time, made by entry 1 and freed through its
// virtual destructor (plug-in and library share one allocator).
class TLumbraViewer {
public:
  // Opens a file; false when it is not a file this viewer draws.
  virtual bool Open(const char* fileName) = 0;
  // Draws the open file into rect, in the coordinates of dc's drawing calls. colorMode: 0
  // colours, 1 grey levels, 2 black and white. With fit the picture keeps its
  // proportions, centred in rect; otherwise it fills rect.
  virtual void Draw(rtl::gfx::TDeviceContext* dc, int32_t colorMode, const rtl::gfx::Rect* rect, bool fit) = 0;
  virtual ~TLumbraViewer() = default;
};

extern "C" {
using TLumbraCreateViewer = TLumbraViewer* (*)();                                   // entry 1
using TLumbraFinish = void (*)();                                                   // entry 7
using TLumbraPictureSizeFn = void (*)(const char* fileName, int32_t* widthHeight);  // entry 8: 0 x 0 when unknown
}

// The exported name of entry n.
inline std::string LumbraEntryName(int n) { return "LumbraOrdinal" + std::to_string(n); }
