#include "host/app/SketchFiles.h"

#include <stdexcept>

#include "platform/files/Path.h"
#include "platform/rtl/Encoding.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/StrUtils.h"
#include "prf/src/Tools_YekWin/YekDll.h"

namespace host {

namespace fs = std::filesystem;

namespace {

// The extension of the name's file part, upper case with its dot; empty
// when it has none.
std::string UpperExtension(const std::string& name) {
  const std::string file = rtl::ExtractFileName(name);
  const size_t dot = file.rfind('.');
  return dot == std::string::npos ? std::string() : rtl::UpperCase(file.substr(dot));
}

// An absolute Windows-form name: from a separator or a drive.
bool IsAbsolute(const std::string& name) {
  return !name.empty() && (name[0] == '\\' || name[0] == '/' || (name.size() > 1 && name[1] == ':'));
}

// The Linux path of the named file (Windows form, CP932) for a data set in
// folder.
fs::path Locate(const std::string& name, const fs::path& folder) {
  if (IsAbsolute(name)) return fs::path(rtl::ToLinuxPath(name)).lexically_normal();
  if (!rtl::ExtractFilePath(name).empty())
    return fs::path(rtl::ToLinuxPathBelow(folder.string(), name)).lexically_normal();
  const fs::path own = rtl::ToLinuxPathBelow(folder.string(), "略図\\" + name);
  const fs::path above = rtl::ToLinuxPathBelow(folder.parent_path().string(), "略図\\" + name);
  std::error_code ec;
  return fs::exists(own, ec) || !fs::exists(above, ec) ? own : above;
}

// The file beside file named like it with the extension ext (any letter case).
fs::path Beside(const fs::path& file, const std::string& base, const char* ext) {
  return rtl::ToLinuxPathBelow(file.parent_path().string(), rtl::ExtractFileName(base) + ext);
}

}  // namespace

SketchFiles FindSketch(const std::string& name, const fs::path& dataSetFolder) {
  SketchFiles sketch;
  if (name.empty()) return sketch;
  sketch.named = rtl::Cp932ToUtf8(name);
  const std::string ext = UpperExtension(name);
  const std::string base = ext.empty() ? name : rtl::ChangeFileExt(name, "");
  const bool drawnByPlugin = ext.empty() || ext == ".RK0" || ext == ".RK1" || ext == ".RK2";
  if (drawnByPlugin) {
    sketch.file = Locate(base + ".Rk0", dataSetFolder);
    sketch.drawing = Beside(sketch.file, base, ".Rk1");
  } else if (ext == ".KZ0" || ext == ".KZ1" || ext == ".KZ2") {
    sketch.file = Locate(base + ".Kz0", dataSetFolder);
    sketch.drawing = Beside(sketch.file, base, ".Kz1");
  } else {
    sketch.file = Locate(name, dataSetFolder);
  }
  std::error_code ec;
  if (!fs::exists(sketch.file, ec)) {
    sketch.unprintable = "it is missing";
  } else if (!sketch.drawing.empty() && !fs::exists(sketch.drawing, ec)) {
    // The plug-in fails on a sketch without its drawing; the viewer leaves
    // out a structure drawing without it.
    if (drawnByPlugin)
      throw std::runtime_error("the sketch " + sketch.named + " cannot be read: " + sketch.drawing.string() +
                               " is missing");
    sketch.unprintable = sketch.drawing.string() + " is missing";
  }
  if (IsAbsolute(name) || rtl::ExtractFilePath(name).empty()) return sketch;
  try {
    rtl::Utf8ToCp932Strict(dataSetFolder.string());
  } catch (const rtl::EConvertError&) {
    sketch.unprintable = "the path of the data set's folder has no form in code page 932, in which the plug-ins "
                         "take paths";
    return sketch;
  }
  const std::string resolved = rtl::FromLinuxPath(dataSetFolder.string()) + "\\" + name;
  if (resolved.size() < kYekTextSize)
    sketch.resolved = resolved;
  else
    sketch.unprintable = "its path is longer than the " + std::to_string(kYekTextSize - 1) +
                         " bytes in which the plug-ins take it";
  return sketch;
}

}  // namespace host
