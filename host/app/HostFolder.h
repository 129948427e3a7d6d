// The host folder: what a host installation holds below its program's
// folder, prepared for one plug-in and one data set.
#pragma once

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/app/SketchFiles.h"
#include "host/data/DataSet.h"
#include "host/data/DataSetLoader.h"

namespace host {

// The folder to use: the given one (created when missing and kept), or a
// private temporary folder removed with everything in it at the end, also
// when the job is interrupted (InterruptCleanup.h). The temporary folder is
// made in TMPDIR, or in "/tmp" when that is unset or empty, with links and
// "//" resolved; a failure names the variable and the folder. A job holds a
// lock on its folder until the end: a second job on the same kept folder
// waits for it, saying so once on err, and a temporary folder whose job was
// killed (nobody holds its lock) is removed when the next job makes its own.
// Only a folder the host made and marked as temporary is ever taken for
// one (LockedFolders.h): never a user's folder of a like name, nor a folder
// given, which loses the mark if a killed job made it.
class WorkFolder {
public:
  WorkFolder(const std::string& given, std::FILE* err);
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;
  ~WorkFolder();

  // Absolute Linux path without a trailing "/".
  const std::string& Path() const { return path_; }
  bool Temporary() const { return !temporaryFolder_.empty(); }
  // The system temporary folder a temporary folder lies in, as a message
  // names it: "TMPDIR=<folder>", or "/tmp (TMPDIR is unset)".
  const std::string& TemporaryFolder() const { return temporaryFolder_; }

private:
  std::string path_, temporaryFolder_;
  int lock_ = -1;  // the folder, opened and locked
};

// Refuses a temporary host folder in a temporary folder whose name the
// plug-ins could not be given, naming it by the variable that chose it.
void RequirePluginTemporaryFolder(const WorkFolder& folder);

// A failure's message (UTF-8) in a job with the temporary host folder
// folder, which is gone when the message is read, in the user's terms: a
// file of that folder it names (in Linux or Windows form) named by the
// settings' own file it is a copy of, or by the shipped template a user copy
// is made from; another file of it by its path in the folder. A failure that
// names such another file, or after which nothing can be written in the
// folder (a full disk), is said as a failure in the temporary folder, with
// the variable that chose it, and the cause when the message has none.
std::string InTemporaryFolderTerms(const std::string& message, const WorkFolder& folder,
                                   const std::string& settings);

// A file or folder of the host folder that cannot be made, as on a full
// disk: the message names it and the cause.
struct HostFolderWriteError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Where the prepared host folder has put the data to print.
struct PreparedData {
  std::string dataSet;   // the copy of the data set, Windows form
  std::string dataDir;   // the project's data folder, Windows form with a trailing "\"
  std::string dataFile;  // the project data file's name, "K001.KOJ"
  // The name of the copy of the sketch that prints in the sketch folder
  // "略図" of the data set's folder; empty when none prints. The plug-in
  // looks a name without a folder up there before anywhere else.
  std::string sketch;
};

// Where the parts of a data set's project lie that a job reads (canonical
// Linux paths; an empty path or list where the project has none):
// - the data set, the related data sets it names, which must lie in its
//   folder, and its per-data settings file: its name without a leading "$"
//   and with the extension ".INI" in any letter case;
// - the project data file beside the data set's folder, named like it
//   with ".KOJ";
// - the project root: the nearest folder above the data set that holds
//   "KOJ/Def/KOJSET.SET"; the project files "KOJ/Def/KOJSET.SET" and
//   "KOJ/Def/BACKUP.KOJ" there, and its seal folder "EInkan";
// - the files of the sketch it names (SketchFiles.h), nothing else of the
//   folders they lie in.
// The names the host folder's copies take (the data set's, its folder's and
// the related data sets') must have a form in code page 932, in which the
// plug-ins take paths, and hold no "\", which they take for a folder
// separator; the folders above them may have any name. A fault throws an
// error whose message names the path as written (UTF-8).
struct ProjectParts {
  std::filesystem::path dataSet, settingsFile, projectFile, root, seals;
  std::vector<std::filesystem::path> related, projectFiles;
  SketchFiles sketch;
};
ProjectParts LocateProject(const std::string& dataSet, const DataSet& data);

// What a print job says of the project files the plug-ins take the
// project's names from, the project data file and the item definitions
// "KOJ/Def/KOJSET.SET", when one is missing, not a regular file or cannot
// be looked at (a loop of links); and of the per-data settings file and the
// seal register, when one is there but not a regular file or cannot be
// looked at, which the job then goes without as without a missing one: one
// line each, naming the file (UTF-8).
std::vector<std::string> ProjectFileNotes(const ProjectParts& project);

// What a job says of the files of the plug-in's settings folder that the
// plug-in of code reads and the job goes without, as without a missing one,
// since they are there but not regular files or cannot be looked at: the
// first-run changes, the help and the page files beside the page settings.
// A page settings file of that kind fails the job (PrepareHostFolder); the
// plug-in says an overlay or the marker file it goes without. One line
// each, naming the file (UTF-8).
std::vector<std::string> SettingsFileNotes(const std::string& settings, const std::string& code);

// What a print job says of the related data sets of data (whose files
// project names) that do not give the members the forms print of them,
// "workType" and "category": one line each, naming the file (UTF-8).
std::vector<std::string> RelatedSetNotes(const ProjectParts& project, const DataSet& data);

// The folders the job reads files of in the data set's project: the data
// set's folder and those of its related data sets, the project's data
// folder, the folders of the project files, the seal folder, and the
// folders of the sketch's files, as named and as their links lead.
std::vector<std::filesystem::path> ProjectFolders(const ProjectParts& project);

// Refuses (OutputRefused) a host folder given on the command line that is,
// lies inside or holds one of the folders the job reads: the host's tree
// would be written among the user's files. The message names the host
// folder as given.
void CheckHostFolder(const std::string& given, const std::vector<std::filesystem::path>& folders);

// Copies into the host folder (Linux paths throughout) what the job reads:
// - of the plug-in's settings, a folder laid out like the host folder, the
//   files the plug-in of that code reads (the table of prf/src/SettingsFiles.h,
//   whose paths the plug-in reads them from), each to its place in the host
//   folder (names in any letter case): the marker file "Yek/Prf3/Mark.Dat";
//   the page settings "<code><page>.ini" and ".tin" ("<page>" a hexadecimal
//   digit) in "Yek/Prf3/Sys" and "Yek/Prf3/Usr"; the overlays
//   "<code><page>.DAT" in "Yek/Prf3/Frm"; the first-run changes
//   "Yek/Prf3/Def/<code>.ini" and the help "Yek/Prf3/Hlp/<code>.pdf". No
//   other file of the folder is copied, bounded or read. The copies of all
//   but the user's settings in "Yek/Prf3/Usr", which the plug-in writes,
//   mirror the folder: each is replaced when it differs from its source,
//   whatever their times, and one whose source the folder no longer has
//   goes; but the first-run changes, which the plug-in applies once and
//   deletes, come once for each content the folder gives them (a record of
//   the content handed over stays beside them, "<code>.ini.handed-over",
//   and goes when the folder no longer gives them), so a kept host folder
//   applies them once;
// - the parts of the data set's project (its data sets already loaded in
//   the job read): below "Data" the data sets and the per-data settings file
//   in a folder named like the data set's own (the project's data
//   sub-folder) with the files of the sketch that prints in its folder
//   "略図", under the names the data set gives them (replacing what is
//   there, so a sketch of an earlier job never stands in, and dropping the
//   copies of a page drawing's pictures its folder no longer has), the
//   project data file beside that folder, the project files below the host
//   folder as below the project root,
//   and of the seal folder the seal register "EInkan.EIL" and the seal files
//   it names, into "EInkan";
// - the outside libraries into "Common Files/Bin", each replaced when it
//   differs from the installation's, whatever their times.
// Settings files are taken through links only to files inside the settings
// folder; the sketch's files through links wherever they lead. A related
// data set must lie in the data set's folder. Every file is copied from
// the bytes of one read of it, bounded as it is read, so the copy holds
// what was checked: the data sets from the bytes the job read of them
// (read keeps them for copies), also when one was written over since, and
// count as read in it, so the job never reads them again; one replaced by
// another file since the job read it fails the job, named. The data sets
// and the sketch's files replace what is there unless it holds their
// bytes. Any other file already in the host folder is replaced only by a
// newer one, so the settings made in a kept host folder stay (the
// user's page settings, the per-data settings file, the seals). Every
// file is copied under a temporary name and renamed, and no folder is made
// or written through a link planted in the host folder. Throws on a failed
// copy, for a file that holds more than a file of its kind may (settings
// files, the per-data one too, overlays, project files, the seal register,
// seal files and sketches; FileBounds.h), before it is copied, and for a
// project file of the host folder, which a kept one may hold larger than
// its source; and for a host folder whose path has no form in code page
// 932 or holds a "\".
PreparedData PrepareHostFolder(const std::string& folder, const std::string& settings, const std::string& code,
                               const ProjectParts& project, FilesReadOncePerJob& read,
                               const std::vector<std::string>& libraries);

}  // namespace host
