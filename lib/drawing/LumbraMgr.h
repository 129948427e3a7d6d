// The binding of the picture-viewer library Lumbra.so, shared by reference
// count, and TLumbraManager, a handle on the viewer for one file.
//
// The library is loaded only from "<application root>Common Files\Bin\"
// by absolute path; without an application root nothing loads.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "lib/drawing/ExtCanvas.h"
#include "lib/drawing/LumbraApi.h"

// Loads the library when no reference is held; true when it is loaded, in
// which case one reference is added. The first reference binds the entries
// and records the Paradox network folder (SetParadoxNetDir with none).
bool LoadLumbraDll();
// Drops one reference; the last one frees the library.
void ReleaseLumbraDll();
bool LumbraLoaded();
int LumbraRefCount();

// The plug-in's own reference, taken once when it loads. Finalization, run
// when the plug-in unloads, gives back every manager's viewer and drops
// every reference, so the library is freed. Neither throws.
void LumbraInitialization();
void LumbraFinalization();

// The size in pixels of a picture file (Windows-form path) as the viewer
// reads it; 0 x 0 when the viewer or its size entry is missing.
void LumbraPictureSize(const std::string& fileName, int32_t (&size)[2]);

// The folder SetParadoxNetDir records: folder when given; else the value
// "NetDir" of section "Paradox" of "<application root>BDESetting.ini" when
// that file exists (empty when the value is missing); else the application root.
std::string ParadoxNetDirFor(std::string_view folder);
// Once per process: writes ParadoxNetDirFor(folder) as the text value
// "NetDir" under the host application's registry section "Paradox".
void SetParadoxNetDir(std::string_view folder);

// The viewer kind of a file by its upper-cased extension: 0 (drawn by the
// sketch reader) when empty or part of ".RK0.RK1.RK2", 1 when part of
// ".KZ0.KZ1.KZ2", 2 for ".PWX", 3 for ".QEL", 4 for anything else.
int LumbraViewerKind(std::string_view fileName);

class TLumbraManager {
public:
  TLumbraManager();
  TLumbraManager(const TLumbraManager&) = delete;
  TLumbraManager& operator=(const TLumbraManager&) = delete;
  ~TLumbraManager();

  // Takes the file's kind; a file of a non-zero kind the viewer cannot open
  // falls back to kind 0. The path is kept when the file exists.
  void OpenFile(const std::string& fileName);
  // Moving to a non-zero kind takes a viewer from the library, moving to
  // 0 gives it back.
  void SetKind(int kind);
  // Draws the open file into the box (canvas units) when a viewer holds it.
  void Draw(TExtCanvas& canvas, int32_t colorMode, double x1, double y1, double x2, double y2, bool fit);

  int Kind() const { return kind_; }
  const std::string& FileName() const { return fileName_; }
  bool HasViewer() const { return viewer_ != nullptr; }

private:
  int kind_ = 0;
  std::string fileName_;
  std::unique_ptr<TLumbraViewer> viewer_;
  bool holdsReference_ = false;
  // The managers alive, so that unloading frees their viewers before the
  // library that made them.
  static TLumbraManager* first_;
  TLumbraManager* next_ = nullptr;
  TLumbraManager* prev_ = nullptr;
  friend void LumbraFinalization();
};
