// Holders of configurable draw objects, grouped from section lines of the
// form "<class>.<object>.<key>=<value>".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "lib/foundation/ExtStringList.h"

class TAttributeHold {
public:
  std::string ClassName;  // the type key that picks the object's drawer
  std::string ObjectName;
  int DrawPriority = -1;  // -1 when not given
  TExtStringList Values;  // the object's own "key=value" lines
};

using TAttributeHoldList = std::vector<std::unique_ptr<TAttributeHold>>;

// Groups the lines (one layer's sorted section lines) into holders: a holder
// found by class and object name (exact letter case) or appended, its
// DrawPriority set anew from this layer (-1 when the layer does not give it)
// and its other keys written into its lines. Lines not of the
// "<class>.<object>.<key>=" form name no object and are skipped. A holder's
// lines take the source of the layer's lines, with the object's key prefix.
void ReadAttributeHolds(TAttributeHoldList& holds, const rtl::TStringList& lines,
                        const TExtStringList::TSource& source = {});
