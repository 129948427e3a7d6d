// Pages 1 and 2, the request for confirmation (確認願) and the request for
// witness (立会願): one class, two pages that differ by their page settings and
// overlay files; the printing origin 2 lines down.
#pragma once

#include <string>

#include "plugins/LQN2000/OverlayPage.h"

class TLQN20001 : public TOverlayPage {
public:
  explicit TLQN20001(const std::string& name) : TOverlayPage(name, 0, 2) {}
};
