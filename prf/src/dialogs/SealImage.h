// The seal picture file ".INB", one per registered seal in the seal folder:
//
//   offset  0   1 byte   the length of the code: 5
//   offset  1   5 bytes  the PIN as five code bytes (TKstring::EncodeInt5)
//   offset  6  54 bytes  the BMP file header and information header
//   offset 60   ...      the rest of the BMP file (colour table or masks,
//                        rows), each byte XOR the next key byte of a
//                        TExtRandom seeded with the PIN
//
// The PIN is stored reversibly, for the format's sake: whoever can read a
// seal file recovers its PIN and its picture. The scrambling is obfuscation,
// not protection. A seal choice's "PassCode" in the settings holds the same
// five bytes, since printing descrambles without asking for the PIN.
// Changing the format would break every stored seal and settings file.
//
// Seal files are outside input: every read stays inside the file, and a file
// whose clear headers do not hold a BMP our reader takes, at most 500 x 500
// pixels, is refused with the picture loader's error naming its path. The
// scrambled part is never a reason to refuse a file. Errors name paths only:
// never a PIN, a code byte or a load name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/gfx/Types.h"
#include "platform/image/Bmp.h"
#include "prf/src/dialogs/SealFolders.h"

class TExtRandom;

inline constexpr size_t kSealCodeLength = 5;
inline constexpr size_t kSealBmpAt = 1 + kSealCodeLength;
inline constexpr size_t kSealScrambledAt = kSealBmpAt + 54;
// Seal pictures are at most this many pixels across and down. Larger ones
// are refused also when reading, which no writer of seals makes.
inline constexpr int kMaxSealSide = 500;

// The name the picture loader is handed for a seal: "5", the five code bytes
// of pin, then the seal file's path. The loader picks the picture class by
// the path's extension.
std::string SealLoadName(int32_t pin, std::string_view path);

struct TSealLoadName {
  std::string Code;
  std::string Path;
};
// One hexadecimal digit n, exactly n code bytes (whatever they are), then
// the path. EInOutError, naming nothing of it, for a name too short for that.
TSealLoadName ParseSealLoadName(std::string_view loadName);

// XORs every byte of bytes from `from` on with the keystream of seed.
void ScrambleSeal(TExtRandom& random, int32_t seed, std::string& bytes, size_t from);

// The bitmap of the BMP at `at` of a seal file's bytes, checked: 54 bytes of
// headers, a BMP our reader takes, 1 to 500 pixels across and down. The
// picture loader's error naming linuxPath otherwise.
rtl::image::Dib ReadSealDib(std::string_view bytes, size_t at, const std::string& linuxPath);

// A seal's bitmap: the bytes of a BMP file that our reader takes.
class TSealBitmap {
public:
  // A BMP file (Windows-form path), in the plain form (rtl::image::PlainBmp).
  void LoadFromFile(const std::string& path);
  // The bytes of a BMP file as they stand; name (a Linux path) names them in errors.
  void LoadFromBmp(std::string bytes, const std::string& name);

  bool Empty() const { return bytes_.empty(); }
  const std::string& Bytes() const { return bytes_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  rtl::gfx::Bitmap Pixels() const;

private:
  std::string bytes_;
  int width_ = 0, height_ = 0;
};

// Writes the seal file fileName (a register line) in the seal folder: the
// code of pin and the bitmap's BMP bytes scrambled with it. The folder is
// made when missing, a read-only file is made writable first, and the file
// is replaced whole, so a crash leaves the old or the new file. A bitmap
// larger than a seal is refused.
void WriteSealImage(const TDAT& dat, const std::string& fileName, int32_t pin, const TSealBitmap& bitmap);
// The bitmap of the seal file fileName in the seal folder, descrambled with
// the code the file holds. A line that counts as missing, or a missing file,
// raises the file-open error.
void ReadSealImage(const TDAT& dat, const std::string& fileName, TSealBitmap& bitmap);
