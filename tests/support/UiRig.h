// Driving widgets headless as a person would, for the tests of dialogs and
// controls (programs made with lqn_qt_test): keys, typing, clicks, modal
// runs from a script, message boxes answered, windows grabbed to PNG.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QMessageBox>
#include <QString>
#include <Qt>

class QWidget;

namespace rig {

// A key pressed and released in the widget that has the focus.
void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Text typed into the widget that has the focus: ASCII through key events,
// anything else as an input method delivers it, each run of such
// characters one commit.
void Type(const QString& text);

// A commit of the input method into the widget that has the focus; the
// widget must take input through the input method.
void Commit(const QString& text);

// Whether the input method would give its input to the widget: what it
// asks the focus widget.
bool TakesInputMethod(QWidget* widget);

// A left click at a point of the widget (its centre when none is given).
void Click(QWidget* widget, QPoint at = QPoint());

// The modal window that runs now, once it shows and is active (made active
// as a window manager makes a window that shows); null, failing the test,
// when none is within ten seconds.
QWidget* ActiveModal();

// Runs show, which shows a modal window and returns when it ends, with the
// steps run one after another inside its event loop, each after the loop
// has handled what the one before did; the first once the modal window is
// active. Fails the test, and closes the window, when the window still runs
// after the last step; fails it when the window ended before the last step.
using Step = std::function<void()>;
void RunModal(const std::function<void()>& show, std::vector<Step> steps);

// Answers the next message box that opens (inside whatever runs while this
// object lives): records its title and text and presses the button with the
// given label. Fails the test when no box opens within ten seconds.
class MessageBoxAnswer {
public:
  explicit MessageBoxAnswer(QString buttonLabel);
  ~MessageBoxAnswer();

  bool Answered() const;
  std::string Title() const;  // UTF-8
  std::string Text() const;   // UTF-8
  QMessageBox::Icon Icon() const;
  std::string Family() const;  // the font family its text is drawn in
  std::vector<std::string> Buttons() const;  // the labels, UTF-8

  struct State;

private:
  std::unique_ptr<State> state_;
};

// Grabs a window or widget as it is drawn into "<build>/screenshots/<name>.png"
// and returns that path.
std::string Grab(QWidget* widget, const std::string& name);

}  // namespace rig
