// Runs a settings dialog of a plug-in through the host's dialog run on a data
// set of the sample project.
#pragma once

#include <string>

#include "host/app/DialogRun.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

// The script drives the dialog's window, which it must end; hostFolder is
// the host folder the run keeps.
inline host::DialogOutcome RunSampleDialog(const std::string& hostFolder, const char* plugin, const char* dialog,
                                           const char* dataSet, const host::DialogScript& script) {
  host::HostOptions options;
  options.plugin = plugin;
  options.dataSet = std::string(LQN_SAMPLES_DIR) + "/Data/K001/" + dataSet;
  options.hostFolder = hostFolder;
  options.dialog = dialog;
#if defined(__SANITIZE_ADDRESS__)
  // The plug-in's process-wide caches go with the library at its unload.
  __lsan::ScopedDisabler caches;
#endif
  return host::RunPluginDialog(options, script);
}
