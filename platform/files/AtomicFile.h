// Whole-file reads and crash-safe whole-file writes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rtl {

// The bytes of the file at a Linux path; nullopt when it does not exist.
// Other failures throw EInOutError naming the file.
std::optional<std::string> ReadWholeFile(const std::string& linuxPath);

// Replaces the file at a Linux path by `bytes`: a temporary file
// "<name>.XXXXXX" in the same folder is written, flushed to disk and renamed
// over the target, so readers and a crash see either the old or the new
// contents, never a mix. Temporary files of earlier writes whose writers
// died (killed before the rename) are removed first. Failures throw
// EInOutError naming the file; the target is then unchanged.
void WriteFileAtomic(const std::string& linuxPath, std::string_view bytes);

}  // namespace rtl
