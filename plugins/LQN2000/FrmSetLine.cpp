#include "plugins/LQN2000/FrmSetLine.h"

#include "prf/src/FrmOrigin.h"
#include "prf/src/PrfOrigin.h"

namespace lqn2000 {

namespace {

constexpr const char* kSection = "Grp Line";

}  // namespace

TFrmSetLine::TFrmSetLine(QWidget* parent) : ::TFrmSetLine(parent, {kSection, {"KikOn", "KijOn"}, true}) {}

void TFrmSetLine::ResetToDefaults() {
  if (!plugin_) return;
  const TExtIniFile shipped(plugin_->SysFolder + FormPageName(plugin_->Code, 0) + ".INI");
  TExtStringList section;
  shipped.ReadSectionValues(kSection, section);
  if (section.FindName("KasouOn") < 0) section.WriteBool("KasouOn", false);
  plugin_->PluginIni->WriteSectionValues(kSection, section);
}

}  // namespace lqn2000
