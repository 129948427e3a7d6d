// A device that records every call with its device geometry and resolved
// state, for tests to inspect and as our metafile: a recording is saved to
// a file, loaded, and replayed onto any device at any scale.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "platform/gfx/Device.h"

namespace rtl::gfx {

enum class RecordKind : uint8_t {
  StartPage, EndPage, Polyline, Polygon, PolyBezier, Rectangle, Ellipse, Arc, Pie, Chord, Text, Bitmap,
  DashedPolyline
};

constexpr int kRecordKinds = 13;
// The kind's name, as the recording file and Record::ToString write it.
const char* RecordKindName(RecordKind kind);

// One call. Fields not used by a kind stay at their defaults: points for
// the poly kinds, with dashes for a dashed polyline; box, start and end for
// the figures; run for text; box (destination), source, bitmap and stretch
// for bitmaps.
struct Record {
  RecordKind kind = RecordKind::StartPage;
  DrawState state;
  std::vector<Point> points;
  DashPattern dashes;
  Rect box;
  Point start, end;
  TextRun run;
  Rect source;
  Bitmap bitmap;
  StretchMode stretch = StretchMode::Halftone;

  // One readable line, e.g. "Polyline (0,0) (10,0) pen=000000/1/solid ..."
  // (text in UTF-8). Not the file format.
  std::string ToString() const;
  friend bool operator==(const Record&, const Record&) = default;
};

class TRecordingDevice : public TDevice {
public:
  explicit TRecordingDevice(const DeviceCaps& caps);

  const std::vector<Record>& Records() const { return records_; }
  void Clear() { records_.clear(); }

  DeviceCaps Caps() const override { return caps_; }
  void StartPage() override;
  void EndPage() override;
  void Polyline(std::span<const Point> points, const DrawState& state) override;
  void Polygon(std::span<const Point> points, const DrawState& state) override;
  void PolyBezier(std::span<const Point> points, const DrawState& state) override;
  // One record for the whole polyline.
  void DashedPolyline(std::span<const Point> points, const DashPattern& dashes, const DrawState& state) override;
  void Figure(FigureKind kind, const Rect& box, Point start, Point end, const DrawState& state) override;
  void Text(const TextRun& run, const DrawState& state) override;
  void StretchBitmap(const Rect& dest, const Bitmap& bitmap, const Rect& src, StretchMode mode,
                     const DrawState& state) override;

private:
  DeviceCaps caps_;
  std::vector<Record> records_;
};

// A recording with the capabilities of the device it was made for.
struct Recording {
  DeviceCaps caps;
  std::vector<Record> records;
  friend bool operator==(const Recording&, const Recording&) = default;
};

// Text file format, one record per line; CP932 texts are kept byte-exact.
// Load throws EInOutError for a file that cannot be read or is damaged. Save
// replaces the file whole (a temporary file renamed over it).
void SaveRecording(const Recording& recording, const std::string& path);
Recording LoadRecording(const std::string& path);
void WriteRecording(const Recording& recording, std::ostream& out);
Recording ReadRecording(std::istream& in);

// Draws the records onto device, every device coordinate, pen width, dash
// length and font size multiplied by scale and then shifted by offset
// (device pixels).
void Replay(const std::vector<Record>& records, TDevice& device, double scale = 1, Point offset = {});
// Draws the records with the device rectangle from of the recording mapped
// onto to (each axis stretched on its own), as a picture is drawn into a box.
// Where the axes stretch unlike, dashed polylines are drawn dash by dash.
void Replay(const std::vector<Record>& records, TDevice& device, const Rect& from, const Rect& to);

}  // namespace rtl::gfx
