/*
 * Checks that SharedObjectFault judges a library file before it is loaded. A whole copy of a real
 * library gets an empty message, and every truncated copy is reported as cut short, with
 * OpenSharedObject returning null for it. Text, empty and missing files each get their own
 * message.
 */
#include "platform/files/SharedObject.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "tests/support/TempFolder.h"

namespace {

// The bytes of a shared library this test is linked with.
std::string LibraryBytes() {
  Dl_info info{};
  // dladdr on std::cos finds the file of the loaded library that holds it, and the cast selects
  // the double overload; on failure the empty result fails the size check below.
  if (!::dladdr(reinterpret_cast<void*>(static_cast<double (*)(double)>(&std::cos)), &info)) return {};
  std::ifstream in(info.dli_fname, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SharedObject, AFileCutShortIsRefusedBeforeItIsLoaded) {
  const std::string library = LibraryBytes();
  ASSERT_GT(library.size(), 4096u);
  TempFolder dir;
  dir.Write("whole.so", library);
  EXPECT_EQ(rtl::SharedObjectFault(dir / "whole.so"), "");
  // The library is cut at 100 bytes, at half its length and one byte short, so early, middle and
  // final truncation must each be caught.
  for (size_t size : {size_t{100}, library.size() / 2, library.size() - 1}) {
    dir.Write("cut.so", library.substr(0, size));
    EXPECT_EQ(rtl::SharedObjectFault(dir / "cut.so"), "the file is cut short") << size;
    EXPECT_EQ(rtl::OpenSharedObject(dir / "cut.so"), nullptr) << size;
  }
  dir.Write("text.so", "not a library");
  dir.Write("empty.so");
  for (const char* name : {"text.so", "empty.so"}) EXPECT_EQ(rtl::SharedObjectFault(dir / name), "not a shared library");
  EXPECT_EQ(rtl::SharedObjectFault(dir / "none.so"), "the file cannot be read");
}

}  // namespace
