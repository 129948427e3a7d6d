// Visible and the rectangle of a seal-column, electronic-seal or unit frame.
#pragma once

#include "lib/foundation/ExtStringList.h"

struct TFrameBoxKeys {
  bool Visible = false;
  double Left = 0, Top = 0, Width = 0, Height = 0;  // form units

  // Reads the five keys of one section list, each keeping its current value when absent.
  void Read(const TExtStringList& list) {
    Visible = list.ReadBool("Visible", Visible);
    Left = list.ReadFloat("Left", Left);
    Top = list.ReadFloat("Top", Top);
    Width = list.ReadFloat("Width", Width);
    Height = list.ReadFloat("Height", Height);
  }
};
