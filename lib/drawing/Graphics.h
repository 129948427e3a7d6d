// Picture objects: the base class of every picture, the built-in bitmap,
// JPEG, icon and metafile pictures, and the picture loader that opens a
// file by its extension. Metafiles are our drawing recordings.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Recording.h"

class TGraphic;

// A picture class: its name and a way to make an instance (none for an
// abstract class).
struct TGraphicClassInfo {
  const char* name;
  std::unique_ptr<TGraphic> (*create)();
};
using TGraphicClass = const TGraphicClassInfo*;

// The class of T, which names itself as ClassName.
template <class T>
TGraphicClass ClassOf() {
  std::unique_ptr<TGraphic> (*create)() = nullptr;
  if constexpr (!std::is_abstract_v<T>) create = [] { return std::unique_ptr<TGraphic>(new T); };
  static const TGraphicClassInfo info{T::ClassName, create};
  return &info;
}

// Pixel formats, numbered as the pictures number them.
enum TPixelFormat : int { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };

class TGraphic {
public:
  static constexpr const char* ClassName = "TGraphic";
  virtual ~TGraphic() = default;
  virtual TGraphicClass ClassType() const = 0;

  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual bool Empty() const = 0;
  bool Transparent = false;

  // path is a Windows-form path; an unreadable or damaged file raises EInOutError.
  virtual void LoadFromFile(const std::string& path) = 0;
  // Draws the picture stretched into rect (logical coordinates of dc).
  virtual void Draw(rtl::gfx::TDeviceContext& dc, const rtl::gfx::Rect& rect) = 0;

  // Takes the contents of source (nullptr clears where a class allows it):
  // the class's own copy, else source.AssignTo(*this).
  virtual void Assign(TGraphic* source);
  // Converts into dest; EConvertError "Cannot assign a X to a Y" where
  // there is no conversion.
  virtual void AssignTo(TGraphic& dest);

protected:
  [[noreturn]] void AssignError(const TGraphic* source) const;
};

// Implements ClassType for a concrete picture class.
template <class T, class Base>
class TGraphicOf : public Base {
public:
  TGraphicClass ClassType() const override { return ClassOf<T>(); }
};

// A pixel picture. Monochrome bitmaps hold only black and white pixels.
class TBitmap : public TGraphicOf<TBitmap, TGraphic> {
public:
  static constexpr const char* ClassName = "TBitmap";

  int Width() const override { return Pixels.width; }
  int Height() const override { return Pixels.height; }
  bool Empty() const override { return Pixels.width == 0 || Pixels.height == 0; }
  void LoadFromFile(const std::string& path) override;
  void Draw(rtl::gfx::TDeviceContext& dc, const rtl::gfx::Rect& rect) override;
  void Assign(TGraphic* source) override;

  // A white picture of the new size (empty when a side is not positive);
  // the pixel format stays. EInOutError for a size we do not make.
  void SetSize(int width, int height);
  // Draws picture stretched into rect (pixels of this bitmap).
  void StretchDraw(const rtl::gfx::Rect& rect, TGraphic& picture);

  rtl::gfx::Bitmap Pixels;
  TPixelFormat PixelFormat = pf24bit;
  bool Monochrome = false;
  rtl::gfx::Color TransparentColor = rtl::gfx::kWhite;
};

// The scales a JPEG picture is decoded at.
enum TJPEGScale { jsFullSize, jsHalf, jsQuarter, jsEighth };

// A JPEG picture decoded on demand at its Scale. One that took a bitmap
// holds that bitmap's pixels.
class TJPEGImage : public TGraphicOf<TJPEGImage, TGraphic> {
public:
  static constexpr const char* ClassName = "TJPEGImage";

  // The size at the current scale.
  int Width() const override;
  int Height() const override;
  bool Empty() const override { return full_.cx == 0 || full_.cy == 0; }
  void LoadFromFile(const std::string& path) override;
  void Draw(rtl::gfx::TDeviceContext& dc, const rtl::gfx::Rect& rect) override;
  void Assign(TGraphic* source) override;
  void AssignTo(TGraphic& dest) override;

  TJPEGScale Scale = jsFullSize;
  // The full size, whatever the scale.
  rtl::gfx::Size FullSize() const { return full_; }
  // The picture at the current scale.
  const rtl::gfx::Bitmap& Decoded() const;

private:
  std::string file_;  // Linux path
  rtl::gfx::Size full_;
  std::optional<rtl::gfx::Bitmap> held_;  // pixels taken from a bitmap
  mutable std::optional<rtl::gfx::Bitmap> cache_;
  mutable TJPEGScale cacheScale_ = jsFullSize;
};

// An icon: the largest image of an icon file.
class TIcon : public TGraphicOf<TIcon, TGraphic> {
public:
  static constexpr const char* ClassName = "TIcon";

  int Width() const override { return Pixels.width; }
  int Height() const override { return Pixels.height; }
  bool Empty() const override { return Pixels.width == 0 || Pixels.height == 0; }
  void LoadFromFile(const std::string& path) override;
  void Draw(rtl::gfx::TDeviceContext& dc, const rtl::gfx::Rect& rect) override;
  void Assign(TGraphic* source) override;
  void AssignTo(TGraphic& dest) override;

  rtl::gfx::Bitmap Pixels;
};

// A metafile: a recording drawn within the box (0, 0, Width, Height) of
// its device, with a physical size in 0.01 mm (0 when unknown).
class TMetafile : public TGraphicOf<TMetafile, TGraphic> {
public:
  static constexpr const char* ClassName = "TMetafile";

  int Width() const override { return size_.cx; }
  int Height() const override { return size_.cy; }
  bool Empty() const override { return recording_.records.empty() && size_.cx == 0 && size_.cy == 0; }
  // A recording file; its size is the extent of its device.
  void LoadFromFile(const std::string& path) override;
  void SaveToFile(const std::string& path) const;
  void Draw(rtl::gfx::TDeviceContext& dc, const rtl::gfx::Rect& rect) override;
  void Assign(TGraphic* source) override;
  void AssignTo(TGraphic& dest) override;

  void Clear();
  void SetSize(int width, int height) { size_ = {width, height}; }
  const rtl::gfx::Recording& Recording() const { return recording_; }
  // Records what draw draws on a context of the screen device, in place
  // of the metafile's contents.
  template <class F>
  void Record(F&& draw) {
    rtl::gfx::TRecordingDevice device(caps_);
    rtl::gfx::TDeviceContext dc(device);
    draw(dc);
    recording_ = {caps_, device.Records()};
  }

  int MMWidth = 0, MMHeight = 0;
  bool Enhanced = true;

private:
  rtl::gfx::Size size_;
  rtl::gfx::DeviceCaps caps_ = rtl::gfx::ScreenCaps(1920, 1080);
  rtl::gfx::Recording recording_;
};

// The picture loader's table of file formats.
namespace TPicture {
// Registers cls for the extension (without dot, any case).
void RegisterFileFormat(const std::string& extension, const std::string& description, TGraphicClass cls);
// Removes every extension registered for cls.
void UnregisterGraphicClass(TGraphicClass cls);
// The class for the extension, nullptr when none.
TGraphicClass ClassFor(const std::string& extension);
// The description registered for the extension; empty when none.
std::string DescriptionFor(const std::string& extension);
// A new picture of the class of the file's extension, loaded from the file.
// EInOutError for an unknown extension.
std::unique_ptr<TGraphic> LoadFromFile(const std::string& path);
}  // namespace TPicture
