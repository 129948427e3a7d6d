/*
 * Filters typed and input-method text through a key mask one character at a time, then layers
 * focus moves and alignment on top. TMskEdit rewrites a key or commit event to carry only the kept
 * characters before passing it on; TMovEditMov also drops control characters and intercepts Enter
 * and the arrows; TMovEdit switches alignment with focus.
 */
#include "lib/controls/MovEdit.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include <memory>

#include "platform/ui/Events.h"
#include "platform/ui/Text.h"

namespace {

// The key event with other characters, or null when they are the same.
std::unique_ptr<QKeyEvent> WithChars(const QKeyEvent& e, const QString& kept) {
  // Null tells the caller to forward the original event untouched.
  if (kept == e.text()) return nullptr;
  return std::make_unique<QKeyEvent>(e.type(), e.key(), e.modifiers(), kept, e.isAutoRepeat(), e.count());
}

}  // namespace

QString FilterTextByMask(const QString& text, TKeyMask mask) {
  if (mask == TKeyMask::mkDefault) return text;
  QString kept;
  for (qsizetype i = 0; i < text.size();) {
    // A surrogate pair stays together as one character; a lone high surrogate at the end is taken
    // alone.
    const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString character = text.mid(i, length);
    i += length;
    // A character with no exact CP932 form is tested as a NUL key.
    std::string key = rtl::ui::ExactCp932(character).value_or(std::string(1, '\0'));
    FilterKeyByMask(key, mask);
    // The mask refuses a character by leaving a NUL first byte.
    if (key[0] != '\0') kept += character;
  }
  return kept;
}

Qt::KeyboardModifiers HeldModifiers(const QKeyEvent& event) {
  return event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

int SelStart(const QLineEdit& edit) { return edit.hasSelectedText() ? edit.selectionStart() : edit.cursorPosition(); }

int SelLength(const QLineEdit& edit) { return static_cast<int>(edit.selectedText().size()); }

bool AtTextStart(const QLineEdit& edit) { return SelStart(edit) == 0; }

bool AtTextEnd(const QLineEdit& edit) {
  const int length = static_cast<int>(edit.text().size());
  // Whole text selected from 0 also counts: with "abc" all selected, SelStart 0 and SelLength 3
  // match the length 3.
  return SelStart(edit) == length || (SelStart(edit) == 0 && SelLength(edit) == length);
}

// --- TMskEdit --------------------------------------------------------------

TMskEdit::TMskEdit(QWidget* parent) : rtl::ui::TEdit(parent) {}

QString TMskEdit::KeptChars(const QString& text) const { return FilterTextByMask(text, KeyMask); }

void TMskEdit::keyPressEvent(QKeyEvent* event) {
  if (std::unique_ptr<QKeyEvent> changed = WithChars(*event, KeptChars(event->text()))) {
    rtl::ui::TEdit::keyPressEvent(changed.get());
    // The original event copies the substitute's acceptance, so propagation behaves as if it had
    // been handled directly.
    event->setAccepted(changed->isAccepted());
    return;
  }
  rtl::ui::TEdit::keyPressEvent(event);
}

void TMskEdit::inputMethodEvent(QInputMethodEvent* event) {
  const QString kept = KeptChars(event->commitString());
  if (kept == event->commitString()) {
    rtl::ui::TEdit::inputMethodEvent(event);
    return;
  }
  // Preedit and attributes are copied unchanged; only the committed text is narrowed, keeping its
  // replacement range.
  QInputMethodEvent changed(event->preeditString(), event->attributes());
  changed.setCommitString(kept, event->replacementStart(), event->replacementLength());
  rtl::ui::TEdit::inputMethodEvent(&changed);
  event->accept();
}

// --- TMovEditMov -----------------------------------------------------------

TMovEditMov::TMovEditMov(QWidget* parent) : TMskEdit(parent) {}

QString TMovEditMov::KeptChars(const QString& text) const {
  QString kept = TMskEdit::KeptChars(text);
  // Applied after the mask, so a typed Tab or Enter carries no text into the edit; "a\tb" keeps
  // "ab".
  kept.remove(QChar('\t')).remove(QChar('\n')).remove(QChar('\r'));
  return kept;
}

void TMovEditMov::keyPressEvent(QKeyEvent* event) {
  const bool ctrlOnly = HeldModifiers(*event) == Qt::ControlModifier;
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      MoveFocusTo(ExitByEnter, kMoveForward, DefaultMove);
      // Returning here keeps Enter from ever reaching the base edit.
      event->accept();
      return;
    case Qt::Key_Up:
      MoveFocusTo(ExitByUp, kMoveBackward, DefaultMove);
      // Up, Down and the Ctrl+arrow moves go on to the edit after moving the focus.
      break;
    case Qt::Key_Down:
      MoveFocusTo(ExitByDown, kMoveForward, DefaultMove);
      break;
    case Qt::Key_Left:
      if (ctrlOnly && AtTextStart(*this)) MoveFocusTo(ExitByLeft, kMoveBackward, DefaultMove);
      break;
    case Qt::Key_Right:
      if (ctrlOnly && AtTextEnd(*this)) MoveFocusTo(ExitByRight, kMoveForward, DefaultMove);
      break;
    default:
      break;
  }
  TMskEdit::keyPressEvent(event);
}

// --- TMovEdit --------------------------------------------------------------

TMovEdit::TMovEdit(QWidget* parent) : TMovEditMov(parent) {}

void TMovEdit::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  ShowAlignment();
}

void TMovEdit::SetKillTab(bool killTab) {
  killTab_ = killTab;
  rtl::ui::Events(this).WantTabs = killTab;
}

void TMovEdit::ShowAlignment() {
  Qt::Alignment h = Qt::AlignLeft;
  // A focused edit always shows left-aligned text; taLeftJustify also gives left.
  if (!hasFocus() && alignment_ == TAlignment::taRightJustify) h = Qt::AlignRight;
  if (!hasFocus() && alignment_ == TAlignment::taCenter) h = Qt::AlignHCenter;
  setAlignment(h | Qt::AlignVCenter);
}

void TMovEdit::focusInEvent(QFocusEvent* event) {
  TMovEditMov::focusInEvent(event);
  ShowAlignment();
}

void TMovEdit::focusOutEvent(QFocusEvent* event) {
  TMovEditMov::focusOutEvent(event);
  ShowAlignment();
}
