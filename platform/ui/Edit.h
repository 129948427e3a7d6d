// The classic single-line edit on QLineEdit: its text is CP932, and what a
// person types, pastes or commits through the input method is held to it.
//
// - A character with no CP932 form is refused with a beep.
// - MaxLength counts CP932 bytes and bounds what is typed, pasted or
//   committed: an insertion is cut at the last whole character that fits,
//   and refused when none does. Text set from code is kept whole, even
//   beyond MaxLength (Qt's own setMaxLength counts characters and cuts
//   setText, so it is not used).
// - An edit whose mode bypasses the input method takes what the keyboard
//   types: full-width characters that arrive anyway (pasted) take their
//   single-byte forms, "１２。５" becomes "12.5".
// The edit validates through a QValidator of its own: do not set another.
#pragma once

#include <string>
#include <string_view>

#include <QLineEdit>

namespace rtl::ui {

// How an edit meets the input method: imDisable and imClose bypass it
// (keys type their characters directly), imOpen and imDontCare go through
// it; the other modes go through it as well.
enum class TImeMode { imDisable, imClose, imOpen, imDontCare, imSAlpha, imAlpha, imHira, imSKata, imKata };

// The input method mode of any widget that takes text.
void SetImeMode(QWidget* control, TImeMode mode);
TImeMode ImeMode(const QWidget* control);

class TEdit : public QLineEdit {
public:
  // Throws ESettingsError without a QApplication.
  explicit TEdit(QWidget* parent = nullptr);

  std::string Text() const;
  void SetText(std::string_view cp932);

  // 0: no limit.
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int bytes) { maxLength_ = bytes < 0 ? 0 : bytes; }

  TImeMode ImeMode() const { return rtl::ui::ImeMode(this); }
  void SetImeMode(TImeMode mode) { rtl::ui::SetImeMode(this, mode); }

private:
  class TValidator;
  int maxLength_ = 0;
};

}  // namespace rtl::ui
