/*
 * Binds the imaging libraries' exported functions by name into one process-wide table and wraps
 * four of them. LoadImageKit opens each module listed in kModules from the host folder, looks up
 * each of its names with dlsym and records only the names it finds. The wrappers look their
 * function up in that table and call it only when it is bound; otherwise they do nothing and
 * return 0. FreeImageKit empties the table and closes the handles, and the table's destructor runs
 * it again at process exit.
 */
#include "lib/drawing/ImageKit5.h"

#include <dlfcn.h>

#include <array>
#include <initializer_list>
#include <map>

#include "lib/foundation/Tools.h"
#include "platform/files/Path.h"
#include "platform/files/SharedObject.h"

namespace {

// One shared object and the function names to look up in it; a name the object does not export is
// simply left unbound.
struct TModule {
  const char* File;
  std::initializer_list<const char*> Names;
};

const std::array<TModule, 5> kModules = {{
    {"IK5COM.so",
     {"IK5FreeMemory", "IK5GetDpi", "IK5GetErrorStatus", "IK5GetImageType", "IK5GetMemorySize", "IK5GetPalette",
      "IK5GetSystemPalette", "IK5SetDpi", "IK5SetPalette"}},
    {"IK5EFFECT.so",
     {"IK5Affine", "IK5AntiAlias", "IK5AutoSelectImage", "IK5CheckSecretImage", "IK5Chroma", "IK5ClearClipBrd",
      "IK5ConvertColor", "IK5CopyImage", "IK5CreateImage", "IK5CustomFilter", "IK5Emboss", "IK5GetFromClipBrd",
      "IK5IsClipBrdData", "IK5Layer", "IK5Mosaic", "IK5Outline", "IK5Panorama", "IK5PasteImage", "IK5RemoveNoise",
      "IK5Resize", "IK5RGBGamma", "IK5RGBLevel", "IK5RGBRev", "IK5Rotation", "IK5SelectImage", "IK5SetGray",
      "IK5SetSecretImage", "IK5SetToClipBrd", "IK5Shade", "IK5Sharp", "IK5YCCGamma", "IK5YCCLevel", "IK5YCCRev",
      "IK5RotationEx", "IK5ResizeEx", "IK5AutoSelectImageEx", "IK5SelectImageEx"}},
    {"IK5FILE.so",
     {"IK5BmpFileLoad", "IK5BmpFileSave", "IK5FileLoad", "IK5FileType", "IK5FpxFileLoad", "IK5FpxFileSave",
      "IK5GifFileLoad", "IK5GifFileSave", "IK5JpegFileLoad", "IK5JpegFileSave", "IK5OpenFileDlg", "IK5PcxFileLoad",
      "IK5PcxFileSave", "IK5PngFileLoad", "IK5PngFileSave", "IK5SaveFileDlg", "IK5TiffFileLoad",
      "IK5TiffFileSave"}},
    {"IK5PRINT.so",
     {"IK5Arc", "IK5Chord", "IK5DrawText", "IK5Ellipse", "IK5FillRect", "IK5GetImageFromHdc", "IK5GetPaperSize",
      "IK5GetPixel", "IK5GetTextExtent", "IK5ImageOut", "IK5ImageOutToHwnd", "IK5Line", "IK5Paint", "IK5Pie",
      "IK5Polygon", "IK5Polyline", "IK5PreviewInit", "IK5PrintEndDoc", "IK5PrintEndPage", "IK5PrintStartDoc",
      "IK5PrintStartPage", "IK5Rectangle", "IK5RoundRect", "IK5SetDeviceMode", "IK5SetPixel", "IK5SetPrint",
      "IK5TexOut"}},
    {"IK5SCAN.so", {"IK5ScanExec", "IK5ScanList", "IK5ScanListLen", "IK5ScanSelect"}},
}};

// Tried marks that loading has been attempted, Handles holds one slot per module in kModules order
// (null when not opened), and Entries maps each found name to its address.
struct TImageKit {
  bool Tried = false;
  std::array<void*, kModules.size()> Handles{};
  // The transparent comparator lets Entry search by a const char* without building a std::string
  // first.
  std::map<std::string, void*, std::less<>> Entries;
  ~TImageKit() { FreeImageKit(); }
};

// A function-local static, so the table exists before its first use even when that use comes from
// another static initializer.
TImageKit& Kit() {
  static TImageKit kit;
  return kit;
}

// Yields nullptr for a name that was never found, or after FreeImageKit has emptied the table;
// callers test for this before calling.
template <typename F>
F Entry(const char* name) {
  auto it = Kit().Entries.find(name);
  return it == Kit().Entries.end() ? nullptr : reinterpret_cast<F>(it->second);
}

}  // namespace

void LoadImageKit() {
  TImageKit& kit = Kit();
  // Tried is set before any module is opened, so a run that found nothing is not retried, and it
  // stays set after FreeImageKit.
  if (kit.Tried) return;
  kit.Tried = true;
  const std::string folder = ExeFolder() + "Common Files\\Bin\\";
  for (size_t m = 0; m < kModules.size(); ++m) {
    const std::string path = rtl::ToLinuxPath(folder + kModules[m].File);
    // A conversion that fails or yields a relative path skips the module, so the loader never
    // searches its default paths for these files.
    if (path.empty() || path[0] != '/') continue;
    kit.Handles[m] = rtl::OpenSharedObject(path);
    // A module that will not open leaves its slot null and contributes no entries; the other
    // modules still load.
    if (!kit.Handles[m]) continue;
    for (const char* name : kModules[m].Names)
      if (void* entry = ::dlsym(kit.Handles[m], name)) kit.Entries[name] = entry;
  }
}

void FreeImageKit() {
  TImageKit& kit = Kit();
  // The entries are dropped before their modules are closed, so no lookup can return an address in
  // an unmapped library.
  kit.Entries.clear();
  for (void*& handle : kit.Handles) {
    if (handle) ::dlclose(handle);
    handle = nullptr;
  }
}

bool ImageKitBound(const char* name) { return Entry<void*>(name) != nullptr; }

int32_t ImageKitFileType(const std::string& fileName, uint8_t (&info)[kImageKitInfoSize]) {
  auto fn = Entry<int32_t (*)(const char*, int32_t, void*)>("IK5FileType");
  return fn ? fn(fileName.c_str(), 0, info) : 0;
}

intptr_t ImageKitFileLoad(const std::string& fileName, int32_t page) {
  auto fn = Entry<intptr_t (*)(const char*, int32_t, int32_t, int32_t, int32_t, int32_t)>("IK5FileLoad");
  return fn ? fn(fileName.c_str(), page, 0, 0, 0, 0) : 0;
}

void ImageKitImageOut(rtl::gfx::TDeviceContext* dc, intptr_t image, const rtl::gfx::Rect& rect) {
  if (auto fn = Entry<int32_t (*)(rtl::gfx::TDeviceContext*, intptr_t, const rtl::gfx::Rect*, int32_t)>("IK5ImageOut"))
    fn(dc, image, &rect, 0);
}

void ImageKitFreeMemory(intptr_t image) {
  if (auto fn = Entry<int32_t (*)(intptr_t)>("IK5FreeMemory")) fn(image);
}
