/*
 * Sets up the masked, digits-only PIN edit and turns PIN text into the number and the five-byte
 * code that seal files store.
 */
#include "prf/src/dialogs/SealPin.h"

#include "lib/foundation/ExtString.h"

TPinEdit::TPinEdit(QWidget* parent) : TMovEdit(parent) {
  // Qt's own style draws a round dot for each character unless told otherwise.
  setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
  setEchoMode(QLineEdit::Password);
  KeyMask = TKeyMask::mkNumeric;
  SetMaxLength(kMaxPinDigits);
  SetImeMode(rtl::ui::TImeMode::imDisable);
}

int32_t PinOf(const std::string& text) { return TKstring::StrToIntEx(text); }

bool IsSealCode(const std::optional<std::string>& stored, int32_t pin) {
  const std::string code = TKstring::EncodeInt5(pin);
  if (!stored || stored->size() != code.size()) return false;
  // Each byte's XOR is ORed into difference, so the loop visits every byte; only a missing code or
  // a length mismatch returns early.
  unsigned char difference = 0;
  for (size_t i = 0; i < code.size(); ++i)
    difference |= static_cast<unsigned char>((*stored)[i] ^ code[i]);
  return difference == 0;
}
