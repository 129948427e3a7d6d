// The order Tab takes through the controls of a window, container by
// container.
//
// Qt's Tab follows the window's focus chain, in which a widget takes its
// place when it is made, or when it is moved into the window: a tab page
// added to its tab set after the dialog's buttons were made, or a panel made
// into its container once the rest of the dialog is built, lands at the
// chain's end, apart from the controls around it.
#pragma once

class QWidget;

namespace rtl::ui {

// Orders the window's focus chain by its containers: the controls of each
// container follow one another, so Tab goes through all of a container
// before it leaves it. Among the children of a container:
// - each takes the place it has in the chain, a container the place where
//   it was made (a panel filled late stays where it was made);
// - a check box laid on a group box's top edge, the group's switch, comes
//   just before the group;
// - the widgets of the container's layout come in the order the layout
//   places them (a grid row by row);
// - a compound widget whose focus goes to a child of its own (a tab set to
//   its tab row, an edit with arrows to its edit) is entered at that child:
//   a tab set's tab row comes before the controls of its current page.
void OrderTabChain(QWidget* window);

}  // namespace rtl::ui
