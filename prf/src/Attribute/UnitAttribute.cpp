/*
 * Loads the unit label by starting the load and cascading over the three trees under "Unit
 * Attribute". ApplyKeys passes each key's current value as the fallback to its read.
 */
#include "prf/src/Attribute/UnitAttribute.h"

#include "prf/src/Attribute/Custom/AttributeValues.h"

void TUnitAttribute::LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) {
  BeginLoad(a, b, c);
  Cascade(a, b, c, "Unit Attribute");
}

void TUnitAttribute::ApplyKeys(const TExtStringList& list) {
  Keys.Visible = list.ReadBool("Visible", Keys.Visible);
  Keys.KmkIndexName = ReadStoredText(list, "KmkIndexName", Keys.KmkIndexName);
  Keys.IsTitle = list.ReadBool("IsTitle", Keys.IsTitle);
  Keys.UnitTitle = ReadStoredText(list, "UnitTitle", Keys.UnitTitle);
}
