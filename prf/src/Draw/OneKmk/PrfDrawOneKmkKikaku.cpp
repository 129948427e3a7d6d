/*
 * Draws the tolerance legends by writing other draw objects' properties and loading those objects.
 * The title type fetches the kind's title at Draw time and reloads an embedded "Text" with it. The
 * line type copies the pen of the kind's font into a "Line". The legend entry splits its box by
 * "Ratio" and loads a title into the first part and a line of the kind's pen into the third.
 */
#include "prf/src/Draw/OneKmk/PrfDrawOneKmkKikaku.h"

#include "lib/drawing/DataXWPoint.h"
#include "lib/foundation/ExtString.h"
#include "lib/foundation/SettingsNumbers.h"
#include "prf/src/Attribute/Custom/AttributeValues.h"
#include "prf/src/Attribute/Custom/FontAttribute.h"
#include "prf/src/Attribute/OneKmkAttribute.h"
#include "prf/src/Draw/OneKmk/OneKmkProperties.h"
#include "prf/src/Draw/PenModeName.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/PrtParts/UnGetData.h"

namespace {

// Title, gap and line sample of a legend entry.
constexpr char kDefaultRatio[] = "5.0 0.5 5.0";
// Indexes of the three parts; part 1, the gap, gets no object.
constexpr int32_t kTitlePart = 0, kLinePart = 2;
// Alignment words from which a text sits in the middle, and at the top.
constexpr int32_t kMiddle = 32, kTop = 48;

}  // namespace

void TPrfDrawKikakuTitle::Load(const TOneKmkAttribute& attribute, TExtStringList& properties) {
  TPrfDrawObjectForOneKmk::Load(attribute, properties);
  kmkIndexName_ = ReadStoredText(properties, "KmkIndexName", "");
  // Without "KmkIndexName" the embedded Text reads its font from "Font.Color", "Font.Size",
  // "Font.Name" and "Align" rather than from the layout's fonts.
  text_ = properties;
  DeleteKey(text_, "KmkIndexName");
}

void TPrfDrawKikakuTitle::Draw(TPrfOrigin& plugin, const TDataListItem& pageItem) {
  // The title belongs to the field named by the kind with "タイトル" appended, read for item 1 and
  // point 1.
  const std::string title =
      GetKmkIndexValue(plugin, kmkIndexName_ + "タイトル", 1, 1, KmkIndexRange::AllPoints, 0, false);
  text_.SetValue("Text", "$" + title);
  // The text is only known when drawing, so the Text is reloaded on each Draw with the attribute
  // of the last Load; this depends on Draw following that Load.
  title_.Load(*Attribute(), text_);
  title_.Draw(plugin, pageItem);
}

void TPrfDrawKikakuLine::Load(const TOneKmkAttribute& attribute, TExtStringList& properties) {
  TPrfDrawObjectForOneKmk::Load(attribute, properties);
  TFontCL font;
  InitFontCL(font);
  // The font starts from InitFontCL's defaults, and the kind's font replaces them when the layout
  // has one.
  ReadFontCL(attribute.Fonts(), font, ReadStoredText(properties, "KmkIndexName", ""));
  TExtStringList line = properties;
  // Written into a copy, so the font's pen replaces any colour, width, style or mode in the
  // object's own keys while the caller's list stays unchanged.
  line.WriteInteger("Color", font.Color);
  line.WriteInteger("LineWidth", font.LineWidth);
  line.WriteInteger("LineStyle", font.DashMask);
  line.WriteString("LineMode", PenModeName(font.PenMode));
  line_.Load(attribute, line);
}

void TPrfDrawKikakuLine::Draw(TPrfOrigin& plugin, const TDataListItem& pageItem) { line_.Draw(plugin, pageItem); }

void TPrfDrawKikakuLineHanrei::Load(const TOneKmkAttribute& attribute, TExtStringList& properties) {
  TPrfDrawObjectForOneKmk::Load(attribute, properties);
  const TOneKmkBox box = ReadOneKmkBox(properties);
  const TDblBox& b = box.Box;
  const std::string kind = "$" + ReadStoredText(properties, "KmkIndexName", "");
  const int32_t size = ReadFontSize({properties, "Font.Size"}, 10);
  const int32_t align = ReadFlags({properties, "Align"}, 0);
  const std::string ratio = properties.ReadString("Ratio", kDefaultRatio);
  std::array<double, 3> ratios{};
  int pos = 1, defaultPos = 1;
  // The three numbers of "Ratio" are read in order, each bounded against the number at the same
  // place of kDefaultRatio.
  for (double& r : ratios)
    r = Bounded(TNumberKind::Ratio, TKstring::ParseFloatAt(ratio, pos), {properties, "Ratio"},
                TKstring::ParseFloatAt(kDefaultRatio, defaultPos));
  TDataXWPoint parts;
  parts.Setup(ratios, b.Width);
  parts.Left = b.X;

  TExtStringList title;
  title.WriteBool("Visible", box.Visible);
  WriteNumber(title, "Left", b.X);
  WriteNumber(title, "Top", b.Y);
  WriteNumber(title, "Width", parts.ColumnWidth(kTitlePart));
  WriteNumber(title, "Height", b.Height);
  // Because "KmkIndexName" is written, the Text takes its font from the layout's fonts under this
  // name.
  title.WriteString("KmkIndexName", kind);
  title.WriteInteger("Font.Color", properties.ReadColor("Font.Color", 0));
  title.WriteInteger("Font.Size", size);
  title.WriteInteger("Align", align);
  title_.Load(attribute, title);

  // Half of size / 12: size 12 gives 0.5.
  const double textHalf = size / 12.0 / 2;
  // With box Y 10, Height 5 and size 12, Align 0 puts the line at 14.5, Align 32 at 12.5 and Align
  // 48 at 10.5.
  const double y = align < kMiddle ? b.Y + b.Height - textHalf : align < kTop ? b.Y + b.Height / 2 : b.Y + textHalf;
  TExtStringList line;
  line.WriteBool("Visible", box.Visible);
  WriteNumber(line, "XStart", parts.ColumnLeft(kLinePart));
  WriteNumber(line, "YStart", y);
  WriteNumber(line, "XEnd", parts.ColumnLeft(kLinePart) + parts.ColumnWidth(kLinePart));
  WriteNumber(line, "YEnd", y);
  // The line type takes its colour, width, dash and pen mode from the layout's font under this
  // name.
  line.WriteString("KmkIndexName", kind);
  line_.Load(attribute, line);
}

void TPrfDrawKikakuLineHanrei::Draw(TPrfOrigin& plugin, const TDataListItem& pageItem) {
  title_.Draw(plugin, pageItem);
  line_.Draw(plugin, pageItem);
}
