// The application root: the folder that holds the host's item definitions.
#pragma once

#include <string>

// The host folder or its nearest ancestor that holds "KOJ\Def\KOJSET.SET",
// as a Windows-form path with a trailing "\"; empty when there is none.
std::string FindApplicationRoot();
