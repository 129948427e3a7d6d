// The free lines (lines at a percentage of the tolerance): per tolerance kind
// whether they are drawn, and per free line its lower and upper switches.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

class TPrfTreeIni;

class TNiniAttribute {
public:
  // Reads "Nini Attribute" from the single layer that holds it, with
  // kikakuCount switches of tolerance kinds; without such a layer the values stay.
  void Load(TPrfTreeIni* a, TPrfTreeIni* b, int kikakuCount, TPrfTreeIni* c);

  int KikakuCount() const { return static_cast<int>(niniKikaku_.size()); }
  // Off beyond the switches read.
  bool NiniKikaku(int i) const;
  int LineCount() const { return static_cast<int>(lines_.size()); }
  bool DnFlg(int j) const { return j >= 0 && j < LineCount() && lines_[j].first; }
  bool UpFlg(int j) const { return j >= 0 && j < LineCount() && lines_[j].second; }
  // The lower switch in the low byte, the upper one in the high byte; 0 beyond the lines read.
  uint16_t Flags(int j) const;

private:
  std::vector<bool> niniKikaku_;
  std::vector<std::pair<bool, bool>> lines_;
};
