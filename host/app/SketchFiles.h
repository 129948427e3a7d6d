// The files of the sketch (略図) a data set names, found where the plug-ins
// look for them.
#pragma once

#include <filesystem>
#include <string>

namespace host {

// A sketch named without a folder lies in a "略図" folder: the one of the
// data set's own folder when it is there or the other is not, else the one
// of the folder above (the project's data folder); the host folder holds
// copies of both. A name with a folder is taken as it is when absolute and
// against the data set's folder when relative; that sketch is read where it
// lies. A name without an extension is a sketch "<name>.Rk0" with its
// drawing "<name>.Rk1"; a structure drawing is "<name>.Kz0" with
// "<name>.Kz1"; any other file is a picture of its own.
struct SketchFiles {
  std::string named;             // as the data set names it (UTF-8); empty when it names none
  std::filesystem::path file;    // the file that is drawn (Linux path)
  std::filesystem::path drawing; // the second file of a sketch or structure drawing; empty for a picture
  // The name the plug-in is given in place of the data set's own (Windows
  // form): the resolved path of a relative name with a folder; else empty.
  std::string resolved;
  // Why the sketch does not print ("it is missing"); empty when it prints.
  std::string unprintable;
};

// The sketch that name (CP932, as the data set holds it) names for a data
// set in dataSetFolder (a canonical Linux path). A sketch "<name>.Rk0"
// without its "<name>.Rk1" fails the plug-in: throws an error naming that
// file.
SketchFiles FindSketch(const std::string& name, const std::filesystem::path& dataSetFolder);

}  // namespace host
