// What a job leaves behind when a signal ends it: on SIGINT, SIGTERM,
// SIGHUP, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF and SIGXCPU the
// registered folders (made by MakeLockedFolder) are removed with everything
// in them and the process then ends by the signal, as it would have without
// the cleanup. The signals are taken by one thread of the host's own: they
// are blocked from the program's start, and every thread started later
// (Qt's) inherits the block, so none takes one while another changes the
// list of folders. A signal ignored when the program started (nohup, a job
// in the background of a script) stays ignored to the end. SIGPIPE and
// SIGXFSZ are ignored: a message to a reader that went away is dropped, and
// a write past the file-size limit (ulimit -f) fails as an error the job
// says ("File too large"), instead of either ending the job without a word.
#pragma once

#include <string>

namespace host {

// Ignores SIGPIPE and SIGXFSZ, blocks the signals above (those not ignored)
// and starts the thread that takes them; where no thread can start (a
// process limit), the calling thread takes them in a handler. Once per
// process, before any other thread starts.
void InstallInterruptCleanup();

// Makes a locked folder in parent as rtl::MakeLockedFolder does and adds it
// to the folders removed on those signals; the signals wait from before the
// folder is made until it is added, so none leaves it behind unregistered.
int MakeFolderRemovedOnInterrupt(const std::string& parent, const std::string& prefix, std::string& path);

// Drops the Linux path of a folder from those removed on the signals.
void KeepOnInterrupt(const std::string& path);

// Ignores the signals and SIGQUIT from now until the process ends, one that
// came and waits included: the job is past the point where an interruption
// could leave nothing of it, and ends as it ends by itself. Waits while a
// signal's cleanup runs, which then ends the process.
void HoldInterruptsToTheEnd();

// Removes the registered folders and ends the process with status at once,
// unwinding nothing: for a fault after which the process cannot go on and
// must not wait (a thread that another thread waits for cannot start).
[[noreturn]] void EndNowWithoutUnwinding(int status);

}  // namespace host
