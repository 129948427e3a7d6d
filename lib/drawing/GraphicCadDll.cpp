/*
 * Binds a shared CAD library at run time and wraps its functions. LoadGraphicCad opens the library
 * once and looks up every name in kNames into the slot of the same position in the single
 * process-wide library object. Each wrapper passes a TCalled position to Call, which returns the
 * wrapper's fallback when that slot is empty. Otherwise Call runs the function under a default
 * floating-point environment. The library stays open until the program ends, and file names are
 * converted from CP932 to UTF-16 before they are passed.
 */
#include "lib/drawing/GraphicCadDll.h"

#include <dlfcn.h>

#include <array>
#include <cfenv>

#include "lib/foundation/Tools.h"
#include "platform/files/Path.h"
#include "platform/files/SharedObject.h"
#include "platform/rtl/Encoding.h"

namespace {

// The order here is the lookup order; TCalled positions and the Entries slots both depend on it,
// so a name must not be inserted or moved without renumbering TCalled.
constexpr std::array<const char*, 54> kNames = {
    "GCDLL_GetFreeFigNo", "GCDLL_Load", "GCDLL_Close", "GCDLL_Draw", "GCDLL_Matching", "GCDLL_Zoom",
    "GCDLL_ReDraw", "GCDLL_Scroll", "GCDLL_GetElemMinMax", "GCDLL_SetBkColor", "GCDLL_GetBkColor",
    "GCDLL_ClientToCad", "GCDLL_CadToClient", "GCDLL_Convert", "GCDLL_GetPaperSize", "GCDLL_Fit",
    "GCDLL_PaperOrg", "GCDLL_SetBkReverseMode", "GCDLL_SetACadProperty", "GCDLL_GetACadProperty",
    "GCDLL_SwapColor", "GCDLL_IsDisplayPenWidth", "GCDLL_SetDisplayPenWidth", "GCDLL_IsPenWidthDetail",
    "GCDLL_SetPenWidthDetail", "GCDLL_IsFrameDraw", "GCDLL_SetFrameDraw", "GCDLL_GetLayerCount",
    "GCDLL_GetLayerName", "GCDLL_LoadLayerName", "GCDLL_IsDisplayLinePitch", "GCDLL_SetDisplayLinePitch",
    "GCDLL_SetDrawOrder", "GCDLL_SetMonoTone", "GCDLL_SetDrawFillElem", "GCDLL_GetDrawOrder",
    "GCDLL_GetMonoTone", "GCDLL_GetDrawFillElem", "GCDLL_SetLayerDrawMode", "GCDLL_GetLayerDrawMode",
    "GCDLL_SetDrawBack", "GCDLL_IsDrawBack", "GCDLL_IsWhiteFillWhiteDraw", "GCDLL_SetWhiteFillWhiteDraw",
    "GCDLL_GetACadSupportVersions", "GCDLL_GetACadSupportVerNames", "GCDLL_IsACadPaperArea",
    "GCDLL_GetSupportACadConverterVersions", "GCDLL_GetSupportACadConverterVerNames", "GCDLL_IsACadConvert",
    "GCDLL_DoACadConvert", "GCDLL_DoACadVerCheck", "GCDLL_GetFigName", "GCDLL_SetFigName",
};

// The functions the system calls, by their position in kNames.
enum TCalled : size_t {
  // Each value is an index into kNames, e.g. kGetElemMinMax = 8 selects "GCDLL_GetElemMinMax"; the
  // names between them are looked up but never called.
  kGetFreeFigNo = 0, kLoad = 1, kClose = 2, kDraw = 3, kMatching = 4, kGetElemMinMax = 8, kSetBkColor = 9,
  kSetBkReverseMode = 17, kSetDisplayPenWidth = 22, kIsPenWidthDetail = 23, kSetPenWidthDetail = 24,
  kSetDrawOrder = 32, kSetMonoTone = 33, kSetDrawFillElem = 34, kSetLayerDrawMode = 38,
};

// Entries stay null until LoadGraphicCad fills them, and a name the library lacks keeps its null,
// which is what makes Call fall back.
struct TGraphicCadLibrary {
  void* Handle = nullptr;
  std::array<void*, kNames.size()> Entries{};
  ~TGraphicCadLibrary() {
    if (Handle) ::dlclose(Handle);
  }
};

// A function-local static, created on first use and destroyed at exit, when its destructor closes
// the handle.
TGraphicCadLibrary& Library() {
  static TGraphicCadLibrary library;
  return library;
}

// Restores the caller's floating-point environment whatever the call did.
class TFpuGuard {
public:
  // The caller's environment is saved before the default one is installed, so the destructor can
  // put it back even if the call changed the masks or the rounding.
  TFpuGuard() {
    std::fegetenv(&saved_);
    std::fesetenv(FE_DFL_ENV);
  }
  ~TFpuGuard() { std::fesetenv(&saved_); }
  TFpuGuard(const TFpuGuard&) = delete;
  TFpuGuard& operator=(const TFpuGuard&) = delete;

private:
  std::fenv_t saved_;
};

// fallback without the function, else the library's result.
template <typename R, typename... Args>
R Call(TCalled which, R fallback, Args... args) {
  // The function type is deduced from the argument types at the call site, so each wrapper passes
  // exactly the types the library expects, e.g. int32_t{on} rather than a bool.
  auto fn = reinterpret_cast<R (*)(Args...)>(Library().Entries[which]);
  if (!fn) return fallback;
  TFpuGuard guard;
  return fn(args...);
}

// The library reports success with any nonzero result.
bool Succeeded(int32_t result) { return result != 0; }

// Decodes the UTF-8 form by its lead byte (below 0x80 one byte, below 0xE0 two, below 0xF0 three,
// else four) and splits code points above 0xFFFF into a surrogate pair: U+1F600 gives 0xD83D
// 0xDE00. A sequence cut short at the end of the string keeps only the bits read.
std::u16string Utf16(const std::string& cp932) {
  const std::string utf8 = rtl::Cp932ToUtf8(cp932);
  std::u16string out;
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    const int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t cp = len == 1 ? c : c & (0x3F >> (len - 1));
    for (int k = 1; k < len && i + k < utf8.size(); ++k) cp = cp << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += len;
    if (cp >= 0x10000) {
      out.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

}  // namespace

int LoadGraphicCad(std::string_view folder) {
  TGraphicCadLibrary& lib = Library();
  // A second load does nothing and reports 2; the bound entries stay as they are.
  if (lib.Handle) return 2;
  const std::string base = folder.empty() ? ExeFolder() + "BriskCad\\" : std::string(folder);
  const std::string path = rtl::ToLinuxPath(base + "BriskGraphicCAD.so");
  // Only an absolute path reaches the loader, so the library is never looked up on the process
  // search path; a relative result fails with 0.
  if (path.empty() || path[0] != '/') return 0;
  lib.Handle = rtl::OpenSharedObject(path);
  if (!lib.Handle) return 0;
  // Every name is looked up, and missing ones are left null rather than failing the load.
  for (size_t i = 0; i < kNames.size(); ++i) lib.Entries[i] = ::dlsym(lib.Handle, kNames[i]);
  return 1;
}

int32_t GraphicCadGetFreeFigNo() { return Call<int32_t>(kGetFreeFigNo, -1); }

bool GraphicCadLoad(int32_t figure, const std::string& fileName) {
  // The converted name lives until the call returns, so the pointer passed stays valid for the
  // whole call.
  const std::u16string name = Utf16(fileName);
  return Succeeded(Call<int32_t>(kLoad, 0, figure, name.c_str()));
}

bool GraphicCadClose(int32_t figure) { return Succeeded(Call<int32_t>(kClose, 0, figure)); }

bool GraphicCadDraw(int32_t figure, void* window, rtl::gfx::TDeviceContext* dc, int32_t left, int32_t top,
                    int32_t right, int32_t bottom) {
  return Succeeded(Call<int32_t>(kDraw, 0, figure, window, dc, left, top, right, bottom));
}

bool GraphicCadMatching(int32_t figure, void* window, rtl::gfx::TDeviceContext* dc, int32_t left, int32_t top,
                        int32_t right, int32_t bottom) {
  return Succeeded(Call<int32_t>(kMatching, 0, figure, window, dc, left, top, right, bottom));
}

bool GraphicCadGetElemMinMax(int32_t figure, double& minX, double& minY, double& maxX, double& maxY) {
  return Succeeded(Call<int32_t>(kGetElemMinMax, 0, figure, &minX, &minY, &maxX, &maxY));
}

// The library's result is returned as it is, not turned into success or failure.
int32_t GraphicCadSetBkColor(int32_t figure, int32_t color) { return Call<int32_t>(kSetBkColor, -1, figure, color); }

bool GraphicCadSetBkReverseMode(bool on) { return Succeeded(Call<int32_t>(kSetBkReverseMode, 0, int32_t{on})); }
bool GraphicCadSetDisplayPenWidth(bool on) { return Succeeded(Call<int32_t>(kSetDisplayPenWidth, 0, int32_t{on})); }
bool GraphicCadIsPenWidthDetail() { return Succeeded(Call<int32_t>(kIsPenWidthDetail, 0)); }
bool GraphicCadSetPenWidthDetail(bool on) { return Succeeded(Call<int32_t>(kSetPenWidthDetail, 0, int32_t{on})); }
// These four setters pass a 0 before the value, as the library's first argument.
bool GraphicCadSetDrawOrder(int32_t value) { return Succeeded(Call<int32_t>(kSetDrawOrder, 0, int32_t{0}, value)); }
bool GraphicCadSetMonoTone(bool on) { return Succeeded(Call<int32_t>(kSetMonoTone, 0, int32_t{0}, int32_t{on})); }
bool GraphicCadSetDrawFillElem(bool on) { return Succeeded(Call<int32_t>(kSetDrawFillElem, 0, int32_t{0}, int32_t{on})); }
bool GraphicCadSetLayerDrawMode(int32_t value) { return Succeeded(Call<int32_t>(kSetLayerDrawMode, 0, int32_t{0}, value)); }
