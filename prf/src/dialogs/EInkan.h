// The electronic-seal service of the settings pages (TEInkan): its seal
// paths, reading and writing a seal choice in the section
// "EInkan Attribute" + suffix of a settings store and page, showing a choice
// in an image, the seal chooser for one choice and the seal register.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "lib/drawing/Graphics.h"
#include "prf/src/Attribute/SealService.h"
#include "prf/src/dialogs/SealFolders.h"

class TImage;
class TPrfOrigin;

class TEInkan {
public:
  virtual ~TEInkan() = default;

  // Reads a choice: "Name" without its leading "$" (at most 255 bytes),
  // "FileName" as stored, "PassCode" decoded from its five code bytes (a
  // missing or shorter value is the code of 0), Suffix = suffix. A choice of
  // the plug-in settings file is read as the print reads it, over the
  // per-data file's plug-in-wide layer (ReadPrintedIniSection). Remembers
  // the plug-in object for SaveSeal and ShowRegister.
  void LoadSeal(TPrfOrigin& plugin, std::string_view store, TEInkanInformation& seal, const std::string& suffix,
                std::string_view page);
  // Writes a choice through the plug-in object of the last LoadSeal: "Name"
  // with "$", "FileName" as it is, "PassCode" as five code bytes; nothing
  // into the plug-in settings file while it holds no such choice and the
  // per-data layer beneath gives this one. An assertion error before any
  // LoadSeal.
  void SaveSeal(std::string_view store, std::string_view page, const TEInkanInformation& seal,
                const std::string& suffix) const;

  // Runs the seal chooser for the choice (a choice whose seal file is gone
  // starts empty): after OK the chosen seal is shown in image, after Clear
  // the choice is empty and the image white; cancel changes nothing.
  void ChooseSeal(TImage& image, TEInkanInformation& seal);
  // Shows the choice's seal in image when its file is a seal file of the
  // seal folder (noise for a wrong PIN); otherwise whitens the image and
  // empties FileName.
  void ShowSeal(TImage& image, TEInkanInformation& seal);
  // The last seal shown, scaled to touch the box 3 pixels inside the image
  // and centred, on white.
  void DrawFitted(TImage& image);
  // Fills the image white.
  static void ClearImage(TImage& image);
  // Runs the seal register dialog. When a registered seal's file changed
  // meanwhile (a new PIN, a deleted seal), sets SealRegisterChanged of the
  // plug-in object of the last LoadSeal; never clears it.
  void ShowRegister();

  const TDAT& Paths() const { return dat_; }
  // The last seal shown.
  const std::shared_ptr<TGraphic>& Picture() const { return picture_; }

protected:
  TPrfOrigin* plugin_ = nullptr;

private:
  TDAT dat_;
  std::shared_ptr<TGraphic> picture_;
};
