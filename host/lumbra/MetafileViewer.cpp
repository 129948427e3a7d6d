/*
 * Loads drawing recordings by their metafile extension, reports their size and replays them into a
 * box. TMetafileView holds at most one recording, and each Open replaces it. Draw maps the box to
 * device pixels and replays a copy of the records from RecordsInColorMode. That copy leaves out
 * page records and recolours the records through InColorMode, with InMode repacking each colour
 * for it.
 */
#include "host/lumbra/MetafileViewer.h"

#include <exception>
#include <string>

#include "host/lumbra/PictureViewer.h"
#include "platform/files/Path.h"
#include "platform/rtl/StrUtils.h"

namespace gfx = rtl::gfx;

namespace {

// Only the last path component is looked at, so a dot in a folder name does not count. A name with
// no dot gives an empty extension and is refused, and the test ignores case: "pic.emf" and
// "PIC.EMF" both pass.
bool IsMetafileName(const std::string& fileName) {
  const std::string name = rtl::ExtractFileName(fileName);
  const size_t dot = name.rfind('.');
  const std::string extension = dot == std::string::npos ? std::string() : rtl::UpperCase(name.substr(dot));
  return extension == ".EMF" || extension == ".WMF";
}

// A colour (0x00BBGGRR) in the colour mode; "no colour" stays.
gfx::Color InMode(gfx::Color color, int32_t colorMode) {
  if (color == gfx::kNoColor) return color;
  const uint32_t rgb = InColorMode(
      static_cast<uint32_t>(gfx::RedOf(color)) << 16 | static_cast<uint32_t>(gfx::GreenOf(color)) << 8 |
          static_cast<uint32_t>(gfx::BlueOf(color)),
      colorMode);
  return gfx::Rgb(static_cast<int>(rgb >> 16), static_cast<int>(rgb >> 8), static_cast<int>(rgb));
}

}  // namespace

bool TMetafileView::Open(const char* fileName) {
  // Resetting first means a failed open leaves the view closed.
  recording_.reset();
  if (!fileName || !IsMetafileName(fileName)) return false;
  try {
    recording_ = gfx::LoadRecording(rtl::ToLinuxPath(fileName));
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

void TMetafileView::Draw(gfx::TDeviceContext& dc, int32_t colorMode, const gfx::Rect& rect, bool fit) const {
  if (!recording_) return;
  const int width = recording_->caps.horzRes, height = recording_->caps.vertRes;
  // The recording's horzRes and vertRes serve as its source size. A target that is empty on either
  // axis draws nothing, while a negative width or height still draws.
  if (width <= 0 || height <= 0 || rect.Width() == 0 || rect.Height() == 0) return;
  const gfx::Rect target = fit ? FitInto(width, height, rect) : rect;
  // Replay works in device pixels, so both corners go through dc's mapping. The whole recording,
  // from 0,0 to its size, fills them.
  const gfx::Point a = dc.LPtoDP(gfx::Point{target.left, target.top});
  const gfx::Point b = dc.LPtoDP(gfx::Point{target.right, target.bottom});
  gfx::Replay(RecordsInColorMode(recording_->records, colorMode), dc.Device(), gfx::Rect{0, 0, width, height},
              gfx::Rect{a.x, a.y, b.x, b.y});
}

bool MetafileSize(const char* fileName, int32_t* widthHeight) {
  if (!fileName || !IsMetafileName(fileName)) return false;
  // A file with a metafile name always returns true, even when it fails to load and stays 0 x 0.
  // Callers therefore do not go on to try it as a picture.
  widthHeight[0] = widthHeight[1] = 0;
  try {
    const gfx::Recording recording = gfx::LoadRecording(rtl::ToLinuxPath(fileName));
    widthHeight[0] = recording.caps.horzRes;
    widthHeight[1] = recording.caps.vertRes;
  } catch (const std::exception&) {
  }
  return true;
}

std::vector<gfx::Record> RecordsInColorMode(const std::vector<gfx::Record>& records, int32_t colorMode) {
  std::vector<gfx::Record> out;
  out.reserve(records.size());
  for (const gfx::Record& record : records) {
    if (record.kind == gfx::RecordKind::StartPage || record.kind == gfx::RecordKind::EndPage) continue;
    gfx::Record& r = out.emplace_back(record);
    // The page records are dropped in every mode, but colours change only in modes 1 and 2.
    if (colorMode != 1 && colorMode != 2) continue;
    r.state.pen.color = InMode(r.state.pen.color, colorMode);
    r.state.brush.color = InMode(r.state.brush.color, colorMode);
    r.state.background = InMode(r.state.background, colorMode);
    r.run.color = InMode(r.run.color, colorMode);
    r.bitmap = InColorMode(r.bitmap, colorMode);
  }
  return out;
}
