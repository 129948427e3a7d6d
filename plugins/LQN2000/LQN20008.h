// Page 8, the frequency table (度数表); the printing origin 3 columns left
// and 4 lines down.
#pragma once

#include <string>

#include "plugins/LQN2000/OverlayPage.h"

class TLQN20008 : public TOverlayPage {
public:
  explicit TLQN20008(const std::string& name) : TOverlayPage(name, -3, 4) {}
};
