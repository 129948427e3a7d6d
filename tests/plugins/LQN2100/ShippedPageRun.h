// The host program printing the sample project's earthwork data set with
// the data-table settings kept with these tests (a cover sheet and a data-table
// page), the data-table page file replaced by a test's text: the exit status,
// the standard error and whether it printed.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/TempFolder.h"

class ShippedPageRun : public ::testing::Test {
protected:
  void SetUp() override {
    dir_.MakeDir("tmp");
    dir_.MakeDir("out");
    setenv("LQN_REGISTRY", (dir_ / "registry.txt").c_str(), 1);
    setenv("TMPDIR", (dir_ / "tmp").c_str(), 1);
    unsetenv("LQN_HOST_ROOT");
    std::filesystem::copy(LQN2100_DATATABLE_SETTINGS, dir_ / "settings", std::filesystem::copy_options::recursive);
    shippedPage_ = dir_.Read(kPage);
  }
  void TearDown() override {
    unsetenv("LQN_REGISTRY");
    unsetenv("TMPDIR");
  }

  // Prints with page as the data-table page file (CP932); the exit status,
  // its standard error in err. A job that runs longer than two minutes is
  // ended (status 124).
  int Print(const std::string& page, std::string& err) {
    dir_.Write(kPage, page);
    std::filesystem::remove(dir_ / "out/sample.pdf");
    // The leak check of a sanitizer build stays on, without its summary of suppressions.
    const std::string command = "LSAN_OPTIONS=$LSAN_OPTIONS:print_suppressions=0 timeout 120 '" +
                                std::string(LQN_HOST_PROGRAM) + "' --output '" + (dir_ / "out/sample.pdf") +
                                "' --settings '" + (dir_ / "settings") + "' '" + LQN2100_LIBRARY + "' '" +
                                LQN_SAMPLES_DIR + "/Data/K001/earthwork.json' 2>'" +
                                (dir_ / "stderr.txt") + "'";
    const int status = std::system(command.c_str());
    err = dir_.Read("stderr.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  bool Printed() const { return std::filesystem::exists(dir_ / "out/sample.pdf"); }

  static constexpr const char* kPage = "settings/Yek/Prf3/Sys/LQN21002.ini";
  TempFolder dir_;
  std::string shippedPage_;
};
