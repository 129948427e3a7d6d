// The PINs of the seal forms. A PIN is an integer of up to eight decimal
// digits, kept and compared as its five code bytes. A PIN edit paints each
// character as "*", offers nothing to copy and takes digits only, typed
// past any input method.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "lib/controls/MovEdit.h"

inline constexpr int kMaxPinDigits = 8;

class TPinEdit : public TMovEdit {
public:
  explicit TPinEdit(QWidget* parent = nullptr);
};

// The PIN a PIN text stands for; an empty text is 0.
int32_t PinOf(const std::string& text);

// Whether a seal file's stored code is the code of pin, compared in
// constant time; no stored code matches no PIN.
bool IsSealCode(const std::optional<std::string>& stored, int32_t pin);
