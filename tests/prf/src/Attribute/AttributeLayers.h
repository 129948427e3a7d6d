// The three settings layers of one page load as tree-ini files in a private
// folder: the per-data file (A), the plug-in file LQN21000.ini (B) and the
// page file LQN21003.ini (C).
#pragma once

#include <memory>
#include <string>

#include "lib/foundation/PrfTreeIni.h"
#include "platform/files/Path.h"
#include "tests/support/TempFolder.h"

class TAttributeLayers {
public:
  // Each text is the file's lines, CR LF or LF separated.
  TAttributeLayers(const std::string& data, const std::string& plugin, const std::string& page) {
    folder_.Write("data.ini", data);
    folder_.Write("LQN21000.ini", plugin);
    folder_.Write("LQN21003.ini", page);
    a_ = std::make_unique<TPrfTreeIni>(rtl::FromLinuxPath(folder_ / "data.ini"));
    b_ = std::make_unique<TPrfTreeIni>(rtl::FromLinuxPath(folder_ / "LQN21000.ini"));
    c_ = std::make_unique<TPrfTreeIni>(rtl::FromLinuxPath(folder_ / "LQN21003.ini"));
  }

  TPrfTreeIni* A() const { return a_.get(); }
  TPrfTreeIni* B() const { return b_.get(); }
  TPrfTreeIni* C() const { return c_.get(); }

private:
  TempFolder folder_;
  std::unique_ptr<TPrfTreeIni> a_, b_, c_;
};
