// LQN2000's electronic-seal choices. They are kept in the plug-in settings
// file, section "EInkan_<name>", three keys per number: "E<number as %2d>_Name"
// ("$" and the name), "..._FileName" and "..._PassCode" (five code bytes).
#pragma once

#include <cstdint>
#include <string>

#include "prf/src/Attribute/SealService.h"

class TPrfOrigin;

// The choice of the name and number, read as the layout model reads a seal
// section: the picture file the one FindSealFile finds (none when it finds
// none), the code decoded, the suffix the name followed by the number.
// Missing keys give an empty choice.
TEInkanInformation LoadSealChoice(TPrfOrigin& plugin, const std::string& name, int32_t number);
// The choice into seal, then its print picture through the seal service. A
// seal whose named file is not found is said, by its name and its place.
void LoadSealMetafile(TPrfOrigin& plugin, const std::string& name, int32_t number, TEInkanInformation& seal);
