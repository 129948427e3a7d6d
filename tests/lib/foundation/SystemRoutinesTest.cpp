/*
 * These tests cover standard messages, the busy cursor, path helpers, shell opening and the hooks
 * of the application window. They work against the desktop singletons MessageService, Screen and
 * Application. MessageService records each box shown and answers with values the test pushes. The
 * Messages fixture resets it so that Shown() starts at index 0. Screen and Application keep their
 * state across tests, so each test sets Handle and OnActiveFormChange itself and restores the
 * environment variables it changes.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>

#include "lib/foundation/FormUtils.h"
#include "lib/foundation/QZMessages.h"
#include "lib/foundation/WinSys.h"
#include "platform/desktop/Application.h"
#include "platform/desktop/Screen.h"
#include "platform/desktop/MessageBox.h"
#include "platform/files/Path.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace rtl::desktop;

// Linux paths are UTF-8, while narrow literals are CP932.
const char* U8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

class Messages : public ::testing::Test {
protected:
  void SetUp() override { MessageService::Instance().Reset(); }
  const std::vector<MessageBoxRecord>& Shown() { return MessageService::Instance().Shown(); }
};

TEST_F(Messages, StandardMessagesByCodeMaskedToSevenBits) {
  // 0x81 masked to seven bits is 1, so this shows message 1.
  EXPECT_EQ(ShowStdMessage(0x81), mrOk);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].text, "データを保存しました。");
  EXPECT_EQ(Shown()[0].kind, MsgKind::Information);

  MessageService::Instance().PushAnswer(mrCancel);
  // PushAnswer queues the next answer, so this three-button question returns mrCancel.
  EXPECT_EQ(ShowStdMessage(8), mrCancel);
  EXPECT_EQ(Shown()[1].text, "データが変更されています。 保存しますか？");
  EXPECT_EQ(Shown()[1].buttons, unsigned(mbYes | mbNo | mbCancel));

  EXPECT_EQ(ShowStdMessage(11), mrYes);
  EXPECT_EQ(Shown()[2].text, "データを全て消去します。\r\n\r\nよろしいですか？");
  EXPECT_EQ(Shown()[2].buttons, unsigned(mbYes | mbNo));
  EXPECT_EQ(ShowStdMessage(9), mrOk);
  EXPECT_EQ(Shown()[3].kind, MsgKind::Warning);

  // A refused date or hour is said as information.
  EXPECT_EQ(ShowStdMessage(0), mrOk);
  EXPECT_EQ(Shown()[4].text, "日時の入力に誤りがあります。");
  EXPECT_EQ(Shown()[4].kind, MsgKind::Information);

  // Codes 12 and 0x7F show no box and return mrIgnore; the count of shown boxes stays at 5.
  EXPECT_EQ(ShowStdMessage(12), mrIgnore);
  EXPECT_EQ(ShowStdMessage(0x7F), mrIgnore);
  EXPECT_EQ(Shown().size(), 5u);
}

// BeginBusy and EndBusy nest, so the default cursor comes back only after the second EndBusy.
// AddCursor numbers cursors in the order they are registered, starting at 256.
TEST(FormUtils, BusyCursorNestsAndCursorsNumberFrom256) {
  Screen& screen = Screen::Instance();
  BeginBusy();
  BeginBusy();
  EXPECT_EQ(screen.Cursor(), crHourGlass);
  EndBusy();
  EXPECT_EQ(screen.Cursor(), crHourGlass);
  EndBusy();
  EXPECT_EQ(screen.Cursor(), crDefault);
  EXPECT_EQ(AddCursor("ROWMOVE"), 256);
  EXPECT_EQ(AddCursor("COLMOVE"), 257);
  EXPECT_EQ(screen.Cursors().at(257), "COLMOVE");
}

TEST(WinSys, PathTexts) {
  // AddBackslash looks at the last character, not the last byte, so a double-byte character ending
  // in 0x5C still gets a separator. An empty string becomes "\".
  EXPECT_EQ(AddBackslash("C:\\A"), "C:\\A\\");
  EXPECT_EQ(AddBackslash("C:\\A\\"), "C:\\A\\");
  EXPECT_EQ(AddBackslash("C:\\表"), "C:\\表\\");  // 表 ends in byte 0x5C
  EXPECT_EQ(AddBackslash(""), "\\");

  ::setenv("LQN_HOST_ROOT", "/opt/lqn/host", 1);
  // The host root appears in backslash form between the 300-character current path and the new
  // entry, with a ";" before each.
  std::string current(300, 'p');
  EXPECT_EQ(AddToPath(current, "C:\\Lib"), current + ";\\opt\\lqn\\host;C:\\Lib");
  ::unsetenv("LQN_HOST_ROOT");

  ::setenv("XDG_DOCUMENTS_DIR", U8(u8"/home/u/文書"), 1);
  // The UTF-8 value of the variable comes back in the narrow encoding, with backslashes and a
  // trailing separator.
  EXPECT_EQ(GetMyDocumentsFolder(), "\\home\\u\\文書\\");
  ::unsetenv("XDG_DOCUMENTS_DIR");
  EXPECT_EQ(GetNetHoodFolder(), "");
  EXPECT_FALSE(IsWin9x());
  EXPECT_TRUE(IsWinNT6());
}

// UseOpenerExiting writes a shell script that exits with the given code and points
// LQN_SHELL_OPENER at it. TearDown clears the variable.
class ShellOpenMessages : public Messages {
protected:
  TempFolder dir;
  void TearDown() override { ::unsetenv("LQN_SHELL_OPENER"); }
  void UseOpenerExiting(int code) {
    dir.Write("opener.sh", "#!/bin/sh\nexit " + std::to_string(code) + "\n");
    ::chmod((dir / "opener.sh").c_str(), 0755);
    ::setenv("LQN_SHELL_OPENER", (dir / "opener.sh").c_str(), 1);
  }
};

TEST_F(ShellOpenMessages, NoAssociatedProgramShowsTheInformationBox) {
  dir.Write(U8(u8"図面.xyz"), "");
  UseOpenerExiting(3);
  std::string file = rtl::FromLinuxPath(dir / U8(u8"図面.xyz"));
  ASSERT_NE(file.find("図面.xyz"), std::string::npos);
  // An opener that exits with 3 leads to the information box that names the file. The busy cursor
  // is back to default afterwards.
  EXPECT_FALSE(ShellOpen(file, true, false));
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].kind, MsgKind::Information);
  EXPECT_EQ(Shown()[0].text, "指定されたファイル '" + file +
                                 "' を開くことのできるアプリケーションが見つかりません。\r\r"
                                 "必要なアプリケーションのインストールを行った後に、この操作を行って下さい。");
  EXPECT_EQ(Screen::Instance().Cursor(), crDefault);
}

TEST_F(ShellOpenMessages, OtherFailuresShowTheErrorNumber) {
  UseOpenerExiting(0);
  // With exit code 0 but a missing file, a warning box shows the number 2. With an existing file,
  // ShellOpen returns true and shows nothing more.
  EXPECT_FALSE(ShellOpen(rtl::FromLinuxPath(dir / "missing.pdf"), false, false));
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].kind, MsgKind::Warning);
  EXPECT_NE(Shown()[0].text.find(" ( 2 )"), std::string::npos);
  dir.Write("help.pdf", "");
  EXPECT_TRUE(ShellOpen(rtl::FromLinuxPath(dir / "help.pdf"), true, false));
  EXPECT_EQ(Shown().size(), 1u);
}

}  // namespace

namespace {

using rtl::desktop::Application;
using rtl::desktop::WindowCommand;

TEST(ApplicationEx, ChildWaitMinimisesAndSilencesTheMainWindow) {
  Application& app = Application::Instance();
  TApplicationEx& ex = ApplicationEx();
  // The second BeginChildWait is undone by one EndChildWait. While waiting, Close, QueryOpen and
  // Restore are refused. Ending the wait restores the window and brings it to the front exactly
  // once.
  ex.BeginChildWait();
  ex.BeginChildWait();
  EXPECT_TRUE(ex.ChildWaiting);
  EXPECT_TRUE(app.Minimized());
  for (WindowCommand c : {WindowCommand::Close, WindowCommand::QueryOpen, WindowCommand::Restore})
    EXPECT_FALSE(app.SendCommand(c));
  EXPECT_TRUE(app.Minimized());
  int front = app.BroughtToFront();
  ex.EndChildWait();
  EXPECT_FALSE(app.Minimized());
  EXPECT_EQ(app.BroughtToFront(), front + 1);
  EXPECT_TRUE(app.SendCommand(WindowCommand::Close));
}

// The form adds itself to Screen::Forms and removes itself on destruction. FormExists relies on
// that list to tell a live form from a deleted one.
struct ShownForm : FormWindow {
  explicit ShownForm(int handle) {
    Handle = handle;
    Screen::Instance().Forms.push_back(this);
  }
  ~ShownForm() override {
    auto& forms = Screen::Instance().Forms;
    forms.erase(std::find(forms.begin(), forms.end(), this));
  }
};

TEST(ApplicationEx, ActiveFormBecomesTheApplicationWindowUntilUnhooked) {
  Application& app = Application::Instance();
  app.Handle = 1;
  ShownForm dialog(42);
  Screen::Instance().SetActiveForm(&dialog);
  // Hooking the active form makes its handle the application handle and gives it the main menu.
  // UnhookForm puts back handle 1 and takes that menu away.
  ApplicationEx().HookForm(&dialog);
  EXPECT_EQ(app.Handle, 42);
  EXPECT_TRUE(dialog.HasMainMenu);
  EXPECT_TRUE(FormExists(&dialog));
  ApplicationEx().UnhookForm();
  EXPECT_EQ(app.Handle, 1);
  EXPECT_FALSE(dialog.HasMainMenu);
  EXPECT_EQ(ApplicationEx().HookedForm, nullptr);
}

TEST(ApplicationEx, InactiveFormTakesOverWhenItBecomesActive) {
  Application& app = Application::Instance();
  Screen& screen = Screen::Instance();
  app.Handle = 1;
  int previousCalls = 0;
  // The hook chains onto this handler instead of replacing it. All three SetActiveForm calls reach
  // it, and it still runs after the hook has been taken over.
  screen.OnActiveFormChange = [&] { ++previousCalls; };
  ShownForm other(7);
  ShownForm dialog(43);
  dialog.HasMainMenu = true;
  screen.SetActiveForm(&other);
  ApplicationEx().HookForm(&dialog);
  EXPECT_EQ(app.Handle, 1);
  screen.SetActiveForm(&other);
  EXPECT_EQ(app.Handle, 1);
  screen.SetActiveForm(&dialog);
  EXPECT_EQ(app.Handle, 43);
  EXPECT_EQ(previousCalls, 3);  // the earlier handler still runs, and is back afterwards
  screen.SetActiveForm(&other);
  EXPECT_EQ(previousCalls, 4);
  EXPECT_TRUE(dialog.HasMainMenu);  // it had its own menu
  ApplicationEx().UnhookForm();
  EXPECT_EQ(app.Handle, 1);
  // UnhookForm takes away only a menu it gave. This form already had one, so the form keeps it.
  EXPECT_TRUE(dialog.HasMainMenu);
  screen.OnActiveFormChange = nullptr;
}

TEST(ApplicationEx, UnhookNeverTouchesAFormThatIsGone) {
  Application::Instance().Handle = 1;
  auto* dialog = new ShownForm(44);
  Screen::Instance().SetActiveForm(dialog);
  ApplicationEx().HookForm(dialog);
  FormWindow* stale = dialog;
  delete dialog;
  // The deleted form has left Screen::Forms. UnhookForm still restores the handle without touching
  // the stale pointer.
  EXPECT_FALSE(FormExists(stale));
  Screen::Instance().SetActiveForm(nullptr);
  ApplicationEx().UnhookForm();
  EXPECT_EQ(Application::Instance().Handle, 1);
}

}  // namespace
