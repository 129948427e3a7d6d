/*
 * Loads and draws the figures and fixed texts of a page layout. Each Load turns the object's keys
 * into members, and Draw paints them through the plugin. The composite types hold no pen or
 * geometry of their own: the line rows and the box write line properties with LineProperties and
 * load TPrfDrawLine objects from them, and the seal mark loads a text and an oblong from the same
 * keys. Because one instance serves every object of a type, the composites rebuild their parts on
 * each Load.
 */
#include "prf/src/Draw/OneKmk/PrfDrawOneKmkFigure.h"

#include "lib/drawing/UnDrawText.h"
#include "lib/foundation/ExtStringList.h"
#include "lib/foundation/SettingsNumbers.h"
#include "platform/rtl/Errors.h"
#include "prf/src/Attribute/Custom/AttributeValues.h"
#include "prf/src/Attribute/Custom/FontAttribute.h"
#include "prf/src/Attribute/OneKmkAttribute.h"
#include "prf/src/Draw/DrawOblong.h"
#include "prf/src/Draw/OneKmk/OneKmkProperties.h"
#include "prf/src/Draw/PenModeName.h"
#include "prf/src/Draw/UNUnitConversion.h"
#include "prf/src/PrfOrigin.h"

namespace {

constexpr uint8_t kClearBrush = 1, kSolidBrush = 0;

// The properties of a solid copy-mode line that a type makes of its own.
TExtStringList LineProperties(bool visible, int32_t color, int32_t width, double xStart, double yStart, double xEnd,
                              double yEnd) {
  // Neither "LineStyle" nor "LineMode" is written, so TPrfDrawLine's Load falls back to its
  // defaults of -1 and "pmCopy".
  TExtStringList properties;
  properties.WriteBool("Visible", visible);
  properties.WriteInteger("Color", color);
  properties.WriteInteger("LineWidth", width);
  WriteNumber(properties, "XStart", xStart);
  WriteNumber(properties, "YStart", yStart);
  WriteNumber(properties, "XEnd", xEnd);
  WriteNumber(properties, "YEnd", yEnd);
  return properties;
}

}  // namespace

void TPrfDrawText::Load(const TOneKmkAttribute& attribute, TExtStringList& properties) {
  TPrfDrawObjectForOneKmk::Load(attribute, properties);
  const TOneKmkBox box = ReadOneKmkTextBox(properties);
  visible_ = box.Visible;
  box_ = box.Box;
  text_ = ReadStoredText(properties, "Text", "");
  InitFontCL(font_);
  // With "KmkIndexName" present the layout's font replaces every key read below, including
  // "Align".
  if (properties.FindName("KmkIndexName") >= 0) {
    ReadFontCL(attribute.Fonts(), font_, ReadStoredText(properties, "KmkIndexName", ""));
    return;
  }
  font_.Color = properties.ReadColor("Font.Color", 0);
  font_.Size = ReadFontSize({properties, "Font.Size"}, 10);
  font_.Name = ReadStoredText(properties, "Font.Name", "");
  font_.Align = ReadFlags({properties, "Align"}, 0);
}

void TPrfDrawText::Draw(TPrfOrigin& plugin, const TDataListItem&) {
  if (!visible_) return;
  // The title-font override works on a copy, so a later Draw without AllFontMode still uses the
  // object's own font name.
  TFontCL font = font_;
  if (plugin.AllFontMode) font.Name = plugin.TitleFontName;
  DrawMultiLineText(plugin, box_, text_, font);
}

void TPrfDrawLine::Load(const TOneKmkAttribute& attribute, TExtStringList& properties) {
  TPrfDrawObjectForOneKmk::Load(attribute, properties);
  visible_ = properties.ReadBool("Visible", false);
  xStart_ = ReadLength({properties, "XStart"}, 0);
  yStart_ = ReadLength({properties, "YStart"}, 0);
  xEnd_ = ReadLength({properties, "XEnd"}, 0);
  yEnd_ = ReadLength({properties, "YEnd"}, 0);
  color_ = properties.ReadColor("Color", 0);
  width_ = ReadLineWidth({properties, "LineWidth"}, 1);
  style_ = properties.ReadInteger("LineStyle", -1);
  mode_ = PenModeOfName(properties.ReadString("LineMode", "pmCopy"));
}

void TPrfDrawLine::Draw(TPrfOrigin& plugin, const TDataListItem&) {
  if (!visible_) return;
  TExtCanvas& canvas = *plugin.DrawCanvas;
  // The colour passes through PrintColor first, and the brush is cleared so the line fills
  // nothing.
  canvas.SetPen(PrintColor(plugin, color_), width_, style_, static_cast<uint8_t>(mode_));
  canvas.SetBrush(kNoColor, kClearBrush);
  canvas.Line(xStart_, yStart_, xEnd_, yEnd_);
}

void TPrfDrawRepeatDivideLine::Load(const TOneKmkAttribute& attribute, TExtStringList& properties) {
  TPrfDrawObjectForOneKmk::Load(attribute, properties);
  // Dropped first because the instance is reused; a count of 0 or less then leaves no lines to
  // draw.
  lines_.clear();
  const TOneKmkBox box = ReadOneKmkBox(properties);
  const int32_t color = properties.ReadColor("Color", 0), width = ReadLineWidth({properties, "LineWidth"}, 1);
  const int32_t count = properties.ReadInteger("DivideCount", 0);
  if (count <= 0) return;
  // Spacing divides by count - 1, so a count of 1 would divide by zero.
  rtl::Assert(count != 1, "DivideCountが正しくありません。");
  if (count > kMaxDivideCount)
    throw rtl::ESettingsError("DivideCountは" + std::to_string(kMaxDivideCount) + "以下で設定して下さい。");
  const TDblBox& b = box.Box;
  // Both edges get a line: count 3 over a width of 20 gives step 10 and lines at 0, 10 and 20.
  const double step = (horizon_ ? b.Width : b.Height) / (count - 1);
  for (int32_t i = 0; i < count; ++i) {
    const double at = step * i;
    TExtStringList line = horizon_ ? LineProperties(box.Visible, color, width, b.X + at, b.Y, b.X + at, b.Y + b.Height)
                                   : LineProperties(box.Visible, color, width, b.X, b.Y + at, b.X + b.Width, b.Y + at);
    lines_.push_back(std::make_unique<TPrfDrawLine>());
    lines_.back()->Load(attribute, line);
  }
}

void TPrfDrawRepeatDivideLine::Draw(TPrfOrigin& plugin, const TDataListItem& pageItem) {
  for (const std::unique_ptr<TPrfDrawLine>& line : lines_) line->Draw(plugin, pageItem);
}

void TPrfDrawBox::Load(const TOneKmkAttribute& attribute, TExtStringList& properties) {
  TPrfDrawObjectForOneKmk::Load(attribute, properties);
  const TOneKmkBox box = ReadOneKmkBox(properties);
  const int32_t color = properties.ReadColor("Color", 0), width = ReadLineWidth({properties, "LineWidth"}, 1);
  const TDblBox& b = box.Box;
  const double right = b.X + b.Width, bottom = b.Y + b.Height;
  // The order is left, top, right, bottom, and Draw paints the edges in that order.
  const std::array<TExtStringList, 4> edges{LineProperties(box.Visible, color, width, b.X, b.Y, b.X, bottom),
                                            LineProperties(box.Visible, color, width, b.X, b.Y, right, b.Y),
                                            LineProperties(box.Visible, color, width, right, b.Y, right, bottom),
                                            LineProperties(box.Visible, color, width, b.X, bottom, right, bottom)};
  for (size_t i = 0; i < edges.size(); ++i) {
    // Load takes a non-const list, so each entry of the const array is copied first.
    TExtStringList edge = edges[i];
    edges_[i].Load(attribute, edge);
  }
}

void TPrfDrawBox::Draw(TPrfOrigin& plugin, const TDataListItem& pageItem) {
  for (TPrfDrawLine& edge : edges_) edge.Draw(plugin, pageItem);
}

void TPrfDrawEllipse::Load(const TOneKmkAttribute& attribute, TExtStringList& properties) {
  TPrfDrawObjectForOneKmk::Load(attribute, properties);
  const TOneKmkBox box = ReadOneKmkBox(properties);
  visible_ = box.Visible;
  box_ = box.Box;
}

void TPrfDrawEllipse::Draw(TPrfOrigin& plugin, const TDataListItem&) {
  if (visible_) DrawOblong(*plugin.DrawCanvas, box_);
}

void TPrfDrawMaruIn::Load(const TOneKmkAttribute& attribute, TExtStringList& properties) {
  TPrfDrawObjectForOneKmk::Load(attribute, properties);
  // Written into the caller's list before both loads, so the text object prints "$印" and the
  // oblong gets the same box.
  properties.SetValue("Text", "$印");
  text_.Load(attribute, properties);
  oblong_.Load(attribute, properties);
}

void TPrfDrawMaruIn::Draw(TPrfOrigin& plugin, const TDataListItem& pageItem) {
  // The text is drawn before the oblong, so the oblong lies over it.
  text_.Draw(plugin, pageItem);
  oblong_.Draw(plugin, pageItem);
}

void TPrfDrawFillRect::Load(const TOneKmkAttribute& attribute, TExtStringList& properties) {
  TPrfDrawObjectForOneKmk::Load(attribute, properties);
  const TOneKmkBox box = ReadOneKmkBox(properties);
  visible_ = box.Visible;
  box_ = box.Box;
  item_ = properties.ReadInteger("SKmkNumber", 0);
}

void TPrfDrawFillRect::Draw(TPrfOrigin& plugin, const TDataListItem&) {
  if (!visible_) return;
  // The colour is asked for at Draw time, so it follows the plugin's current item colours;
  // kNoColor skips the fill and its note.
  const int32_t color = plugin.ItemColor(item_);
  if (color == kNoColor) return;
  TPenRec pen = InitPenRec();
  pen.Color = color;
  const TBrushRec brush{color, kSolidBrush};
  DrawRectRec(*plugin.DrawCanvas, FillCellBox(box_), pen, brush);
  // The filled box and colour are recorded on the plugin, so texts drawn into the box later can
  // take the fill into account.
  plugin.NoteFill(FillCellBox(box_), color);
}
