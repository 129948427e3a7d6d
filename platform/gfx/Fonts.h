// Font faces: the installed families and the Windows face names mapped onto them.
#pragma once

#include <string>
#include <vector>

namespace rtl::gfx {

// A face with fixed metrics and no font file: each single-byte character is
// half an em wide, each double-byte character one em; ascent 0.8 em,
// descent 0.2 em. Drawn with the glyphs of the default face. For tests that
// check positions.
inline constexpr const char* kTestFixedFace = "LQN Test Fixed";

// The face names a font choice offers (CP932, sorted, no duplicates): the
// installed families and the Windows face names of the mapping with their
// "@" forms.
std::vector<std::string> ListFontFaceNames();

}  // namespace rtl::gfx
