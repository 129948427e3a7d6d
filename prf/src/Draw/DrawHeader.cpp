/*
 * Paints a header attribute's visible items onto the plug-in object's draw canvas. Draw checks its
 * inputs and then calls one helper for each kind of item. Each helper walks its list by index and
 * skips hidden entries. It then either passes text to the shared text routines, or sets a solid
 * outline pen and draws the shapes itself. Data fields get their text from GetKmkIndexValue,
 * looked up by value name for the given item and survey point.
 */
#include "prf/src/Draw/DrawHeader.h"

#include <string>
#include <vector>

#include "lib/drawing/UnDrawText.h"
#include "platform/rtl/Errors.h"
#include "prf/src/Attribute/HeaderAttribute.h"
#include "prf/src/Draw/DrawMessages.h"
#include "prf/src/PrfFrmOrigin.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/PrtParts/UnGetData.h"

namespace {

// Lines, circles and arcs of a header: a solid pen, no fill.
void SetOutlinePen(TExtCanvas& canvas, int32_t color, int32_t width) {
  canvas.SetPen(color, width, kDashSolid, 4);
  // The brush is reset on every call, so a brush left on the shared canvas by earlier drawing does
  // not fill these outlines.
  canvas.SetBrushRec(InitBrushRec());
}

// The pieces of a value name between separators; none is a settings fault.
std::vector<std::string> NamePieces(const std::string& name, const std::string& separator) {
  std::vector<std::string> pieces;
  SplitText(name, separator, pieces);
  // Only an empty piece list is rejected. Data fields are the third pass, so a throw here leaves
  // the texts and lines already painted.
  if (pieces.empty()) throw rtl::ESettingsError(kBadKmkIndexNameMessage);
  return pieces;
}

std::string FieldText(TPrfOrigin& plugin, const std::string& name, int32_t item, int32_t point) {
  return GetKmkIndexValue(plugin, name, item, point, 0, 0, false);
}

// Angles of the ends of a rounded outline, in radians counter-clockwise.
constexpr double kLeftEndFrom = 1.6, kLeftEndTo = 4.7;
// An outline 1.4 lines high has ends of radius 1.15.
constexpr double kEndRadiusPerHeight = 1.15 / 1.4;

}  // namespace

void TDrawHeader::Draw(TPrfFrmOrigin& page, int32_t item, int32_t point) const {
  if (!header_ || !page.Plugin) throw rtl::Exception(kNoHeaderDrawObject);
  if (!header_->Visible) return;
  TPrfOrigin& plugin = *page.Plugin;
  // The calls below are in painting order, so where items overlap, a later pass lands on top of
  // what the earlier ones drew.
  DrawTexts(plugin);
  DrawLines(plugin);
  DrawKmks(plugin, item, point);
  DrawMaruIns(plugin);
  DrawEllipses(plugin);
}

void TDrawHeader::DrawTexts(TPrfOrigin& plugin) const {
  for (int i = 0; i < header_->TextCount(); ++i) {
    const TTextAttribute text = header_->GetText(i);
    if (!text.Visible) continue;
    if (text.VertWriting)
      DrawVerticalText(plugin, text.Box, text.Text, text.Font);
    else
      DrawMultiLineText(plugin, text.Box, text.Text, text.Font);
  }
}

void TDrawHeader::DrawLines(TPrfOrigin& plugin) const {
  TExtCanvas& canvas = *plugin.DrawCanvas;
  for (int i = 0; i < header_->LineCount(); ++i) {
    const TLineAttribute line = header_->GetLine(i);
    if (!line.Visible) continue;
    SetOutlinePen(canvas, PrintColor(plugin, line.Color), line.Width);
    canvas.Line(line.XStart, line.YStart, line.XEnd, line.YEnd);
  }
}

void TDrawHeader::DrawKmks(TPrfOrigin& plugin, int32_t item, int32_t point) const {
  for (int i = 0; i < header_->KmkCount(); ++i) {
    const TKmkAttribute kmk = header_->GetKmk(i);
    if (kmk.Visible) DrawKmk(plugin, kmk, item, point);
  }
}

// One name, its pieces joined by "・" into one text; or, for a field joined
// over two lines, the first two names as two texts in their own fonts.
void TDrawHeader::DrawKmk(TPrfOrigin& plugin, const TKmkAttribute& kmk, int32_t item, int32_t point) const {
  const std::vector<std::string> names = NamePieces(kmk.KmkIndexName, "\r\n");
  if (names.size() == 1) {
    // The result is dropped because this call only checks the name. FieldText still looks up the
    // whole name, separators included.
    NamePieces(names[0], "・");
    DrawMultiLineText(plugin, kmk.Box, FieldText(plugin, names[0], item, point), kmk.Font);
    return;
  }
  // Each of the two names gets the header's font for that name; any pieces past the second are not
  // drawn.
  TFontCL font1, font2;
  header_->GetFont(names[0], font1);
  header_->GetFont(names[1], font2);
  DrawTwoTexts(plugin, kmk.Box, FieldText(plugin, names[0], item, point), FieldText(plugin, names[1], item, point),
               font1, font2);
}

void TDrawHeader::DrawMaruIns(TPrfOrigin& plugin) const {
  TExtCanvas& canvas = *plugin.DrawCanvas;
  for (int i = 0; i < header_->MaruInCount(); ++i) {
    const TMaruInAttribute mark = header_->GetMaruIn(i);
    if (!mark.Visible) continue;
    if (mark.IsMaru) {
      const double cx = mark.Box.X + mark.Box.Width / 2, cy = mark.Box.Y + mark.Box.Height / 2;
      // A font size of 24 gives r = 24 / 12.0 / 2 = 1, a circle of diameter 2 centred in the box;
      // the 12.0 keeps the division in floating point.
      const double r = mark.Font.Size / 12.0 / 2;
      SetOutlinePen(canvas, 0, 1);
      canvas.CircleByDiameter(cx - r, cy - r, cx + r, cy + r);
    }
    // The character is drawn for every visible mark, after the circle, so it sits on top of the
    // circle.
    DrawMultiLineText(plugin, mark.Box, "印", mark.Font);
  }
}

void TDrawHeader::DrawEllipses(TPrfOrigin& plugin) const {
  TExtCanvas& canvas = *plugin.DrawCanvas;
  for (int i = 0; i < header_->EllipseCount(); ++i) {
    const TEllipseAttribute ellipse = header_->GetEllipse(i);
    if (!ellipse.Visible) continue;
    const TDblBox& box = ellipse.Box;
    // For a box at X 0, Y 0 with width 10 and height 1.4: r is 1.15 and cy is 0.7, the straight
    // edges run from x 1.15 to x 8.85 at y 0 and y 1.4, and the end arcs are centred at x 1.15 and
    // x 8.85.
    const double r = box.Height * kEndRadiusPerHeight, cy = box.Y + box.Height / 2;
    const double right = box.X + box.Width, bottom = box.Y + box.Height;
    SetOutlinePen(canvas, 0, 1);
    canvas.Line(box.X + r, box.Y, right - r, box.Y);
    canvas.Line(box.X + r, bottom, right - r, bottom);
    canvas.Arc(box.X + r, cy, r, kLeftEndFrom, kLeftEndTo);
    // The right end uses the same two angles swapped, so it sweeps the opposite side of its
    // centre.
    canvas.Arc(right - r, cy, r, kLeftEndTo, kLeftEndFrom);
  }
}
