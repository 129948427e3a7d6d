// A drawing surface bound to a recording device, for tests that check what
// reaches the device.
#pragma once

#include <vector>

#include "lib/drawing/ExtCanvas.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Recording.h"

namespace canvas_test {

namespace gfx = rtl::gfx;

inline gfx::DeviceCaps Screen(int dpi = 96) {
  gfx::DeviceCaps caps;
  caps.horzRes = 800;
  caps.vertRes = 600;
  caps.logPixelsX = caps.logPixelsY = dpi;
  return caps;
}

inline gfx::DeviceCaps Printer(int dpiX, int dpiY, int offsetX = 0, int offsetY = 0) {
  gfx::DeviceCaps caps;
  caps.horzRes = 8 * dpiX;
  caps.vertRes = 11 * dpiY;
  caps.logPixelsX = dpiX;
  caps.logPixelsY = dpiY;
  caps.physicalOffsetX = offsetX;
  caps.physicalOffsetY = offsetY;
  caps.technology = gfx::Technology::RasterPrinter;
  return caps;
}

// Records what a device that cannot dash gets: each dash on its own.
class TDashCutter : public gfx::TRecordingDevice {
public:
  using TRecordingDevice::TRecordingDevice;
  void DashedPolyline(std::span<const gfx::Point> points, const gfx::DashPattern& dashes,
                      const gfx::DrawState& state) override {
    TDevice::DashedPolyline(points, dashes, state);
  }
};

// The records with each dashed polyline cut into its dashes.
inline std::vector<gfx::Record> Cut(const std::vector<gfx::Record>& records, const gfx::DeviceCaps& caps) {
  TDashCutter cutter(caps);
  gfx::Replay(records, cutter);
  return cutter.Records();
}

struct Bound {
  explicit Bound(const gfx::DeviceCaps& caps, bool print = false) : device(caps), dc(device) {
    if (print)
      canvas.BeginPrint(dc);
    else
      canvas.BeginDraw(dc);
  }

  // The records of one kind, in order, dashed polylines cut into their dashes.
  std::vector<gfx::Record> Of(gfx::RecordKind kind) const {
    std::vector<gfx::Record> found;
    for (const gfx::Record& r : Cut(device.Records(), device.Caps()))
      if (r.kind == kind) found.push_back(r);
    return found;
  }
  const std::vector<gfx::Record>& Records() const { return device.Records(); }

  gfx::TRecordingDevice device;
  gfx::TDeviceContext dc;
  TExtCanvas canvas;
};

}  // namespace canvas_test
