/*
 * Loads a survey-point block: the shared grid section first, then the named section with its
 * columns. Each layer overrides only the Keys fields it names, because every read passes the
 * current value as its default.
 */
#include "prf/src/Attribute/Data/SktAttribute.h"

#include "lib/foundation/SettingsNumbers.h"
#include "prf/src/Attribute/Custom/AttributeValues.h"

void TSktAttribute::LoadBlock(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& grid, const std::string& section,
                              TPrfTreeIni* c) {
  // This has to run before LoadOwnSection, which carries on from the block-wide load.
  TSKmkGridAttribute::LoadAttribute(a, b, c);
  LoadOwnSection(a, b, grid, section, c);
}

void TSktAttribute::ApplyBlockKeys(const TExtStringList& list) {
  TSktKeys& k = Keys;
  k.Visible = list.ReadBool("Visible", k.Visible);
  k.RWidth = ReadWhole(TNumberKind::Ratio, {list, "RWidth"}, k.RWidth);
  k.Name = ReadStoredText(list, "Name", k.Name);
  k.RHeight = ReadWhole(TNumberKind::Ratio, {list, "RHeight"}, k.RHeight);
  k.IsConnect = list.ReadBool("IsConnect", k.IsConnect);
  k.IsSlash = list.ReadBool("IsSlash", k.IsSlash);
  k.TateLineWidth = ReadLineWidth({list, "TateLineWidth"}, k.TateLineWidth);
  k.YokoLineWidth = ReadLineWidth({list, "YokoLineWidth"}, k.YokoLineWidth);
}
