// Ctrl+Tab and Ctrl+Shift+Tab in a tabbed dialog, from whatever control of
// its window has the focus: the next (previous) shown and enabled tab of
// the page control becomes current, past the last back to the first, as in
// any tabbed dialog. The controls on the pages never see those keys, so a
// grid or an edit cannot keep them. When the focus was on the page left, it
// moves to the first control of the new page that takes it by Tab, else
// to the tab row.
#pragma once

class QTabWidget;

// Sets the keys up for tabs for as long as tabs lives.
void CycleTabsByCtrlTab(QTabWidget* tabs);

// The arrows that scroll a tab row too long for its window take no focus:
// Tab passes them by, as it passes the tab row's scroll arrows of any
// tabbed dialog (Qt makes them Tab stops).
void KeepTabArrowsOutOfTabOrder(QTabWidget* tabs);
