/*
 * Loads a graph frame's box from its suffixed section, then its three children in a fixed order:
 * the horizontal chart, the value rows and the vertical chart. Each child is made once and
 * reloaded at every load.
 */
#include "prf/src/Attribute/Graph/GraphFrameAttribute.h"

#include "lib/foundation/SettingsNumbers.h"

namespace {

// Creates the child at the first load; announces it and loads it at every load.
template <class T>
void LoadChild(std::unique_ptr<T>& child, const TEventList<T&>* onCreate, TPrfTreeIni* a, TPrfTreeIni* b,
               TPrfTreeIni* c) {
  if (!child) child = std::make_unique<T>();
  if (onCreate) onCreate->Announce(*child);
  child->LoadAttribute(a, b, c);
}

}  // namespace

void TGraphFrameAttribute::LoadSection(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& suffix, TPrfTreeIni* c) {
  BeginLoad(a, b, c);
  Cascade(a, b, c, "GraphFrame Attribute" + suffix);
  LoadChild(horizonGraph_, &onCreateHorizonGraph_, a, b, c);
  // The value rows have no creation event, so nothing is announced for them.
  LoadChild<THorizonGridAttribute>(horizonGrid_, nullptr, a, b, c);
  LoadChild(verticalGraph_, &onCreateVerticalGraph_, a, b, c);
}

void TGraphFrameAttribute::ApplyKeys(const TExtStringList& list) {
  // Example: Left=10 in one layer and no Left in a later layer ends at 0, while IsSingleGraph
  // keeps the earlier value.
  Keys.Visible = list.ReadBool("Visible", false);
  Keys.Left = ReadLength({list, "Left"}, 0);
  Keys.Top = ReadLength({list, "Top"}, 0);
  Keys.Width = ReadSize({list, "Width"}, 0);
  Keys.Height = ReadSize({list, "Height"}, 0);
  Keys.IsSingleGraph = list.ReadBool("IsSingleGraph", Keys.IsSingleGraph);
}
