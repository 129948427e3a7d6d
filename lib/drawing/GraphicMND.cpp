/*
 * Wraps figures of the CAD-graphics library as pictures. Every live picture sits in FigureList,
 * ordered from least to most recently drawn or loaded, and MoveToEnd keeps that order. When the
 * library has no free figure number, LoadFromFile closes the figure of the least recent picture
 * that holds one. That picture keeps its file name and reopens it on its next Draw. Assign copies
 * only the file and settings, so the copy gets its own figure when first drawn.
 */
#include "lib/drawing/GraphicMND.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "lib/drawing/DxfPen.h"
#include "lib/drawing/GraphicCadDll.h"
#include "platform/desktop/Application.h"

using rtl::gfx::Rect;
using rtl::gfx::TDeviceContext;

namespace {

constexpr int32_t kWhite = 0x00FFFFFF;

const bool registered = (TGraphicMND::Register(), true);

}  // namespace

std::list<TGraphicMND*>& FigureList() {
  static std::list<TGraphicMND*> list;
  return list;
}

TGraphicMND::TGraphicMND() {
  LoadGraphicCad("");
  LoadDxfPenTable();
  FigureList().push_back(this);
  Clear();
}

TGraphicMND::~TGraphicMND() {
  if (figure_ != -1) GraphicCadClose(figure_);
  FigureList().remove(this);
}

void TGraphicMND::Register() { RegisterFormat("mnd", "修飾 CAD 図面ファイル", false, ClassOf<TGraphicMND>()); }

void TGraphicMND::Clear() {
  if (figure_ != -1) GraphicCadClose(figure_);
  SetSize(0, 0);
  PhysicalWidth = PhysicalHeight = 0;
  figure_ = -1;
  fileName_.clear();
  FitMode = true;
  Transparent = true;
  PenWidthDetail = GraphicCadIsPenWidthDetail();
}

void TGraphicMND::Assign(TGraphic* source) {
  if (!source) return Clear();
  auto* other = dynamic_cast<TGraphicMND*>(source);
  if (!other) return TGraphic::Assign(source);
  if (other == this) return;
  Clear();
  // The figure itself is not copied: figure_ stays -1, so Draw loads fileName_. LoadFromFile then
  // returns before resizing because the path matches, keeping the size copied here.
  SetSize(other->Width(), other->Height());
  PhysicalWidth = other->PhysicalWidth;
  PhysicalHeight = other->PhysicalHeight;
  fileName_ = other->fileName_;
  FitMode = other->FitMode;
  Transparent = other->Transparent;
  PenWidthDetail = other->PenWidthDetail;
  GraphicCadSetPenWidthDetail(PenWidthDetail);
}

void TGraphicMND::MoveToEnd() {
  auto& list = FigureList();
  // The constructor pushed this and the destructor removes it, so find locates it here; splice
  // relinks the node without copying.
  list.splice(list.end(), list, std::find(list.begin(), list.end(), this));
}

void TGraphicMND::LoadFromFile(const std::string& path) {
  if (figure_ == -1) figure_ = GraphicCadGetFreeFigNo();
  MoveToEnd();
  // Take the figure of the least recently drawn picture that holds one; when
  // none does (no library, or nothing open) there is no figure to be had.
  auto& list = FigureList();
  // After MoveToEnd this picture is the last element, so the loop stops before it and never closes
  // its own entry.
  for (auto it = list.begin(); figure_ == -1 && it != std::prev(list.end()); ++it) {
    if ((*it)->figure_ == -1) continue;
    GraphicCadClose((*it)->figure_);
    (*it)->figure_ = -1;
    figure_ = GraphicCadGetFreeFigNo();
  }
  if (figure_ == -1 || !GraphicCadLoad(figure_, path)) return Clear();
  // Reloading the same file keeps the size and physical extent already worked out.
  if (path == fileName_) return;
  GraphicCadSetBkColor(figure_, kWhite);
  // Dividing by 25.4 mm per inch turns the screen's pixels per inch into pixels per millimetre.
  const double pixelsPerMm = rtl::gfx::ScreenCaps(1920, 1080).logPixelsY / 25.4;
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  GetElemMinMax(minX, minY, maxX, maxY);
  GraphicCadSetBkColor(figure_, kWhite);
  const double w = maxX - minX, h = maxY - minY;
  const auto size = PixelSizeFor(w, h, pixelsPerMm);
  SetSize(size.cx, size.cy);
  // The extent times 100 gives 0.01 mm units, so a width of 210.5 becomes 21050.
  PhysicalWidth = static_cast<int>(std::round(w * 100));
  PhysicalHeight = static_cast<int>(std::round(h * 100));
  fileName_ = path;
}

bool TGraphicMND::GetElemMinMax(double& minX, double& minY, double& maxX, double& maxY) {
  return GraphicCadGetElemMinMax(figure_, minX, minY, maxX, maxY);
}

void TGraphicMND::Draw(TDeviceContext& dc, const Rect& rect) {
  // A picture whose figure was taken, or which was filled by Assign, reopens its file here.
  if (figure_ == -1 && !fileName_.empty())
    LoadFromFile(fileName_);
  else
    MoveToEnd();
  GraphicCadSetBkReverseMode(ReverseBackground());
  TCustomGraphic::Draw(dc, rect);
  if (figure_ != -1) DrawFigure(dc, rect);
}

void TGraphicMND::DrawFigure(TDeviceContext& dc, const Rect& rect) {
  void* window = reinterpret_cast<void*>(static_cast<intptr_t>(rtl::desktop::Application::Instance().Handle));
  if (FitMode)
    GraphicCadMatching(figure_, window, &dc, rect.left, rect.top, rect.right, rect.bottom);
  else
    GraphicCadDraw(figure_, window, &dc, rect.left, rect.top, rect.right, rect.bottom);
}
