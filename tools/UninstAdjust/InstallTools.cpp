/*
 * Tidies CP932 folder paths for an install location: NormalizeFolderPath collapses repeated
 * backslashes after any network prefix, then AddTrailingBackslash uses LastCharStart to append a
 * "\" only when the last whole character is not already one.
 */
#include "tools/UninstAdjust/InstallTools.h"

#include "platform/rtl/Encoding.h"
#include "platform/rtl/StrUtils.h"

namespace uninst {

std::string CollapseDoubleBackslashes(std::string_view text) {
  std::string out(text);
  while (size_t pos = rtl::PosEx("\\\\", out)) out.erase(pos, 1);
  return out;
}

size_t LastCharStart(std::string_view text) {
  size_t last = std::string_view::npos;
  for (size_t i = 0; i < text.size(); i += rtl::CharLenAt(text, i)) last = i;
  return last;
}

std::string AddTrailingBackslash(std::string_view text) {
  const size_t last = LastCharStart(text);
  std::string out(text);
  if (last == std::string_view::npos || rtl::CharLenAt(text, last) != 1 || text[last] != '\\') out += '\\';
  return out;
}

std::string NormalizeFolderPath(std::string_view text) {
  const std::string_view networkPrefix = "\\\\";
  // Example: "\\srv\\a" keeps its leading "\\", its rest collapses to "srv\a", and the result is
  // "\\srv\a\".
  const size_t kept = text.starts_with(networkPrefix) ? networkPrefix.size() : 0;
  return AddTrailingBackslash(std::string(text.substr(0, kept)) + CollapseDoubleBackslashes(text.substr(kept)));
}

}  // namespace uninst
