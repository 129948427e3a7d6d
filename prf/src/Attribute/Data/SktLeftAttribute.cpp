/*
 * Uses the "SktLeft" section and column names when any layer holds "SktLeft Attribute", and the
 * "Skt" names otherwise.
 */
#include "prf/src/Attribute/Data/SktLeftAttribute.h"

#include "lib/foundation/PrfTreeIni.h"

void TSktLeftAttribute::LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) {
  std::string section = "SktLeft Attribute";
  if (SelectIniFile(a, b, c, section))
    LoadBlock(a, b, "SktLeft", "SktLeft Attribute", c);
  else
    LoadBlock(a, b, "Skt", "Skt Attribute", c);
}
