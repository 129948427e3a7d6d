/*
 * Factory functions for dialog controls. Each one creates the control under its parent, sets its
 * object name and geometry through Placed, then applies the settings particular to that kind. Qt's
 * parent ownership means the caller does not delete what it gets back. SetRadioChecked covers
 * unchecking a button that belongs to an auto-exclusive set.
 */
#include "plugins/LQN2100/KokudoControls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "lib/controls/BlankWrapLabel.h"
#include "lib/controls/Inkanran.h"
#include "lib/controls/KeyMask.h"
#include "lib/controls/MovEdit.h"
#include "lib/controls/RadioGroup.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Text.h"

namespace kokudo {

namespace {

// Returns the same pointer with its own type kept, so callers can go on configuring the derived
// control.
template <typename TControl>
TControl* Placed(TControl* control, const char* name, QRect place) {
  control->setObjectName(name);
  control->setGeometry(place);
  return control;
}

}  // namespace

QWidget* Panel(QWidget* parent, const char* name, QRect place) { return Placed(new QWidget(parent), name, place); }

TInkanran* SealBox(QWidget* parent, const char* name, QRect place) {
  auto* box = Placed(new TInkanran(parent), name, place);
  box->SetColor(rtl::ui::clBlack);
  return box;
}

QGroupBox* GroupBox(QWidget* parent, const char* name, const char* caption, QRect place) {
  return Placed(new QGroupBox(rtl::ui::ToQString(caption), parent), name, place);
}

QCheckBox* CheckBox(QWidget* parent, const char* name, const char* caption, QRect place) {
  return Placed(new QCheckBox(rtl::ui::ToQString(caption), parent), name, place);
}

QRadioButton* RadioButton(QWidget* parent, const char* name, const char* caption, QRect place) {
  return Placed(new QRadioButton(rtl::ui::ToQString(caption), parent), name, place);
}

TRadioGroup* RadioGroup(QWidget* parent, const char* name, const char* caption, const std::vector<std::string>& items,
                        int columns, QRect place) {
  auto* group = Placed(new TRadioGroup(parent), name, place);
  group->SetCaption(caption);
  group->SetItems(items);
  group->SetColumns(columns);
  return group;
}

QLabel* Label(QWidget* parent, const char* name, const char* text, QRect place, bool wrap) {
  const QString shown = rtl::ui::ToQString(text);
  // Both choices are QLabels, so the caller gets the same type either way.
  return Placed(wrap ? new TBlankWrapLabel(shown, parent) : new QLabel(shown, parent), name, place);
}

rtl::ui::TEdit* Edit(QWidget* parent, const char* name, int maxLength, QRect place) {
  auto* edit = Placed(new rtl::ui::TEdit(parent), name, place);
  edit->SetMaxLength(maxLength);
  return edit;
}

TMovEdit* MovEdit(QWidget* parent, const char* name, int maxLength, QRect place) {
  auto* edit = Placed(new TMovEdit(parent), name, place);
  edit->SetMaxLength(maxLength);
  // Every MovEdit gets DefaultMove switched on, including the number edits made through it.
  edit->DefaultMove = true;
  return edit;
}

TMovEdit* NumberEdit(QWidget* parent, const char* name, int x, int y) {
  // Fixed at 28 by 22 pixels with room for two characters.
  TMovEdit* edit = MovEdit(parent, name, 2, {x, y, 28, 22});
  edit->KeyMask = TKeyMask::mkNumeric;
  edit->SetImeMode(rtl::ui::TImeMode::imClose);
  return edit;
}

void SetRadioChecked(QRadioButton* button, bool checked) {
  // Checking a button, or unchecking one that is already unchecked, goes through setChecked
  // directly.
  if (checked || !button->isChecked()) {
    button->setChecked(checked);
    return;
  }
  // Qt ignores setChecked(false) on the checked button of an auto-exclusive set, so exclusivity is
  // switched off for the call and restored afterwards, leaving no button checked.
  button->setAutoExclusive(false);
  button->setChecked(false);
  button->setAutoExclusive(true);
}

}  // namespace kokudo
