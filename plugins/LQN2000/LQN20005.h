// Page 5, the measurement result list (測定結果一覧表); the printing origin 3
// columns left and 2 lines down, and the overlay section of a sheet whose
// first block starts below line 11.
#pragma once

#include <string>

#include "plugins/LQN2000/OverlayPage.h"

class TLQN20005 : public TOverlayPage {
public:
  explicit TLQN20005(const std::string& name) : TOverlayPage(name, -3, 2, "0") {}
};
