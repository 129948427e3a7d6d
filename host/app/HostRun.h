// The host program: prepares a host folder, loads a print-form plug-in,
// drives it in the host calling order and prints the chosen sheets.
#pragma once

#include <cstdio>

#include "host/app/HostOptions.h"

namespace host {

// Exit statuses.
enum ExitStatus : int { kExitOk = 0, kExitFailure = 1, kExitUsage = 2 };

// Runs one print job; a failure is reported on err as one line
// "<program>: <message>" and leaves no output file. Sets LQN_HOST_ROOT to
// the host folder for the plug-in.
int RunHost(const HostOptions& options, const char* program, std::FILE* err);

// The whole program: the command line, then RunHost.
int HostMain(int argc, const char* const* argv);

}  // namespace host
