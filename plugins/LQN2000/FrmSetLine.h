// LQN2000's free-line panel: the lines of [Grp Line] with the indexed keys
// "DnFlg 0" and so on, the two kind boxes "規格値" and "管理基準値" ("KikOn",
// "KijOn"), and the shipped settings restored on request.
#pragma once

#include "prf/src/dialogs/FrmSetLine.h"

namespace lqn2000 {

class TFrmSetLine : public ::TFrmSetLine {
public:
  explicit TFrmSetLine(QWidget* parent);

  // The kind boxes keep their fixed captions.
  void SetKikakuCaptions() override {}
  // [Grp Line] of the shipped plug-in settings file "Yek\Prf3\Sys\<code>0.INI"
  // written into the user's, with "KasouOn" "False" when the shipped
  // section has none; nothing before a load.
  void ResetToDefaults();
};

}  // namespace lqn2000
