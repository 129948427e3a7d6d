/*
 * Tests the desktop helpers: a message-box service singleton that replays scripted answers and
 * records each box shown, a shell opener whose helper program is taken from LQN_SHELL_OPENER and
 * is replaced here by small shell scripts, and a lookup of special folders. The message tests call
 * Reset first because the service's record is shared by every test in the process. Each
 * ShellOpenTest writes its document into its own temp folder and unsets the variable on teardown.
 */
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "platform/desktop/MessageBox.h"
#include "platform/desktop/Shell.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace rtl::desktop;

TEST(MessageService, ScriptedAnswersComeFirstThenDefaults) {
  MessageService& service = MessageService::Instance();
  // Reset empties the record, as checked at the end, so the counts below start from zero.
  service.Reset();
  service.PushAnswer(mrNo);
  // The one pushed answer, mrNo, is used by this first box, which leaves nothing scripted.
  EXPECT_EQ(ShowMessageBox(MsgKind::Confirmation, "", "保存しますか？", mbYes | mbNo | mbCancel), mrNo);
  // With nothing scripted left, a Yes/No/Cancel box gets its default, Yes.
  EXPECT_EQ(ShowMessageBox(MsgKind::Confirmation, "", "again", mbYes | mbNo | mbCancel), mrYes);
  EXPECT_EQ(ShowMessageBox(MsgKind::Warning, "cap", "w", mbOK), mrOk);
  // Every box is recorded with its caption, text and result, including boxes answered by default.
  ASSERT_EQ(service.Shown().size(), 3u);
  EXPECT_EQ(service.Shown()[0].text, "保存しますか？");
  EXPECT_EQ(service.Shown()[0].result, mrNo);
  EXPECT_EQ(service.Shown()[2].caption, "cap");
  service.Reset();
  EXPECT_TRUE(service.Shown().empty());
}

TEST(MessageService, AskingTellsAnAnswerFromTheDefault) {
  MessageService& service = MessageService::Instance();
  service.Reset();
  service.PushAnswer(mrYes);
  // AskMessageBox returns the scripted answer, and nullopt when it fell back to the default; the
  // record still stores that default, mrYes, with answered false.
  EXPECT_EQ(AskMessageBox(MsgKind::Information, "", "a", mbYes | mbNo), std::optional<int>(mrYes));
  EXPECT_EQ(AskMessageBox(MsgKind::Information, "", "b", mbYes | mbNo), std::nullopt);
  ASSERT_EQ(service.Shown().size(), 2u);
  EXPECT_TRUE(service.Shown()[0].answered);
  EXPECT_FALSE(service.Shown()[1].answered);
  EXPECT_EQ(service.Shown()[1].result, mrYes);
  service.Reset();
}

TEST(MessageService, DefaultAnswerPicksTheAffirmativeButton) {
  // Each case shows which button a set answers with by default: OK over Cancel, No over Cancel,
  // Retry over Cancel, and OK for an empty set.
  EXPECT_EQ(MessageService::DefaultAnswer(mbOK | mbCancel), mrOk);
  EXPECT_EQ(MessageService::DefaultAnswer(mbNo | mbCancel), mrNo);
  EXPECT_EQ(MessageService::DefaultAnswer(mbRetry | mbCancel), mrRetry);
  EXPECT_EQ(MessageService::DefaultAnswer(0), mrOk);
}

// The opener is replaced by small scripts so that nothing real is started.
class ShellOpenTest : public ::testing::Test {
protected:
  TempFolder dir;
  std::string doc = dir / "help.pdf";

  void SetUp() override { dir.Write("help.pdf", "%PDF"); }
  void TearDown() override { ::unsetenv("LQN_SHELL_OPENER"); }

  // Writes the script with a shebang, makes it executable and points LQN_SHELL_OPENER at it; a
  // later call overwrites the same script.
  void UseOpener(const std::string& body) {
    dir.Write("opener.sh", "#!/bin/sh\n" + body + "\n");
    ::chmod((dir / "opener.sh").c_str(), 0755);
    ::setenv("LQN_SHELL_OPENER", (dir / "opener.sh").c_str(), 1);
  }
};

TEST_F(ShellOpenTest, WaitingMapsTheOpenersExitStatus) {
  struct Case {
    int exitCode;
    bool ok;
    int error;
  };
  // Exit 0 is success; 2 maps to file-not-found, 3 and 4 both to no-association, and 1 to
  // invalid-parameter. Only a waiting call sees the status.
  for (Case c : {Case{0, true, 0}, Case{2, false, kErrorFileNotFound}, Case{3, false, kErrorNoAssociation},
                 Case{4, false, kErrorNoAssociation}, Case{1, false, kErrorInvalidParameter}}) {
    UseOpener("exit " + std::to_string(c.exitCode));
    ShellResult r = ShellOpen(doc, true);
    EXPECT_EQ(r.ok, c.ok) << c.exitCode;
    EXPECT_EQ(r.error, c.error) << c.exitCode;
  }
}

TEST_F(ShellOpenTest, ArgumentsReachTheOpenerUntouched) {
  // The name holds a space, a semicolon and a command substitution; the script exits 1 unless its
  // first argument equals the name byte for byte, so any shell parsing of the path fails the test.
  std::string odd = dir / "a b;$(touch x).pdf";
  dir.Write("a b;$(touch x).pdf", "");
  UseOpener("[ \"$1\" = '" + odd + "' ] || exit 1");
  EXPECT_TRUE(ShellOpen(odd, true).ok);
}

TEST_F(ShellOpenTest, MissingFileOrOpenerFails) {
  UseOpener("exit 0");
  // Even with an opener that always succeeds, a missing document gives file-not-found.
  EXPECT_EQ(ShellOpen(dir / "none.pdf", false).error, kErrorFileNotFound);
  ::setenv("LQN_SHELL_OPENER", (dir / "no-such-opener").c_str(), 1);
  // An opener path that does not exist is reported as no association.
  ShellResult r = ShellOpen(doc, false);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, kErrorNoAssociation);
}

TEST_F(ShellOpenTest, WithoutWaitTheOpenerIsDetached) {
  // The script would run for two seconds; without waiting, ShellOpen reports success without the
  // script's status.
  UseOpener("exec >/dev/null 2>&1; sleep 2");
  EXPECT_TRUE(ShellOpen(doc, false).ok);
}

// The opener starts as from a shell, whatever the program that starts it
// blocks or ignores: no signal blocked, a broken pipe and a write past the
// file-size limit ending it by default.
TEST_F(ShellOpenTest, TheOpenerStartsWithTheSignalsAsFromAShell) {
  // Blocks three signals in this thread and ignores SIGPIPE and SIGXFSZ, saving the old settings
  // so they are restored before any assertion can return early.
  sigset_t blocked, before;
  sigemptyset(&blocked);
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&blocked, sig);
  ::pthread_sigmask(SIG_BLOCK, &blocked, &before);
  struct sigaction ignore {}, pipeBefore{}, sizeBefore{};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGPIPE, &ignore, &pipeBefore);
  ::sigaction(SIGXFSZ, &ignore, &sizeBefore);
  // grep inherits its masks from the script, so the file shows what the opener started with.
  UseOpener("grep -E '^Sig(Blk|Ign):' /proc/self/status > '" + (dir / "signals.txt") + "'");
  const bool opened = ShellOpen(doc, true).ok;
  ::sigaction(SIGXFSZ, &sizeBefore, nullptr);
  ::sigaction(SIGPIPE, &pipeBefore, nullptr);
  ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
  ASSERT_TRUE(opened);
  const std::string signals = dir.Read("signals.txt");
  const size_t ignored = signals.find("SigIgn:");
  ASSERT_NE(ignored, std::string::npos) << signals;
  // The masks are hex after the 7-character labels; the blocked mask must be zero.
  EXPECT_EQ(std::stoull(signals.substr(signals.find("SigBlk:") + 7), nullptr, 16), 0u) << signals;
  // In these masks signal n is bit n-1, so this selects SIGPIPE and SIGXFSZ, which must not be
  // ignored.
  const unsigned long long pipeAndSize = (1ULL << (SIGPIPE - 1)) | (1ULL << (SIGXFSZ - 1));
  EXPECT_EQ(std::stoull(signals.substr(ignored + 7), nullptr, 16) & pipeAndSize, 0u) << signals;
}

TEST(SpecialFolders, DocumentsFolderAndUnknownNumbers) {
  ::setenv("XDG_DOCUMENTS_DIR", "/srv/docs", 1);
  // Number 5 yields XDG_DOCUMENTS_DIR as set; 19 yields an empty string.
  EXPECT_EQ(SpecialFolderPath(5), "/srv/docs");
  ::unsetenv("XDG_DOCUMENTS_DIR");
  EXPECT_EQ(SpecialFolderPath(19), "");
}

}  // namespace
