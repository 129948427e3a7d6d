// The host showing a plug-in's settings dialog: in a window for a person,
// rendered offscreen into a picture, answered without a person, or driven
// by a test's script.
#pragma once

#include <cstdio>
#include <functional>

#include "host/app/HostOptions.h"
#include "host/app/HostRun.h"

class QApplication;
class QWidget;

namespace host {

// Runs with the modal window the dialog shows in (or the message box that
// stands in for it), once it is active. It may drive the window and should
// end it.
using DialogScript = std::function<void(QWidget* window)>;

// What the host gives the QApplication it makes for the dialogs, so that
// every text a person sees is Japanese and in the dialogs' font: Qt's own
// Japanese translation (its colour dialog, the edits' context menu, ...)
// from Qt's translations folder, the forms' font for every window, Qt's
// own dialogs and menus among them, and the dialogs' style (TDialogStyle:
// a focused push button shows its focus). False when the translation is
// missing; the dialogs then still show, Qt's own texts in English.
bool PrepareDialogApplication(QApplication& application);

// How a dialog run ended: two facts, which need not go together (an OK may
// write nothing new, a Cancel keep a change made to the seal register).
struct DialogOutcome {
  // The dialog's modal result: 1 OK, 2 Cancel, 4 restore the shipped
  // settings; 0 when no settings dialog showed (a message box stood for it).
  int result = 0;
  // A file of the host folder changed.
  bool filesChanged = false;
};

// Told how the dialog ended as soon as it ended, before what follows it.
using DialogEnded = std::function<void(const DialogOutcome& outcome)>;

// ShowSettingsDialog with the script run once the dialog shows; with an
// output in options, an OK prints into print's pending files. ended, when
// given, is told how the dialog ended before that print. Needs a
// QApplication.
DialogOutcome RunPluginDialog(const HostOptions& options, const DialogScript& script,
                              const PrintAfterDialog& print, const DialogEnded& ended = nullptr);
// The same with the print's notes on standard error and its files renamed
// into place once the run succeeded.
DialogOutcome RunPluginDialog(const HostOptions& options, const DialogScript& script);

// The --dialog command: checks that there is a display (unless the dialog
// is rendered into options.screenshot or answered by options.answer, on
// Qt's offscreen platform), makes the QApplication and shows the dialog;
// after an OK it prints when options give an output (--output or --png),
// with the progress and notes of the print on err; the picture and the
// print are written under temporary names and renamed into place once the
// run succeeded, so a link there is replaced, never written through. As
// soon as the dialog ended, before the print, writes the outcome on out as
// two lines,
//   result: OK | Cancel | restore | none
//   files: changed | unchanged
// so a failure that follows (a print after OK that fails, settings the
// dialog could not save) is said after them. A failure is one line "<program>: <message>" on err; a thread Qt
// cannot start (a small process or address-space limit) or memory that runs
// out ends the run at once in such a line, its folders removed, as Qt can
// neither wait for the one nor unwind its widgets from the other. Returns
// the exit status.
int RunDialogCommand(const HostOptions& options, const char* program, std::FILE* out, std::FILE* err);

}  // namespace host
