// Profile files on disk, addressed by Windows-form CP932 paths (mapped with
// ToLinuxPath). Every edit is written through at once and replaces the file
// atomically, so every reader in this process and in others sees it at once
// and a crash never leaves half a file. Parsed texts are cached per file and
// re-read when the file changed.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/profile/ProfileText.h"

namespace rtl {

// The current text of the file; empty when the file does not exist. A file
// that exists but cannot be read, or that holds more than a settings file
// may (FileBounds.h), throws EInOutError.
std::shared_ptr<const TProfileText> ReadProfile(std::string_view fileName);

// Applies edit to the current text and, when the text changed, writes it back;
// the file is created on the first write (its folder must exist). Writers in
// several processes take turns, so no process loses another's change. A
// failed write throws EInOutError and leaves the file as it was.
void UpdateProfile(std::string_view fileName, const std::function<void(TProfileText&)>& edit);

// Frees the cache of parsed texts, which lives until then; a library calls
// it when it is unloaded, after everything in it that reads settings is gone.
void ReleaseProfileCache();

}  // namespace rtl
