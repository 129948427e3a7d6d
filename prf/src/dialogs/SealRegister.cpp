#include "prf/src/dialogs/SealRegister.h"

#include "lib/foundation/FileUtils.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/Path.h"
#include "platform/rtl/Errors.h"
#include "prf/src/dialogs/SealImage.h"

namespace {

constexpr int kLinesPerSeal = 3;

bool HasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

void CheckSealIndex(const rtl::TStringList& list, int i) {
  rtl::Assert(i >= 0 && i < SealCount(list), "No such seal in the register");
}

}  // namespace

void LoadRegister(const TDAT& dat, rtl::TStringList& list) {
  list.Clear();
  if (std::optional<std::string> text = rtl::ReadWholeFile(rtl::ToLinuxPath(dat.RegisterFile), rtl::kSealRegisterBound))
    list.SetText(*text);
  while (list.Count() % kLinesPerSeal != 0) list.Delete(list.Count() - 1);
}

void SaveListToFile(const rtl::TStringList& list, const std::string& path) {
  ClearReadOnly(path);
  rtl::WriteFileAtomic(rtl::ToLinuxPath(path), list.Text());
}

void SaveRegister(const TDAT& dat, const rtl::TStringList& list) {
  if (!rtl::ForceDirectories(dat.SealFolder)) throw rtl::EInOutError("Cannot make the folder " + dat.SealFolder);
  SaveListToFile(list, dat.RegisterFile);
}

int SealCount(const rtl::TStringList& list) { return list.Count() / kLinesPerSeal; }

std::string SealFileLine(const rtl::TStringList& list, int i) {
  CheckSealIndex(list, i);
  return list[i * kLinesPerSeal + 1];
}

void AddSeal(const TDAT& dat, rtl::TStringList& list, const std::string& name, const std::string& fileName,
             int32_t pin, int size, const TSealBitmap& bitmap) {
  // Checked before the seal file is written, and the file is written before the list grows, so a
  // failed write leaves the list as it was.
  if (HasLineBreak(name) || HasLineBreak(fileName))
    throw rtl::ESettingsError("印鑑の氏名とファイル名には改行を含めないで下さい。");
  const std::string file = fileName + ".INB";
  WriteSealImage(dat, file, pin, bitmap);
  list.Add(name);
  list.Add(file);
  list.Add(std::to_string(size));
}

void ChangeSealPin(const TDAT& dat, const rtl::TStringList& list, int i, int32_t newPin) {
  const std::string file = SealFileLine(list, i);
  TSealBitmap bitmap;
  // The bitmap is read with the file's own stored code and written back under newPin with the same
  // name, so the list needs no change.
  ReadSealImage(dat, file, bitmap);
  WriteSealImage(dat, file, newPin, bitmap);
}

void DeleteSeal(const TDAT& dat, rtl::TStringList& list, int i) {
  const std::string file = SealFileOf(dat, SealFileLine(list, i));
  for (int k = 0; k < kLinesPerSeal; ++k) list.Delete(i * kLinesPerSeal);
  if (!file.empty()) ForceDeleteFile(file);
}

std::optional<std::string> StoredSealCode(const TDAT& dat, const std::string& fileName) {
  const std::string file = SealFileOf(dat, fileName);
  if (file.empty()) return std::nullopt;
  const std::string linuxPath = rtl::ToLinuxPath(file);
  std::optional<std::string> bytes = rtl::ReadWholeFile(linuxPath, rtl::kSealFileBound);
  // A file too short to reach the scrambled part, or whose bitmap ReadSealDib rejects, has no
  // stored code.
  if (!bytes || bytes->size() < kSealScrambledAt) return std::nullopt;
  try {
    ReadSealDib(*bytes, kSealBmpAt, linuxPath);
  } catch (const rtl::EInOutError&) {
    return std::nullopt;
  }
  return bytes->substr(1, kSealCodeLength);
}

std::vector<rtl::TFileTime> RegisterFileAges(const TDAT& dat) {
  rtl::TStringList list;
  LoadRegister(dat, list);
  std::vector<rtl::TFileTime> ages;
  for (int i = 0; i < SealCount(list); ++i) {
    const std::string file = SealFileOf(dat, SealFileLine(list, i));
    ages.push_back(file.empty() ? -1 : rtl::FileAge(file));
  }
  return ages;
}

bool FileAgesChanged(const std::vector<rtl::TFileTime>& before, const std::vector<rtl::TFileTime>& after) {
  // Only the common prefix is compared: before {a, b} and after {a, b, c} is no change, after {a,
  // c} is.
  if (after.size() < before.size()) return true;
  for (size_t i = 0; i < before.size(); ++i)
    if (before[i] != after[i]) return true;
  return false;
}
