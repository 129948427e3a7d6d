/*
 * Reads and writes seal picture files: a length byte, the PIN's code bytes, then a BMP whose bytes
 * after its 54 header bytes are XORed with a keystream seeded by the PIN. Writing checks the
 * bitmap as a seal, scrambles it and replaces the file whole. Reading descrambles with the code
 * the file holds, checks the BMP and loads it into a TSealBitmap. Load names pair a code with a
 * path for the picture loader.
 */
#include "prf/src/dialogs/SealImage.h"

#include <optional>

#include "lib/foundation/ExtString.h"
#include "lib/foundation/FileUtils.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Path.h"
#include "platform/image/Picture.h"
#include "platform/rtl/Errors.h"
#include "prf/src/dialogs/ExtRandom.h"

namespace {

// Returns -1 for any character that is not a hexadecimal digit, which ParseSealLoadName treats as
// an invalid name.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The Linux path of a seal file for errors; the register line as it stands
// below the seal folder when it names no file there.
std::string LinuxPathFor(const TDAT& dat, const std::string& file, const std::string& fileName) {
  return rtl::ToLinuxPath(file.empty() ? dat.SealFolder + fileName : file);
}

}  // namespace

std::string SealLoadName(int32_t pin, std::string_view path) {
  return "5" + TKstring::EncodeInt5(pin) + std::string(path);
}

TSealLoadName ParseSealLoadName(std::string_view loadName) {
  const int n = loadName.empty() ? -1 : HexDigit(loadName[0]);
  // For example, a name of "5" followed by only three bytes is shorter than 1 + 5 and is refused.
  if (n < 0 || loadName.size() < 1 + static_cast<size_t>(n))
    throw rtl::EInOutError("Not a seal picture's load name");
  // A name exactly 1 + n bytes long yields an empty path.
  return {std::string(loadName.substr(1, static_cast<size_t>(n))), std::string(loadName.substr(1 + n))};
}

void ScrambleSeal(TExtRandom& random, int32_t seed, std::string& bytes, size_t from) {
  // Reseeding restarts the keystream. Because XOR undoes itself, the same call with the same seed
  // both scrambles and descrambles.
  random.SetSeed(seed);
  for (size_t i = from; i < bytes.size(); ++i) bytes[i] = static_cast<char>(bytes[i] ^ random.NextKeyByte());
}

rtl::image::Dib ReadSealDib(std::string_view bytes, size_t at, const std::string& linuxPath) {
  // The size is checked before subtracting, so an `at` past the end cannot wrap around; at least
  // 54 header bytes must remain.
  if (bytes.size() < at || bytes.size() - at < kSealScrambledAt - kSealBmpAt)
    rtl::image::PictureError("Seal picture file is damaged", linuxPath);
  rtl::image::Dib dib = rtl::image::ReadDib(bytes.substr(at), linuxPath);
  // A negative height marks rows stored top-down. It is widened before negating, so the most
  // negative int does not overflow.
  const int64_t height = dib.height < 0 ? -int64_t{dib.height} : dib.height;
  if (dib.width > kMaxSealSide || height > kMaxSealSide)
    rtl::image::PictureError("Seal picture is larger than 500 x 500 pixels", linuxPath);
  return dib;
}

void TSealBitmap::LoadFromFile(const std::string& path) {
  const std::string file = rtl::ToLinuxPath(path);
  std::optional<std::string> bytes = rtl::ReadWholeFile(file, rtl::kSealFileBound);
  if (!bytes) rtl::image::PictureError("Cannot open the picture", file);
  LoadFromBmp(rtl::image::PlainBmp(*bytes, file), file);
}

void TSealBitmap::LoadFromBmp(std::string bytes, const std::string& name) {
  // The bytes are decoded before they are stored, so bytes_ and the size are taken together from
  // the same accepted BMP.
  const rtl::image::Dib dib = rtl::image::ReadDib(bytes, name);
  bytes_ = std::move(bytes);
  width_ = dib.width;
  height_ = dib.height < 0 ? -dib.height : dib.height;
}

rtl::gfx::Bitmap TSealBitmap::Pixels() const {
  return bytes_.empty() ? rtl::gfx::Bitmap{} : rtl::image::DecodeBmpBytes(bytes_, "bitmap");
}

void WriteSealImage(const TDAT& dat, const std::string& fileName, int32_t pin, const TSealBitmap& bitmap) {
  const std::string file = SealFileOf(dat, fileName);
  // An unusable line is reported with the path the line would have below the seal folder.
  if (file.empty()) rtl::image::PictureError("Cannot create the seal picture file", LinuxPathFor(dat, file, fileName));
  const std::string linuxPath = rtl::ToLinuxPath(file);
  // The bitmap is checked as a seal, at most 500 x 500, before anything is written.
  ReadSealDib(bitmap.Bytes(), 0, linuxPath);

  // Layout: offset 0 holds the length 5, offsets 1 to 5 the code, then the BMP; the XOR starts at
  // offset 60, so its headers stay readable.
  std::string stream(1, static_cast<char>(kSealCodeLength));
  stream += TKstring::EncodeInt5(pin) + bitmap.Bytes();
  TExtRandom random;
  ScrambleSeal(random, pin, stream, kSealScrambledAt);

  if (!rtl::ForceDirectories(dat.SealFolder)) throw rtl::EInOutError("Cannot make the folder " + dat.SealFolder);
  // A read-only file is made writable before it is replaced.
  ClearReadOnly(file);
  rtl::WriteFileAtomic(linuxPath, stream);
}

void ReadSealImage(const TDAT& dat, const std::string& fileName, TSealBitmap& bitmap) {
  const std::string file = SealFileOf(dat, fileName);
  const std::string linuxPath = LinuxPathFor(dat, file, fileName);
  // A line that counts as missing skips the read and reaches the same file-open error.
  std::optional<std::string> stream = file.empty() ? std::nullopt : rtl::ReadWholeFile(linuxPath, rtl::kSealFileBound);
  if (!stream) rtl::image::PictureError("Cannot open the picture", linuxPath);
  // A file shorter than 60 bytes is refused before any descrambling.
  if (stream->size() < kSealScrambledAt) rtl::image::PictureError("Seal picture file is damaged", linuxPath);

  TExtRandom random;
  // The seed comes from the code bytes the file itself holds, so no PIN is needed to read it.
  ScrambleSeal(random, TKstring::DecodeInt5(stream->substr(1, kSealCodeLength)), *stream, kSealScrambledAt);
  ReadSealDib(*stream, kSealBmpAt, linuxPath);
  // The bitmap gets only the BMP, from offset 6 on.
  bitmap.LoadFromBmp(stream->substr(kSealBmpAt), linuxPath);
}
