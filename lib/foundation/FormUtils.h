// Application-level routines for forms shown from inside a library: cursors
// and the busy state.
#pragma once

#include <string_view>

// Registers the named cursor under the next cursor number (256, 257, ...) and
// returns that number.
int AddCursor(std::string_view resourceName);

// The hourglass while at least one BeginBusy is not yet ended.
void BeginBusy();
void EndBusy();
