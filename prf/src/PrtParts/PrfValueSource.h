// What the value-name and tolerance-text routines need of the plug-in object:
// its host data access, its project file, and the settings that decide how
// tolerances are shown. The plug-in object implements it.
#pragma once

#include <cstdint>
#include <string>

#include "lib/foundation/ExtIniFiles.h"
#include "prf/src/Tools_YekWin/KojData.h"
#include "prf/src/Tools_YekWin/YekData.h"

class TPrfValueSource {
public:
  virtual ~TPrfValueSource() = default;

  virtual TYekData& Data() = 0;
  // The project file read when the plug-in object was created.
  virtual const TQDVKojDat& KojDat() const = 0;
  // The plug-in settings file "<code>0.ini".
  virtual TExtIniFile& PluginSettings() = 0;

  // [Form Information] "IsKmkInfo": value names print their own names.
  virtual bool IsKmkInfo() const = 0;
  // [Common Setting] "SekOvr": a zero lower tolerance without an upper one
  // may print the design-over word.
  virtual bool SekOvrOn() const = 0;
  // The design-over word, [Common Setting] "SekOvrMoji" ("設計値以上" by default).
  virtual std::string SekOvrMoji() = 0;
  // Printed item n (from 1) is marked for the design-over word.
  virtual bool UsesSekOvrText(int32_t item) const = 0;
  // Printed item n (from 1) prints its free tolerance text.
  virtual bool UsesKikakuMoji(int32_t item) const = 0;
  // Tolerances are shown as percentages ("CKPERCENT").
  virtual bool IsKikakuPercent() const = 0;
  virtual void SetKikakuPercent(bool on) = 0;
};
