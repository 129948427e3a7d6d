// The host program: prepares a host folder, loads a print-form plug-in,
// drives it in the host calling order and prints the chosen sheets.
#pragma once

#include <cstdio>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "host/app/HostOptions.h"
#include "host/app/PendingFiles.h"
#include "host/app/SheetOutput.h"

namespace host {

// Exit statuses.
enum ExitStatus : int { kExitOk = 0, kExitFailure = 1, kExitUsage = 2 };

// Where a job's sheets go: the output for the plug-in's code, its files
// pending in files until the whole job succeeded.
using OpenSheetOutput = std::function<std::unique_ptr<SheetOutput>(const std::string& code, PendingFiles& files)>;

// Runs one print job with its sheets going to the output that open makes
// once the job's inputs are checked. Sets LQN_HOST_ROOT to the host folder
// for the plug-in. Progress and notes (a page without sheets, a sketch
// that cannot be found, the forms the plug-in's form selection leaves out,
// a missing project file, the text of each message box the plug-in raises,
// as "<program>: <note>") go to err. A failure
// throws an exception whose message RunHost reports; an output or host
// folder the job must not write, OutputRefused.
void PrintJob(const HostOptions& options, const OpenSheetOutput& open, std::FILE* err,
              const char* program = "lqnhost");

// Where the print that follows a settings dialog in the same run goes: its
// files pending in outputs, its notes, progress and the message boxes the
// plug-in raises in it as "<program>: <note>" on err.
struct PrintAfterDialog {
  PendingFiles& outputs;
  std::FILE* err;
  const char* program;
};

// Prepares the host folder and opens the plug-in on the data set as a print
// job does, then shows the plug-in's common or detail settings dialog
// (options.dialog). Once it ended, ended is told whether a file of the host
// folder changed meanwhile (one written again with the same bytes did not)
// and says whether the dialog ended with OK. When it did and the options
// give an output, the chosen sheets then print as PrintJob prints them,
// before the plug-in unloads: so the form selection the dialog left reaches
// the print even where the plug-in marks every form printed again when it
// unloads. A settings file the dialog's run could not write (a full disk)
// fails the run once ended was told, with nothing printed: "the settings
// could not be saved: " and the write's failure. Showing a dialog needs a
// QApplication. A failure throws as PrintJob does.
void ShowSettingsDialog(const HostOptions& options, const std::function<bool(bool filesChanged)>& ended,
                        const PrintAfterDialog& print);

// Runs one print job; a failure is reported on err as one line
// "<program>: <message>" and leaves no output file. Sets LQN_HOST_ROOT to
// the host folder for the plug-in.
int RunHost(const HostOptions& options, const char* program, std::FILE* err);

// The text of an error that is not the host's or a plug-in's own: its
// message, or "out of memory" for an allocation that failed (whose message
// names a type).
std::string ErrorText(const std::exception& e);

// The whole program: the command line, then RunHost. No exception leaves
// it: one that reaches it is reported as RunHost reports a failure.
int HostMain(int argc, const char* const* argv);

}  // namespace host
