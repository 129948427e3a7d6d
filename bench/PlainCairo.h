// The baseline of the engine benchmarks: a sheet's recorded primitives
// written into a PDF file by a plain cairo program, as one would write them
// by hand. The page's transform is set once; lines of one pen, dash pattern
// and phase are gathered into one path and stroked once with cairo's own
// dashing; each text run is one cairo_show_glyphs; state changes only where
// the records change it, without saving and restoring around a primitive.
// It shares no drawing code with the cairo device.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/Recording.h"

namespace bench {

class TPlainCairo {
public:
  explicit TPlainCairo(const std::string& pdfPath);
  ~TPlainCairo();
  TPlainCairo(const TPlainCairo&) = delete;
  TPlainCairo& operator=(const TPlainCairo&) = delete;

  // One page of the paper of caps with the records drawn on it.
  void Page(const std::vector<rtl::gfx::Record>& records, const rtl::gfx::DeviceCaps& caps);
  // Completes the file.
  void Finish();

private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace bench
