// The host program printing the sample project's earthwork data set with a
// plug-in and its settings, as the README's main command does, and the text
// of what it printed.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "tests/support/PdfPages.h"
#include "tests/support/TempFolder.h"

// The host program's exit status printing into pdf with the plug-in library
// and its settings folder and further options; its standard error goes to
// err (through a file in dir).
inline int PrintSample(const std::string& library, const std::string& settings, const std::string& pdf,
                       const TempFolder& dir, std::string& err, const std::string& options = "") {
  // The plug-in keeps process-wide caches (fonts, settings files) until it
  // is unloaded, and the host unloads it before it exits: the leak check of
  // a sanitizer build would count them. Memory errors still fail the run.
  const std::string command = "LSAN_OPTIONS=detect_leaks=0 '" + std::string(LQN_HOST_PROGRAM) + "' " + options +
                              " --output '" + pdf + "' --settings '" + settings + "' '" + library + "' '" + LQN_SAMPLES_DIR +
                              "/Data/K001/earthwork.json' 2>'" + (dir / "stderr.txt") + "'";
  const int status = std::system(command.c_str());
  err = dir.Read("stderr.txt");
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The UTF-8 text of page n of a PDF, line by line, without blanks and line breaks.
inline std::string PdfPageText(const std::string& pdf, int n) {
  std::string text =
      Command("pdftotext -layout -f " + std::to_string(n) + " -l " + std::to_string(n) + " '" + pdf + "' -");
  std::erase_if(text, [](char c) { return c == ' ' || c == '\n' || c == '\f'; });
  return text;
}
