// The sample project's electronic seals, all of our own design: role words
// drawn with rings, bars and strokes in integer arithmetic (no font, no
// smoothing), so that every machine writes the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/image/Bmp.h"

struct TSampleSeal {
  std::string Name;      // the display name, CP932
  std::string FileName;  // without ".INB", CP932
  int32_t Pin;
  rtl::image::Dib Picture;
};

// 測定: a red ring, 24 bits a pixel, rows padded; 確認: red bars, 8 bits with
// a colour table; 承認: a red oval, 1 bit a pixel.
std::vector<TSampleSeal> SampleSeals();

// Writes the seals and their register "EInkan.EIL" into folder (a Linux
// path whose last component is the seal folder's name "EInkan", created
// when missing).
void WriteSampleSeals(const std::string& folder);
