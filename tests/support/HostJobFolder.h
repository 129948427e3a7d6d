// A private folder for the jobs of the host program: its registry file and
// its temporary folder ("tmp") live in the folder, and no host root is named.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/TempFolder.h"

class HostJobFolder : public ::testing::Test {
protected:
  void SetUp() override {
    dir_.MakeDir("tmp");
    setenv("LQN_REGISTRY", (dir_ / "registry.txt").c_str(), 1);
    setenv("TMPDIR", (dir_ / "tmp").c_str(), 1);
    unsetenv("LQN_HOST_ROOT");
  }
  void TearDown() override {
    unsetenv("LQN_REGISTRY");
    unsetenv("TMPDIR");
  }

  TempFolder dir_;
};
