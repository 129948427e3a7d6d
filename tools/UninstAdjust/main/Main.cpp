// UninstAdjust {product GUID} <uninstall key name>: tidies the product's
// uninstall entries in the registry. The arguments are UTF-8, as a terminal
// gives them. Exits with 0, or with 1 and one line on standard error when an
// error ends the scan of the entries, when the key name names no entry of
// the product, when the current entry's install folder cannot be made, or
// when an entry cannot be moved.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "platform/rtl/Encoding.h"
#include "platform/rtl/Errors.h"
#include "tools/UninstAdjust/AdjustUninstallEntries.h"

namespace {

int Fail(const std::string& messageUtf8) {
  std::fprintf(stderr, "UninstAdjust: %s\n", messageUtf8.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    std::vector<std::string> params;
    for (int i = 1; i < argc; ++i) params.push_back(rtl::Utf8ToCp932(argv[i]));
    uninst::TLocalMachineRegistry registry;
    return uninst::AdjustUninstallEntries(params, registry, stderr) ? 0 : 1;
  } catch (const rtl::Exception& e) {
    return Fail(e.MessageUtf8());
  } catch (const std::exception& e) {
    return Fail(e.what());
  }
}
