/*
 * Compares byte ranges of two input streams in equal chunks and reads or writes single bytes,
 * turning a failed read or write into EInOutError. CompareStreams clears both error states, notes
 * both read positions, lets CompareFrom seek and compare, then clears and seeks back.
 */
#include "lib/foundation/StreamSub.h"

#include <algorithm>
#include <vector>

#include "platform/rtl/Errors.h"

namespace {

constexpr std::streamoff kBlock = 61440;

// Leaves the read position at the end; callers seek before reading.
std::streamoff SizeOf(std::istream& s) {
  s.seekg(0, std::ios::end);
  return s.tellg();
}

bool CompareFrom(std::istream& a, std::istream& b, std::streamoff startA, std::streamoff startB, std::streamoff count) {
  // A range running past either end answers false before any read.
  if (startA < 0 || startB < 0 || startA + count > SizeOf(a) || startB + count > SizeOf(b)) return false;
  a.seekg(startA);
  b.seekg(startB);
  std::vector<char> bufA(kBlock), bufB(kBlock);
  while (count > 0) {
    std::streamsize n = std::min(count, kBlock);
    if (!a.read(bufA.data(), n) || !b.read(bufB.data(), n) || !std::equal(bufA.begin(), bufA.begin() + n, bufB.begin()))
      return false;
    count -= n;
  }
  return true;
}

}  // namespace

bool CompareStreams(std::istream& a, std::istream& b, int64_t count) {
  // Cleared first so that tellg does not report -1 after an earlier failure.
  a.clear();
  b.clear();
  const std::streamoff posA = a.tellg(), posB = b.tellg();
  bool same;
  if (count == 0) {
    std::streamoff size = SizeOf(a);
    same = size == SizeOf(b) && CompareFrom(a, b, 0, 0, size);
  } else if (count > 0) {
    same = CompareFrom(a, b, posA, posB, count);
  } else {
    // With position 10 and count -4, bytes 6 to 9 are compared.
    same = CompareFrom(a, b, posA + count, posB + count, -count);
  }
  a.clear();
  b.clear();
  a.seekg(posA);
  b.seekg(posB);
  return same;
}

uint8_t ReadStreamByte(std::istream& stream) {
  char c;
  if (!stream.get(c)) throw rtl::EInOutError("Stream read error");
  return static_cast<uint8_t>(c);
}

void WriteStreamByte(std::ostream& stream, uint8_t byte) {
  if (!stream.put(static_cast<char>(byte))) throw rtl::EInOutError("Stream write error");
}
