// The seal register "EInkan.EIL" without its dialogs: the list of registered
// seals, three CR LF lines a seal in code page 932 (display name, seal file
// name, initial height in 0.1 mm), and the register steps as operations on
// that list and on the seal files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/FileSystem.h"
#include "platform/rtl/StringList.h"
#include "prf/src/dialogs/SealFolders.h"

class TSealBitmap;

// The height line of every seal added in this system.
inline constexpr int kInitialSealHeight = 100;

// The register's lines; a missing file is an empty register. A trailing
// partial record (lines not a multiple of three) is dropped, so that a seal
// added afterwards keeps its three lines together.
void LoadRegister(const TDAT& dat, rtl::TStringList& list);
// Makes path writable when it is read-only, then replaces it whole by the
// list's lines (CR LF), so that a crash leaves the old or the new file.
void SaveListToFile(const rtl::TStringList& list, const std::string& path);
// SaveListToFile into the register file, the seal folder made when missing.
void SaveRegister(const TDAT& dat, const rtl::TStringList& list);

// The number of seals the list holds, and the file line of seal i (from 0).
int SealCount(const rtl::TStringList& list);
std::string SealFileLine(const rtl::TStringList& list, int i);

// Adds a seal: writes its file fileName + ".INB" under pin, then appends
// name, that file name and size to the list. A name or file name holding a
// line break is refused with an error before anything is written.
void AddSeal(const TDAT& dat, rtl::TStringList& list, const std::string& name, const std::string& fileName,
             int32_t pin, int size, const TSealBitmap& bitmap);
// Rewrites seal i's file under newPin, descrambled with its stored code first.
void ChangeSealPin(const TDAT& dat, const rtl::TStringList& list, int i, int32_t newPin);
// Removes seal i's three lines and deletes its file; a file that is missing,
// or a line that names no file in the seal folder, deletes nothing.
void DeleteSeal(const TDAT& dat, rtl::TStringList& list, int i);

// The stored code of a seal file (bytes 1 to 5); none for a line that names
// no file in the seal folder, or a file that is missing, short or refused.
std::optional<std::string> StoredSealCode(const TDAT& dat, const std::string& fileName);

// The last-write time of each registered seal's file, in register order
// (the register file read when it exists); -1 for a missing file.
std::vector<rtl::TFileTime> RegisterFileAges(const TDAT& dat);
// The register changed between two age lists: the new one is shorter, or an
// age of the old one differs. A seal appended at the end changes nothing.
bool FileAgesChanged(const std::vector<rtl::TFileTime>& before, const std::vector<rtl::TFileTime>& after);
