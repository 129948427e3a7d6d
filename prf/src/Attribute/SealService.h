// The electronic-seal service as the layout model and the drawers use it: the
// record of one chosen seal and the operations that turn it into a printed
// picture. The seal subsystem installs the working service; until it does,
// the installed service prepares and draws nothing, so a seal prints as nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class TPrfOrigin;

// One electronic seal as a settings section chooses it.
struct TEInkanInformation {
  std::string Name;
  std::string FileName;   // the seal picture file in the seal register's folder; empty = no seal
  int32_t PassCode = 0;   // the seal's code, handed to the picture loader
  std::string Suffix;     // the suffix the choice was read under; it begins the name of the print metafile
};

// A settings value "PassCode" decoded from its five code bytes; 0 for a
// value too short to hold them.
int32_t DecodePassCode(std::string_view value);

class TSealService {
public:
  virtual ~TSealService() = default;

  // Prepares the seal's picture as a temporary picture for printing.
  virtual void MakeSealMetafile(const TEInkanInformation&) {}
  // Draws the seal's temporary picture into the rectangle, in form units.
  virtual void DrawSealMetafile(TPrfOrigin&, const TEInkanInformation&, double /*left*/, double /*top*/,
                                double /*right*/, double /*bottom*/) {}
  // Deletes the folder of the temporary seal pictures.
  virtual void ClearSealTempFolder() {}
};

// The process-wide service; one that does nothing until another is installed.
TSealService& SealService();
// Installs service as the process-wide one; nullptr restores the one that does nothing.
void SetSealService(std::unique_ptr<TSealService> service);

inline void MakeSealMetafile(const TEInkanInformation& seal) { SealService().MakeSealMetafile(seal); }
inline void DrawSealMetafile(TPrfOrigin& prf, const TEInkanInformation& seal, double left, double top, double right,
                             double bottom) {
  SealService().DrawSealMetafile(prf, seal, left, top, right, bottom);
}
// Deletes the folder of the temporary seal pictures where it can. It runs
// as the plug-in object goes, where nothing may throw: a deletion that cannot
// work (no memory left to name the folder) is skipped.
inline void ClearSealTempFolder() noexcept {
  try {
    SealService().ClearSealTempFolder();
  } catch (...) {
  }
}
