// Key masks: the character classes a field lets a person type.
#pragma once

#include <string>
#include <string_view>

enum class TKeyMask {
  mkDefault,
  mkNumeric,
  mkExtNumeric,
  mkCharcter,
  mkDate,
  mkInteger,
  mkIntegerPlus,
  mkReal,
  mkRealPlus
};

// The characters the mask lets through besides Backspace and Enter; empty
// for mkDefault, which filters nothing.
std::string_view KeyMaskChars(TKeyMask mask);

// Key (one typed character, CP932) becomes the character code 0 unless it
// is Backspace, Enter or one of the allowed characters.
void FilterKeyChar(std::string& key, std::string_view allowed);
// FilterKeyChar with the mask's characters; mkDefault leaves Key alone.
void FilterKeyByMask(std::string& key, TKeyMask mask);
