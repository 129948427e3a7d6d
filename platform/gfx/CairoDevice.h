// Devices drawing through cairo: PDF and SVG files and in-memory pictures
// saved as PNG.
#pragma once

#include <memory>
#include <string>

#include "platform/gfx/Device.h"
#include "platform/rtl/Errors.h"

namespace rtl::gfx {

// Cairo refused a drawing of the page: from then on it ignored every drawing,
// so the page is not what was drawn. The message is cairo's reason.
class EDrawingFailed : public Exception {
public:
  using Exception::Exception;
};

class TCairoDevice : public TDevice {
public:
  // The longest side of a picture, in pixels, that cairo can make.
  static constexpr int kMaxPictureSide = 32767;

  // A PDF file: one page per StartPage / EndPage, vector drawing, fonts
  // embedded as subsets. The file is complete after Finish (or destruction).
  // A file that cannot be created or written (a full disk) makes the
  // factory, EndPage or Finish throw EInOutError with the cause.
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
  // Ends and closes the file; later drawing is ignored. Throws EInOutError
  // with the cause when the file could not be written whole.
  void Finish();
  // The picture (image devices; an empty bitmap for the others).
  Bitmap Pixels() const;
  // Writes the picture as PNG; throws EInOutError with the cause when the
  // file cannot be written whole.
  void WritePng(const std::string& path) const;

  DeviceCaps Caps() const override;
  void StartPage() override;
  // Throws EDrawingFailed when cairo refused a drawing of the page; a PDF
  // page is then not added.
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
