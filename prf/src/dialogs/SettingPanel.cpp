/*
 * Helpers the setting panels share: fitting a panel into its parent's layout, clearing the
 * dialog's focus, and reading the host's three tolerance-kind titles.
 */
#include "prf/src/dialogs/SettingPanel.h"

#include <QLayout>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/ui/Form.h"
#include "prf/src/Tools_YekWin/YekData.h"

void FillParent(QWidget* panel) {
  QWidget* parent = panel->parentWidget();
  if (!parent) return;
  QLayout* layout = parent->layout();
  // An existing layout is reused as it is, so its margins and its other widgets stay.
  if (!layout) {
    layout = new QVBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
  }
  layout->addWidget(panel);
}

void ClearDialogActiveControl(QWidget* panel) {
  if (auto* form = dynamic_cast<rtl::ui::TForm*>(panel->window())) form->ClearActiveControl();
}

std::array<std::string, 3> HostKikakuTitles() {
  TYekData data;
  return {data.GetKikakuTitle(1), data.GetKikakuTitle(2), data.GetKikakuTitle(3)};
}
