// Modal message boxes through one service. Every box is recorded. Its answer
// comes from a script (tests) while answers are queued, else from a person
// through a QMessageBox when the process has a QApplication with a screen,
// else from the default answer (batch hosts, never waiting); a sink can
// show the text on a terminal or in a log. The sink is the program's: it
// hears the boxes of every library the program loads as well.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rtl::desktop {

enum class MsgKind { Information, Warning, Error, Confirmation };

// Button sets and results use the classic numbering: results 1 OK, 2 Cancel,
// 3 Abort, 4 Retry, 5 Ignore, 6 Yes, 7 No.
enum MsgButton : unsigned {
  mbOK = 1u << 0,
  mbCancel = 1u << 1,
  mbAbort = 1u << 2,
  mbRetry = 1u << 3,
  mbIgnore = 1u << 4,
  mbYes = 1u << 5,
  mbNo = 1u << 6,
};
enum ModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7 };

struct MessageBoxRecord {
  MsgKind kind;
  std::string caption;  // CP932
  std::string text;     // CP932
  unsigned buttons;
  int result;
  bool answered;  // the result came from an answer (a script or a person), not from the default
};

class MessageService {
public:
  static MessageService& Instance();

  // Shows a box and returns the pressed button's result.
  int Show(MsgKind kind, const std::string& caption, const std::string& text, unsigned buttons);

  // While one lives, a box like one a person was shown since it began (the
  // same kind, caption, text and buttons), raised by the program or a
  // library it loads, is not shown again: it takes the answer given then.
  // A print that raises the same message on every sheet asks once.
  class AskOnce {
  public:
    AskOnce();
    ~AskOnce();
    AskOnce(const AskOnce&) = delete;
    AskOnce& operator=(const AskOnce&) = delete;
  };

  // Queues the answer of the next box; queued answers are used in order.
  void PushAnswer(int result) { answers_.push_back(result); }
  // Called with each box shown in the process, by this program or a library
  // it loads (for a terminal or a log); an empty sink hears none.
  static void SetSink(std::function<void(const MessageBoxRecord&)> sink);

  const std::vector<MessageBoxRecord>& Shown() const { return shown_; }
  // Forgets what was shown and any queued answers.
  void Reset();

  // The answer without a script: the first button of OK, Yes, Retry, Ignore, Abort, No, Cancel.
  static int DefaultAnswer(unsigned buttons);

private:
  std::deque<int> answers_;
  std::vector<MessageBoxRecord> shown_;
};

// Convenience for MessageService::Instance().Show.
int ShowMessageBox(MsgKind kind, const std::string& caption, const std::string& text, unsigned buttons);
// Shows a box and returns the answer given to it; nothing when no one
// answered and the default was taken (a batch run), so that a caller can
// leave unchanged what only a person's answer may change.
std::optional<int> AskMessageBox(MsgKind kind, const std::string& caption, const std::string& text,
                                 unsigned buttons);

}  // namespace rtl::desktop
