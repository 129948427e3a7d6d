// Our metafile files in the viewer: drawing recordings saved as ".emf" or
// ".wmf", opened, sized and replayed into a box with the raster operations
// they hold.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Recording.h"

class TMetafileView {
public:
  // Opens a metafile file (Windows-form path), told by its extension; false
  // for another file or one that does not read.
  bool Open(const char* fileName);
  bool IsOpen() const { return recording_.has_value(); }
  void Close() { recording_.reset(); }
  // Replays the recording into rect (in the coordinates of dc's drawing
  // calls), keeping its proportions about the centre with fit, else
  // stretched, in the colour mode (0 colours, 1 grey, 2 black and white).
  void Draw(rtl::gfx::TDeviceContext& dc, int32_t colorMode, const rtl::gfx::Rect& rect, bool fit) const;

private:
  std::optional<rtl::gfx::Recording> recording_;
};

// The width and height of a metafile file into widthHeight; false, leaving
// it alone, for a file that is no metafile by its extension.
bool MetafileSize(const char* fileName, int32_t* widthHeight);

// The records with their colours in the colour mode, page records left out
// (a picture never starts or ends the page it is drawn on).
std::vector<rtl::gfx::Record> RecordsInColorMode(const std::vector<rtl::gfx::Record>& records, int32_t colorMode);
