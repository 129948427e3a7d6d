// The enumerations whose names appear in the layout settings files, with
// their names in ordinal order.
#pragma once

#include <array>
#include <string_view>

enum TCalcKikakuMode { ckNumber, ckPercent };
enum TSaZeroPlusMinusType { stNone, stAddAll, stAddZeroOnly };
enum TKikakuValue { kvNormal, kvMost, kvMaxMin };
enum TKikakuZeroFugo { kzNone, kzMinusZero, kzPlusZero, kzPlusMinusZero };
enum TNullMode { nmNone, nmLine, nmString };
enum TSKmkSktMode { smSokuten, smKoumoku };
enum TCalMethod { cmNormal, cmSaMatch };

// What a missing key reads as, in the dialogs and in the print alike:
// "CalcKikakuMode", each "NiniKikaku<i>" (free lines drawn for kind i) and
// each band switch "MC<band>Flg" of the common settings (the band is filled).
inline constexpr TCalcKikakuMode kCalcKikakuModeWhenMissing = ckNumber;
inline constexpr bool kNiniKikakuWhenMissing = true;
inline constexpr bool kBandFlagWhenMissing = true;

inline constexpr std::array<std::string_view, 2> kCalcKikakuModeNames{"ckNumber", "ckPercent"};
inline constexpr std::array<std::string_view, 3> kSaZeroPlusMinusNames{"stNone", "stAddAll", "stAddZeroOnly"};
inline constexpr std::array<std::string_view, 3> kKikakuValueNames{"kvNormal", "kvMost", "kvMaxMin"};
inline constexpr std::array<std::string_view, 4> kKikakuZeroFugoNames{"kzNone", "kzMinusZero", "kzPlusZero",
                                                                      "kzPlusMinusZero"};
inline constexpr std::array<std::string_view, 3> kNullModeNames{"nmNone", "nmLine", "nmString"};
inline constexpr std::array<std::string_view, 2> kSKmkSktModeNames{"smSokuten", "smKoumoku"};
inline constexpr std::array<std::string_view, 2> kCalMethodNames{"cmNormal", "cmSaMatch"};
