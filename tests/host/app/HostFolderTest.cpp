// A failure's message in a job with a temporary host folder, which is gone
// when the message is read: the settings' own files stand for the folder's
// copies of them, and a message that names another file of the folder is
// said as a failure in the temporary folder, with the variable that chose it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "host/app/HostFolder.h"
#include "platform/files/Path.h"
#include "platform/rtl/Encoding.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(TemporaryFolderTerms, TheSettingsOwnFilesStandForTheFoldersCopies) {
  TempFolder dir;
  dir.MakeDir("tmp");
  const ScopedEnvironment temporary{{"TMPDIR", (dir / "tmp").c_str()}};
  dir.Write("settings/Yek/Prf3/Sys/TestPrf1.ini");
  dir.Write("settings/Yek/Prf3/Sys/TestPrf1.tin");
  const host::WorkFolder folder("", stderr);
  TempFolder::WriteFile(folder.Path() + "/Yek/Prf3/Usr/TestPrf1.tin", "");  // the plug-in's user copy
  const std::string settings = dir / "settings", windows = rtl::Cp932ToUtf8(rtl::FromLinuxPath(folder.Path()));
  struct Case {
    std::string message, said;
  };
  const Case cases[] = {
      {"cannot read " + folder.Path() + "/Yek/Prf3/Usr/TestPrf1.tin: Read beyond end of file",
       "cannot read " + settings + "/Yek/Prf3/Sys/TestPrf1.tin: Read beyond end of file"},
      {"Cannot copy " + windows + "\\Yek\\Prf3\\Sys\\TestPrf1.ini to " + windows +
           "\\Yek\\Prf3\\Usr\\TestPrf1.ini: No space left on device",
       "cannot prepare the temporary host folder in the temporary folder TMPDIR=" + (dir / "tmp") + ": Cannot copy " +
           settings + "/Yek/Prf3/Sys/TestPrf1.ini to Yek/Prf3/Usr/TestPrf1.ini: No space left on device"},
      {"there is no page 3", "there is no page 3"},
  };
  for (const Case& c : cases) EXPECT_EQ(host::InTemporaryFolderTerms(c.message, folder, settings), c.said);
}

}  // namespace
