// The life of a plug-in library's object: made when the library loads,
// freed when it unloads, before the library's own unload step.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "prf/src/Attribute/SealService.h"
#include "prf/src/PrfLibrary.h"
#include "tests/prf/src/TestPlugin.h"
#include "tests/support/PluginHost.h"

namespace {

using TEvents = std::vector<std::string>;

// A plug-in object that tells when it is freed.
class TWatchedPlugin : public TTestPlugin {
public:
  explicit TWatchedPlugin(TEvents& events) : TTestPlugin("LQN2100"), events_(events) {}
  ~TWatchedPlugin() override { events_.push_back("plug-in freed"); }

private:
  TEvents& events_;
};

// A seal service that tells when its temporary folder is deleted.
class TWatchedSeals : public TSealService {
public:
  explicit TWatchedSeals(TEvents& events) : events_(events) {}
  void ClearSealTempFolder() override { events_.push_back("seal folder cleared"); }

private:
  TEvents& events_;
};

class PrfLibrary : public PluginHost {};

TEST_F(PrfLibrary, UnloadingClearsTheSealFolderOnceAfterThePlugInObjectIsFreed) {
  TEvents events;
  SetSealService(std::make_unique<TWatchedSeals>(events));
  {
    const TPrfLibrary library([&] { return std::make_unique<TWatchedPlugin>(events); }, ClearSealTempFolder);
    EXPECT_NE(library.Plugin(), nullptr);
    EXPECT_TRUE(events.empty());
  }
  EXPECT_EQ(events, (TEvents{"plug-in freed", "seal folder cleared"}));
  SetSealService(nullptr);
}

TEST_F(PrfLibrary, AFailingLoadLeavesNoObjectAndAFailingUnloadStepDoesNotStopTheUnloading) {
  TEvents events;
  {
    const TPrfLibrary library([]() -> std::unique_ptr<TPrfExports> { throw std::runtime_error("no object"); },
                              [&] {
                                events.push_back("unload");
                                throw std::runtime_error("no folder");
                              });
    EXPECT_EQ(library.Plugin(), nullptr);
  }
  EXPECT_EQ(events, (TEvents{"unload"}));
}

}  // namespace
