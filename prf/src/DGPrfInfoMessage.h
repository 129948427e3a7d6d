// The notice about the tolerance columns, shown at most once per library
// load after the first sheet drawn.
#pragma once

class TPrfOrigin;

void ShowPrfInfoMessage(TPrfOrigin& plugin);
