// The names that settings give to electronic seals, kept to the seal folders:
// a seal picture is taken only from the seal register's folder, and a seal
// identifier, which becomes part of a temporary file name, may not point
// outside the temporary seal folder.
#pragma once

#include <string>
#include <string_view>

// The full path of fileName when it lies inside the seal register's folder
// ("EInkan\" below the host executable's folder) once letter case, "." and
// ".." and symbolic links are resolved; empty otherwise. A name without a
// drive and without a leading "\" is taken below the host executable's
// folder, never below the current folder.
std::string SealFileInRegister(std::string_view fileName);
// The same below the given host folder (Windows form, trailing "\").
std::string SealFileBelow(std::string_view fileName, std::string_view hostFolder);

// The seal file a choice names as it is found now: fileName when it names a
// regular file in the seal folder; else the regular file of the same name
// (its last component) in the seal folder, which a host folder copied or
// moved since the seal was chosen still holds. Empty when neither is there.
std::string FindSealFile(std::string_view fileName);

// Why a seal file chosen in the settings cannot be used, each with what puts
// it right (code page 932).
extern const std::string_view kSealFileMissing;
extern const std::string_view kSealFileUnreadable;
extern const std::string_view kSealCodeDoesNotOpen;

// Says once a process on standard error, as the host program says its own
// lines, that the seal sealName chosen for place (a column of a seal column,
// or a seal box) cannot be used, as FindSealFile finds no file for fileName,
// and what puts it right.
void SaySealNotFound(std::string_view sealName, std::string_view place, std::string_view fileName);

// Says once a process on standard error, as the host program says its own
// lines, that the seal file named cannot be used and its box prints without
// a seal, and why: the file as the settings name it below the host folder
// (the same name below the project it was copied from), never the host
// folder itself nor the seal's code. The words hold for a print and for a
// settings dialog alike: both load the seal choices. why is in code page 932.
void SayNoSealFile(std::string_view fileName, std::string_view why = kSealFileMissing);

// name is one plain file name: not empty, not "." or "..", and, checked by
// CP932 characters, without "\", "/", ":" or a control character.
bool IsPlainFileName(std::string_view name);

// Raises a settings error when identifier holds "..", "\", "/" or ":".
void CheckSealIdentifier(std::string_view identifier);
