// The host folder: what a host installation holds below its program's
// folder, prepared for one plug-in and one data set.
#pragma once

#include <string>
#include <vector>

namespace host {

// The folder to use: the given one (created when missing and kept), or a
// private temporary folder removed with everything in it at the end.
class WorkFolder {
public:
  explicit WorkFolder(const std::string& given);
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;
  ~WorkFolder();

  // Absolute Linux path without a trailing "/".
  const std::string& Path() const { return path_; }

private:
  std::string path_;
  bool temporary_ = false;
};

// Where the prepared host folder has put the data to print.
struct PreparedData {
  std::string dataSet;   // the copy of the data set, Windows form
  std::string dataDir;   // the project's data folder, Windows form with a trailing "\"
  std::string dataFile;  // the project data file's name, "K001.KOJ"
};

// Copies into the host folder (Linux paths throughout):
// - the plug-in's shipped settings, a folder laid out like the host folder
//   (settings templates in "Yek/Prf3/Sys", overlays, marker file);
// - the project of the data set: the data set's folder (the project's data
//   sub-folder) with the project data file beside it, below "Data", the
//   project's "KOJ" folder, the nearest found above the data set, and the
//   electronic seals of the folder "EInkan" beside it, into "EInkan";
// - the outside libraries into "Common Files/Bin".
// A file already in the host folder is replaced only by a newer one, so the
// settings made in a kept host folder stay. Throws on a failed copy.
PreparedData PrepareHostFolder(const std::string& folder, const std::string& settings, const std::string& dataSet,
                               const std::vector<std::string>& libraries);

}  // namespace host
