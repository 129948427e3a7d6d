/*
 * Checks that CopyEnabledToChildren copies the group's enabled state onto every descendant as that
 * widget's own flag, including nested ones, and that it re-enables a child that was disabled on
 * its own.
 */
#include "lib/controls/FocusMoves.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLineEdit>

#include "platform/ui/Form.h"

TEST(CopyEnabledToChildren, GivesEachChildItsOwnFlag) {
  rtl::ui::TForm form;
  QGroupBox group(&form);
  auto* edit = new QLineEdit(&group);
  auto* inner = new QGroupBox(&group);
  auto* deep = new QLineEdit(inner);
  // WA_ForceDisabled marks a widget disabled by its own setEnabled(false), not just through a
  // disabled parent.
  const auto own = [](QWidget* w) { return !w->testAttribute(Qt::WA_ForceDisabled); };
  // The false pass runs first, so the true pass must clear the flags the first pass set.
  for (bool enabled : {false, true}) {
    group.setEnabled(enabled);
    CopyEnabledToChildren(&group);
    for (QWidget* w : {static_cast<QWidget*>(edit), static_cast<QWidget*>(inner), static_cast<QWidget*>(deep)})
      EXPECT_EQ(own(w), enabled);
  }
  // A child disabled on its own is enabled again with its parent.
  deep->setEnabled(false);
  CopyEnabledToChildren(&group);
  EXPECT_TRUE(deep->isEnabled());
}
