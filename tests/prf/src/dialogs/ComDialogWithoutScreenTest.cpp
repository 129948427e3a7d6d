// The common-settings dialog in a process without a QApplication, as in a
// batch print: the plug-in object with the dialog is made and opens data,
// and only showing the dialog is refused, at once and with the reason.
#include <gtest/gtest.h>

#include <string>

#include "platform/rtl/Errors.h"
#include "prf/src/dialogs/ComDialog.h"
#include "tests/prf/src/FramePlugin.h"

namespace {

class ComDialogWithoutScreen : public FrameHost {};

TEST_F(ComDialogWithoutScreen, OnlyShowingTheDialogIsRefused) {
  auto plugin = MakePlugin({}, [] { return std::make_unique<TComDialog>(); });
  OpenAndApply(*plugin, 2, 3, "KmkSel=01\r\n");
  plugin->LoadSettings();
  const auto& dialog = dynamic_cast<const TComDialog&>(*plugin->CommonDialog);
  EXPECT_EQ(dialog.ItemCount(), 2);
  EXPECT_EQ(dialog.Form(), nullptr);
  try {
    plugin->ShowCommonSettings();
    ADD_FAILURE() << "the dialog showed";
  } catch (const rtl::ESettingsError& e) {
    EXPECT_EQ(e.Message, "画面がないため、ダイアログを表示できません。");
  }
  EXPECT_EQ(ListLines(plugin->PrintedItems), (std::vector<std::string>{"2"}));
}

}  // namespace
