// The line a job says of a seal the settings choose that cannot be used, by
// the seal file's name below the host folder and why.
#pragma once

#include <string>

#include "tests/support/TempFolder.h"

inline const std::string kSealMissing =
    Utf8(u8"it is missing, not a regular file or outside the seal folder; put the seal file back into the seal folder "
         u8"EInkan, or choose the seal again (詳細設定, 印鑑欄①)");
inline const std::string kSealUnreadable =
    "it does not read as a seal picture; register the seal's picture again (" + Utf8(u8"印鑑登録") +
    ") and choose the seal again";
inline const std::string kSealLocked =
    Utf8(u8"the seal's code does not open it, as after a change of the seal's PIN; choose the seal again with its new "
         u8"PIN (詳細設定, 印鑑欄①)");

// program is the name the running program has.
inline std::string SealNote(const std::string& file, const std::string& why, const std::string& program = "lqnhost") {
  return program + ": the seal file " + file + " cannot be used, so its box prints without a seal: " + why + "\n";
}

// The line a job says of a seal chosen for place whose file is neither where
// the settings name it nor in the seal folder; file says what of its file.
inline std::string SealNotFoundNote(const std::string& seal, const std::string& place, const std::string& file,
                                    const std::string& program = "lqnhost") {
  return program + ": the seal " + seal + " of " + place + " cannot be used, so its box prints without a seal: its file " +
         file + "; " +
         Utf8(u8"put the seal file back into the seal folder EInkan, or choose the seal again (詳細設定, 印鑑欄①)") + "\n";
}
