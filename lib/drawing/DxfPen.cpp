/*
 * Loads the CAD pens and options from the "DXFPEN" registry section, read without the application
 * name, into one process-wide table. LoadDxfPenTable reads the 15 widths and colours and then
 * calls LoadDxfOptions, which stores every option and passes all of them except CompMode to the
 * CAD-graphics library.
 */
#include "lib/drawing/DxfPen.h"

#include "lib/drawing/GraphicCadDll.h"
#include "lib/foundation/ExtRegistry.h"
#include "platform/rtl/Format.h"

namespace {

TExtRegistry DxfRegistry() {
  TExtRegistry registry;
  registry.UseAppName = false;
  registry.SetSection("DXFPEN");
  return registry;
}

}  // namespace

TDxfPenTable& DxfPenTable() {
  // A function-local static: built with the struct's defaults on first call and shared by every
  // caller after.
  static TDxfPenTable table;
  return table;
}

void LoadDxfPenTable() {
  const TExtRegistry registry = DxfRegistry();
  const TDxfPenTable defaults;
  TDxfPenTable& table = DxfPenTable();
  for (int i = 0; i < 15; ++i) {
    // A missing width reads as 1.
    table.Widths[i] = registry.ReadInteger("LW" + std::to_string(i), 1);
    // The default is written as "$" and eight hex digits so it parses back to itself; a stored
    // string that does not parse also gives the default.
    const std::string fallback = rtl::Format("$%8.8x", {defaults.Colors[i]});
    table.Colors[i] = rtl::StrToIntDef(registry.ReadString("LC" + std::to_string(i), fallback), defaults.Colors[i]);
  }
  LoadDxfOptions();
}

void LoadDxfOptions() {
  const TExtRegistry registry = DxfRegistry();
  TDxfPenTable& table = DxfPenTable();
  table.DxfCompMode = registry.ReadBool("CompMode", false);
  table.DrawOrder = registry.ReadInteger("DrawOrder", 0);
  table.MonoTone = registry.ReadBool("MonoTone", false);
  table.FillElem = registry.ReadBool("FillElem", false);
  table.PenWidth = registry.ReadBool("PenWidth", false);
  table.WidthDetail = registry.ReadBool("WidthDetail", true);
  // A missing entry keeps the value already in the table.
  table.LayDrawMode = registry.ReadInteger("LayDrawMode", table.LayDrawMode);
  GraphicCadSetDrawOrder(table.DrawOrder);
  GraphicCadSetMonoTone(table.MonoTone);
  GraphicCadSetDrawFillElem(table.FillElem);
  GraphicCadSetDisplayPenWidth(table.PenWidth);
  GraphicCadSetPenWidthDetail(table.WidthDetail);
  GraphicCadSetLayerDrawMode(table.LayDrawMode);
}
