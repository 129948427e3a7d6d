// The host program printing the sample project's earthwork data set with a
// plug-in and its settings, as the README's main command does, and the text
// of what it printed.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/HostCommand.h"
#include "tests/support/PdfPages.h"
#include "tests/support/TempFolder.h"

// The host program's exit status printing into pdf with the plug-in library
// and its settings folder and further options; its standard error goes to
// err (through a file in dir).
inline int PrintSample(const std::string& library, const std::string& settings, const std::string& pdf,
                       const TempFolder& dir, std::string& err, const std::vector<std::string>& options = {}) {
  std::vector<std::string> args = options;
  args.insert(args.end(), {"--output", pdf, "--settings", settings, library,
                           std::string(LQN_SAMPLES_DIR) + "/Data/K001/earthwork.json"});
  const HostOutcome r = RunHostProgram(LQN_HOST_PROGRAM, args, dir / "stderr.txt");
  err = r.err;
  return r.status;
}

// Replaces the one occurrence of from in text by to.
inline void ReplaceOnce(std::string& text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
}

// The UTF-8 text of page n of a PDF, line by line, without blanks and line breaks.
inline std::string PdfPageText(const std::string& pdf, int n) {
  std::string text =
      Command("pdftotext -layout -f " + std::to_string(n) + " -l " + std::to_string(n) + " '" + pdf + "' -");
  std::erase_if(text, [](char c) { return c == ' ' || c == '\n' || c == '\f'; });
  return text;
}
