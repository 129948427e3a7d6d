// LQN2000's seal-column page: the seal-column panel over [Inkan Setting] of
// the plug-in settings file, the default electronic seal of each column
// kept under the name "Def" with its column number.
#pragma once

#include "prf/src/dialogs/FrmSetInk.h"

namespace lqn2000 {

class TFrmSetInk : public ::TFrmSetInk {
public:
  explicit TFrmSetInk(QWidget* owner);

  void LoadSettings(TPrfOrigin& plugin);
  // Writes the section back with every line as read, the panel's values in
  // place, then the four seals when the service is set.
  void SaveSettings();
  // The shipped section written over the user's (keys only the user's file
  // has stay), the focus links again and the four default seals emptied;
  // nothing before a load.
  void ResetToDefaults();

protected:
  // The section of the plug-in settings file read into the page's lines:
  // each key sets the line of its name, the lines already there stay.
  void ReadSettings() override;
  void LoadSealOf(int n) override;
  void SaveSealOf(int n) override;
};

}  // namespace lqn2000
