// Per-application settings in the registry of the current user, below
// RegRoot, and the stored window positions of forms.
#pragma once

#include <string>
#include <string_view>

#include "platform/registry/Registry.h"
#include "platform/ui/FormGeometry.h"

// The maker's registry root below HKEY_CURRENT_USER.
inline constexpr std::string_view RegRoot = "Software\\Varlo";

// The application name used in registry paths instead of the host
// executable's name; empty (not overwritten) unless a program sets it.
std::string GetAppNameOverwrite();
bool AppNameOverwritten();
void SetAppNameOverwrite(std::string_view name);

// Typed values under KeyPath(): RegRoot, then "\" + AppName when UseAppName,
// then "\" + Section unless Section is "（なし）" (none).
class TExtRegistry {
public:
  // Section: the owner's name, or none without owner. AppName: the override,
  // else the host executable's file name, cut before its first ".".
  explicit TExtRegistry(const rtl::TFormGeometry* owner = nullptr);

  const std::string& Section() const { return section_; }
  // An empty section means none.
  void SetSection(std::string_view section);
  std::string KeyPath() const;

  // The default unless KeyPath exists and holds a value of the type read
  // (integers for ReadBool and ReadInteger). Nothing is created. A damaged
  // registry file raises EInOutError.
  std::string ReadString(std::string_view name, std::string_view def) const;
  bool ReadBool(std::string_view name, bool def) const;
  int ReadInteger(std::string_view name, int def) const;
  // Creates KeyPath when missing.
  void WriteString(std::string_view name, std::string_view value);

  // Window positions lie under RegRoot\AppName\<form name>\WinPos, whatever
  // UseAppName and Section say: integers "Top", "Left", "Width", "Height"
  // and "WindowState".
  // Once per object: applies the stored position (and the size for a
  // sizeable form) and window state; a stored minimised state restores as
  // normal. False when nothing could be applied.
  bool LoadFormPos(rtl::TFormGeometry& form);
  // LoadFormPos, else CenterForm.
  bool RestoreFormPos(rtl::TFormGeometry& form);
  // The window state; for a normal form also the position, and the size
  // when sizeable.
  void SaveFormPos(const rtl::TFormGeometry& form);

  std::string AppName;
  bool UseAppName = true;
  bool PositionLoaded = false;

private:
  std::string WinPosKey(const rtl::TFormGeometry& form) const;

  std::string section_;
};

// Centres the form on its screen's work area, never left of or above it.
void CenterForm(rtl::TFormGeometry& form);
