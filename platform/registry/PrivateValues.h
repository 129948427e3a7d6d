// Registry values kept private to a program and the libraries it loads (a
// print job's own), over the values of the registry file.
#pragma once

#include <string_view>

#include "platform/registry/Registry.h"

namespace rtl {

// Keeps the value name of key (below root) private: from now on it reads as
// the text value, and what is written to it or deleted stays in memory,
// while the registry file keeps what it holds there (no key is made in the
// file only for it). So programs that share the file never see each
// other's value.
void KeepRegistryValuePrivate(HKey root, std::string_view key, std::string_view name, std::string_view value);
// The same, starting from what the value holds now (nothing when it is missing).
void KeepRegistryValuePrivate(HKey root, std::string_view key, std::string_view name);
// Ends every private value: the file's values show again.
void ForgetPrivateRegistryValues();

}  // namespace rtl
