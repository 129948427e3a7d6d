/*
 * Shows DXF files. TGraphicDXF registers the "dxf" format as the program starts and hands drawing
 * either to its Orkest viewer, when DxfCompMode is on, or to TGraphicMND. The Orkest viewers share
 * one list ordered by use, oldest first. When the viewer has no free figure number, figures are
 * closed from the oldest viewer on until one frees up. A viewer whose figure was closed keeps its
 * file name and reopens the file the next time it is drawn.
 */
#include "lib/drawing/GraphicDXF.h"

#include <algorithm>
#include <cmath>

#include "lib/drawing/DxfPen.h"
#include "lib/drawing/Orkester.h"

using rtl::gfx::Rect;
using rtl::gfx::TDeviceContext;

namespace {

// Evaluated during static initialisation, so the format is registered before any code looks it up.
const bool registered = (TGraphicDXF::Register(), true);

// The shorter side, in device pixels, of a picture of the physical
// proportions w : h fitted into rect.
double FittedSide(double w, double h, const Rect& rect) {
  // Fits the picture by height when it is narrower than the rect, else by width: a 2:1 picture in
  // a 400×100 rect gives 2 < 4, so min(100, 200) = 100.
  const double rw = rect.Width(), rh = rect.Height();
  if (w / h < rw / rh) return std::min(rh, rh * w / h);
  return w == 0 ? 0 : std::min(rw, rw * h / w);
}

}  // namespace

// The list holds every live viewer; MoveToEnd keeps the most recently used at the back, so the
// front is the first to lose its figure.
std::list<TGraphicDXF_Orkest*>& TGraphicDXF_Orkest::FigureList() {
  static std::list<TGraphicDXF_Orkest*> list;
  return list;
}

TGraphicDXF_Orkest::TGraphicDXF_Orkest() {
  FigureList().push_back(this);
  Clear();
}

TGraphicDXF_Orkest::~TGraphicDXF_Orkest() {
  if (figure_ != -1) OrkestCloseFig(figure_);
  FigureList().remove(this);
}

void TGraphicDXF_Orkest::Clear() {
  if (figure_ != -1) OrkestCloseFig(figure_);
  SetSize(0, 0);
  PhysicalWidth = PhysicalHeight = 0;
  figure_ = -1;
  fileName_.clear();
  Transparent = true;
}

// Only the file name and sizes are copied, not the figure; with figure_ -1 and a name set, the
// next Draw opens the file for this object.
void TGraphicDXF_Orkest::Assign(TGraphic* source) {
  if (!source) return Clear();
  auto* other = dynamic_cast<TGraphicDXF_Orkest*>(source);
  if (!other) return TGraphic::Assign(source);
  if (other == this) return;
  Clear();
  SetSize(other->Width(), other->Height());
  PhysicalWidth = other->PhysicalWidth;
  PhysicalHeight = other->PhysicalHeight;
  fileName_ = other->fileName_;
  Transparent = other->Transparent;
}

void TGraphicDXF_Orkest::MoveToEnd() {
  auto& list = FigureList();
  // splice relinks the node in place, so iterators held elsewhere into the list stay valid.
  list.splice(list.end(), list, std::find(list.begin(), list.end(), this));
}

void TGraphicDXF_Orkest::LoadFromFile(const std::string& path) {
  if (figure_ == -1) figure_ = OrkestGetFreeFigNo();
  MoveToEnd();
  // An unavailable viewer answers with its error code rather than a figure.
  if (figure_ == kOrkestUnavailable) figure_ = -1;
  auto& list = FigureList();
  // The loop stops before the last entry, which is this object after MoveToEnd, so it never closes
  // its own figure.
  for (auto it = list.begin(); figure_ == -1 && it != std::prev(list.end()); ++it) {
    if ((*it)->figure_ == -1) continue;
    OrkestCloseFig((*it)->figure_);
    (*it)->figure_ = -1;
    figure_ = OrkestGetFreeFigNo();
  }
  // A failed open leaves the object empty, name included.
  if (figure_ == -1 || OrkestOpenDxf(figure_, path) != 0) return Clear();
  // Reopening the same file, as Draw does after a figure was taken, keeps the size worked out the
  // first time.
  if (path == fileName_) return;
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  OrkestGetFigMinMax(figure_, minX, minY, maxX, maxY);
  OrkestSetViewMinMax(figure_, minX, minY, maxX, maxY);
  const double w = maxX - minX, h = maxY - minY;
  // Pixel size for the figure's extent at the screen's vertical pixels per millimetre, 25.4
  // millimetres to the inch.
  const auto size = PixelSizeFor(w, h, rtl::gfx::ScreenCaps(1920, 1080).logPixelsY / 25.4);
  SetSize(size.cx, size.cy);
  // Stored in hundredths of the figure's units, e.g. an extent of 297.5 gives 29750.
  PhysicalWidth = static_cast<int>(std::round(w * 100));
  PhysicalHeight = static_cast<int>(std::round(h * 100));
  fileName_ = path;
}

void TGraphicDXF_Orkest::Draw(TDeviceContext& dc, const Rect& rect) {
  if (figure_ == -1 && !fileName_.empty())
    LoadFromFile(fileName_);
  else
    MoveToEnd();
  TCustomGraphic::Draw(dc, rect);
  // Nothing more is drawn without an open figure, or with a zero rect height or physical height,
  // since FittedSide divides by these.
  if (figure_ == -1 || rect.Height() == 0 || PhysicalHeight == 0) return;
  const double e = FittedSide(PhysicalWidth, PhysicalHeight, rect);
  if (!(e > 0)) return;
  const auto caps = dc.Caps();
  // The pen scale grows with the logarithm of the fitted side; on a display it uses pixels
  // directly, on other devices it is worked out from the device's pixels per inch.
  if (caps.technology == rtl::gfx::Technology::RasterDisplay) {
    OrkestSetPenScale(2.5 * std::log10(e / 1000 + 1), std::log10(e / 100 + 10));
  } else {
    const double h = caps.logPixelsY;
    OrkestSetPenScale(h * std::log10(e / h * 2.54) / 1.5 / 254, h * std::log10(e / h * 25.4 + 10) / 254);
  }
  OrkestDraw(figure_, &dc, rect.left, rect.top, rect.right, rect.bottom);
}

void TGraphicDXF::Register() { RegisterFormat("dxf", "DXF ファイル", false, ClassOf<TGraphicDXF>()); }

void TGraphicDXF::Assign(TGraphic* source) {
  TGraphicMND::Assign(source);
  // A null source also empties the viewer.
  if (!source) return viewer_->Assign(nullptr);
  if (auto* other = dynamic_cast<TGraphicDXF*>(source)) viewer_->Assign(other->viewer_.get());
}

void TGraphicDXF::LoadFromFile(const std::string& path) {
  viewer_->LoadFromFile(path);
  TGraphicMND::LoadFromFile(path);
}

void TGraphicDXF::Draw(TDeviceContext& dc, const Rect& rect) {
  // DxfCompMode picks the Orkest viewer; otherwise the TGraphicMND drawing is used.
  if (DxfPenTable().DxfCompMode)
    viewer_->Draw(dc, rect);
  else
    TGraphicMND::Draw(dc, rect);
}
