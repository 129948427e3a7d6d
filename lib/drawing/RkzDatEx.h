// The current sketch of an open data: resolves the sketch's file below a
// folder "略図" of one of two root folders, reads it with TRKZ or leaves it to
// the outside picture viewer, keeps the colours of the boxed item names, and
// draws it into a box.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "lib/drawing/LumbraMgr.h"
#include "lib/drawing/Ryakuzu.h"
#include "lib/foundation/ExtStringList.h"
#include "platform/rtl/StringList.h"

class TRkzDat {
public:
  // Called after loading with the file's path without extension.
  using TLoadedEvent = std::function<void(const std::string&)>;

  TRkzDat(const std::string& firstRoot, TLoadedEvent onLoaded, const std::string& secondRoot);

  void LoadFile(std::string name);
  // Draws into a box in character-grid units.
  void Draw(TExtCanvas& canvas, double left, double top, double right, double bottom);

  void ClearItemColors() { itemColors_.Clear(); }
  void AddItemColor(const std::string& itemName, int32_t color);

  void SetColorMode(int32_t mode) { rkz_.ColorMode = mode; }
  int32_t ColorMode() const { return rkz_.ColorMode; }
  void SetFitToContents(bool on) { rkz_.SetFitToContents(on); }
  bool FitToContents() const { return rkz_.FitToContents(); }
  // 0 when the sketch reader draws the current file.
  int ViewerKind() const { return viewer_.Kind(); }
  // The current file's name without folder.
  std::string GetFileName() const;

  std::string FirstRoot, SecondRoot;
  bool UseSecondRoot = false;
  std::string SketchFileName, SketchTitle;
  bool SketchExists = false;
  TLoadedEvent OnLoaded;

private:
  void LoadHeader();

  TRKZ rkz_;
  rtl::TStringList lines_;
  int32_t width_ = 0, height_ = 0;
  TExtStringList itemColors_;
  TLumbraManager viewer_;
};
