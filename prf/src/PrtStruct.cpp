/*
 * Expands print templates with host values. kKeywords pairs each keyword with an expansion shape
 * and, for per-item shapes, a function that gives one item's text. The constructor copies the
 * names that TKeywordSet allows into keywords_ and loads the current project named in the
 * registry. ExpandTemplate copies the lines, and after each line that is exactly an allowed
 * keyword it lets Expand append the values.
 */
#include "prf/src/PrtStruct.h"

#include <algorithm>

#include "lib/foundation/ExtRegistry.h"
#include "platform/registry/Registry.h"
#include "platform/rtl/Format.h"

namespace {

enum class TExpansion {
  ItemCount,   // the item count
  ItemValue,   // one value of the item given on the next line
  ItemList,    // the item count, then the value of every item
  PointCount,  // the survey-point count
  PointNames,  // the point count, then every point's name
  ItemSeries,  // the point count, then three value series of the item on the next line
};

using TItemText = std::string (*)(TYekData& data, int32_t item);

std::string ItemName(TYekData& data, int32_t item) { return data.Items(item).GetName(); }
std::string ItemKigo(TYekData& data, int32_t item) { return data.Items(item).GetKigo(); }
std::string DifferenceUnit(TYekData& data, int32_t item) { return data.Items(item).DifferenceUnit().GetText(); }

// Kind and Side are template arguments, so each instantiation is a plain function that fits
// TItemText. The values cover points 1 to PointCount.
template <int32_t Kind, int32_t Side>
std::string Kikaku(TYekData& data, int32_t item) {
  return data.GetKikakuText(item, 1, data.PointCount(), Kind, Side);
}

struct TTemplateKeyword {
  std::string_view Name;
  TExpansion Expansion;
  TItemText Value;
  bool InHouse;
};

using namespace YekKikakuKind;
using namespace YekSide;

// Value is null exactly for the shapes whose Expand branch never calls it: the counts, the point
// names and the series. InHouse marks the four entries that TKeywordSet::WithoutInHouse drops.
constexpr TTemplateKeyword kKeywords[] = {
    {"[Kmk_Max]", TExpansion::ItemCount, nullptr, false},
    {"[Kmk_Name]", TExpansion::ItemValue, ItemName, false},
    {"[Kmk_NameList]", TExpansion::ItemList, ItemName, false},
    {"[Kmk_Kigo]", TExpansion::ItemValue, ItemKigo, false},
    {"[Kmk_KigoList]", TExpansion::ItemList, ItemKigo, false},
    {"[Kik_Min]", TExpansion::ItemValue, Kikaku<Standard, Lower>, false},
    {"[Kik_MinList]", TExpansion::ItemList, Kikaku<Standard, Lower>, false},
    {"[Kik_Max]", TExpansion::ItemValue, Kikaku<Standard, Upper>, false},
    {"[Kik_MaxList]", TExpansion::ItemList, Kikaku<Standard, Upper>, false},
    {"[Kij_Min]", TExpansion::ItemValue, Kikaku<Control, Lower>, false},
    {"[Kij_MinList]", TExpansion::ItemList, Kikaku<Control, Lower>, false},
    {"[Kij_Max]", TExpansion::ItemValue, Kikaku<Control, Upper>, false},
    {"[Kij_MaxList]", TExpansion::ItemList, Kikaku<Control, Upper>, false},
    {"[Snk_Min]", TExpansion::ItemValue, Kikaku<InHouse, Lower>, true},
    {"[Snk_MinList]", TExpansion::ItemList, Kikaku<InHouse, Lower>, true},
    {"[Snk_Max]", TExpansion::ItemValue, Kikaku<InHouse, Upper>, true},
    {"[Snk_MaxList]", TExpansion::ItemList, Kikaku<InHouse, Upper>, true},
    {"[Sa_TanList]", TExpansion::ItemList, DifferenceUnit, false},
    {"[Skt_Max]", TExpansion::PointCount, nullptr, false},
    {"[Skt_List]", TExpansion::PointNames, nullptr, false},
    {"[SJS_List]", TExpansion::ItemSeries, nullptr, false},
};

// Precondition: name must be in kKeywords, because the result of find_if is dereferenced without a
// check. ExpandTemplate calls this only for names found in keywords_, and all of those come from
// this table.
const TTemplateKeyword& KeywordNamed(std::string_view name) {
  return *std::find_if(std::begin(kKeywords), std::end(kKeywords),
                       [&](const TTemplateKeyword& k) { return k.Name == name; });
}

// ItemList walks every item itself, so only these two shapes read a number line.
bool TakesItem(TExpansion expansion) {
  return expansion == TExpansion::ItemValue || expansion == TExpansion::ItemSeries;
}

void Expand(TYekData& data, const TTemplateKeyword& keyword, int32_t item, rtl::TStringList& out) {
  switch (keyword.Expansion) {
    case TExpansion::ItemCount:
      out.Add(rtl::IntToStr(data.ItemCount()));
      break;
    case TExpansion::ItemValue:
      out.Add(keyword.Value(data, item));
      break;
    case TExpansion::ItemList: {
      const int32_t count = data.ItemCount();
      out.Add(rtl::IntToStr(count));
      for (int32_t i = 1; i <= count; ++i) out.Add(keyword.Value(data, i));
      break;
    }
    case TExpansion::PointCount:
      out.Add(rtl::IntToStr(data.PointCount()));
      break;
    case TExpansion::PointNames: {
      const int32_t count = data.PointCount();
      out.Add(rtl::IntToStr(count));
      for (int32_t p = 1; p <= count; ++p) out.Add(data.Points(p).GetName());
      break;
    }
    // The series are written kind by kind, not point by point. With two points the lines are "2",
    // design 1, design 2, measured 1, measured 2, difference 1, difference 2.
    case TExpansion::ItemSeries: {
      const int32_t count = data.PointCount();
      out.Add(rtl::IntToStr(count));
      for (int32_t kind : {YekValueKind::Design, YekValueKind::Measured, YekValueKind::Difference})
        for (int32_t p = 1; p <= count; ++p) out.Add(data.GetValueText(item, p, kind));
      break;
    }
  }
}

}  // namespace

// keywords_ holds views of the table's string literals, which live for the whole program.
TPrtStruct::TPrtStruct(TYekDllExports exports, TKeywordSet keywords) : TYekData(exports) {
  for (const TTemplateKeyword& keyword : kKeywords)
    if (!keyword.InHouse || keywords == TKeywordSet::All) keywords_.push_back(keyword.Name);

  std::string project;
  try {
    rtl::TRegistry registry(rtl::HKEY_CURRENT_USER);
    // A missing key, or any rtl::Exception, returns before Load, so kojDat_ stays
    // default-constructed.
    if (!registry.OpenKeyReadOnly(RegRoot)) return;
    // The two values are joined as they are, so the path is whole only when DataDir ends with a
    // separator.
    project = registry.ReadString("DataDir") + registry.ReadString("DataFile");
  } catch (const rtl::Exception&) {
    return;  // an unreadable registry counts as no project
  }
  kojDat_.Load(project);
}

rtl::TStringList TPrtStruct::ExpandTemplate(const rtl::TStringList& lines) {
  rtl::TStringList out;
  for (int i = 0; i < lines.Count(); ++i) {
    // The keyword line itself stays in the output, with its values after it. The match is against
    // the whole line, exact and case-sensitive, with no trimming. A keyword that TKeywordSet
    // leaves out is copied like any other line.
    out.Add(lines[i]);
    if (std::find(keywords_.begin(), keywords_.end(), lines[i]) == keywords_.end()) continue;
    const TTemplateKeyword& keyword = KeywordNamed(lines[i]);
    if (!TakesItem(keyword.Expansion))
      Expand(*this, keyword, 0, out);
    else if (i + 1 < lines.Count())
      Expand(*this, keyword, rtl::StrToInt(lines[++i]), out);
  }
  return out;
}
