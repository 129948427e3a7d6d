// The horizontal control chart of a graph frame: keys "Grp.*" of
// "HorizonGraph Attribute", one section for every graph frame of a page. It
// owns the value rows above the chart and the notes strip below it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "prf/src/Attribute/Custom/CustomPrfAttribute.h"
#include "prf/src/Attribute/Graph/HorizonGridAttribute.h"
#include "prf/src/Attribute/Graph/HorizonKijiAttribute.h"

// Both this enum and the names array follow the same order.
enum TParentheseType { ptVertical, ptHorizon };
// The names are listed in enumerator order, so the position of a name is the value of its
// enumerator.
inline constexpr std::array<std::string_view, 2> kParentheseTypeNames{"ptVertical", "ptHorizon"};

// The member initialisers are the start values; SetDefaults restores all of them at once.
struct THorizonGraphKeys {
  bool Visible = false;
  int MaxLineFlg = 2;
  int AveLineFlg = 0;
  bool OptKKJFlg = false;
  int MtmFlg = 0;
  int MeshFlg = 0;
  int MonoFlg = 0;
  bool OptMojiFlg = true;
  bool OptMoveFlg = false;
  bool AllKKJFlg = false;
  bool SclMojiFlg = false;
  int UniFlg = 0;
  int MemCnt = 6;
  double MaxMjWid = 0;
  bool GrpLine = false;
  bool LineOnSkt = false;
  double TitleWidth = 10;
  bool IsKmkDraw = true;
  bool SKmkUnit = false;
  bool ScaleMaxVisible = true;
  bool KKJChange = false;
  bool InputValueFlg = false;
  double InputValue = 0;
  std::string InputValueText;
  bool IsUnitTitle = true;
  bool UniParenthese = true;
  TParentheseType ParentheseType = ptVertical;
  bool TitleParenthese = false;
  // ScaleTitle holds one entry per title line; the line accessors below index into it.
  std::vector<std::string> ScaleTitle;
  bool GraphLeftLineFlg = false, GraphBottomLineFlg = false;
  int GraphLeftLineWidth = 1, GraphBottomLineWidth = 1;
};

class THorizonGraphAttribute : public TCustomPrfAttribute {
public:
  THorizonGraphKeys Grp;

  // Only Grp is reset here; grid_ and kiji_ keep their own keys and have their own SetDefaults.
  void SetDefaults() override { Grp = THorizonGraphKeys{}; }
  void LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) override;

  // These give read-only access to the two parts this attribute owns; they read "Grid." and
  // "Kiji." keys from the same section.
  const THorizonGridAttribute& HorizonGrid() const { return grid_; }
  const THorizonKijiAttribute& HorizonKiji() const { return kiji_; }

  // Each of these forwards to the Nini, KikakuFukidashi or NiniFukidashi accessor and passes i on
  // unchanged.
  bool NiniDnFlg(int i) const { return Nini().DnFlg(i); }
  bool NiniUpFlg(int i) const { return Nini().UpFlg(i); }
  bool NiniKikaku(int i) const { return Nini().NiniKikaku(i); }
  bool KikakuFukidashiVisible() const { return KikakuFukidashi().Visible(); }
  int KikakuFukidashiCount() const { return KikakuFukidashi().TextCount(); }
  std::string KikakuFukidashiText(int i) const { return KikakuFukidashi().Text(i); }
  bool NiniFukidashiVisible() const { return NiniFukidashi().Visible(); }
  int NiniFukidashiCount() const { return NiniFukidashi().TextCount(); }
  std::string NiniFukidashiText(int i) const { return NiniFukidashi().Text(i); }
  // Empty beyond the lines.
  std::string ScaleTitleLine(int i) const;
  // The vector size is cast to int to match the int index that ScaleTitleLine takes.
  int ScaleTitleLineCount() const { return static_cast<int>(Grp.ScaleTitle.size()); }

protected:
  void ApplyKeys(const TExtStringList& list) override;

private:
  // Both parts are held by value, so they live and die with this attribute.
  THorizonGridAttribute grid_;
  THorizonKijiAttribute kiji_;
};
