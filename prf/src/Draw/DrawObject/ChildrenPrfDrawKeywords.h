// The keyword providers of the templates, one class per keyword.
#pragma once

#include "prf/src/Draw/DrawObject/ChildrenPrfDrawObject.h"

// Registers one instance of each provider, in the order the registry asks them.
void RegisterChildrenPrfDrawObjects(TChildrenPrfDrawObjectList& list);
