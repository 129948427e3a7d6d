// Visible and the rectangle of a frame, read key by key: an absent key keeps
// the value the earlier layers gave. The seal-column, electronic-seal and
// unit frames hold no other keys.
#pragma once

#include "lib/foundation/ExtStringList.h"
#include "lib/foundation/SettingsNumbers.h"

// Reads Visible, Left, Top, Width and Height of one section list into keys,
// any struct with those members.
template <class Keys>
void ReadFrameBoxKeys(const TExtStringList& list, Keys& keys) {
  keys.Visible = list.ReadBool("Visible", keys.Visible);
  keys.Left = ReadLength({list, "Left"}, keys.Left);
  keys.Top = ReadLength({list, "Top"}, keys.Top);
  keys.Width = ReadSize({list, "Width"}, keys.Width);
  keys.Height = ReadSize({list, "Height"}, keys.Height);
}

struct TFrameBoxKeys {
  bool Visible = false;
  double Left = 0, Top = 0, Width = 0, Height = 0;  // form units

  void Read(const TExtStringList& list) { ReadFrameBoxKeys(list, *this); }
};
