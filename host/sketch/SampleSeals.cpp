#include "host/sketch/SampleSeals.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <stdexcept>

#include "platform/files/Path.h"
#include "platform/rtl/Encoding.h"
#include "platform/rtl/StrUtils.h"
#include "prf/src/dialogs/SealImage.h"
#include "prf/src/dialogs/SealRegister.h"

namespace {

// Lengths are in sixteenths of a pixel; a pixel's centre is at 16 x + 8.
constexpr int64_t kSub = 16;

struct TStroke {
  int x1, y1, x2, y2;  // on a glyph's grid of 16 x 16
};

// Role words as strokes of our own design.
constexpr TStroke kSoku[] = {  // 測
    {1, 2, 2, 3},   {1, 6, 2, 7},   {0, 14, 2, 10},  {4, 2, 9, 2},  {4, 2, 4, 11},   {9, 2, 9, 11},
    {4, 5, 9, 5},   {4, 8, 9, 8},   {4, 11, 9, 11},  {5, 12, 3, 15}, {8, 12, 10, 15}, {12, 3, 12, 11},
    {15, 1, 15, 15}, {15, 15, 14, 14}};
constexpr TStroke kTei[] = {  // 定
    {8, 0, 8, 2}, {2, 3, 14, 3},  {2, 3, 2, 5},  {14, 3, 14, 5}, {4, 7, 12, 7},
    {8, 7, 8, 13}, {8, 10, 12, 10}, {5, 10, 3, 15}, {5, 13, 15, 15}};
constexpr TStroke kKaku[] = {  // 確
    {0, 2, 6, 2},   {3, 2, 0, 9},   {2, 8, 6, 8},   {2, 8, 2, 14},  {6, 8, 6, 14},   {2, 14, 6, 14},
    {8, 2, 15, 2},  {8, 2, 8, 4},   {15, 2, 15, 4}, {11, 4, 9, 7},  {9, 6, 9, 16},   {12, 5, 12, 15},
    {10, 6, 15, 6}, {12, 9, 15, 9}, {12, 12, 15, 12}, {10, 15, 16, 15}};
constexpr TStroke kNin[] = {  // 認
    {2, 0, 3, 1},   {0, 2, 6, 2},   {1, 4, 5, 4},   {1, 6, 5, 6},   {1, 8, 5, 8},    {1, 8, 1, 14},
    {5, 8, 5, 14},  {1, 14, 5, 14}, {8, 1, 15, 1},  {15, 1, 15, 8}, {15, 8, 14, 7},  {11, 1, 8, 8},
    {12, 4, 13, 6}, {7, 12, 8, 14}, {9, 10, 9, 15}, {9, 15, 15, 15}, {15, 15, 15, 13}, {12, 10, 13, 12},
    {15, 10, 16, 12}};
constexpr TStroke kShou[] = {  // 承
    {4, 1, 11, 1}, {11, 1, 8, 3},  {8, 3, 8, 15},  {8, 15, 7, 14}, {5, 6, 11, 6},  {5, 9, 11, 9},
    {4, 12, 12, 12}, {2, 4, 5, 4}, {5, 4, 1, 10}, {13, 3, 15, 5}, {10, 10, 16, 15}, {6, 10, 0, 15}};

constexpr uint32_t kWhite = 0xFFFFFF, kInk = 0xE03020, kDarkInk = 0xA01818;

// A picture of width x height pixels as a grid of palette indices, 0 the ground.
struct TCanvas {
  int width, height;
  std::vector<uint8_t> index;

  TCanvas(int w, int h) : width(w), height(h), index(static_cast<size_t>(w) * h, 0) {}
  // Sets every pixel whose centre (in sixteenths) passes inside.
  void Fill(uint8_t value, const std::function<bool(int64_t, int64_t)>& inside) {
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        if (inside(x * kSub + kSub / 2, y * kSub + kSub / 2)) index[static_cast<size_t>(y) * width + x] = value;
  }
};

// Squared distance from p to the segment a-b is at most r squared.
bool NearSegment(int64_t px, int64_t py, int64_t ax, int64_t ay, int64_t bx, int64_t by, int64_t r) {
  const int64_t dx = bx - ax, dy = by - ay, qx = px - ax, qy = py - ay;
  const int64_t along = qx * dx + qy * dy, length2 = dx * dx + dy * dy;
  if (length2 == 0 || along <= 0) return qx * qx + qy * qy <= r * r;
  if (along >= length2) return (px - bx) * (px - bx) + (py - by) * (py - by) <= r * r;
  const int64_t cross = qx * dy - qy * dx;
  return cross * cross <= r * r * length2;
}

// The strokes of a glyph from the pixel (left, top), unit sixteenths of a
// pixel to a grid step, half a stroke wide r sixteenths.
void Glyph(TCanvas& c, uint8_t value, std::span<const TStroke> strokes, int left, int top, int64_t unit, int64_t r) {
  const int64_t x0 = left * kSub, y0 = top * kSub;
  c.Fill(value, [&](int64_t px, int64_t py) {
    for (const TStroke& s : strokes)
      if (NearSegment(px, py, x0 + s.x1 * unit, y0 + s.y1 * unit, x0 + s.x2 * unit, y0 + s.y2 * unit, r)) return true;
    return false;
  });
}

// An oval ring about the picture's centre: outer half-axes a, b, t thick (sixteenths).
void Ring(TCanvas& c, uint8_t value, int64_t a, int64_t b, int64_t t) {
  const int64_t cx = c.width * kSub / 2, cy = c.height * kSub / 2;
  const auto within = [&](int64_t x, int64_t y, int64_t ra, int64_t rb) {
    return x * x * rb * rb + y * y * ra * ra < ra * ra * rb * rb;
  };
  c.Fill(value, [&](int64_t px, int64_t py) {
    return within(px - cx, py - cy, a, b) && !within(px - cx, py - cy, a - t, b - t);
  });
}

// A square frame of bars, t pixels thick, inset pixels from the edges.
void Bars(TCanvas& c, uint8_t value, int inset, int t) {
  c.Fill(value, [&](int64_t px, int64_t py) {
    const int64_t x = px / kSub, y = py / kSub, far = c.width - 1 - inset;
    const bool inBox = x >= inset && x <= far && y >= inset && y <= c.height - 1 - inset;
    const bool inHole = x >= inset + t && x <= far - t && y >= inset + t && y <= c.height - 1 - inset - t;
    return inBox && !inHole;
  });
}

// The canvas as a bitmap of the given depth: bottom-up rows, or top-down
// when topDown; palette entries by index.
rtl::image::Dib ToDib(const TCanvas& c, int bits, std::vector<uint32_t> palette, bool topDown) {
  rtl::image::Dib dib;
  dib.width = c.width;
  dib.height = topDown ? -c.height : c.height;
  dib.bits = bits;
  if (bits <= 8) dib.palette = palette;
  const size_t stride = dib.Stride();
  dib.rows.assign(stride * static_cast<size_t>(c.height), '\0');
  for (int y = 0; y < c.height; ++y) {
    char* row = dib.rows.data() + stride * static_cast<size_t>(topDown ? y : c.height - 1 - y);
    for (int x = 0; x < c.width; ++x) {
      const uint8_t i = c.index[static_cast<size_t>(y) * c.width + x];
      if (bits == 24) {
        const uint32_t rgb = palette[i];
        row[3 * x] = static_cast<char>(rgb);
        row[3 * x + 1] = static_cast<char>(rgb >> 8);
        row[3 * x + 2] = static_cast<char>(rgb >> 16);
      } else if (bits == 8) {
        row[x] = static_cast<char>(i);
      } else {
        row[x / 8] = static_cast<char>(row[x / 8] | i << (7 - x % 8));
      }
    }
  }
  return dib;
}

}  // namespace

std::vector<TSampleSeal> SampleSeals() {
  TCanvas soku(75, 75);
  Ring(soku, 1, 37 * kSub, 37 * kSub, 4 * kSub);
  Glyph(soku, 1, kSoku, 24, 9, 28, 20);
  Glyph(soku, 1, kTei, 24, 38, 28, 20);

  TCanvas kakunin(90, 90);
  Bars(kakunin, 2, 2, 5);
  Bars(kakunin, 1, 10, 1);
  Glyph(kakunin, 1, kKaku, 30, 14, 30, 20);
  Glyph(kakunin, 1, kNin, 30, 46, 30, 20);

  TCanvas shounin(81, 109);
  Ring(shounin, 1, 40 * kSub, 54 * kSub, 3 * kSub);
  Glyph(shounin, 1, kShou, 27, 24, 28, 20);
  Glyph(shounin, 1, kNin, 27, 56, 28, 20);

  return {
      {"測定", "測定", 1, ToDib(soku, 24, {kWhite, kInk}, false)},
      {"確認", "KAKUNIN", 96, ToDib(kakunin, 8, {kWhite, kInk, kDarkInk}, true)},
      {"承認", "SHONIN", 58132134, ToDib(shounin, 1, {kWhite, kInk}, false)},
  };
}

void WriteSampleSeals(const std::string& folder) {
  const std::filesystem::path path = std::filesystem::path(folder).lexically_normal();
  const std::filesystem::path seals = path.has_filename() ? path : path.parent_path();
  if (rtl::UpperCase(seals.filename().string()) != "EINKAN")
    throw std::runtime_error("the seal folder must be named EInkan: " + folder);
  std::filesystem::create_directories(seals);
  const TDAT dat(rtl::FromLinuxPath(std::filesystem::absolute(seals.parent_path()).string()) + "\\");
  rtl::TStringList list;
  for (const TSampleSeal& seal : SampleSeals()) {
    TSealBitmap bitmap;
    bitmap.LoadFromBmp(rtl::image::WriteBmp(seal.Picture), seal.FileName);
    AddSeal(dat, list, seal.Name, seal.FileName, seal.Pin, kInitialSealHeight, bitmap);
  }
  SaveRegister(dat, list);
}
