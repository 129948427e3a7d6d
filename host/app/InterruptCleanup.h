// What a job leaves behind when a signal ends it: on SIGINT, SIGTERM,
// SIGHUP, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF and SIGXCPU the
// registered folders are removed with everything in them and the process
// then ends by the signal, as it would have without the cleanup.
//
// One way, whichever thread takes the signal: that thread only records it
// and stops the job's thread (the one that installed the cleanup) with a
// signal of its own; the job's thread, stopped wherever it was, removes the
// folders and ends the process, so nothing of the job runs, writes or says
// anything once the cleanup has begun. The list of folders is a fixed table
// made before any signal is taken, changed by the job's thread with the
// signals waiting, and read without a lock: no cleanup allocates or waits.
//
// The signals are blocked from the program's start in every thread (Qt's
// inherit the block) but one of the host's own that waits for them. A
// signal ignored when the program started (nohup, a job in the background
// of a script) stays ignored to the end. SIGPIPE and SIGXFSZ are ignored: a
// message to a reader that went away is dropped, and a write past the
// file-size limit (ulimit -f) fails as an error the job says ("File too
// large"), instead of either ending the job without a word.
#pragma once

#include <string>

namespace host {

// Ignores SIGPIPE and SIGXFSZ, blocks the signals above (those not ignored)
// and starts the thread that takes them; where no thread can start (a
// process limit), the calling thread takes them in a handler. Once per
// process, from the job's thread, before any other thread starts.
void InstallInterruptCleanup();

// Where no thread could take the signals at the start, tries again to start
// it; once one does, the calling thread blocks them too, so that every
// thread started after it inherits the block and the signals are taken only
// there. From the job's thread, before a library starts threads of its own
// (Qt's).
void TakeSignalsOnTheirOwnThread();

// Makes a locked folder in parent as rtl::MakeLockedFolder does and adds it
// to the folders removed on those signals; the signals wait from before the
// folder is made until it is added, so none leaves it behind unregistered.
// -1 with errno also when the table is full (EMFILE) or the path does not
// fit in it (ENAMETOOLONG).
int MakeFolderRemovedOnInterrupt(const std::string& parent, const std::string& prefix, std::string& path);

// Makes the folder path as std::filesystem::create_directory does, as the
// innermost of the folders made from outermost down, which the signals
// remove, innermost first, those that are empty; the signals wait while it
// is made. KeepOnInterrupt(outermost) drops them all. Throws
// std::filesystem::filesystem_error when it cannot be made or added.
bool MakeFolderRemovedWhenEmptyOnInterrupt(const std::string& outermost, const std::string& path);

// Drops the folder at path (Linux) from those removed on the signals.
void KeepOnInterrupt(const std::string& path);

// Ignores the signals and SIGQUIT from now until the process ends, one that
// came and waits included: the job is past the point where an interruption
// could leave nothing of it, and ends as it ends by itself. From the job's
// thread.
void HoldInterruptsToTheEnd();

// Removes the registered folders and ends the process with status at once,
// unwinding nothing: for a fault after which the process cannot go on and
// must not wait (memory that runs out, a thread that another thread waits
// for that cannot start). Called from another thread it stops the job's
// thread, which does so, and waits for the end.
[[noreturn]] void EndNowWithoutUnwinding(int status);

}  // namespace host
