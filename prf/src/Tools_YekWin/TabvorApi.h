// The exports of the project-data library Tabvor.so and its era records.
#pragma once

#include <cstdint>

// Records of the era routines (packed, little-endian).
#pragma pack(push, 1)
struct TEraDate {
  char EraName[10];  // CP932, zero-padded, no terminator required
  int32_t Year;      // year within the era
  int32_t Month;
  int32_t Day;
};
struct TKoukiRecord {
  TEraDate Start;
  TEraDate End;
};
#pragma pack(pop)
static_assert(sizeof(TEraDate) == 22);
static_assert(sizeof(TKoukiRecord) == 44);

extern "C" {
// Opens the project whose data file is the Windows-form CP932 path; non-zero on success.
using TSetKojiFile = int32_t (*)(const char* path);
// Called with nullptr: the buffer size the text needs; with a buffer of that
// size: fills the zero-terminated text.
using TGetKojiText = int32_t (*)(char* buffer);
// Non-zero when the work period is known; fills the record.
using TGetKouki = int32_t (*)(TKoukiRecord* kouki);
// Fills the start and end dates (days since 1899-12-30); non-zero when filled.
using TGetDateTKouki = int32_t (*)(double* dates);
// Stores the western year of an era date; non-zero on success.
using TWarekiToSeireki = int32_t (*)(TEraDate eraDate, int32_t* year);
}

// The text getters in the order of the header fields.
inline constexpr const char* kTabvorTextExports[] = {
    "GetKojiBangou", "GetKojiName1", "GetKojiName2", "GetSekouPoint", "GetUkeoiName", "GetKantoku",
    "GetShutyou",    "GetShunin",    "GetGenbadairi", "GetRosenName", "GetJimusyo",
};
