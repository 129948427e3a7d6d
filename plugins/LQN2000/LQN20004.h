// Page 4, the measurement result summary table (測定結果総括表); the printing
// origin 3 columns left and 2 lines down.
#pragma once

#include <string>

#include "plugins/LQN2000/OverlayPage.h"

class TLQN20004 : public TOverlayPage {
public:
  explicit TLQN20004(const std::string& name) : TOverlayPage(name, -3, 2) {}
};
