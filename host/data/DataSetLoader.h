// Reads a measurement data set from its JSON file (UTF-8); the format is
// described in samples/README.md.
#pragma once

#include <string>
#include <vector>

#include "host/data/DataSet.h"

namespace host {

// Loads the data set at the Linux path (UTF-8), with the names of its related
// data sets. A missing, unreadable or malformed file throws rtl::EInOutError
// whose message names the file and the fault.
DataSet LoadDataSet(const std::string& path);

// The names of the data sets (files ending in ".json") of a folder, by file
// name; the related data sets of a project before one of them is open.
// Faults as above.
std::vector<RelatedSet> LoadFolderSets(const std::string& folder);

}  // namespace host
