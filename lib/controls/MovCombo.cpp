/*
 * Wraps a combo box whose items and text pass in and out as CP932, converted to and from QString.
 * The edit part, made when the style turns editable, takes the stored byte limit, so SetMaxLength
 * works before or after SetStyle. While the list is closed, keyPressEvent turns Enter, the arrows
 * and Space into focus moves or item steps.
 */
#include "lib/controls/MovCombo.h"

#include <QAbstractItemView>
#include <QKeyEvent>

#include "lib/controls/MovEdit.h"
#include "platform/ui/Application.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Events.h"
#include "platform/ui/Text.h"

TMovComboBox::TMovComboBox(QWidget* parent) : QComboBox(rtl::ui::CheckedParent(parent)) {
  setInsertPolicy(QComboBox::NoInsert);
}

void TMovComboBox::SetStyle(TComboBoxStyle style) {
  if (style == Style()) return;
  if (style == TComboBoxStyle::csDropDownList) {
    setEditable(false);
    return;
  }
  setEditable(true);
  auto* edit = new rtl::ui::TEdit(this);
  edit->SetMaxLength(maxLength_);
  setLineEdit(edit);
  setInsertPolicy(QComboBox::NoInsert);
}

rtl::ui::TEdit* TMovComboBox::Edit() const { return dynamic_cast<rtl::ui::TEdit*>(lineEdit()); }

void TMovComboBox::SetKillTab(bool killTab) {
  killTab_ = killTab;
  rtl::ui::Events(this).WantTabs = killTab;
}

void TMovComboBox::SetMaxLength(int bytes) {
  // Negative limits clamp to 0, meaning no limit; without an edit part the value waits for
  // SetStyle.
  maxLength_ = bytes < 0 ? 0 : bytes;
  if (rtl::ui::TEdit* edit = Edit()) edit->SetMaxLength(maxLength_);
}

void TMovComboBox::AddItem(std::string_view text) { addItem(rtl::ui::ToQString(text)); }

std::string TMovComboBox::Item(int index) const { return rtl::ui::ToCp932(itemText(index)); }

std::string TMovComboBox::Text() const { return rtl::ui::ToCp932(currentText()); }

void TMovComboBox::SetText(std::string_view text) {
  // A drop-down list selects only an exact, case-sensitive match; unmatched text gives index -1
  // and clears the selection.
  if (rtl::ui::TEdit* edit = Edit())
    edit->SetText(text);
  else
    setCurrentIndex(findText(rtl::ui::ToQString(text), Qt::MatchFixedString | Qt::MatchCaseSensitive));
}

void TMovComboBox::SelectNextItem() {
  if (count() == 0) return;
  // Wraps from the last item to the first; from no selection (-1) it picks item 0.
  const int next = currentIndex() + 1 < count() ? currentIndex() + 1 : 0;
  setCurrentIndex(next);
  emit activated(next);  // a person's choice: OnClick, then OnChange
}

void TMovComboBox::keyPressEvent(QKeyEvent* event) {
  // With the list open, every key belongs to Qt's navigation of the list.
  if (view()->isVisible()) {
    QComboBox::keyPressEvent(event);
    return;
  }
  const Qt::KeyboardModifiers modifiers = HeldModifiers(*event);
  const bool ctrlOnly = modifiers == Qt::ControlModifier;
  const bool plain = modifiers == Qt::NoModifier;
  // A drop-down list counts as its whole text selected from the start.
  const bool atStart = !lineEdit() || AtTextStart(*lineEdit());
  const bool atEnd = !lineEdit() || AtTextEnd(*lineEdit());
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      MoveFocusTo(ExitByEnter, kMoveForward, DefaultMove);
      event->accept();
      return;
    case Qt::Key_Up:
    case Qt::Key_Down:
      // Up and Down with Shift, Alt or Meta held fall through to Qt's handling.
      if (!ctrlOnly && !plain) break;
      if (event->key() == Qt::Key_Up)
        MoveFocusTo(ExitByUp, kMoveBackward, DefaultMove);
      else
        MoveFocusTo(ExitByDown, kMoveForward, DefaultMove);
      event->accept();
      return;
    case Qt::Key_Left:
      // Ctrl+Left moves only at the start of the text; either way the key still reaches the combo
      // box below.
      if (ctrlOnly && atStart) MoveFocusTo(ExitByLeft, kMoveBackward, DefaultMove);
      break;
    case Qt::Key_Right:
      if (ctrlOnly && atEnd) MoveFocusTo(ExitByRight, kMoveForward, DefaultMove);
      break;
    default:
      // A blank typed into a drop-down list steps; in an edit part it is text.
      if (event->text() == QStringLiteral(" ") && !isEditable()) {
        SelectNextItem();
        event->accept();
        return;
      }
      break;
  }
  QComboBox::keyPressEvent(event);
}
