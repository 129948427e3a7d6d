/*
 * Keeps LQN2000's seal choices in the plug-in settings file and backs the seal picker panel with
 * them. TEInkan::LoadSeal reads a choice and remembers the plug-in object, which SaveSeal and
 * ClearSeal then write through, so a save before any load fails its assertion. The panel holds its
 * own Seal and passes it to the installed service, which must be LQN2000's TEInkan.
 */
#include "plugins/LQN2000/EInkan.h"

#include "lib/foundation/ExtIniFiles.h"
#include "lib/foundation/ExtString.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Format.h"
#include "plugins/LQN2000/SealChoice.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/dialogs/Image.h"
#include "prf/src/dialogs/PanelTools.h"

namespace lqn2000 {

void TEInkan::LoadSeal(TPrfOrigin& plugin, const std::string& name, TEInkanInformation& seal, int32_t number) {
  plugin_ = &plugin;
  seal = LoadSealChoice(plugin, name, number);
}

void TEInkan::SaveSeal(const std::string& name, int32_t number, const TEInkanInformation& seal) const {
  rtl::Assert(plugin_ != nullptr, "A seal choice is saved only after one was loaded");
  const std::string section = "EInkan_" + name;
  // The number is padded to two characters, so 3 gives "E 3_" and 12 gives "E12_".
  const std::string key = rtl::Format("E%2d_", {number});
  TExtIniFile& ini = *plugin_->PluginIni;
  ini.WriteString(section, key + "Name", "$" + seal.Name);
  ini.WriteString(section, key + "FileName", seal.FileName);
  ini.WriteString(section, key + "PassCode", TKstring::EncodeInt5(seal.PassCode));
}

void TEInkan::ClearSeal(const std::string& name, int32_t number, TImage& image) const {
  // Clearing is a save of a default choice, so it too needs an earlier LoadSeal.
  SaveSeal(name, number, TEInkanInformation{});
  ClearImage(image);
}

TFrmSetEInk::TFrmSetEInk(QWidget* owner) : ::TFrmSetEInk(owner) {
  // The starting size matches sizeHint.
  resize(108, 68);
  PlaceImage();
}

QSize TFrmSetEInk::sizeHint() const { return {108, 68}; }

TEInkan& TFrmSetEInk::Service() const {
  // The panel asserts unless the installed seal service is LQN2000's TEInkan.
  auto* service = dynamic_cast<TEInkan*>(EInkan);
  rtl::Assert(service != nullptr, "LQN2000's seal panel works with LQN2000's seal service");
  return *service;
}

void TFrmSetEInk::LoadSeal(TPrfOrigin& plugin, const std::string& name, int32_t number) {
  ClearDialogFocus(*this);
  // The choice is read into the panel's own Seal, then shown in its image.
  Service().LoadSeal(plugin, name, Seal, number);
  Service().ShowSeal(*imgEInk, Seal);
}

void TFrmSetEInk::SaveSeal(const std::string& name, int32_t number) { Service().SaveSeal(name, number, Seal); }

void TFrmSetEInk::ClearSeal(const std::string& name, int32_t number) {
  Service().ClearSeal(name, number, *imgEInk);
  // The stored choice is emptied first; the panel's copy is then reset field by field to match.
  Seal.Name.clear();
  Seal.FileName.clear();
  Seal.PassCode = 0;
}

}  // namespace lqn2000
