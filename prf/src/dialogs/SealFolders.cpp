/*
 * Builds the seal paths from a host folder and resolves register lines to files kept inside the
 * seal folder.
 */
#include "prf/src/dialogs/SealFolders.h"

#include "lib/foundation/Tools.h"
#include "prf/src/Attribute/SealPaths.h"

TDAT::TDAT() : TDAT(ExeFolder()) {}

TDAT::TDAT(std::string hostFolder)
    : HostFolder(std::move(hostFolder)), SealFolder(HostFolder + "EInkan\\"), RegisterFile(SealFolder + "EInkan.EIL") {}

std::string SealFileOf(const TDAT& dat, std::string_view line) {
  // Anything other than one plain file name yields empty.
  if (!IsPlainFileName(line)) return {};
  return SealFileBelow(dat.SealFolder + std::string(line), dat.HostFolder);
}
