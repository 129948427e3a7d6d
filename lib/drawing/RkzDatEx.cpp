/*
 * Ties one sketch to its file and draws it. LoadFile resolves a name to a path and opens it in the
 * outside viewer; when the viewer reports kind 0, TRKZ reads the header and records instead. Draw
 * hands the box to whichever of the two owns the file, and passes the collected item colours to
 * TRKZ on every draw.
 */
#include "lib/drawing/RkzDatEx.h"

#include <cstdio>

#include "platform/desktop/Screen.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Path.h"

namespace {

// The position of the extension's dot in path, or npos.
size_t ExtensionDot(const std::string& path) {
  // A dot that lies before the start of the file name is in a folder, so it does not count as an
  // extension.
  size_t nameStart = path.size() - rtl::ExtractFileName(path).size();
  size_t dot = path.rfind('.');
  return dot != std::string::npos && dot >= nameStart ? dot : std::string::npos;
}

}  // namespace

TRkzDat::TRkzDat(const std::string& firstRoot, TLoadedEvent onLoaded, const std::string& secondRoot)
    : FirstRoot(firstRoot), SecondRoot(secondRoot), UseSecondRoot(!secondRoot.empty()), OnLoaded(std::move(onLoaded)) {
  rkz_.SetFitToContents(true);
}

void TRkzDat::AddItemColor(const std::string& itemName, int32_t color) {
  char hex[16];
  // Stored as name=$ followed by eight lowercase hex digits, so colour 255 becomes "$000000ff".
  // TRKZ looks these up by a text's trimmed content.
  std::snprintf(hex, sizeof hex, "$%8.8x", static_cast<uint32_t>(color));
  itemColors_.Add(itemName + "=" + hex);
}

std::string TRkzDat::GetFileName() const { return rtl::ExtractFileName(SketchFileName); }

void TRkzDat::LoadFile(std::string name) {
  auto& screen = rtl::desktop::Screen::Instance();
  const int cursor = screen.Cursor();
  screen.SetCursor(rtl::desktop::crHourGlass);
  if (!name.empty() && ExtensionDot(name) == std::string::npos && !rtl::DirectoryExists(name)) name += ".Rk0";
  if (!name.empty() && rtl::ExtractFilePath(name).empty()) {
    std::string first = rtl::IncludeTrailingBackslash(FirstRoot) + "略図\\" + name;
    std::string second = rtl::IncludeTrailingBackslash(SecondRoot) + "略図\\" + name;
    bool firstExists = rtl::FileExists(first);
    // The second root wins when it is in use and either the first file is missing or the second
    // exists. The first is used only when the second root is off, or when the first file alone
    // exists.
    name = UseSecondRoot && (!firstExists || rtl::FileExists(second)) ? second : first;
  }
  SketchFileName = name;
  SketchTitle.clear();
  viewer_.OpenFile(name);
  if (viewer_.Kind() != 0) {
    // A size of 1 by 1 only lets Draw pass its size check; the outside viewer does the drawing.
    width_ = height_ = 1;
  } else {
    LoadHeader();
  }
  SketchExists = !name.empty() && rtl::FileExists(name);
  if (OnLoaded) OnLoaded(rtl::ChangeFileExt(name, ""));
  screen.SetCursor(cursor);
}

void TRkzDat::LoadHeader() {
  // Zeroed first because LoadFiles returns without touching them when the header is missing, and
  // Draw then skips the sketch.
  width_ = height_ = 0;
  const std::string base = rtl::ChangeFileExt(SketchFileName, "");
  rkz_.LoadFiles(base, lines_, width_, height_);
  if (auto header = rtl::ReadWholeFile(rtl::ToLinuxPath(base + ".RK0"), rtl::kSketchFileBound)) {
    rtl::TStringList list;
    list.SetText(*header);
    if (list.Count() > 0) SketchTitle = list[0];
  }
}

void TRkzDat::Draw(TExtCanvas& canvas, double left, double top, double right, double bottom) {
  if (width_ <= 0 || height_ <= 0) return;
  // TRKZ changes the canvas zoom to fit the box. So afterwards the font is reset, the unit is set
  // to 1 and the zoom taken on entry is restored; that zoom is also TRKZ's base zoom.
  const double zoom = canvas.Zoom;
  if (viewer_.Kind() != 0) {
    viewer_.Draw(canvas, rkz_.ColorMode, left, top, right, bottom, rkz_.FitToContents());
  } else {
    rkz_.SetTarget(canvas, 1, left, top, right, bottom);
    rkz_.SetRecords(lines_, width_, height_);
    rkz_.SetItemColors(&itemColors_);
    rkz_.SetBaseZoom(zoom);
    rkz_.Draw();
  }
  canvas.ResetFont();
  canvas.SetUnit(1);
  canvas.SetZoom(zoom);
}
