// Devices drawing through cairo: PDF and SVG files and in-memory pictures
// saved as PNG.
#pragma once

#include <memory>
#include <string>

#include "platform/gfx/Device.h"

namespace rtl::gfx {

class TCairoDevice : public TDevice {
public:
  // A PDF file: one page per StartPage / EndPage, vector drawing, fonts
  // embedded as subsets. The file is complete after Finish (or destruction).
  // With SOURCE_DATE_EPOCH set it records that time as its creation date
  // instead of the time of the run, so the same drawing gives the same file;
  // EConvertError when the variable is not a number of seconds.
  static std::unique_ptr<TCairoDevice> Pdf(const std::string& path, const DeviceCaps& caps);
  // An SVG file of one page.
  static std::unique_ptr<TCairoDevice> Svg(const std::string& path, const DeviceCaps& caps);
  // A picture of the physical page in pixels (the printable area placed at
  // the physical offsets), white where nothing is drawn; StartPage clears it.
  static std::unique_ptr<TCairoDevice> Image(const DeviceCaps& caps);

  ~TCairoDevice() override;

  // Another paper for the pages that follow: a PDF page takes it when it
  // starts (call it between EndPage and the next drawing), a picture is
  // made anew at the new size. SVG files keep their size.
  void SetCaps(const DeviceCaps& caps);
  // The document title of a PDF file (UTF-8); the other devices have none.
  void SetTitle(const std::string& utf8);
  // Ends the file; later drawing is ignored.
  void Finish();
  // The picture (image devices; an empty bitmap for the others).
  Bitmap Pixels() const;
  // Writes the picture as PNG; throws EInOutError on failure.
  void WritePng(const std::string& path) const;

  DeviceCaps Caps() const override;
  void StartPage() override;
  void EndPage() override;
  void Polyline(std::span<const Point> points, const DrawState& state) override;
  void Polygon(std::span<const Point> points, const DrawState& state) override;
  void PolyBezier(std::span<const Point> points, const DrawState& state) override;
  void DashedPolyline(std::span<const Point> points, const DashPattern& dashes, const DrawState& state) override;
  void Figure(FigureKind kind, const Rect& box, Point start, Point end, const DrawState& state) override;
  void Text(const TextRun& run, const DrawState& state) override;
  void StretchBitmap(const Rect& dest, const Bitmap& bitmap, const Rect& src, StretchMode mode,
                     const DrawState& state) override;

  struct Impl;

private:
  explicit TCairoDevice(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace rtl::gfx
