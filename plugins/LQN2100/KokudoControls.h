// Making the controls of the LQN2100 detail dialog's tabs: each named as
// the dialog names it, with its caption and its place in classic pixels.
#pragma once

#include <string>
#include <vector>

#include <QRect>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QWidget;
class TMovEdit;
class TInkanran;
class TRadioGroup;

namespace rtl::ui {
class TEdit;
}

namespace kokudo {

QWidget* Panel(QWidget* parent, const char* name, QRect place);
QGroupBox* GroupBox(QWidget* parent, const char* name, const char* caption, QRect place);
QCheckBox* CheckBox(QWidget* parent, const char* name, const char* caption, QRect place);
QRadioButton* RadioButton(QWidget* parent, const char* name, const char* caption, QRect place);
TRadioGroup* RadioGroup(QWidget* parent, const char* name, const char* caption, const std::vector<std::string>& items,
                        int columns, QRect place);
// A label of one line, or, when wrap is set, broken into lines within its
// width at its blanks only (a text without blanks stays on one line).
QLabel* Label(QWidget* parent, const char* name, const char* text, QRect place, bool wrap = false);
// An edit whose length limit counts CP932 bytes.
rtl::ui::TEdit* Edit(QWidget* parent, const char* name, int maxLength, QRect place);
// An edit that moves the focus on Enter and the arrows, its limit in CP932
// bytes.
TMovEdit* MovEdit(QWidget* parent, const char* name, int maxLength, QRect place);
// A two-digit edit of a date or an hour: digits only, input method closed.
TMovEdit* NumberEdit(QWidget* parent, const char* name, int x, int y);

// A seal-column box with a black frame, at the size of a box of the
// printed column.
TInkanran* SealBox(QWidget* parent, const char* name, QRect place);

// Checks or unchecks a radio button; unchecked, no button of its parent
// need be checked.
void SetRadioChecked(QRadioButton* button, bool checked);

}  // namespace kokudo
