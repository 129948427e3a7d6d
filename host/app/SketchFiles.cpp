#include "host/app/SketchFiles.h"

#include <exception>
#include <optional>

#include <unistd.h>

#include "lib/drawing/ExCvDrawParts.h"
#include "lib/drawing/Ryakuzu.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileBounds.h"
#include "platform/files/Path.h"
#include "platform/gfx/Recording.h"
#include "platform/image/Picture.h"
#include "platform/rtl/Encoding.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/StringList.h"

namespace host {

namespace fs = std::filesystem;

namespace {

enum class SketchKind { Sketch, Structure, PageDrawing, Metafile, Picture };

// The extension of the name's file part, upper case with its dot; empty
// when it has none.
std::string UpperExtension(const std::string& name) {
  const std::string file = rtl::ExtractFileName(name);
  const size_t dot = file.rfind('.');
  return dot == std::string::npos ? std::string() : rtl::UpperCase(file.substr(dot));
}

// The kind by the extension, as the plug-in and the picture viewer tell it.
SketchKind KindOf(const std::string& ext) {
  if (ext.empty() || ext == ".RK0" || ext == ".RK1" || ext == ".RK2") return SketchKind::Sketch;
  if (ext == ".KZ0" || ext == ".KZ1" || ext == ".KZ2") return SketchKind::Structure;
  if (ext == ".PWX") return SketchKind::PageDrawing;
  if (ext == ".EMF" || ext == ".WMF") return SketchKind::Metafile;
  return SketchKind::Picture;
}

// An absolute Windows-form name: from a separator or a drive.
bool IsAbsolute(const std::string& name) {
  return !name.empty() && (name[0] == '\\' || name[0] == '/' || (name.size() > 1 && name[1] == ':'));
}

// The Linux path of the named file (Windows form, CP932) for a data set in
// folder.
fs::path Locate(const std::string& name, const fs::path& folder) {
  if (IsAbsolute(name)) return fs::path(rtl::ToLinuxPath(name)).lexically_normal();
  if (!rtl::ExtractFilePath(name).empty())
    return fs::path(rtl::ToLinuxPathBelow(folder.string(), name)).lexically_normal();
  const fs::path own = rtl::ToLinuxPathBelow(folder.string(), "略図\\" + name);
  const fs::path above = rtl::ToLinuxPathBelow(folder.parent_path().string(), "略図\\" + name);
  std::error_code ec;
  return fs::exists(own, ec) || !fs::exists(above, ec) ? own : above;
}

// The file beside file named base (its file part) with the extension ext
// (any letter case).
fs::path Beside(const fs::path& file, const std::string& base, const char* ext) {
  return rtl::ToLinuxPathBelow(file.parent_path().string(), rtl::ExtractFileName(base) + ext);
}

// Whether nothing is at path (links followed): "<path> is missing"; empty
// when a regular file is there. Anything else there (a folder, a device, a
// pipe) is refused unread: throws naming it.
std::string Missing(const fs::path& path) {
  const int fd = rtl::OpenRegularFile(path.string());
  if (fd < 0) return path.string() + " is missing";
  ::close(fd);
  return {};
}

// The lines of a sketch file that is a regular file.
rtl::TStringList Lines(const fs::path& file) {
  rtl::TStringList lines;
  lines.SetText(rtl::ReadWholeFile(file.string(), rtl::kSketchFileBound).value_or(""));
  return lines;
}

// Why the header file and the drawing file (both regular files) of a
// sketch or structure drawing draw nothing; empty when they draw.
template <class Reader>
std::string WhyNotDrawn(const fs::path& header, const fs::path& drawing) {
  Reader reader;
  if (!reader.DeclaresSize(Lines(header))) return header.string() + " is empty or damaged";
  if (!reader.HasFigure(Lines(drawing))) return drawing.string() + " is empty or damaged";
  return {};
}

// Why a page drawing (a regular file) draws nothing; empty when it draws.
std::string WhyPageNotDrawn(const fs::path& file) {
  rtl::TStringList records;
  const std::optional<std::string> bytes = rtl::ReadWholeFile(file.string(), rtl::kSketchFileBound);
  if (PageDrawingRecords(bytes.value_or(""), records) && records.Count() > 0) return {};
  return file.string() + " is empty or damaged";
}

// Why a picture or a metafile (a regular file) draws nothing; empty when
// the picture viewer reads it.
std::string WhyPictureNotDrawn(const fs::path& file, SketchKind kind) {
  std::error_code ec;
  rtl::CheckFileSize(file.string(), static_cast<int64_t>(fs::file_size(file, ec)), rtl::kSketchFileBound);
  try {
    if (kind == SketchKind::Metafile)
      rtl::gfx::LoadRecording(file.string());
    else
      rtl::image::DecodePicture(file.string());
  } catch (const std::exception&) {
    return file.string() + " is not a picture that can be drawn";
  }
  return {};
}

// The regular files of the folder of a page drawing's pictures: the folder
// beside it named like it without its extension.
std::vector<fs::path> PagePictures(const fs::path& file) {
  std::vector<fs::path> pictures;
  std::error_code ec;
  const fs::path folder = fs::path(file).replace_extension();
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    if (it->is_regular_file(ec)) pictures.push_back(it->path());
  return pictures;
}

// Why the found files of the sketch do not print; empty when they do.
std::string WhyNotPrinted(SketchFiles& sketch, SketchKind kind) {
  if (!Missing(sketch.file).empty()) return "it is missing";
  if (!sketch.drawing.empty())
    if (std::string fault = Missing(sketch.drawing); !fault.empty()) return fault;
  switch (kind) {
    case SketchKind::Sketch: return WhyNotDrawn<TRKZ>(sketch.file, sketch.drawing);
    case SketchKind::Structure: return WhyNotDrawn<TKOZ>(sketch.file, sketch.drawing);
    case SketchKind::PageDrawing:
      sketch.pictures = PagePictures(sketch.file);
      return WhyPageNotDrawn(sketch.file);
    case SketchKind::Metafile:
    case SketchKind::Picture: return WhyPictureNotDrawn(sketch.file, kind);
  }
  return {};
}

}  // namespace

SketchFiles FindSketch(const std::string& name, const fs::path& dataSetFolder) {
  SketchFiles sketch;
  if (name.empty()) return sketch;
  sketch.named = rtl::Cp932ToUtf8(name);
  const std::string ext = UpperExtension(name);
  const SketchKind kind = KindOf(ext);
  const std::string base = ext.empty() ? name : rtl::ChangeFileExt(name, "");
  const std::string copyBase = rtl::Cp932ToUtf8(rtl::ExtractFileName(base));
  if (kind == SketchKind::Sketch || kind == SketchKind::Structure) {
    const bool isSketch = kind == SketchKind::Sketch;
    sketch.file = Locate(base + (isSketch ? ".Rk0" : ".Kz0"), dataSetFolder);
    sketch.drawing = Beside(sketch.file, base, isSketch ? ".Rk1" : ".Kz1");
    sketch.copyName = copyBase + (isSketch ? ".Rk0" : ".Kz0");
    sketch.drawingCopyName = copyBase + (isSketch ? ".Rk1" : ".Kz1");
  } else {
    sketch.file = Locate(name, dataSetFolder);
    sketch.copyName = rtl::Cp932ToUtf8(rtl::ExtractFileName(name));
  }
  sketch.unprintable = WhyNotPrinted(sketch, kind);
  if (!sketch.unprintable.empty()) sketch.pictures.clear();
  return sketch;
}

}  // namespace host
