// The plug-in object's base above the host-data access: the project file
// read when the object is created, and the print templates that the
// common-settings dialog fills with host values.
#pragma once

#include <string_view>
#include <vector>

#include "platform/rtl/StringList.h"
#include "prf/src/Tools_YekWin/KojData.h"
#include "prf/src/Tools_YekWin/YekData.h"

class TPrtStruct : public TYekData {
public:
  // The keywords the templates know: all of them, or all but the four
  // in-house standard values ("[Snk_...]"), which the fixed-layout plug-in lacks.
  enum class TKeywordSet { All, WithoutInHouse };

  // Binds the host data library (see TYekData), then loads the project named
  // by the registry values DataDir and DataFile below RegRoot; without that
  // key the project stays empty.
  explicit TPrtStruct(TYekDllExports exports = TYekDllExports::All, TKeywordSet keywords = TKeywordSet::All);

  // The project that was current when the object was created.
  const TQDVKojDat& KojDat() const { return kojDat_; }

  // A copy of the template in which every line that is exactly a keyword is
  // followed by the host values it names. Keywords that take an item number
  // read it from the next line, which is consumed; a keyword on the last
  // line, with no number after it, adds nothing. A number line that is not a
  // decimal number raises EConvertError.
  //   "[Kmk_Max]" / "[Skt_Max]": the item / survey-point count
  //   "[Kmk_Name]", "[Kmk_Kigo]" n: item n's name, symbol
  //   "[Kik_Min]", "[Kik_Max]", "[Kij_Min]", "[Kij_Max]", "[Snk_Min]",
  //   "[Snk_Max]" n: item n's lower / upper standard, control reference and
  //   in-house standard value over all survey points
  //   the same names with "List" before the "]" ("[Kmk_NameList]" ...
  //   "[Snk_MaxList]"): the item count, then that value for every item
  //   "[Sa_TanList]": the item count, then every item's difference unit
  //   "[Skt_List]": the point count, then every survey point's name
  //   "[SJS_List]" n: the point count, then item n's design values, measured
  //   values and differences at every point
  rtl::TStringList ExpandTemplate(const rtl::TStringList& lines);

private:
  std::vector<std::string_view> keywords_;
  TQDVKojDat kojDat_;
};
