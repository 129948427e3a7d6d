/*
 * Filters one typed character against a mask: KeyMaskChars gives each mask's allowed characters,
 * and FilterKeyChar replaces the key with a single NUL unless it is allowed.
 */
#include "lib/controls/KeyMask.h"

std::string_view KeyMaskChars(TKeyMask mask) {
  switch (mask) {
    case TKeyMask::mkDefault:
      return {};
    case TKeyMask::mkNumeric:
    case TKeyMask::mkIntegerPlus:
      return "0123456789";
    case TKeyMask::mkExtNumeric:
      return "+-.0123456789";
    case TKeyMask::mkCharcter:
      return "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    case TKeyMask::mkDate:
      return "/0123456789";
    case TKeyMask::mkInteger:
      return "-0123456789";
    case TKeyMask::mkReal:
      return "-.0123456789";
    case TKeyMask::mkRealPlus:
      return ".0123456789";
  }
  return {};
}

void FilterKeyChar(std::string& key, std::string_view allowed) {
  // Backspace and Enter always pass. A key of any length other than one byte is replaced, so with
  // mkNumeric "5" passes and "a" becomes "\0".
  if (key.size() == 1 && (key[0] == '\b' || key[0] == '\r' || allowed.find(key[0]) != std::string_view::npos))
    return;
  key.assign(1, '\0');
}

void FilterKeyByMask(std::string& key, TKeyMask mask) {
  // mkDefault has an empty set, which would block everything but Backspace and Enter, so it is
  // skipped instead.
  if (mask != TKeyMask::mkDefault) FilterKeyChar(key, KeyMaskChars(mask));
}
