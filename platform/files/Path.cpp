#include "platform/files/Path.h"

#include <cstdlib>
#include <filesystem>

#include "platform/rtl/Encoding.h"

namespace rtl {

std::string ToLinuxPath(std::string_view windowsPath) {
  std::string out;
  out.reserve(windowsPath.size());
  for (size_t i = 0; i < windowsPath.size();) {
    size_t len = CharLenAt(windowsPath, i);
    if (len == 1 && windowsPath[i] == '\\')
      out += '/';
    else
      out.append(windowsPath.substr(i, len));
    i += len;
  }
  return Cp932ToUtf8(out);
}

std::string HostFolder() {
  if (const char* root = std::getenv("LQN_HOST_ROOT"); root && *root) {
    std::string folder = root;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
  }
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string(".") : exe.parent_path().string();
}

std::string FromLinuxPath(std::string_view linuxPath) {
  std::string out = Utf8ToCp932(linuxPath);
  for (size_t i = 0; i < out.size();) {
    size_t len = CharLenAt(out, i);
    if (len == 1 && out[i] == '/') out[i] = '\\';
    i += len;
  }
  return out;
}

}  // namespace rtl
