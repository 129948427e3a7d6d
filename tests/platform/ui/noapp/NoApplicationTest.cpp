// The layer in a process without a QApplication, as in a batch print: a
// dialog or control asked for is the settings error, never Qt's abort and
// never a wait, and the program goes on.
#include <gtest/gtest.h>

#include <functional>

#include "platform/desktop/MessageBox.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/OwnerDraw.h"

namespace {

TEST(NoApplication, DialogsAndControlsAreRefusedWithTheSettingsError) {
  const std::function<void()> attempts[] = {
      [] { rtl::ui::TForm form; },
      [] { rtl::ui::TEdit edit; },
      [] { rtl::ui::TPaintBox box; },
  };
  for (const auto& attempt : attempts) {
    try {
      attempt();
      ADD_FAILURE() << "no error";
    } catch (const rtl::ESettingsError& e) {
      EXPECT_EQ(e.Message, "画面がないため、ダイアログを表示できません。");
    }
  }
  // The message service keeps its batch rule: the default answer, no wait.
  rtl::desktop::MessageService::Instance().Reset();
  EXPECT_EQ(rtl::desktop::ShowMessageBox(rtl::desktop::MsgKind::Confirmation, "", "?", rtl::desktop::mbYes | rtl::desktop::mbNo),
            rtl::desktop::mrYes);
  EXPECT_FALSE(rtl::desktop::MessageService::Instance().Shown().back().answered);
}

}  // namespace
