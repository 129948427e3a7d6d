// Callout texts (吹き出し) of chart lines: two texts (lower, upper) per line
// kind, read from one section of the single layer that holds it.
#pragma once

#include <string>
#include <vector>

class TPrfTreeIni;

class TFukidashiAttribute {
public:
  virtual ~TFukidashiAttribute() = default;

  // Reads the section with 2 * count texts; without a layer holding it the values stay.
  void Load(TPrfTreeIni* a, TPrfTreeIni* b, int count, TPrfTreeIni* c);

  bool Visible() const { return visible_; }
  int MaxLength() const { return maxLength_; }
  int TextCount() const { return static_cast<int>(texts_.size()); }
  // Empty beyond the texts read.
  std::string Text(int i) const;

protected:
  explicit TFukidashiAttribute(std::string section) : section_(std::move(section)) {}

private:
  std::string section_;
  bool visible_ = false;
  int maxLength_ = 16;
  std::vector<std::string> texts_;
};
