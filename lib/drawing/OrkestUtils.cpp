/*
 * Sets up the CAD viewer library's pens. OrkestDefaults sends the built-in pen colours, dash
 * patterns, DXF pen numbers and DXF line-type names. OrkestDxfPens then overwrites the colours and
 * widths of pens 0 to 15 from the loaded pen table. Every call goes through the TOrkestLibrary
 * wrappers, so when the library is missing each one returns kOrkestUnavailable instead of
 * throwing.
 */
#include "lib/drawing/OrkestUtils.h"

#include <cstdint>

#include "lib/drawing/DxfPen.h"
#include "platform/rtl/Errors.h"

namespace {

constexpr int32_t kPenColors[16] = {0x000000, 0xFF0000, 0x0000FF, 0xFF00FF, 0x00FF00, 0xFFFF00, 0x00FFFF, 0x800000,
                                    0x000080, 0x800080, 0x008000, 0x808000, 0x008080, 0x808080, 0xC0C0C0, 0x000000};
constexpr uint32_t kPenStyles[16] = {0xFFFFFFFF, 0xFFFFFFFF, 0xF0F0F0F0, 0xF18FF18F, 0xF24FF24F, 0x88888888,
                                     0xCCCCCCCC, 0xFF87FC30, 0xFF83C1FF, 0xFF1C71FF, 0xFFFFFFFF, 0xFFFFFFFF,
                                     0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};

struct TDxfStyle {
  const char* Name;
  int32_t Value;
};
constexpr TDxfStyle kDxfStyles[] = {{"CONTINUOUS", 1}, {"DASHED", 2}, {"DASHDOT", 3}, {"DIVIDE", 4}, {"DOT", 5},
                                    {"HIDDEN", 6},     {"BORDER", 7}, {"CENTER", 8},  {"PHANTOM", 9}, {"", 1}};

}  // namespace

void OrkestDefaults(TOrkestLibrary& orkest) {
  // Each call the library accepts also lands in the binding's pen cache with width 1, which
  // SetPenScale later multiplies.
  for (int32_t pen = 0; pen < 16; ++pen) orkest.SetPenColor(pen, kPenColors[pen], 1);
  for (int32_t pen = 0; pen < 16; ++pen) orkest.SetLineStyle(pen, kPenStyles[pen]);
  orkest.SetDXFPen(-1, -1);
  for (int32_t pen = 0; pen < 16; ++pen) orkest.SetDXFPen(pen, pen);
  orkest.SetDXFPen(999, 1);
  orkest.SetDXFStyle(nullptr, -1);
  for (const TDxfStyle& style : kDxfStyles) orkest.SetDXFStyle(style.Name, style.Value);
}

void OrkestDxfPens(TOrkestLibrary& orkest) {
  LoadDxfPenTable();
  const TDxfPenTable& table = DxfPenTable();
  // Table entries 0 to 14 go to pens 1 to 15, so the table must hold at least 15 colours and
  // widths; pen 0 then repeats entry 6, the one just given to pen 7.
  for (int32_t i = 0; i < 15; ++i) orkest.SetPenColor(i + 1, table.Colors[i], table.Widths[i]);
  orkest.SetPenColor(0, table.Colors[6], table.Widths[6]);
}

void OrkestUtilsInitialization() {
  try {
    // Only rtl exceptions are caught, and a throw from OrkestDefaults skips OrkestDxfPens.
    OrkestDefaults();
    OrkestDxfPens();
  } catch (const rtl::Exception&) {
    // A damaged registry leaves the pens at the library's own defaults.
  }
}
