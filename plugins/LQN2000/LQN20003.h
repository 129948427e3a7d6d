// Page 3, the cover (表紙).
#pragma once

#include <string>

#include "plugins/LQN2000/OverlayPage.h"

class TLQN20003 : public TOverlayPage {
public:
  explicit TLQN20003(const std::string& name) : TOverlayPage(name, 0, 0) {}
};
