// Edits of the settings and seal forms: a key mask on typed characters
// (TMskEdit), focus moves on Enter and the arrow keys (TMovEditMov), and the
// alignment of the text while the edit is not being edited, with the Tab
// key kept for the edit when wanted (TMovEdit).
#pragma once

#include <QString>

#include "lib/controls/ControlTypes.h"
#include "lib/controls/FocusMoves.h"
#include "lib/controls/KeyMask.h"
#include "platform/ui/Edit.h"

class QInputMethodEvent;
class QKeyEvent;

// Characters of text (Qt's form) that pass the mask: each is filtered as one
// CP932 character; a character with no CP932 form never passes a mask.
QString FilterTextByMask(const QString& text, TKeyMask mask);

class TMskEdit : public rtl::ui::TEdit {
public:
  explicit TMskEdit(QWidget* parent = nullptr);

  // Applied to each typed character after OnKeyPress, and to each character
  // an input method commits; a refused character is dropped silently.
  TKeyMask KeyMask = TKeyMask::mkDefault;

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  // The characters of a typed or committed text that go into the edit.
  virtual QString KeptChars(const QString& text) const;
};

class TMovEditMov : public TMskEdit, public TExitTargets {
public:
  explicit TMovEditMov(QWidget* parent = nullptr);

  // Without a named control, move to the next or previous control in tab order.
  bool DefaultMove = false;

protected:
  // Enter moves only (it never reaches the dialog's default button); Up,
  // Down, Ctrl+Left at the start and Ctrl+Right at the end move, then go
  // on to the edit.
  void keyPressEvent(QKeyEvent* event) override;
  // Tab, line feed and carriage return never reach the text.
  QString KeptChars(const QString& text) const override;
};

class TMovEdit : public TMovEditMov {
public:
  explicit TMovEdit(QWidget* parent = nullptr);

  // How the text stands while the edit has no focus; while it has, left.
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);
  // Tab without Ctrl reaches the edit's key events and does not move the focus.
  bool KillTab() const { return killTab_; }
  void SetKillTab(bool killTab);

protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

private:
  void ShowAlignment();

  TAlignment alignment_ = TAlignment::taLeftJustify;
  bool killTab_ = false;
};

// Where the selection starts, or the caret when nothing is selected (the
// classic SelStart), and how long the selection is; in Qt's characters.
int SelStart(const QLineEdit& edit);
int SelLength(const QLineEdit& edit);
// The modifier keys held (Shift, Ctrl, Alt, Meta), without the keypad flag.
Qt::KeyboardModifiers HeldModifiers(const QKeyEvent& event);
// Ctrl+Left moves at SelStart 0; Ctrl+Right at the end of the text or with
// the whole text selected from 0.
bool AtTextStart(const QLineEdit& edit);
bool AtTextEnd(const QLineEdit& edit);
