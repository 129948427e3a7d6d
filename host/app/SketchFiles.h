// The files of the sketch (略図) a data set names, found once by the host:
// the host folder gets copies of them and the plug-in is given the copy, so
// the plug-in draws what the host found.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace host {

// A sketch named without a folder lies in a "略図" folder: the one of the
// data set's own folder when it is there or the other is not, else the one
// of the folder above (the project's data folder). A name with a folder is
// taken as it is when absolute and against the data set's folder when
// relative. A name without an extension is a sketch "<name>.Rk0" with its
// drawing "<name>.Rk1"; a structure drawing is "<name>.Kz0" with
// "<name>.Kz1"; a page drawing ".PWX" comes with the pictures in the folder
// beside it named like it; any other file is a picture of its own. Links
// are followed wherever they lead.
struct SketchFiles {
  std::string named;             // as the data set names it (UTF-8); empty when it names none
  std::filesystem::path file;    // the file that is drawn (Linux path)
  std::filesystem::path drawing; // the second file of a sketch or structure drawing; empty otherwise
  std::vector<std::filesystem::path> pictures;  // the pictures of a page drawing
  // The name of the copy of file in the host folder's sketch folder, from
  // the data set's name (UTF-8); that of the drawing's copy is like it.
  std::string copyName, drawingCopyName;
  // Why the sketch does not print ("it is missing"); empty when it prints.
  std::string unprintable;

  // Whether the job copies and draws the sketch.
  bool Printed() const { return !named.empty() && unprintable.empty(); }
};

// The sketch that name (CP932, as the data set holds it) names for a data
// set in dataSetFolder (a canonical Linux path), its files read as the
// plug-in reads them: one that is missing, or cannot be drawn (a sketch or
// structure drawing without a size or a figure, a page drawing without
// records, a picture that does not decode) is unprintable. A file that is
// not a regular file (a folder, a device, a pipe) or is above the bound of
// a sketch file throws, naming it, before a byte of it is read.
SketchFiles FindSketch(const std::string& name, const std::filesystem::path& dataSetFolder);

}  // namespace host
