// What the setting panels share: a panel is a borderless widget made on a
// panel (or tab sheet) of a detail dialog, which it fills.
#pragma once

#include <array>
#include <string>

class QWidget;

// Puts panel into its parent's layout, filling the parent; a parent without
// a layout gets one without margins.
void FillParent(QWidget* panel);

// The dialog that holds the panel gives up its focus, so that no control of
// the panel is left focused while the panel loads.
void ClearDialogActiveControl(QWidget* panel);

// The host's titles of the tolerance kinds 1, 2 and 3, asked through a
// host-data access of their own.
std::array<std::string, 3> HostKikakuTitles();
