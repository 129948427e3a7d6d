/*
 * Loads the horizontal chart's settings from one fixed section after its grid_ and kiji_ parts
 * have loaded, and splits the scale title into lines. Most keys fall back to the value already
 * held, but ParentheseType and TitleParenthese reset whenever a layer omits them.
 */
#include "prf/src/Attribute/Graph/HorizonGraphAttribute.h"

#include "lib/foundation/SettingsNumbers.h"
#include "prf/src/Attribute/Custom/AttributeValues.h"

namespace {

// The lines of a text with written line breaks, empty lines dropped.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  const std::string expanded = ExpandLineBreaks(text);
  size_t start = 0;
  // Example: "A\r\n\r\nB" gives the lines A and B; an empty text, or one holding only breaks,
  // gives no lines.
  while (start <= expanded.size()) {
    size_t end = expanded.find("\r\n", start);
    if (end == std::string::npos) end = expanded.size();
    if (end > start) lines.push_back(expanded.substr(start, end - start));
    // After the last line, start exceeds the size and the loop ends; adding two steps over the
    // "\r\n" just found.
    start = end + 2;
  }
  return lines;
}

}  // namespace

void THorizonGraphAttribute::LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) {
  // The grid_ and kiji_ children load before this attribute's own defaults and cascade.
  TCustomPrfAttribute::LoadAttribute(a, b, c);
  CheckSettingsLayers(a, b, c);
  grid_.LoadAttribute(a, b, c);
  kiji_.LoadAttribute(a, b, c);
  // The defaults are set right before the cascade, so keys absent from every layer do not keep the
  // previous load's values.
  SetDefaults();
  Cascade(a, b, c, "HorizonGraph Attribute");
}

std::string THorizonGraphAttribute::ScaleTitleLine(int i) const {
  // An index out of range gives an empty line instead of failing.
  return i >= 0 && i < ScaleTitleLineCount() ? Grp.ScaleTitle[i] : std::string();
}

void THorizonGraphAttribute::ApplyKeys(const TExtStringList& list) {
  THorizonGraphKeys& g = Grp;
  g.Visible = list.ReadBool("Grp.Visible", g.Visible);
  g.MaxLineFlg = list.ReadInteger("Grp.MaxLineFlg", g.MaxLineFlg);
  g.AveLineFlg = list.ReadInteger("Grp.AveLineFlg", g.AveLineFlg);
  g.OptKKJFlg = list.ReadBool("Grp.OptKKJFlg", g.OptKKJFlg);
  g.MtmFlg = list.ReadInteger("Grp.MtmFlg", g.MtmFlg);
  g.MeshFlg = list.ReadInteger("Grp.MeshFlg", g.MeshFlg);
  g.MonoFlg = list.ReadInteger("Grp.MonoFlg", g.MonoFlg);
  g.OptMojiFlg = list.ReadBool("Grp.OptMojiFlg", g.OptMojiFlg);
  g.OptMoveFlg = list.ReadBool("Grp.OptMoveFlg", g.OptMoveFlg);
  g.AllKKJFlg = list.ReadBool("Grp.AllKKJFlg", g.AllKKJFlg);
  g.SclMojiFlg = list.ReadBool("Grp.SclMojiFlg", g.SclMojiFlg);
  g.UniFlg = list.ReadInteger("Grp.UniFlg", g.UniFlg);
  g.MemCnt = ReadCount({list, "Grp.MemCnt"}, g.MemCnt);
  g.MaxMjWid = ReadSize({list, "Grp.MaxMjWid"}, g.MaxMjWid);
  g.GrpLine = list.ReadBool("Grp.GrpLine", g.GrpLine);
  g.LineOnSkt = list.ReadBool("Grp.LineOnSkt", g.LineOnSkt);
  g.TitleWidth = ReadSize({list, "Grp.TitleWidth"}, g.TitleWidth);
  g.IsKmkDraw = list.ReadBool("Grp.IsKmkDraw", g.IsKmkDraw);
  g.SKmkUnit = list.ReadBool("Grp.SKmkUnit", g.SKmkUnit);
  g.ScaleMaxVisible = list.ReadBool("Grp.ScaleMaxVisible", g.ScaleMaxVisible);
  g.KKJChange = list.ReadBool("Grp.KKJChange", g.KKJChange);
  g.InputValueFlg = list.ReadBool("Grp.InputValueFlg", g.InputValueFlg);
  g.InputValue = list.ReadFloat("Grp.InputValue", g.InputValue);
  g.InputValueText = ReadStoredText(list, "Grp.InputValueText", g.InputValueText);
  g.IsUnitTitle = list.ReadBool("Grp.IsUnitTitle", g.IsUnitTitle);
  g.UniParenthese = list.ReadBool("Grp.UniParenthese", g.UniParenthese);
  // An absent ParentheseType gives ptVertical and an absent TitleParenthese gives false, whatever
  // an earlier layer chose.
  g.ParentheseType = ReadEnum(list, "Grp.ParentheseType", kParentheseTypeNames, ptVertical);
  g.TitleParenthese = list.ReadBool("Grp.TitleParenthese", false);
  // ScaleTitle is replaced only when the key is present, and then wholly, so a later layer's title
  // never mixes with an earlier layer's lines.
  if (list.FindName("Grp.ScaleTitle") >= 0) g.ScaleTitle = SplitLines(ReadStoredText(list, "Grp.ScaleTitle", ""));
  g.GraphLeftLineFlg = list.ReadBool("Grp.GraphLeftLineFlg", g.GraphLeftLineFlg);
  g.GraphBottomLineFlg = list.ReadBool("Grp.GraphBottomLineFlg", g.GraphBottomLineFlg);
  g.GraphLeftLineWidth = ReadLineWidth({list, "Grp.GraphLeftLineWidth"}, g.GraphLeftLineWidth);
  g.GraphBottomLineWidth = ReadLineWidth({list, "Grp.GraphBottomLineWidth"}, g.GraphBottomLineWidth);
}
