#include "host/app/DialogRun.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/app/HostFolder.h"
#include "host/app/HostRun.h"
#include "host/app/InterruptCleanup.h"
#include "host/app/JobInputs.h"
#include "host/app/PendingFiles.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/NoMemory.h"
#include "platform/rtl/Utf8Errors.h"
#include "platform/ui/DialogStyle.h"
#include "platform/ui/Font.h"
#include "platform/ui/Form.h"

namespace host {

namespace {

// The active modal window, once one shows.
QWidget* ShownModal() {
  QWidget* modal = QApplication::activeModalWidget();
  return modal && modal->isVisible() ? modal : nullptr;
}

bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

void PressEscape(QWidget* window) {
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(window, &escape);
}

// Yes where the box asks, else OK, else its default button.
void Affirm(QMessageBox* box) {
  for (QMessageBox::StandardButton which : {QMessageBox::Yes, QMessageBox::Ok})
    if (QAbstractButton* button = box->button(which)) {
      button->click();
      return;
    }
  if (QAbstractButton* button = box->defaultButton()) button->click();
}

// The shown, enabled button that ends the dialog with the modal result.
QAbstractButton* ButtonFor(QWidget* dialog, int result) {
  for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
    if (button->isVisible() && button->isEnabled() && rtl::ui::ModalResultOf(button) == result) return button;
  return nullptr;
}

int ResultOf(HostOptions::Answer answer) {
  switch (answer) {
    case HostOptions::Answer::Ok: return 1;
    case HostOptions::Answer::Restore: return 4;
    default: return 2;
  }
}

// Answers a dialog run without a person: presses the answer's button in the
// dialog, then Yes or OK in every message box that follows (the question
// before a restore, the notice after it). A dialog that still runs once
// its answer was handled (an OK it refused) is cancelled.
class Answerer {
public:
  explicit Answerer(HostOptions::Answer answer) : answer_(answer) {
    poll_.setInterval(10);
    QObject::connect(&poll_, &QTimer::timeout, &poll_, [this] { Poll(); });
  }

  // Presses the answer in the window the run showed first.
  void Answer(QWidget* window) {
    window_ = window;
    poll_.start();
    auto* box = qobject_cast<QMessageBox*>(window);
    QAbstractButton* button = box ? nullptr : ButtonFor(window, ResultOf(answer_));
    if (answer_ == HostOptions::Answer::Cancel || (!box && !button))
      PressEscape(window);
    else if (box)
      Affirm(box);
    else
      button->click();
    answered_ = true;
  }

private:
  void Poll() {
    QWidget* modal = ShownModal();
    if (auto* box = qobject_cast<QMessageBox*>(modal); box && box != lastBox_) {
      lastBox_ = box;
      Affirm(box);
      return;
    }
    auto* dialog = qobject_cast<QDialog*>(modal);
    if (answered_ && !cancelled_ && dialog && dialog == window_ && dialog->result() == 0) {
      cancelled_ = true;
      PressEscape(dialog);
    }
  }

  HostOptions::Answer answer_;
  QTimer poll_;
  QPointer<QWidget> window_;
  QPointer<QMessageBox> lastBox_;
  bool answered_ = false;
  bool cancelled_ = false;
};

// Writes bytes into the file at path; the cause (errno) when that fails.
std::optional<int> WriteBytes(const std::string& path, const QByteArray& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) return errno;
  for (qsizetype at = 0; at < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.constData() + at, static_cast<size_t>(bytes.size() - at));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno;
      ::close(fd);
      return error;
    }
    at += n;
  }
  return ::close(fd) == 0 ? std::nullopt : std::optional<int>(errno);
}

// Renders window into a temporary file of target's that files holds; an
// error message, or empty. The picture is made in memory and then written,
// so a write that fails (a full disk) is said with its cause. It runs from
// Qt's event loop, which no exception may pass through.
std::string SaveScreenshot(QWidget& window, const std::string& target, PendingFiles& files) {
  QByteArray png;
  QBuffer buffer(&png);
  if (!buffer.open(QIODevice::WriteOnly) || !window.grab().save(&buffer, "PNG"))
    return "cannot make the picture " + target;
  try {
    if (const std::optional<int> error = WriteBytes(files.Add(target), png))
      return "cannot write " + target + ": " + std::strerror(*error);
    return {};
  } catch (const rtl::Exception& e) {
    return e.MessageUtf8();
  } catch (const std::exception& e) {
    return "cannot write " + target + ": " + ErrorText(e);
  }
}

// Qt's handler of its messages before the run put its own in.
QtMessageHandler gQtMessages = nullptr;

// Passes Qt's messages on but the offscreen platform's warning that it
// cannot pass a window's size hints on, which it gives each time a message
// box shows: a fact of rendering without a screen that no user can act on.
void WithoutOffscreenNoise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message == QLatin1String("This plugin does not support propagateSizeHints()")) return;
  if (gQtMessages) gQtMessages(type, context, message);
}

// A private runtime folder for Qt where the session gives none (su, cron,
// ssh): Qt would say so and make one of its own in the temporary folder,
// which stays. It is "runtime" (mode 0700) in a temporary folder of the
// run's own (HostFolder.h), removed with it when the run ends.
class RuntimeFolder {
public:
  explicit RuntimeFolder(std::FILE* err) {
    const char* given = std::getenv("XDG_RUNTIME_DIR");
    if (given && *given) return;
    folder_.emplace("", err);
    const std::string runtime = folder_->Path() + "/runtime";
    if (::mkdir(runtime.c_str(), 0700) != 0)
      throw rtl::EInOutErrorUtf8("cannot make the runtime folder " + runtime + ": " + std::strerror(errno));
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  }
  ~RuntimeFolder() {
    if (folder_) ::unsetenv("XDG_RUNTIME_DIR");
  }
  RuntimeFolder(const RuntimeFolder&) = delete;
  RuntimeFolder& operator=(const RuntimeFolder&) = delete;

private:
  std::optional<WorkFolder> folder_;
};

// What a dialog and the print after it take beyond Qt's start, threads
// aside: a limit on memory (ulimit -v) that leaves less is met at once.
constexpr size_t kDialogRoom = size_t{192} << 20;

// While it lives, a fault that Qt cannot come back from ends the run at
// once, in one line on err, its folders removed, with 1: a thread Qt
// cannot start (Qt would wait for ever for the work it gave it, as the
// raster engine's helpers under a small process or address-space limit),
// and memory that runs out (an exception would unwind half-built widgets,
// which Qt does not survive), Qt's own pictures included. Qt's other
// messages go where they went.
class QtFaultsEndTheRun {
public:
  QtFaultsEndTheRun(const char* program, std::FILE* err) {
    program_ = program;
    err_ = err;
    previousMessages_ = qInstallMessageHandler(OnMessage);
    previousNoMemory_ = std::set_new_handler(OnNoMemory);
  }
  ~QtFaultsEndTheRun() {
    std::set_new_handler(previousNoMemory_);
    qInstallMessageHandler(previousMessages_);
  }
  QtFaultsEndTheRun(const QtFaultsEndTheRun&) = delete;
  QtFaultsEndTheRun& operator=(const QtFaultsEndTheRun&) = delete;

private:
  [[noreturn]] static void End(const char* what, const char* detail) {
    std::fprintf(err_, "%s: %s%s\n", program_, what, detail);
    std::fflush(err_);
    EndNowWithoutUnwinding(1);
  }
  static void OnNoMemory() { End("out of memory: the dialog cannot go on", ""); }
  static void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    static const QString kNoThread = QStringLiteral("QThread::start: Thread creation error");
    // Qt's pictures are allocated without the handler: one it could not
    // allocate is said so, or shows as a window's picture that has no
    // painter, which Qt would go on drawing through.
    static const QString kNoPicture[] = {QStringLiteral("QImage: out of memory"),
                                         QStringLiteral("QPainter::begin: Paint device returned engine == 0, type: 1")};
    for (const QString& noPicture : kNoPicture)
      if (message.startsWith(noPicture)) OnNoMemory();
    if (!message.startsWith(kNoThread)) {
      previousMessages_(type, context, message);
      return;
    }
    // Qt adds the cause as " (<error>)".
    End("the limit on processes (ulimit -u) or on memory (ulimit -v) stopped the dialog: Qt cannot start a thread",
        message.mid(kNoThread.size()).toLocal8Bit().constData());
  }

  static inline const char* program_ = nullptr;
  static inline std::FILE* err_ = nullptr;
  static inline QtMessageHandler previousMessages_ = nullptr;
  static inline std::new_handler previousNoMemory_ = nullptr;
};

const char* ResultName(int result) {
  switch (result) {
    case 1: return "OK";
    case 2: return "Cancel";
    case 4: return "restore";
    default: return "none";
  }
}

}  // namespace

bool PrepareDialogApplication(QApplication& application) {
  QApplication::setFont(rtl::ui::FormFont());
  QApplication::setStyle(new rtl::ui::TDialogStyle);
  auto* translator = new QTranslator(&application);
  if (!translator->load(QLocale(QLocale::Japanese, QLocale::Japan), "qtbase", "_",
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

DialogOutcome RunPluginDialog(const HostOptions& options, const DialogScript& script,
                              const PrintAfterDialog& print, const DialogEnded& ended) {
  QObject watch;  // the script's timer and the result's connection end with this call
  QTimer poll;
  poll.setInterval(10);
  bool ran = false;
  DialogOutcome outcome;
  QObject::connect(&poll, &QTimer::timeout, &watch, [&] {
    QWidget* window = ShownModal();
    if (!window || ran) return;
    ran = true;
    poll.stop();
    if (auto* dialog = qobject_cast<QDialog*>(window); dialog && !qobject_cast<QMessageBox*>(window))
      QObject::connect(dialog, &QDialog::finished, &watch, [&outcome](int result) {
        if (outcome.result == 0) outcome.result = result;
      });
    window->activateWindow();
    if (script) script(window);
  });
  poll.start();
  ShowSettingsDialog(
      options,
      [&](bool filesChanged) {
        outcome.filesChanged = filesChanged;
        if (ended) ended(outcome);
        return outcome.result == 1;
      },
      print);
  return outcome;
}

DialogOutcome RunPluginDialog(const HostOptions& options, const DialogScript& script) {
  PendingFiles outputs;
  const DialogOutcome outcome = RunPluginDialog(options, script, {outputs, stderr, "lqnhost"});
  outputs.Commit();
  return outcome;
}

int RunDialogCommand(const HostOptions& options, const char* program, std::FILE* out, std::FILE* err) {
  const bool offscreen = !options.screenshot.empty() || options.answer != HostOptions::Answer::Person;
  if (!offscreen && !HasDisplay()) {
    std::fprintf(err, "%s: no display to show the dialog on (DISPLAY and WAYLAND_DISPLAY are unset); "
                      "--screenshot FILE.png or --answer renders it without one\n", program);
    return 1;
  }
  if (offscreen) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    gQtMessages = qInstallMessageHandler(WithoutOffscreenNoise);
  }
  TakeSignalsOnTheirOwnThread();  // before Qt starts its threads
  const RuntimeFolder runtime(err);  // goes after the application
  const QtFaultsEndTheRun faults(program, err);
  int argc = 1;
  char name[] = "lqnhost";
  char* argv[] = {name, nullptr};
  QApplication application(argc, argv);
  // Qt and the libraries under it do not check their allocations: a dialog
  // that ran out half-way would crash, so it starts only with the room it
  // takes, else it ends at once as out of memory.
  rtl::EnsureHeadroom(kDialogRoom);
  if (!PrepareDialogApplication(application))
    std::fprintf(err, "%s: Qt's Japanese translation is not installed; Qt's own texts show in English\n", program);
  bool shown = false;
  std::string screenshotError;
  PendingFiles outputs;  // the picture and the print, renamed into place once the run succeeded
  Answerer answerer(options.answer == HostOptions::Answer::Person ? HostOptions::Answer::Cancel : options.answer);
  DialogScript script;
  if (offscreen)
    script = [&](QWidget* window) {
      shown = true;
      if (!options.screenshot.empty()) screenshotError = SaveScreenshot(*window, options.screenshot, outputs);
      answerer.Answer(window);
    };
  try {
    RunPluginDialog(options, script, {outputs, err, program}, [out](const DialogOutcome& outcome) {
      std::fprintf(out, "result: %s\nfiles: %s\n", ResultName(outcome.result),
                   outcome.filesChanged ? "changed" : "unchanged");
      std::fflush(out);
    });
    if (offscreen && !shown) throw std::runtime_error("the plug-in showed no window to render");
    if (!screenshotError.empty()) throw std::runtime_error(screenshotError);
    outputs.Commit();
    return 0;
  } catch (const OutputRefused& e) {
    std::fprintf(err, "%s: %s\n", program, e.what());
    return kExitUsage;
  } catch (const rtl::Exception& e) {
    std::fprintf(err, "%s: %s\n", program, e.MessageUtf8().c_str());
  } catch (const std::exception& e) {
    std::fprintf(err, "%s: %s\n", program, ErrorText(e).c_str());
  }
  return 1;
}

}  // namespace host
