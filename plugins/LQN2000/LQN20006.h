// Page 6, the control chart table (管理図表); the printing origin 3 columns
// left and 2 lines down.
#pragma once

#include <string>

#include "plugins/LQN2000/OverlayPage.h"

class TLQN20006 : public TOverlayPage {
public:
  explicit TLQN20006(const std::string& name) : TOverlayPage(name, -3, 2) {}
};
