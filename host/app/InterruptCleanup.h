// What a job leaves behind when it is interrupted: on SIGINT, SIGTERM and
// SIGHUP the registered folders (made by MakeLockedFolder) are removed with
// everything in them and the process then ends by the signal, as it would
// have without the cleanup. A signal ignored when the program started
// (nohup, a job in the background of a script) stays ignored to the end.
#pragma once

#include <string>

namespace host {

// Installs the handlers of the three signals, of those not ignored; once
// per process, before anything changes how a signal is handled.
void InstallInterruptCleanup();

// Makes a locked folder in parent as rtl::MakeLockedFolder does and adds it
// to the folders removed on those signals; the signals wait from before the
// folder is made until it is added, so none leaves it behind unregistered.
int MakeFolderRemovedOnInterrupt(const std::string& parent, const std::string& prefix, std::string& path);

// Drops the Linux path of a folder from those removed on the signals.
void KeepOnInterrupt(const std::string& path);

// Ignores the three signals and SIGQUIT from now until the process ends,
// one that came and waits included: the job is past the point where an
// interruption could leave nothing of it, and ends as it ends by itself.
void HoldInterruptsToTheEnd();

}  // namespace host
