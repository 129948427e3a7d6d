/*
 * Tests whether a Windows-form path names a regular file by converting it to a Linux path for
 * std::filesystem. It also writes a note that names a file relative to the host folder.
 */
#include "prf/src/HostFileNotes.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "lib/foundation/ProgramNotes.h"
#include "lib/foundation/Tools.h"
#include "platform/files/Path.h"
#include "platform/rtl/Encoding.h"

bool IsRegularFileAt(const std::string& windowsPath) {
  std::error_code ec;
  // With the error_code overload, a missing path or a failed lookup gives false instead of
  // throwing.
  return std::filesystem::is_regular_file(rtl::ToLinuxPath(windowsPath), ec);
}

void SayHostFile(std::string_view what, const std::string& windowsPath, std::string_view note) {
  const std::string host = ExeFolder();
  std::string name = windowsPath.starts_with(host) ? windowsPath.substr(host.size()) : windowsPath;
  name = rtl::Cp932ToUtf8(name);
  // The backslashes are replaced only after the conversion to UTF-8, because in CP932 the byte
  // 0x5C can be the second byte of a double-byte character.
  std::replace(name.begin(), name.end(), '\\', '/');
  SayNote(std::string(what) + " " + name + " " + std::string(note));
}
