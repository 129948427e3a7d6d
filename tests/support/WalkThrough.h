// A walk through the settings dialogs as a person makes it, from the host:
// a host folder made by the host program from the sample project, the
// host's prints from it, and what each step changed in its files, compared
// with a golden listing.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace walk {

// A print of the host program, bounded in time.
struct PrintOutcome {
  int status = -1;  // the exit status; -1 when it did not exit by itself
  std::string err;  // its standard error
};

// Runs hostProgram with "--host-folder hostFolder", the options and then
// plugin and dataSet; ended (status -1) when it runs longer than two minutes.
PrintOutcome Print(const std::string& hostProgram, const std::filesystem::path& hostFolder,
                   const std::vector<std::string>& options, const std::string& plugin, const std::string& dataSet);

// Makes folder the host folder a person gets by printing dataSet once with
// each plug-in (shipped settings and their user copies, the project's data
// sets with their settings files, the electronic seals); the printed pages
// are not kept. Fails the test when a print fails.
void MakeHostFolder(const std::string& hostProgram, const std::vector<std::string>& plugins,
                    const std::string& dataSet, const std::filesystem::path& folder);

// Every file below a folder: its path relative to the folder ("/"
// separated) and its bytes.
using Snapshot = std::map<std::string, std::string>;
Snapshot Take(const std::filesystem::path& folder);

// What changed from before to after, a line per change, in path order: for
// a settings file (".ini" in any case) each changed, added or removed key,
//   <path> [<section>] <key>: <old> -> <new>   ("(none)" for a missing key)
// and each added or removed section; for any other file
//   <path> changed <old size> -> <new size> bytes | added <size> bytes | removed <size> bytes
// Texts are kept as their bytes are. Where a value names root (a host
// folder, in Linux or Windows form) it reads "<host folder>" instead, so
// the listing is the same from run to run.
std::string Changes(const Snapshot& before, const Snapshot& after, const std::filesystem::path& root = {});

// Expects listing to equal the golden file; with LQN_UPDATE_GOLDEN=1 in the
// environment writes it there instead.
void ExpectGolden(const std::string& listing, const std::filesystem::path& golden);

}  // namespace walk
