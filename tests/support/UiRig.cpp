/*
 * Drives Qt widgets under test through ordinary events. Keys go through QTest, and characters
 * outside printable ASCII go as input method commits. A modal window is driven by a script of
 * steps, each queued as a zero-delay timer inside the modal's own event loop. MessageBoxAnswer
 * polls for a visible message box, records what it shows, clicks the labelled button and makes the
 * owner window active again. RunningModal and Activate are shared by these paths: one tells a live
 * modal from one whose end is pending, the other makes a shown window active.
 */
#include "tests/support/UiRig.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QPixmap>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <filesystem>

#include "platform/ui/Form.h"

namespace rig {

namespace {

// Ten seconds, the limit that both ActiveModal and MessageBoxAnswer wait for a window before
// failing the test.
constexpr int kWaitMs = 10000;

// The modal window that still runs: none when the active modal window is a
// form whose end is already asked for.
QWidget* RunningModal() {
  QWidget* modal = QApplication::activeModalWidget();
  auto* form = dynamic_cast<rtl::ui::TForm*>(modal);
  // A nonzero ModalResult means the form has been told to end but its loop has not yet returned,
  // so it counts as ended and RunModal does not end it again.
  return form && form->ModalResult() != 0 ? nullptr : modal;
}

// Makes a shown window the active one, as a window manager does (the
// offscreen platform activates a window only the first time it shows).
bool Activate(QWidget* window) {
  if (!window || !window->isVisible()) return false;
  if (!window->isActiveWindow()) QApplication::setActiveWindow(window);
  return window->isActiveWindow();
}

// A form first loses its close handlers, so none can refuse or act on the close, then gets result
// 2; a dialog is rejected; any other widget is closed.
void EndModal(QWidget* modal) {
  if (auto* form = dynamic_cast<rtl::ui::TForm*>(modal)) {
    form->OnCloseQuery = nullptr;
    form->OnClose = nullptr;
    form->SetModalResult(2);
  } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
    dialog->reject();
  } else {
    modal->close();
  }
}

}  // namespace

void Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  // With a null widget QTest picks the receiver itself, the focus widget in the usual case.
  QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
}

bool TakesInputMethod(QWidget* widget) {
  // Sends the same Qt::ImEnabled query the input method sends; a widget that ignores it leaves an
  // invalid value, which reads as false.
  QInputMethodQueryEvent query(Qt::ImEnabled);
  QCoreApplication::sendEvent(widget, &query);
  return query.value(Qt::ImEnabled).toBool();
}

void Commit(const QString& text) {
  QWidget* focus = QApplication::focusWidget();
  // ASSERT returns from this function on failure, so no commit is sent to a null or non-accepting
  // widget.
  ASSERT_NE(focus, nullptr) << "no widget has the focus";
  ASSERT_TRUE(TakesInputMethod(focus)) << "the widget takes no input method";
  QInputMethodEvent commit;
  commit.setCommitString(text);
  QCoreApplication::sendEvent(focus, &commit);
}

void Type(const QString& text) {
  QString run;
  for (QChar c : text) {
    // Printable ASCII (space to tilde) goes as a key click, after the pending run of other
    // characters is committed so the order holds; "aé€b" gives key a, one commit "é€", then key b.
    if (c.unicode() >= 0x20 && c.unicode() < 0x7F) {
      if (!run.isEmpty()) Commit(run);
      run.clear();
      QTest::keyClick(static_cast<QWidget*>(nullptr), c.toLatin1());
    } else {
      run += c;
    }
  }
  if (!run.isEmpty()) Commit(run);
}

void Click(QWidget* widget, QPoint at) { QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at); }

QWidget* ActiveModal() {
  // Tries again until ten seconds pass, since the modal may show and activate only after the event
  // loop has run.
  if (QTest::qWaitFor([] { return Activate(QApplication::activeModalWidget()); }, kWaitMs))
    return QApplication::activeModalWidget();
  ADD_FAILURE() << "no modal window became active";
  return nullptr;
}

void RunModal(const std::function<void()>& show, std::vector<Step> steps) {
  // The lambda captures these locals by reference; destroying context when RunModal returns
  // cancels any timer still queued.
  QObject context;  // the script's timers end with this run
  size_t next = 0;
  bool failed = false;
  std::function<void()> advance = [&] {
    // The first step waits for an active modal; if none comes, the failure is recorded but the
    // steps still run.
    if (next == 0) ActiveModal();
    if (next < steps.size()) {
      steps[next++]();
      QTimer::singleShot(0, &context, advance);
      return;
    }
    // After the last step, a modal still running fails the test once and is ended so show() can
    // return.
    if (QWidget* modal = RunningModal()) {
      if (!failed) ADD_FAILURE() << "the script ended while the modal window still runs";
      failed = true;
      EndModal(modal);
    }
    // An end asked for may still be refused: look again once it is handled.
    if (QApplication::activeModalWidget()) QTimer::singleShot(0, &context, advance);
  };
  QTimer::singleShot(0, &context, advance);
  show();
  // Reached only after show returns; next short of the step count means the modal loop ended
  // first.
  EXPECT_EQ(next, steps.size()) << "the modal window ended before the last step";
}

// The poll lambda holds a raw pointer to this, and the timer lives here, so polling stops when the
// answer object is destroyed.
struct MessageBoxAnswer::State {
  QString label;
  QTimer poll;
  QElapsedTimer clock;
  bool answered = false;
  QString title, text, family;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  std::vector<std::string> buttons;
};

MessageBoxAnswer::MessageBoxAnswer(QString buttonLabel) : state_(std::make_unique<State>()) {
  State* s = state_.get();
  s->label = std::move(buttonLabel);
  s->poll.setInterval(5);
  QObject::connect(&s->poll, &QTimer::timeout, [s] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) {
      if (s->clock.elapsed() > kWaitMs) {
        s->poll.stop();
        ADD_FAILURE() << "no message box opened";
      }
      return;
    }
    s->poll.stop();
    // Everything is recorded before the click, since the click closes the box.
    s->title = box->windowTitle();
    s->text = box->text();
    s->icon = box->icon();
    s->family = QFontInfo(box->font()).family();
    QAbstractButton* chosen = nullptr;
    for (QAbstractButton* button : box->buttons()) {
      s->buttons.push_back(button->text().toStdString());
      if (button->text() == s->label) chosen = button;
    }
    s->answered = true;
    // QPointer, because the owner may be destroyed while the click is handled.
    const QPointer<QWidget> owner = box->parentWidget();
    if (chosen) {
      // A real click, so the box ends through the same signals as a user's press.
      QTest::mouseClick(chosen, Qt::LeftButton);
    } else {
      ADD_FAILURE() << "the message box has no button " << s->label.toStdString();
      box->reject();
    }
    // The window under the box is active again, as a window manager makes it.
    if (owner) Activate(owner->window());
  });
  s->clock.start();
  s->poll.start();
}

MessageBoxAnswer::~MessageBoxAnswer() = default;

bool MessageBoxAnswer::Answered() const { return state_->answered; }
std::string MessageBoxAnswer::Title() const { return state_->title.toStdString(); }
std::string MessageBoxAnswer::Text() const { return state_->text.toStdString(); }
QMessageBox::Icon MessageBoxAnswer::Icon() const { return state_->icon; }
std::string MessageBoxAnswer::Family() const { return state_->family.toStdString(); }
std::vector<std::string> MessageBoxAnswer::Buttons() const { return state_->buttons; }

std::string Grab(QWidget* widget, const std::string& name) {
  std::filesystem::create_directories(LQN_SCREENSHOT_DIR);
  const std::string path = std::string(LQN_SCREENSHOT_DIR) + "/" + name + ".png";
  // A failed save only marks the test failed; the path is returned either way.
  EXPECT_TRUE(widget->grab().save(QString::fromStdString(path), "PNG")) << path;
  return path;
}

}  // namespace rig
