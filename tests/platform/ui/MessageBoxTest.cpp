// The message service with a QApplication: the person answers a QMessageBox
// with the classic buttons; the busy cursor and the beep reach Qt.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QTimer>

#include <algorithm>
#include <string>
#include <vector>

#include "lib/foundation/FormUtils.h"
#include "platform/desktop/MessageBox.h"
#include "platform/desktop/Screen.h"
#include "platform/ui/Form.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UiRig.h"

namespace {

using namespace rtl::desktop;

// Each case arms a rig helper to press the button labelled c.press, shows the box, then checks the
// returned code, the box's title, text, icon, font family and labels, and the single record the
// service keeps. Both label lists are sorted first, so only the set of buttons is compared, not
// their order.
TEST(QtMessageBox, ShowsTheClassicButtonsAndReturnsTheClassicResult) {
  struct Case {
    MsgKind kind;
    unsigned buttons;
    const char8_t* press;
    int result;
    QMessageBox::Icon icon;
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      {MsgKind::Information, mbOK, u8"OK", mrOk, QMessageBox::Information, {"OK"}},
      {MsgKind::Confirmation, mbYes | mbNo | mbCancel, u8"いいえ", mrNo, QMessageBox::Question,
       {Utf8(u8"はい"), Utf8(u8"いいえ"), Utf8(u8"キャンセル")}},
      {MsgKind::Warning, mbOK | mbCancel, u8"キャンセル", mrCancel, QMessageBox::Warning,
       {"OK", Utf8(u8"キャンセル")}},
      {MsgKind::Error, mbAbort | mbRetry | mbIgnore, u8"再試行", mrRetry, QMessageBox::Critical,
       {Utf8(u8"中止"), Utf8(u8"再試行"), Utf8(u8"無視")}},
  };
  MessageService& service = MessageService::Instance();
  for (const Case& c : cases) {
    // Without the reset, the records of earlier cases would still be in Shown() and the size check
    // below would fail from the second case on.
    service.Reset();
    // Set up before the call because the box is answered while ShowMessageBox runs. Answered()
    // afterwards proves a real box was pressed.
    rig::MessageBoxAnswer box(QString::fromStdString(Utf8(c.press)));
    EXPECT_EQ(ShowMessageBox(c.kind, "確認", "保存しますか？", c.buttons), c.result);
    ASSERT_TRUE(box.Answered());
    EXPECT_EQ(box.Title(), Utf8(u8"確認"));
    EXPECT_EQ(box.Text(), Utf8(u8"保存しますか？"));
    EXPECT_EQ(box.Icon(), c.icon);
    EXPECT_EQ(box.Family(), "IPAPGothic");
    std::vector<std::string> labels = box.Buttons();
    std::sort(labels.begin(), labels.end());
    std::vector<std::string> expected = c.labels;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(labels, expected);
    // One call leaves exactly one record, marked answered, because a person pressed a button, and
    // holding the same code the call returned.
    ASSERT_EQ(service.Shown().size(), 1u);
    EXPECT_TRUE(service.Shown()[0].answered);
    EXPECT_EQ(service.Shown()[0].result, c.result);
  }
}

// A box without a caption is titled as the window that raised it, not
// with the program's name; a caption given stays.
TEST(QtMessageBox, ABoxWithoutCaptionIsTitledAsTheWindowThatRaisedIt) {
  const std::pair<const char*, const char8_t*> cases[] = {{"", u8"詳細設定"}, {"印鑑管理", u8"印鑑管理"}};
  for (const auto& [caption, title] : cases) {
    rtl::ui::TForm form;
    form.SetCaption("詳細設定");
    std::string shown;
    rig::RunModal([&] { form.ShowModal(); }, {[&] {
                    rig::MessageBoxAnswer box(QStringLiteral("OK"));
                    ShowMessageBox(MsgKind::Warning, caption, "日時の入力に誤りがあります。", mbOK);
                    shown = box.Title();
                  },
                                              [&] { form.Close(); }});
    EXPECT_EQ(shown, Utf8(title)) << caption;
  }
}

// Escape gives mrOk when OK is the only button and mrCancel whenever Cancel is offered,
// Yes/No/Cancel included.
TEST(QtMessageBox, EscapeAnswersCancelOrTheOnlyOk) {
  const std::pair<unsigned, int> cases[] = {{mbOK, mrOk}, {mbOK | mbCancel, mrCancel}, {mbYes | mbNo | mbCancel, mrCancel}};
  for (auto [buttons, result] : cases) {
    // Queued before the blocking call, a zero timer fires from inside the box's event loop once it
    // runs. The guard sends no key when no modal widget is active.
    QTimer::singleShot(0, [] {
      if (rig::ActiveModal()) rig::Key(Qt::Key_Escape);
    });
    EXPECT_EQ(ShowMessageBox(MsgKind::Information, "", "?", buttons), result);
  }
}

// A pushed answer is used before any box is shown: the call returns mrNo with no modal widget left
// active. The final reset keeps the queue from reaching later tests.
TEST(QtMessageBox, QueuedAnswersStillComeFirst) {
  MessageService& service = MessageService::Instance();
  service.Reset();
  service.PushAnswer(mrNo);
  EXPECT_EQ(ShowMessageBox(MsgKind::Confirmation, "", "?", mbYes | mbNo), mrNo);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  service.Reset();
}

// Busy calls nest: two BeginBusy calls need two EndBusy calls before the wait cursor is removed.
TEST(QtDesktop, TheHourglassAndTheBeepReachQt) {
  BeginBusy();
  BeginBusy();
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  EndBusy();
  EXPECT_NE(QGuiApplication::overrideCursor(), nullptr) << "still busy once";
  EndBusy();
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  // The count is read first because earlier tests may already have beeped.
  const int beeps = Screen::Instance().Beeps();
  Screen::Instance().Beep();
  EXPECT_EQ(Screen::Instance().Beeps(), beeps + 1);
}

}  // namespace
