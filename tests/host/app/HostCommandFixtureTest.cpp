// The fixture of the tests that run the host program leaves the environment
// as it found it, so a later test of the same program keeps to its own
// temporary folder, registry file and host folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "tests/support/HostCommand.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempFolder.h"

namespace {

// One run of the fixture, as GoogleTest runs a test of it.
class FixtureRun : public HostCommandTest {
public:
  void TestBody() override {}
  void SetUpAndTearDown() {
    SetUp();
    TearDown();
  }
};

std::optional<std::string> Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

TEST(HostCommandFixture, LeavesTheEnvironmentAsItFoundIt) {
  const char* const names[] = {"TMPDIR", "LQN_REGISTRY", "LQN_HOST_ROOT"};
  const TempFolder callers;
  const std::string folder = callers.Linux();
  const char* const cases[] = {folder.c_str(), nullptr};
  for (const char* value : cases) {
    SCOPED_TRACE(value ? value : "unset");
    const ScopedEnvironment before{{names[0], value}, {names[1], value}, {names[2], value}};
    FixtureRun().SetUpAndTearDown();
    for (const char* name : names) EXPECT_EQ(Variable(name), value ? std::optional<std::string>(value) : std::nullopt) << name;
  }
}

}  // namespace
