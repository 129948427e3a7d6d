// The files of a plug-in's settings by their places below the host folder:
// the one table the plug-in takes the paths of what it reads from, and the
// host the files it copies into a host folder from, so that every file the
// plug-in reads is copied.
#pragma once

#include <string>
#include <string_view>

#include "platform/files/FileBounds.h"

namespace prf_files {

// The folders, relative to the host folder, Windows form with a trailing "\".
inline constexpr const char* kFormFolder = "Yek\\Prf3\\";
inline constexpr const char* kSysFolder = "Yek\\Prf3\\Sys\\";    // the shipped page settings (templates)
inline constexpr const char* kUsrFolder = "Yek\\Prf3\\Usr\\";    // their user copies
inline constexpr const char* kFrmFolder = "Yek\\Prf3\\Frm\\";    // the pre-printed forms (overlays)
inline constexpr const char* kDefFolder = "Yek\\Prf3\\Def\\";    // the first-run changes
inline constexpr const char* kHelpFolder = "Yek\\Prf3\\Hlp\\";

// How the name of a settings file is made.
enum class Naming {
  Fixed,  // the name itself
  Code,   // the plug-in code and the extension
  Page,   // a page name (FormPageName: the code and one hexadecimal digit) and the extension
};

// Whose the file in the host folder is.
enum class Owner {
  Host,    // the host's copy of the settings' own, which nothing else writes
  User,    // the user's settings, made and written by the plug-in there: a
           // copy replaces one only when it is newer, and a kept host folder
           // keeps them when the settings no longer have them
  Plugin,  // handed over to the plug-in, which takes it in once and deletes
           // it: a kept host folder is given each content of it once
};

struct SettingsFile {
  const char* folder;
  Naming naming;
  const char* name;  // the name (Fixed), else the extension
  const rtl::FileBound* bound;
  Owner owner;
};

inline constexpr SettingsFile kShippedPage{kSysFolder, Naming::Page, ".ini", &rtl::kSettingsFileBound, Owner::Host};
inline constexpr SettingsFile kShippedPageTin{kSysFolder, Naming::Page, ".tin", &rtl::kSettingsFileBound, Owner::Host};
inline constexpr SettingsFile kUserPage{kUsrFolder, Naming::Page, ".ini", &rtl::kSettingsFileBound, Owner::User};
inline constexpr SettingsFile kUserPageTin{kUsrFolder, Naming::Page, ".tin", &rtl::kSettingsFileBound, Owner::User};
inline constexpr SettingsFile kOverlay{kFrmFolder, Naming::Page, ".DAT", &rtl::kOverlayFileBound, Owner::Host};
inline constexpr SettingsFile kMarkers{kFormFolder, Naming::Fixed, "Mark.Dat", &rtl::kSettingsFileBound, Owner::Host};
inline constexpr SettingsFile kFirstRunChanges{kDefFolder, Naming::Code, ".ini", &rtl::kSettingsFileBound,
                                               Owner::Plugin};
inline constexpr SettingsFile kHelp{kHelpFolder, Naming::Code, ".pdf", &rtl::kSettingsFileBound, Owner::Host};

inline constexpr const SettingsFile* kSettingsFiles[] = {&kShippedPage, &kShippedPageTin, &kUserPage, &kUserPageTin,
                                                         &kOverlay,     &kMarkers,        &kFirstRunChanges, &kHelp};

// The file's name: base is the page name (Naming::Page) or the plug-in code
// (Naming::Code); a fixed name takes none.
inline std::string NameOf(const SettingsFile& file, std::string_view base = {}) {
  return file.naming == Naming::Fixed ? std::string(file.name) : std::string(base) + file.name;
}

// The file's path below the host folder hostFolder (Windows form with a
// trailing "\").
inline std::string PathOf(const SettingsFile& file, std::string_view hostFolder, std::string_view base = {}) {
  return std::string(hostFolder) + file.folder + NameOf(file, base);
}

}  // namespace prf_files
