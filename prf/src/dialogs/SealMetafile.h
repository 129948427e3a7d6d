// The print side of the electronic seals, the working service behind
// SealService(): a chosen seal becomes a metafile (our recording) in the
// temporary seal folder "YEK\TEMPORARY\EINK\略図\" below the host folder
// when the layout model reads it, and is drawn from there through the
// plug-in's sketch reference and the picture viewer. That folder is made
// private to this user (mode 0700), names built from settings stay inside
// it, it is emptied when a job first uses it and removed when the plug-in
// library unloads. No folder from the host folder down to it is made,
// written or removed through a link.
#pragma once

#include <memory>
#include <string>

#include "lib/drawing/Graphics.h"
#include "prf/src/Attribute/SealService.h"

// The temporary seal folder, Windows form without a trailing "\".
std::string SealTempFolder();

// The seal's picture through the picture loader and its load name, for
// printing. A file of another picture format, and a code other than the one
// the file holds, are refused: every error names path only, never the code.
// (The picture format itself draws a seal of another code as noise, as a
// preview shows it; a printed sheet never does.)
std::unique_ptr<TGraphic> LoadSealPicture(int32_t pin, const std::string& path);

class TSealMetafiles : public TSealService {
public:
  // Nothing unless FileName names a regular file in the seal folder that
  // reads as a seal picture holding the seal's code (a seal that cannot
  // print is said once on standard error, by its file, and removes an older
  // metafile of it). Draws the seal at its own size (with the AND operation)
  // into a metafile saved as Suffix + the seal file's name with ".emf",
  // replacing an older one. A metafile name that is not one plain file name
  // is a settings error.
  void MakeSealMetafile(const TEInkanInformation& seal) override;
  // Nothing, as MakeSealMetafile, for a seal that cannot print: its box
  // stays empty. Draws the seal's metafile (made again when it is missing)
  // into the box shrunk by 0.1 on every side, through the sketch reference
  // pointed at the temporary seal folder for the call and put back
  // afterwards whatever happens. The sketch's size step leaves the box as
  // it is: it scales the data's sketch only.
  void DrawSealMetafile(TPrfOrigin& plugin, const TEInkanInformation& seal, double left, double top, double right,
                        double bottom) override;
  // Deletes the temporary seal folder with everything in it, following no
  // link; nothing when a folder above it below the host folder is a link.
  void ClearSealTempFolder() override;

private:
  // The metafile folder, the temporary seal folder made private to this
  // user first. The first time it is made private it is also emptied: a job
  // that was killed leaves its decoded seals there, which no later job keeps.
  std::string MetafileFolder();

  bool emptied_ = false;
};
