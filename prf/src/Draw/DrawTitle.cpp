/*
 * Draws captions placed from a list of numbers. The base draw sequence calls two virtual hooks,
 * which the font-list variant overrides to apply its colour and its fixed alignment.
 */
#include "prf/src/Draw/DrawTitle.h"

#include "lib/drawing/DrawCaption.h"
#include "lib/drawing/ExtCanvas.h"
#include "lib/drawing/UnFontCL.h"
#include "platform/rtl/Errors.h"
#include "prf/src/Draw/UNFontCLtoDrawTxt.h"
#include "prf/src/PrfOrigin.h"

void TDrawTitle::Draw(std::span<const double> values) {
  TCaptionPlace place = PlaceCaption(values, Width, Align, Size);
  // Returning before the assertion lets a caption of no size go through without a canvas.
  if (place.Size <= 0) return;
  rtl::Assert(Canvas != nullptr, "A caption without a drawing surface");
  Canvas->SetFontName(FontName);
  Canvas->SetFontSize(place.Size);
  ApplyTextColor();
  place.Align = AdjustAlign(place.Align);
  CaptionTextOut(*Canvas, place, Text);
}

void TDrawTitleFontCL::SetFont(const TFrmOrigin& page, const std::string& key, const TExtStringList& fonts) {
  rtl::Assert(page.Plugin != nullptr, "A caption of a page without its plug-in object");
  TPrfOrigin& plugin = *page.Plugin;
  Canvas = plugin.DrawCanvas.get();
  ReadTitleFont(fonts, key, font_);
  FontName = font_.Name.empty() ? plugin.DefaultFontName() : font_.Name;
  Size = font_.Size;
  // PlaceCaption still receives Align, but AdjustAlign returns the saved font alignment, so a
  // later change to Align affects only the placement input.
  Align = fontAlign_ = font_.Align;
  Color = PrintColor(plugin, font_.Color);
}

void TDrawTitleFontCL::ApplyTextColor() { Canvas->SetTextColor(Color, kNoColor); }
