/*
 * Finds the suite's base folder and edition, and loads a program's resource tree from a ".tin"
 * file below that folder. The constructor takes BaseFolder from the application root or the host
 * folder, and the edition from the menu-data file. LoadFor may move BaseFolder to the program's
 * own folder and derive the edition again from a background image. ReadString falls back from a
 * section to its edition subsection, and LoadDllIcon reloads the one shared instance on each call.
 */
#include "lib/foundation/AppResManager.h"

#include "lib/foundation/ApplicationRoot.h"
#include "lib/foundation/FileUtils.h"
#include "lib/foundation/Tools.h"
#include "platform/desktop/Application.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Path.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/StrUtils.h"

namespace {

constexpr const char* kMenuData = "VarlomenuW.Dat";

// The path with its extension (after the last "." of its file name) replaced.
std::string ChangeFileExt(std::string_view path, std::string_view ext) {
  std::string name = rtl::ExtractFileName(path);
  size_t dot = name.rfind('.');
  // Cuts the extension, dot included, off the end of the path. For "C:\a\prog.exe" the name is
  // "prog.exe" with the dot at 4, so four characters go and ".tin" gives "C:\a\prog.tin". A name
  // with no dot keeps the whole path.
  std::string base(path.substr(0, path.size() - (dot == std::string::npos ? 0 : name.size() - dot)));
  return base + std::string(ext);
}

bool HasExtension(std::string_view path) {
  return rtl::ExtractFileName(path).find('.') != std::string::npos;
}

}  // namespace

int QDVEdition(std::string_view folder) {
  std::string dir = folder.empty() ? ExeFolder() + "Menu\\Dat\\" : std::string(folder);
  std::string file = dir + kMenuData;
  if (!FileExistsSafe(file)) return 0;
  rtl::TStringList lines;
  try {
    lines.SetText(rtl::ReadWholeFile(rtl::ToLinuxPath(file), rtl::kSettingsFileBound).value_or(std::string()));
  } catch (const rtl::Exception&) {
    return 0;
  }
  // The loop starts at index 1, so the first line never decides, and the first matching line ends
  // the search.
  for (int i = 1; i < lines.Count(); ++i) {
    std::string line = rtl::Trim(lines[i]);
    if (rtl::PosEx("Morvane", line) > 0) return 0;
    if (rtl::PosEx("Pelloquin", line) > 0) return 1;
  }
  return 0;
}

TAppResManager::TAppResManager() {
  BaseFolder = FindApplicationRoot();
  if (BaseFolder.empty()) BaseFolder = ExeFolder();
  MenuFilePresent = FileExistsSafe(BaseFolder + "Menu\\Dat\\" + kMenuData);
  if (MenuFilePresent) Edition = QDVEdition(BaseFolder + "Menu\\Dat\\");
}

bool TAppResManager::LoadFor(std::string_view exeName) {
  std::string folder = rtl::ExtractFilePath(exeName);
  bool baseFromExe = false;
  if (!folder.empty()) {
    ExePath = std::string(exeName);
    // Only a program folder that holds its own resource data becomes the base folder, and that
    // also makes the edition be derived again below.
    if (rtl::DirectoryExists(folder + "Menu\\Res\\Dat\\")) {
      BaseFolder = folder;
      baseFromExe = true;
    }
  } else {
    ExePath = BaseFolder + std::string(exeName);
  }
  if (!HasExtension(ExePath)) ExePath += ".exe";

  std::string tin = BaseFolder + "Menu\\Res\\Dat\\" + ChangeFileExt(rtl::ExtractFileName(exeName), ".tin");
  if (!FileExistsSafe(tin)) {
    Clear();
    Lines.Clear();
    return false;
  }
  LoadFromFile(tin, 2);
  if (baseFromExe || !MenuFilePresent) {
    std::string bg = TTreeIni::ReadString("Images\\QZ", "BG", "");
    // Reads the unresolved "Images\QZ" section directly. When an image file of that name with
    // ".dat" exists the edition is 0, else 1.
    Edition = FileExistsSafe(BaseFolder + "Menu\\Res\\Img\\" + ChangeFileExt(bg, ".dat")) ? 0 : 1;
  }
  return true;
}

std::string TAppResManager::ResolveSection(std::string_view section, std::string_view key) {
  if (GetSection(section).FindName(key) >= 0) return std::string(section);
  // Any edition other than 1 uses the first code. With Edition 1 and no "DLLIcon" in "Images", the
  // key is read from "Images\ZJ".
  return std::string(section) + "\\" + kEditionCodes[Edition == 1 ? 1 : 0];
}

std::string TAppResManager::ReadString(std::string_view section, std::string_view key, std::string_view def) {
  return TTreeIni::ReadString(ResolveSection(section, key), key, def);
}

TAppResManager& GetAppResManager() {
  static TAppResManager manager;
  return manager;
}

void LoadDllIcon(std::string_view exeName) {
  TAppResManager& manager = GetAppResManager();
  manager.LoadFor(exeName.empty() ? rtl::HostExeName() : std::string(exeName));
  std::string name = manager.ReadString("Images", "DLLIcon", "");
  if (name.empty()) return;
  std::string icon = manager.BaseFolder + "Menu\\Res\\Ico\\" + name;
  if (FileExistsSafe(icon)) rtl::desktop::Application::Instance().SetIcon(rtl::ToLinuxPath(icon));
}
