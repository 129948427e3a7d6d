// Reads a measurement data set from its JSON file (UTF-8); the format is
// described in samples/README.md.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/data/DataSet.h"

namespace host {

// Loads the data set at the Linux path (UTF-8), with the names of its related
// data sets. A missing, unreadable or malformed file, or one that is not a
// regular file (refused before it is read), throws rtl::EInOutError whose
// message names the file, the place in it and the fault.
//
// Each file is parsed once: a file with the bytes of one loaded before gives
// the same data set as long as someone holds it, and the names of a related
// data set are read once. A data set is read point by point, never held
// whole as a document tree.
std::shared_ptr<const DataSet> LoadSharedDataSet(const std::string& path);
// A copy of the shared data set, for changing.
DataSet LoadDataSet(const std::string& path);

// The names of the data sets (files ending in ".json") of a folder, by file
// name; the related data sets of a project before one of them is open.
// Faults as above.
std::vector<RelatedSet> LoadFolderSets(const std::string& folder);

struct JobFiles;

// While an object of this class lives (one print job), each data set file is
// read and hashed once: a file loaded again, by any path, unchanged (the same
// device, inode, size and times), is not read again, and the data sets read
// stay loaded until the object goes. A job that copies the files it read
// (ForCopies) keeps their bytes until ForgetBytes.
//
// A host program that exports its loader (GetHostDataLoader) shares it with
// the libraries it loads: their loads are the program's, in its running job.
class FilesReadOncePerJob {
public:
  enum class KeepBytes { No, ForCopies };
  explicit FilesReadOncePerJob(KeepBytes bytes = KeepBytes::No);
  ~FilesReadOncePerJob();
  FilesReadOncePerJob(const FilesReadOncePerJob&) = delete;
  FilesReadOncePerJob& operator=(const FilesReadOncePerJob&) = delete;

  // Makes target a copy of a data set file this job has read (the same
  // file, written over since or not), from the bytes it keeps: write(bytes) makes target and tells
  // whether it did (a target the job knows with those contents already is
  // left as it is). The copy then counts as read with the same contents.
  // False, with nothing written, when the job keeps no bytes of file.
  bool CopyRead(const std::string& file, const std::string& target,
                const std::function<bool(std::string_view)>& write);
  // Lets the bytes kept for copies go; later reads keep none.
  void ForgetBytes();

private:
  std::unique_ptr<JobFiles> job_;
  JobFiles* outer_;
};

}  // namespace host
