/*
 * Loads the value rows of a horizontal control chart from the "Grid." keys of "HorizonGraph
 * Attribute". LoadAttribute starts a load and cascades that section through the three trees, and
 * ApplyKeys takes one layer's lines at a time. Most keys are read with the current value as the
 * fallback, so a layer that lacks a key keeps what an earlier layer or the defaults set. The date
 * and remark modes need checks on whether their keys are present, so two helpers read them.
 * ValueTitle maps a value-kind index to one of the titles read here.
 */
#include "prf/src/Attribute/Graph/HorizonGridAttribute.h"

#include "lib/foundation/SettingsNumbers.h"
#include "prf/src/Attribute/Custom/AttributeValues.h"

void THorizonGridAttribute::LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) {
  BeginLoad(a, b, c);
  Cascade(a, b, c, "HorizonGraph Attribute");
}

// Only four titles have an index here; SktTitle, Jis2Title, Jis3Title and DateTitle are not
// reachable. For example, ValueTitle(2) gives JisTitle ("実測値" by default), and ValueTitle(4) or
// ValueTitle(-1) gives an empty string.
std::string THorizonGridAttribute::ValueTitle(int i) const {
  switch (i) {
    case 0:
      return Grid.BikoTitle;
    case 1:
      return Grid.SekTitle;
    case 2:
      return Grid.JisTitle;
    case 3:
      return Grid.SaTitle;
    default:
      return std::string();
  }
}

// Each layer passes through here in turn, so the last layer that holds a key decides that key's
// value.
void THorizonGridAttribute::ApplyKeys(const TExtStringList& list) {
  THorizonGridKeys& g = Grid;
  g.Visible = list.ReadBool("Grid.Visible", g.Visible);
  g.Height = ReadSize({list, "Grid.Height"}, g.Height);
  g.TitleWidth = ReadSize({list, "Grid.TitleWidth"}, g.TitleWidth);
  g.IsMeshWidth = list.ReadBool("Grid.IsMeshWidth", g.IsMeshWidth);
  g.SktHeightRatio = ReadRatio({list, "Grid.SktHeightRatio"}, g.SktHeightRatio);
  g.SJSStepHeightRatio = ReadRatio({list, "Grid.SJSStepHeightRatio"}, g.SJSStepHeightRatio);
  g.DateHeightRatio = ReadRatio({list, "Grid.DateHeightRatio"}, g.DateHeightRatio);
  g.SktBikoHeightRatio = ReadRatio({list, "Grid.SktBikoHeightRatio"}, g.SktBikoHeightRatio);
  g.SktTitle = ReadStoredText(list, "Grid.SktTitle", g.SktTitle);
  g.SekTitle = ReadStoredText(list, "Grid.SekTitle", g.SekTitle);
  g.JisTitle = ReadStoredText(list, "Grid.JisTitle", g.JisTitle);
  g.SaTitle = ReadStoredText(list, "Grid.SaTitle", g.SaTitle);
  g.Jis2Title = ReadStoredText(list, "Grid.Jis2Title", g.Jis2Title);
  g.Jis3Title = ReadStoredText(list, "Grid.Jis3Title", g.Jis3Title);
  g.DateTitle = ReadStoredText(list, "Grid.DateTitle", g.DateTitle);
  g.BikoTitle = ReadStoredText(list, "Grid.BikoTitle", g.BikoTitle);
  g.DrawOrder = list.ReadInteger("Grid.DrawOrder", g.DrawOrder);
  g.DrawItem = list.ReadInteger("Grid.DrawItem", g.DrawItem);
  g.RMargin = ReadRatio({list, "Grid.RMargin"}, g.RMargin);
  g.DrawPatternSet = ReadEnum(list, "Grid.DrawPatternSet", kDrawPatternSetNames, dpNormal, "DrawPatternSet");
  g.BikoWithSkt = list.ReadBool("Grid.BikoWithSkt", g.BikoWithSkt);
  g.SJSUnit = list.ReadBool("Grid.SJSUnit", g.SJSUnit);
  // These two modes are not plain reads with a fallback: they depend on which keys are present and
  // on lookups by name.
  ApplyDateMode(list);
  ApplyBikoMode(list);
  g.YearFlg = list.ReadBool("Grid.YearFlg", g.YearFlg);
  g.DateSeparate = list.ReadString("Grid.DateSeparate", g.DateSeparate);
  g.SaZeroPlusMinus = ReadEnum(list, "Grid.SaZeroPlusMinus", kSaZeroPlusMinusNames, stNone, "SaZeroPlusMinus");
  g.BlankMode = list.ReadInteger("Grid.BlankMode", g.BlankMode);
  g.BlankMoji = ReadStoredText(list, "Grid.BlankMoji", g.BlankMoji);
  g.IsSlash = list.ReadBool("Grid.IsSlash", g.IsSlash);
  g.SktTitleRightLineFlg = list.ReadBool("Grid.SktTitleRightLineFlg", g.SktTitleRightLineFlg);
  g.SktTitleBottomLineWidth = ReadLineWidth({list, "Grid.SktTitleBottomLineWidth"}, g.SktTitleBottomLineWidth);
  g.SktTitleRightLineWidth = ReadLineWidth({list, "Grid.SktTitleRightLineWidth"}, g.SktTitleRightLineWidth);
}

// "Grid.DateMode" by name, else the older "Grid.DateFlg" as 0 or 1; any
// other value leaves the mode.
void THorizonGridAttribute::ApplyDateMode(const TExtStringList& list) {
  // When "Grid.DateMode" is present it alone decides, even if its name is unknown. For example,
  // DateMode=xyz together with DateFlg=1 leaves the mode unchanged.
  if (list.FindName("Grid.DateMode") >= 0) {
    int mode = FindEnumerator(kSKmkSktModeNames, list.GetValue("Grid.DateMode"));
    if (mode >= 0) Grid.DateMode = static_cast<TSKmkSktMode>(mode);
  } else if (list.FindName("Grid.DateFlg") >= 0) {
    // The fallback -1 means an absent or non-numeric DateFlg fails the 0-or-1 test. A 0 or 1 is
    // cast straight to the enumerator with that value.
    int flag = list.ReadInteger("Grid.DateFlg", -1);
    if (flag == 0 || flag == 1) Grid.DateMode = static_cast<TSKmkSktMode>(flag);
  }
}

// An empty or absent value gives smSokuten; an unknown name leaves the mode.
void THorizonGridAttribute::ApplyBikoMode(const TExtStringList& list) {
  // An absent key and an empty value both come back empty here. So, unlike the date mode, every
  // layer that lacks "Grid.BikoMode" resets the mode to smSokuten.
  const std::string value = list.GetValue("Grid.BikoMode");
  if (value.empty()) {
    Grid.BikoMode = smSokuten;
    return;
  }
  // FindEnumerator gives a negative result for a name that is not in the list, and the current
  // mode then stays.
  int mode = FindEnumerator(kSKmkSktModeNames, value);
  if (mode >= 0) Grid.BikoMode = static_cast<TSKmkSktMode>(mode);
}
