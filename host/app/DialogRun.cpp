#include "host/app/DialogRun.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "host/app/HostRun.h"
#include "host/app/JobInputs.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Font.h"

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

// Saves the window as it is drawn, then answers Cancel (Escape: a message
// box with only OK takes it as OK).
void ScreenshotAndCancel(QWidget* window, const std::string& file) {
  if (!window->grab().save(QString::fromStdString(file), "PNG"))
    throw std::runtime_error("cannot write the picture " + file);
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(window, &escape);
}

}  // namespace

bool PrepareDialogApplication(QApplication& application) {
  QApplication::setFont(rtl::ui::FormFont());
  auto* translator = new QTranslator(&application);
  if (!translator->load(QLocale(QLocale::Japanese, QLocale::Japan), "qtbase", "_",
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

bool RunPluginDialog(const HostOptions& options, const DialogScript& script) {
  QObject watch;  // the script's timer ends with this call
  QTimer poll;
  poll.setInterval(10);
  bool ran = false;
  QObject::connect(&poll, &QTimer::timeout, &watch, [&] {
    QWidget* window = ShownModal();
    if (!window || ran) return;
    ran = true;
    poll.stop();
    window->activateWindow();
    if (script) script(window);
  });
  poll.start();
  return ShowSettingsDialog(options);
}

int RunDialogCommand(const HostOptions& options, const char* program, std::FILE* out, std::FILE* err) {
  const bool offscreen = !options.screenshot.empty();
  if (!offscreen && !HasDisplay()) {
    std::fprintf(err, "%s: no display to show the dialog on (DISPLAY and WAYLAND_DISPLAY are unset); "
                      "--screenshot FILE.png renders it without one\n", program);
    return 1;
  }
  if (offscreen) qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char name[] = "lqnhost";
  char* argv[] = {name, nullptr};
  QApplication application(argc, argv);
  if (!PrepareDialogApplication(application))
    std::fprintf(err, "%s: Qt's Japanese translation is not installed; Qt's own texts show in English\n", program);
  bool shot = false;
  std::string screenshotError;
  DialogScript script;
  if (offscreen)
    script = [&](QWidget* window) {
      shot = true;
      try {
        ScreenshotAndCancel(window, options.screenshot);
      } catch (const std::exception& e) {
        screenshotError = e.what();
      }
    };
  try {
    const bool changed = RunPluginDialog(options, script);
    if (offscreen && !shot) throw std::runtime_error("the plug-in showed no window to render");
    if (!screenshotError.empty()) throw std::runtime_error(screenshotError);
    std::fputs(changed ? "settings changed\n" : "settings unchanged\n", out);
    return 0;
  } catch (const OutputRefused& e) {
    std::fprintf(err, "%s: %s\n", program, e.what());
    return kExitUsage;
  } catch (const rtl::Exception& e) {
    std::fprintf(err, "%s: %s\n", program, e.MessageUtf8().c_str());
  } catch (const std::exception& e) {
    std::fprintf(err, "%s: %s\n", program, e.what());
  }
  return 1;
}

}  // namespace host
