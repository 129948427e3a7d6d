// The host executable's folder, shipped settings templates, file versions
// and font names.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/rtl/StringList.h"


// The folder of the host executable, Windows form, with a trailing "\".
std::string ExeFolder();
std::string AppFolder();

// The user copy of a shipped settings template: for ".tin", then ".ini", the
// first template dir + sysRel + name + ext that exists is copied to
// dir + usrRel + name + ext (creating that folder with its parents) unless
// the user copy is newer than the template and not empty; the copy is never
// read-only and replaces the user file whole (a temporary file renamed), so
// no reader in any process sees half of it. Returns the user path. Raises
// the silent cancel when neither template exists, and EInOutError when the
// user folder cannot be made (rtl::ForceDirectories) or the copy failed and
// no user copy with content is left.
std::string ResolveUserIni(std::string_view dir, std::string_view sysRel, std::string_view usrRel,
                           std::string_view name);

// Major, minor, release and build of a file's version; all 0 without one.
std::array<uint16_t, 4> GetFileVersion(std::string_view file);

// Replaces the list's lines by the face names a font choice offers, each
// behind its pitch character ("0" fixed, "1" variable). A non-zero filter
// then drops names: bit 1 those without a double-byte character, bit 2
// vertical faces (beginning with "@"), bit 4 variable-pitch faces; and the
// remaining names lose their pitch character.
void GetFontNames(rtl::TStringList& list, int filter);
