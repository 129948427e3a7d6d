// Test doubles for the host: a temporary host folder and a recording data
// function that keeps every request it receives and answers through a
// replaceable responder.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "prf/src/Tools_YekWin/YekDll.h"
#include "prf/src/Tools_YekWin/YekHost.h"
#include "tests/support/TempFolder.h"

struct TRecordedRequest {
  TYekDll Request;
  std::vector<int32_t> Items;  // copied during the call
  std::string InputText;       // of a folder or open request, copied during the call
};

inline std::vector<TRecordedRequest>& Recorded() {
  static std::vector<TRecordedRequest> requests;
  return requests;
}

inline std::function<int32_t(TYekDll&)>& Responder() {
  static std::function<int32_t(TYekDll&)> responder;
  return responder;
}

inline int32_t RecordingData(TYekDll* r) {
  TRecordedRequest rec{*r, {}, {}};
  size_t n = 0;
  if (r->Code == YekCode::ChartScale || r->Code == YekCode::HistogramScale || r->Code == YekCode::ChartStep ||
      r->Code == YekCode::HistogramStep)
    n = r->IntParam + 1;
  if (r->Code == YekCode::PointDate || r->Code == YekCode::ItemPointDate) n = r->IntParam;
  if (r->Items) rec.Items.assign(r->Items, r->Items + n);
  if ((r->Code == YekCode::DataFolder || r->Code == YekCode::OpenData) && r->InputText) rec.InputText = r->InputText;
  Recorded().push_back(rec);
  return Responder() ? Responder()(*r) : 0;
}

// A fresh, empty host folder for each test, named by LQN_HOST_ROOT, with no
// host function bound.
class HostFolderTest : public ::testing::Test {
protected:
  void SetUp() override {
    ResetYekHostFunctions();
    Recorded().clear();
    Responder() = nullptr;
    host_ = NewFolder();
    UseHost(host_);
  }

  void TearDown() override {
    ResetYekHostFunctions();
    Responder() = nullptr;
    unsetenv("LQN_HOST_ROOT");
  }

  std::filesystem::path NewFolder() {
    folders_.push_back(std::make_unique<TempFolder>());
    return folders_.back()->Linux();
  }

  static void UseHost(const std::filesystem::path& folder) { setenv("LQN_HOST_ROOT", folder.c_str(), 1); }

  // Copies a library into folder/relative, creating the folders on the way.
  static void Install(const char* library, const std::filesystem::path& folder, const std::string& relative) {
    const auto target = folder / relative;
    std::filesystem::create_directories(target.parent_path());
    std::filesystem::copy_file(library, target);
  }

  std::filesystem::path host_;

private:
  std::vector<std::unique_ptr<TempFolder>> folders_;
};

// A host folder with the recording data function handed over by the host.
class RecordingTest : public HostFolderTest {
protected:
  void SetUp() override {
    HostFolderTest::SetUp();
    SetYekHostCallbacks(nullptr, RecordingData, nullptr);
  }
};
