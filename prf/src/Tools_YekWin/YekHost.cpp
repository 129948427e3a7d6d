/*
 * These functions hold the process-wide table of host functions and build, send and read requests
 * for it. BindYekDll loads the host data library by absolute path and stores its exports in a
 * single static state. SetYekHostCallbacks stores the host's own functions beside them, and
 * YekHostFunctions merges the two tables on every call. SendYekRequest reaches whatever data
 * function that merge yields. The text helpers move code-page text in and out of the fixed
 * 256-byte fields.
 */
#include "prf/src/Tools_YekWin/YekHost.h"

#include <dlfcn.h>

#include <cstring>
#include <filesystem>

#include "platform/files/Path.h"
#include "platform/rtl/Encoding.h"
#include "platform/rtl/Errors.h"

namespace {

// Library and Host are kept apart so that resetting or rebinding one leaves the other; Handle is
// non-null only while Library holds functions from it.
struct THostState {
  TYekHostFunctions Library;
  TYekHostFunctions Host;
  void* Handle = nullptr;
};

// A function-local static, so the state exists on first use whatever the call order.
THostState& State() {
  static THostState state;
  return state;
}

void ReleaseLibrary() {
  THostState& s = State();
  s.Library = TYekHostFunctions();
  if (s.Handle) dlclose(s.Handle);
  s.Handle = nullptr;
}

template <typename Fn>
Fn Lookup(void* handle, const char* name) {
  return reinterpret_cast<Fn>(dlsym(handle, name));
}

}  // namespace

TYekHostFunctions YekHostFunctions() {
  const THostState& s = State();
  TYekHostFunctions f = s.Library;
  // Only the three functions the host can hand over are overridden; KmkTextData and KikTitleData
  // always come from Library.
  if (s.Host.Version) f.Version = s.Host.Version;
  if (s.Host.Data) f.Data = s.Host.Data;
  if (s.Host.KshData) f.KshData = s.Host.KshData;
  return f;
}

std::string YekDllPath() {
  const std::string windowsPath = rtl::FromLinuxPath(rtl::HostFolder()) + "\\Common Files\\Bin\\YekDll.so";
  std::error_code ec;
  // With the error code set, absolute yields an empty path, so an unreadable current folder gives
  // an empty result instead of throwing.
  return std::filesystem::absolute(rtl::ToLinuxPath(windowsPath), ec).lexically_normal().string();
}

bool BindYekDll(TYekDllExports exports) {
  const std::string path = YekDllPath();
  std::error_code ec;
  // A missing file returns before any state is touched, so a library bound earlier stays bound.
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    ReleaseLibrary();
    return false;
  }
  TYekHostFunctions f;
  f.Version = Lookup<TGetYekDllVersion>(handle, kYekDllVersionName);
  f.Data = Lookup<TGetYekDllData>(handle, kYekDllDataName);
  f.KshData = Lookup<TGetYekDllKshData>(handle, kYekDllKshDataName);
  bool complete = f.Version && f.Data && f.KshData;
  if (exports == TYekDllExports::All) {
    f.KmkTextData = Lookup<TGetYekDllKmkTextData>(handle, kYekDllKmkTextDataName);
    f.KikTitleData = Lookup<TGetYekDllKikTitleData>(handle, kYekDllKikTitleDataName);
    complete = complete && f.KmkTextData && f.KikTitleData;
  }
  // The old handle is closed only after the new dlopen, so reopening the same file keeps it loaded
  // through the shared reference count.
  ReleaseLibrary();
  // When the lookups fail, short-circuiting keeps a null Version from being called.
  if (!complete || f.Version(nullptr) < kYekDllMinVersion) {
    dlclose(handle);
    return false;
  }
  State().Library = f;
  State().Handle = handle;
  return true;
}

void SetYekHostCallbacks(TGetYekDllVersion version, TGetYekDllData data, TGetYekDllKshData kshData) {
  State().Host = TYekHostFunctions{version, data, kshData, nullptr, nullptr};
}

void ResetYekHostFunctions() {
  ReleaseLibrary();
  State().Host = TYekHostFunctions();
}

TYekDll NewYekRequest(int32_t code, int32_t subCode) {
  TYekDll request;
  InitYekDll(request);
  request.Code = code;
  request.SubCode = subCode;
  return request;
}

int32_t SendYekRequest(TYekDll& request) {
  TGetYekDllData data = YekHostFunctions().Data;
  return data ? data(&request) : -1;
}

std::string_view CutAtCharBoundary(std::string_view text, size_t maxBytes) {
  size_t end = 0;
  while (end < text.size()) {
    const bool lead = rtl::IsLeadByte(static_cast<unsigned char>(text[end]));
    // A lead byte counts as two bytes with its trail byte.
    const size_t len = lead ? 2 : 1;
    // For example, with maxBytes 2 and text "a" followed by a double-byte character, end stops at
    // 1 and only "a" is kept; a lead byte at the very end is also dropped.
    if (end + len > text.size() || end + len > maxBytes) break;
    end += len;
  }
  return text.substr(0, end);
}

std::string YekText(const char (&field)[kYekTextSize]) {
  // A full 256-byte field ending in a lead byte yields 255 bytes.
  return std::string(CutAtCharBoundary(std::string_view(field, strnlen(field, kYekTextSize)), kYekTextSize));
}

std::string YekText(const char* text) { return text ? std::string(text) : std::string(); }

void SetYekText(TYekDll& request, std::string_view text) {
  if (text.size() > kYekTextSize - 1) {
    throw rtl::ESettingsError("ホストへの要求 " + std::to_string(request.Code) + " の Text0 には " +
                              std::to_string(kYekTextSize - 1) + " バイトまでしか入りません（" +
                              std::to_string(text.size()) + " バイトの文字列）。");
  }
  // The whole field is cleared first, so no bytes of an earlier text remain, and the text always
  // ends with a zero because at most 255 bytes are copied.
  std::memset(request.Text0, 0, kYekTextSize);
  std::memcpy(request.Text0, text.data(), text.size());
}

void SetYekInputText(TYekDll& request, const std::string& text) {
  // The pointer addresses text's own buffer, so text must outlive the call and stay unchanged.
  request.InputText = text.c_str();
  // A longer text leaves Text0 untouched; a request from NewYekRequest therefore keeps it empty.
  if (text.size() <= kYekTextSize - 1) SetYekText(request, text);
}
