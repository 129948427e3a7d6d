// Page 7, the control chart in process-capability form (管理図（工程能力図）);
// the printing origin 4 columns left and 2 lines down.
#pragma once

#include <string>

#include "plugins/LQN2000/OverlayPage.h"

class TLQN20007 : public TOverlayPage {
public:
  explicit TLQN20007(const std::string& name) : TOverlayPage(name, -4, 2) {}
};
