// Runs the seal readers over one file's bytes: the picture format "inb"
// loading and drawing (with the file's own code and with another), the seal
// file reader, the stored code, and the register reader over the same bytes.
// Shared by the fuzz target and by the mutation test of the unit tests.
#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "platform/files/Path.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Recording.h"
#include "platform/rtl/Errors.h"
#include "prf/src/dialogs/GraphicINB.h"
#include "prf/src/dialogs/SealImage.h"
#include "prf/src/dialogs/SealRegister.h"

namespace record_exercise {

// hostFolder: a Linux path with a seal folder "EInkan" of our own.
inline void ExerciseSealFile(const std::string& hostFolder, std::string_view bytes) {
  const TDAT dat(rtl::FromLinuxPath(hostFolder) + "\\");
  const std::string seal = hostFolder + "/EInkan/f.INB";
  for (const std::string& file : {seal, hostFolder + "/EInkan/EInkan.EIL"})
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), std::ssize(bytes));

  const std::string path = rtl::FromLinuxPath(seal);
  const std::string ownCode = bytes.size() > kSealCodeLength ? std::string(bytes.substr(1, kSealCodeLength)) : "";
  for (const std::string& loadName : {"5" + ownCode + path, SealLoadName(1, path)}) {
    try {
      TGraphicINB picture;
      picture.LoadFromFile(loadName);
      rtl::gfx::TRecordingDevice device(rtl::gfx::ScreenCaps(200, 200));
      rtl::gfx::TDeviceContext dc(device);
      picture.Draw(dc, {0, 0, 120, 80});
      picture.Draw(dc, {10, 10, 20, 20});
    } catch (const rtl::Exception&) {
    }
  }
  try {
    TSealBitmap bitmap;
    ReadSealImage(dat, "f.INB", bitmap);
    bitmap.Pixels();
  } catch (const rtl::Exception&) {
  }
  StoredSealCode(dat, "f.INB");

  rtl::TStringList list;
  LoadRegister(dat, list);
  for (int i = 0; i < SealCount(list); ++i) SealFileOf(dat, SealFileLine(list, i));
  RegisterFileAges(dat);
}

}  // namespace record_exercise
