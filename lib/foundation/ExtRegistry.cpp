/*
 * Keeps per-application settings and form window positions in the current user's registry. Every
 * call opens its own rtl::TRegistry, so no key stays open between calls. AppName is fixed in the
 * constructor from the process-wide override or the host executable's name, so SetAppNameOverwrite
 * must run before objects are built. Plain values go under KeyPath(), positions under WinPosKey,
 * and LoadFormPos acts once per object through PositionLoaded.
 */
#include "lib/foundation/ExtRegistry.h"

#include <algorithm>
#include <optional>

#include "platform/files/Path.h"

namespace {

const char* const kNoSection = "（なし）";

std::string& AppNameOverwrite() {
  static std::string name;
  return name;
}

// A value of the same name stored as a string counts as absent.
std::optional<int32_t> ReadInt(const rtl::TRegistry& reg, std::string_view name) {
  if (reg.GetDataType(name) != rtl::TRegDataType::rdInteger) return std::nullopt;
  return reg.ReadInteger(name);
}

rtl::TWindowState StateOf(int32_t stored) {
  // Only the maximised value survives; any other stored number, minimised included, becomes
  // normal.
  return stored == static_cast<int>(rtl::TWindowState::wsMaximized) ? rtl::TWindowState::wsMaximized
                                                                      : rtl::TWindowState::wsNormal;
}

}  // namespace

std::string GetAppNameOverwrite() { return AppNameOverwrite(); }

bool AppNameOverwritten() { return !AppNameOverwrite().empty(); }

void SetAppNameOverwrite(std::string_view name) { AppNameOverwrite() = name; }

TExtRegistry::TExtRegistry(const rtl::TFormGeometry* owner)
    : AppName(AppNameOverwritten() ? GetAppNameOverwrite() : rtl::HostExeName()),
      section_(owner ? owner->Name : kNoSection) {
  // Cuts at the first dot: "tool.exe" gives "tool", "my.tool.exe" gives "my", and a name without a
  // dot stays whole.
  AppName = AppName.substr(0, AppName.find('.'));
}

void TExtRegistry::SetSection(std::string_view section) { section_ = section.empty() ? kNoSection : section; }

std::string TExtRegistry::KeyPath() const {
  std::string path(RegRoot);
  if (UseAppName) path += "\\" + AppName;
  if (section_ != kNoSection) path += "\\" + section_;
  return path;
}

std::string TExtRegistry::ReadString(std::string_view name, std::string_view def) const {
  rtl::TRegistry reg;
  if (!reg.OpenKeyReadOnly(KeyPath()) || reg.GetDataType(name) != rtl::TRegDataType::rdString)
    return std::string(def);
  return reg.ReadString(name);
}

bool TExtRegistry::ReadBool(std::string_view name, bool def) const { return ReadInteger(name, def ? 1 : 0) != 0; }

int TExtRegistry::ReadInteger(std::string_view name, int def) const {
  rtl::TRegistry reg;
  if (!reg.OpenKeyReadOnly(KeyPath())) return def;
  return ReadInt(reg, name).value_or(def);
}

void TExtRegistry::WriteString(std::string_view name, std::string_view value) {
  rtl::TRegistry reg;
  reg.OpenKey(KeyPath(), true);
  reg.WriteString(name, value);
}

std::string TExtRegistry::WinPosKey(const rtl::TFormGeometry& form) const {
  return std::string(RegRoot) + "\\" + AppName + "\\" + form.Name + "\\WinPos";
}

bool TExtRegistry::LoadFormPos(rtl::TFormGeometry& form) {
  // PositionLoaded is set before reading, so later calls return true at once; only a missing
  // WindowState clears it again.
  if (PositionLoaded) return true;
  PositionLoaded = true;
  rtl::TRegistry reg;
  if (!reg.OpenKeyReadOnly(WinPosKey(form))) return false;
  form.WindowState = rtl::TWindowState::wsNormal;
  auto top = ReadInt(reg, "Top"), left = ReadInt(reg, "Left"), state = ReadInt(reg, "WindowState");
  auto width = form.Sizeable ? ReadInt(reg, "Width") : form.Width;
  auto height = form.Sizeable ? ReadInt(reg, "Height") : form.Height;
  // With all five values, position and size are applied. With WindowState but a gap elsewhere,
  // only the state is applied and the result is still true. Without WindowState the form is left
  // normal and false returned.
  if (top && left && width && height && state) {
    form.Left = *left;
    form.Top = *top;
    form.Width = *width;
    form.Height = *height;
  } else if (!state) {
    PositionLoaded = false;
    return false;
  }
  form.WindowState = StateOf(*state);
  return true;
}

bool TExtRegistry::RestoreFormPos(rtl::TFormGeometry& form) {
  if (LoadFormPos(form)) return true;
  CenterForm(form);
  return false;
}

void TExtRegistry::SaveFormPos(const rtl::TFormGeometry& form) {
  rtl::TRegistry reg;
  reg.OpenKey(WinPosKey(form), true);
  reg.WriteInteger("WindowState", static_cast<int32_t>(form.WindowState));
  // Maximised or minimised forms leave the stored position untouched, so the last normal placement
  // is kept.
  if (form.WindowState != rtl::TWindowState::wsNormal) return;
  reg.WriteInteger("Top", form.Top);
  reg.WriteInteger("Left", form.Left);
  if (!form.Sizeable) return;
  reg.WriteInteger("Width", form.Width);
  reg.WriteInteger("Height", form.Height);
}

void CenterForm(rtl::TFormGeometry& form) {
  // Example: a screen 1920 wide at 0 and a form 800 wide give Left 560; a form wider than the
  // screen gets Left = ScreenLeft.
  form.Left = form.ScreenLeft + std::max(0, (form.ScreenWidth - form.Width) / 2);
  form.Top = form.ScreenTop + std::max(0, (form.ScreenHeight - form.Height) / 2);
}
