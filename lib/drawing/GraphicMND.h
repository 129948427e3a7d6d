// CAD drawings (".mnd") drawn by the CAD-graphics library. The library holds
// a limited number of open figures; the pictures alive share them, and one
// that finds none free takes the figure of the least recently drawn picture.
#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "lib/drawing/GraphicUtils.h"

class TGraphicMND;

// Every CAD picture alive, from the least to the most recently drawn.
std::list<TGraphicMND*>& FigureList();

class TGraphicMND : public TGraphicOf<TGraphicMND, TCustomGraphic> {
public:
  static constexpr const char* ClassName = "TGraphicMND";

  TGraphicMND();
  ~TGraphicMND() override;
  TGraphicMND(const TGraphicMND&) = delete;
  TGraphicMND& operator=(const TGraphicMND&) = delete;

  static void Register();

  bool Empty() const override { return fileName_.empty(); }
  // A file the library cannot open, or no free figure, leaves an empty picture.
  void LoadFromFile(const std::string& path) override;
  void Draw(rtl::gfx::TDeviceContext& dc, const rtl::gfx::Rect& rect) override;
  // nullptr clears; another CAD picture gives its file, loaded when first drawn.
  void Assign(TGraphic* source) override;

  int32_t Figure() const { return figure_; }
  const std::string& FileName() const { return fileName_; }

  bool FitMode = true;  // fitted into the rectangle by the library
  bool PenWidthDetail = false;

protected:
  virtual void DrawFigure(rtl::gfx::TDeviceContext& dc, const rtl::gfx::Rect& rect);
  virtual bool ReverseBackground() const { return false; }
  virtual bool GetElemMinMax(double& minX, double& minY, double& maxX, double& maxY);

private:
  void Clear();
  void MoveToEnd();

  int32_t figure_ = -1;
  std::string fileName_;
};
