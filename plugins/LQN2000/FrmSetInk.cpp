#include "plugins/LQN2000/FrmSetInk.h"

#include "lib/foundation/ExtIniFiles.h"
#include "plugins/LQN2000/EInkan.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/dialogs/Image.h"

namespace lqn2000 {

namespace {

constexpr const char* kSystemStore = "system";
constexpr const char* kPluginPage = "0";
constexpr const char* kDefaultSeals = "Def";

const TInkanKeyNames& InkanSettingKeys() {
  static const TInkanKeyNames keys{"Inkan Setting", "InkOnVisible", "InkOn", "Num", "EdtVisible", "MaxLength",
                               "SizVisible",    "Siz",          "Ttl",   "EInkVisible", "EInkOn", ""};
  return keys;
}

}  // namespace

TFrmSetInk::TFrmSetInk(QWidget* owner) : ::TFrmSetInk(owner, InkanSettingKeys()) { resize(452, 323); }

void TFrmSetInk::LoadSettings(TPrfOrigin& plugin) { ::TFrmSetInk::LoadSettings(plugin, kSystemStore, kPluginPage); }

void TFrmSetInk::SaveSettings() { ::TFrmSetInk::SaveSettings(kSystemStore, kPluginPage); }

void TFrmSetInk::ReadSettings() { plugin_->PluginIni->ReadSectionValues(InkanSettingKeys().Section, Settings); }

void TFrmSetInk::ResetToDefaults() {
  if (!plugin_) return;
  const std::string& section = InkanSettingKeys().Section;
  TExtStringList shipped;
  TExtIniFile(plugin_->SysFolder + plugin_->Code + "0.INI").ReadSectionValues(section, shipped);
  plugin_->PluginIni->WriteSectionValues(section, shipped);
  UpdateFocusLinks();
  if (!EInkan) return;
  for (int n = 0; n < kColumns; ++n)
    static_cast<TEInkan*>(EInkan)->ClearSeal(kDefaultSeals, n, *imgEInk[static_cast<size_t>(n)]);
}

void TFrmSetInk::LoadSealOf(int n) {
  static_cast<TEInkan*>(EInkan)->LoadSeal(*plugin_, kDefaultSeals, Seals[static_cast<size_t>(n)], n);
}

void TFrmSetInk::SaveSealOf(int n) {
  static_cast<TEInkan*>(EInkan)->SaveSeal(kDefaultSeals, n, Seals[static_cast<size_t>(n)]);
}

}  // namespace lqn2000
