// The application-resource tree: per-program settings such as the
// application icon, and the installed edition of the suite.
#pragma once

#include <string>
#include <string_view>

#include "lib/foundation/TreeIni.h"

// The edition told by the suite menu-data file "VarlomenuW.Dat" in folder (the
// host folder's "Menu\Dat\" when folder is empty): from its second line on,
// the first line mentioning "Morvane" gives 0, one mentioning only
// "Pelloquin" gives 1; 0 without such a line or file.
int QDVEdition(std::string_view folder);

// Edition codes, used as the last level of edition-specific sections.
inline constexpr const char* kEditionCodes[] = {"QZ", "ZJ"};

class TAppResManager : public TTreeIni {
public:
  // An empty tree over the application root (or the host folder), with the
  // edition of the suite menu-data file when that file exists.
  TAppResManager();

  // Loads the tree of a program: BaseFolder + "Menu\Res\Dat\" + its file
  // name with ".tin". False (and an empty tree) when there is none.
  bool LoadFor(std::string_view exeName);
  // section when it holds key, else section + "\" + the edition code.
  std::string ResolveSection(std::string_view section, std::string_view key);
  std::string ReadString(std::string_view section, std::string_view key, std::string_view def);

  std::string BaseFolder;
  std::string ExePath;
  bool MenuFilePresent = false;
  int Edition = 0;
};

// The process-wide resource tree, created on first use.
TAppResManager& GetAppResManager();

// Makes the icon that the resource tree of exeName (the host program when
// empty) names under [Images] "DLLIcon" the application icon, when that
// icon file exists below BaseFolder + "Menu\Res\Ico\".
void LoadDllIcon(std::string_view exeName);
