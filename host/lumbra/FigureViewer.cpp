#include "host/lumbra/FigureViewer.h"

#include <exception>

#include "host/lumbra/PictureViewer.h"
#include "lib/drawing/DrawParts.h"
#include "lib/drawing/ExCvDrawParts.h"
#include "lib/drawing/LumbraMgr.h"
#include "lib/drawing/Ryakuzu.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Path.h"

namespace {

// Viewer kinds of LumbraViewerKind.
constexpr int kStructureDrawing = 1;
constexpr int kPageDrawing = 2;

// The device context's state, taken back whatever the drawing did.
class TSavedState {
public:
  explicit TSavedState(rtl::gfx::TDeviceContext& dc) : dc_(dc), level_(dc.SaveDC()) {}
  ~TSavedState() { dc_.RestoreDC(level_); }
  TSavedState(const TSavedState&) = delete;
  TSavedState& operator=(const TSavedState&) = delete;

private:
  rtl::gfx::TDeviceContext& dc_;
  int level_;
};

// Drawn by its reader with the colour mode and the fit switch, as a
// recording canvas places it.
class TStructureDrawing : public TFigure {
public:
  explicit TStructureDrawing(std::string fileName) : fileName_(std::move(fileName)) {}

  void Draw(rtl::gfx::TDeviceContext& dc, int32_t colorMode, const rtl::gfx::Rect& rect, bool fit) override {
    TSavedState saved(dc);
    TExtCanvas canvas;
    canvas.BeginDraw(dc);
    TKOZ reader;
    reader.SetFitToContents(fit);
    reader.ColorMode = colorMode;
    try {
      reader.DrawFile(canvas, fileName_, rect);
    } catch (const std::exception&) {
      // Lines that went missing after opening draw nothing.
    }
    canvas.EndDraw();
  }

private:
  std::string fileName_;
};

// Its records fitted into the box with equal scales and centred, always, as
// a recording places a page drawing; its pictures, which lie in the folder
// of the file's name without its extension, in their places among them.
class TPageDrawing : public TFigure {
public:
  TPageDrawing(std::string pictureFolder, rtl::TStringList records)
      : pictureFolder_(std::move(pictureFolder)), records_(std::move(records)) {}

  void Draw(rtl::gfx::TDeviceContext& dc, int32_t, const rtl::gfx::Rect& rect, bool) override {
    TSavedState saved(dc);
    TDrawParts holder;
    holder.Records.Assign(records_);
    holder.OnPicture = [&](const std::string& name, const rtl::gfx::Rect& box) {
      TPictureViewer picture;
      if (picture.Open((pictureFolder_ + name).c_str())) picture.Draw(&dc, 0, &box, false);
    };
    holder.Bind(dc, 0, rect);
    holder.Draw();
  }

private:
  std::string pictureFolder_;
  rtl::TStringList records_;
};

}  // namespace

std::unique_ptr<TFigure> OpenFigure(const std::string& fileName) {
  const int kind = LumbraViewerKind(fileName);
  if (kind == kStructureDrawing) {
    const std::string header = rtl::ChangeFileExt(fileName, ".Kz0");
    if (!rtl::FileExists(header) || !rtl::FileExists(rtl::ChangeFileExt(fileName, ".Kz1"))) return nullptr;
    return std::make_unique<TStructureDrawing>(fileName);
  }
  if (kind == kPageDrawing) {
    rtl::TStringList records;
    if (!ReadPageDrawing(fileName, records)) return nullptr;
    return std::make_unique<TPageDrawing>(rtl::ChangeFileExt(fileName, "") + "\\", std::move(records));
  }
  return nullptr;
}
