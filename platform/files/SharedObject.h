// Loading shared libraries (plug-ins and outside libraries) by path, after a
// check that the file is whole: the loader maps a file cut short (an
// interrupted copy) and crashes on the missing part instead of failing.
#pragma once

#include <string>

namespace rtl {

// Empty when the file at a Linux path is a complete ELF shared object of
// this machine's kind (every part its headers name lies inside the file),
// else what is wrong with it.
std::string SharedObjectFault(const std::string& linuxPath);

// dlopen (RTLD_NOW | RTLD_LOCAL) of a complete shared object; nullptr when
// the file fails the check above or cannot be loaded.
void* OpenSharedObject(const std::string& linuxPath);

}  // namespace rtl
