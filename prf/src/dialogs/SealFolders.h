// The seal paths (TDAT): the folders and the register file of the electronic
// seals below the host executable's folder, and the files that register
// lines name, kept inside the seal folder.
#pragma once

#include <string>
#include <string_view>

struct TDAT {
  // The paths of the current host folder.
  TDAT();
  // The paths below hostFolder (Windows form with a trailing "\").
  explicit TDAT(std::string hostFolder);

  std::string HostFolder;    // the host executable's folder, Windows form with a trailing "\"
  std::string SealFolder;    // HostFolder + "EInkan\"
  std::string RegisterFile;  // SealFolder + "EInkan.EIL"
};

// The full path of the file a register line names in the seal folder; empty
// when the line is not one plain file name or the file lies outside the seal
// folder once links, "." and ".." are resolved. An empty path counts as a
// missing seal file.
std::string SealFileOf(const TDAT& dat, std::string_view line);
