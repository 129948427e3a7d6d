// A progress line on the standard error, shown only when it is a terminal.
#pragma once

#include <cstdio>

namespace host {

class Progress {
public:
  Progress(int total, std::FILE* out);
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;
  // Clears the line.
  ~Progress();

  // Sheet number done + 1 of the total is being printed.
  void Show(int done, int page, int sheet);

private:
  int total_;
  std::FILE* out_;
  bool shown_;
};

}  // namespace host
