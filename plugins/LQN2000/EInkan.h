// LQN2000's electronic-seal service and e-seal picker panel: a seal choice
// is kept in the plug-in settings file, section "EInkan_<name>", three keys
// per number (see SealChoice.h), read as the seal column reads it.
#pragma once

#include <cstdint>
#include <string>

#include "prf/src/dialogs/EInkan.h"
#include "prf/src/dialogs/FrmSetEInk.h"

namespace lqn2000 {

class TEInkan : public ::TEInkan {
public:
  using ::TEInkan::LoadSeal;
  using ::TEInkan::SaveSeal;

  // Reads the choice of the name and number; remembers the plug-in object
  // for SaveSeal and ShowRegister.
  void LoadSeal(TPrfOrigin& plugin, const std::string& name, TEInkanInformation& seal, int32_t number);
  // Writes "$" and Name, FileName and the five code bytes of PassCode under
  // the name and number, through the plug-in object of the last LoadSeal.
  void SaveSeal(const std::string& name, int32_t number, const TEInkanInformation& seal) const;
  // Writes an empty choice under the name and number and whitens the image.
  void ClearSeal(const std::string& name, int32_t number, TImage& image) const;
};

// The picker on LQN2000's pages: 108 pixels wide, its choice under a name
// and number. Its service is LQN2000's.
class TFrmSetEInk : public ::TFrmSetEInk {
public:
  explicit TFrmSetEInk(QWidget* owner);

  QSize sizeHint() const override;

  void LoadSeal(TPrfOrigin& plugin, const std::string& name, int32_t number);
  void SaveSeal(const std::string& name, int32_t number);
  // Stores an empty choice, empties the one shown and whitens the picture.
  void ClearSeal(const std::string& name, int32_t number);

private:
  TEInkan& Service() const;
};

}  // namespace lqn2000
