// DXF drawings, opened by both the CAD-graphics library and the CAD viewer
// and drawn by the one the pen table's "CompMode" chooses.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "lib/drawing/GraphicMND.h"

// A DXF drawing in the CAD viewer. The viewer's figures are shared among
// these pictures the way CAD pictures share theirs.
class TGraphicDXF_Orkest : public TGraphicOf<TGraphicDXF_Orkest, TCustomGraphic> {
public:
  static constexpr const char* ClassName = "TGraphicDXF_Orkest";

  TGraphicDXF_Orkest();
  ~TGraphicDXF_Orkest() override;
  TGraphicDXF_Orkest(const TGraphicDXF_Orkest&) = delete;
  TGraphicDXF_Orkest& operator=(const TGraphicDXF_Orkest&) = delete;

  bool Empty() const override { return fileName_.empty(); }
  void LoadFromFile(const std::string& path) override;
  void Draw(rtl::gfx::TDeviceContext& dc, const rtl::gfx::Rect& rect) override;
  void Assign(TGraphic* source) override;

  int32_t Figure() const { return figure_; }

  // Every viewer picture alive, from the least to the most recently drawn.
  static std::list<TGraphicDXF_Orkest*>& FigureList();

private:
  void Clear();
  void MoveToEnd();

  int32_t figure_ = -1;
  std::string fileName_;
};

class TGraphicDXF : public TGraphicOf<TGraphicDXF, TGraphicMND> {
public:
  static constexpr const char* ClassName = "TGraphicDXF";

  TGraphicDXF() = default;

  static void Register();

  bool Empty() const override { return viewer_->Empty(); }
  void LoadFromFile(const std::string& path) override;
  void Draw(rtl::gfx::TDeviceContext& dc, const rtl::gfx::Rect& rect) override;
  void Assign(TGraphic* source) override;

  TGraphicDXF_Orkest& Viewer() { return *viewer_; }

protected:
  bool ReverseBackground() const override { return true; }

private:
  std::unique_ptr<TGraphicDXF_Orkest> viewer_ = std::make_unique<TGraphicDXF_Orkest>();
};
