/*
 * Bridges a TFontCL to the context's canvas: colours pass through PrintColor, so black-and-white
 * printing makes every font and pen colour 0. An empty face name falls back to the context's
 * default face. GetDiffFontCL picks the font for a signed difference value from a font list.
 */
#include "lib/drawing/UnFontCL.h"

#include "lib/drawing/ExtCanvas.h"
#include "lib/foundation/ExtStringList.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/StrUtils.h"

// No fill lies under any box unless a context overrides this.
int32_t TDrawTextContext::FillUnder(const TDblBox&) const { return kNoColor; }

int32_t PrintColor(const TDrawTextContext& context, int32_t color) { return context.IsBlackAndWhite() ? 0 : color; }

int32_t FontCLColor(const TDrawTextContext& context, const TFontCL& font) { return PrintColor(context, font.Color); }

void ApplyFontCLPen(TDrawTextContext& context, const TFontCL& font) {
  context.DrawCanvas().SetPen(FontCLColor(context, font), font.LineWidth, font.DashMask, font.PenMode);
}

void SetFontCLFont(TDrawTextContext& context, const TFontCL& font) {
  TExtCanvas& canvas = context.DrawCanvas();
  canvas.SetFontSize(font.Size);
  canvas.SetFontName(font.Name.empty() ? context.DefaultFontName() : font.Name);
  canvas.SetTextColor(FontCLColor(context, font), font.BackColor);
}

void ApplyFontCLFont(TDrawTextContext& context, const TFontCL& font) {
  context.ResetCanvas();
  SetFontCLFont(context, font);
}

void GetDiffFontCL(const std::string& text, int n, const TExtStringList& fonts, const TFontCL& defaultFont,
                   TFontCL& font, TReadFontCL readFont) {
  rtl::Assert(n == 1 || n == 2);
  font = defaultFont;
  const bool second = n == 2;
  // Only the column's plus-font name is tested; when it is absent, the copied default is kept even
  // if minus or zero fonts are listed.
  if (fonts.FindName(second ? "差２プラス" : "差プラス") < 0) return;
  std::string key;
  // The full-width minus is searched for first, so a text holding both signs gets the minus font.
  if (rtl::PosEx("－", text) > 0)
    key = second ? "差２マイナス" : "差マイナス";
  else if (rtl::PosEx("＋", text) > 0)
    key = second ? "差２プラス" : "差プラス";
  else if (!text.empty())
    key = second ? "差２ゼロ" : "差ゼロ";
  readFont(fonts, font, key);
}
