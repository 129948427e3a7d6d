// The host functions in the form the plug-ins take them (the types of
// prf/src/Tools_YekWin/YekDll.h), answering from one data engine per process.
// The host program hands the first three to the plug-in; the host data
// library exports all five. No exception leaves them: a fault is written to
// the standard error and the request counts as unanswered.
#pragma once

#include "host/data/DataEngine.h"

namespace host {

// The engine behind the functions below.
DataEngine& ProcessEngine();

int32_t HostVersion(void* appWindow);
int32_t HostData(TYekDll* request);
int32_t HostKshData(TYekKshRequest* request);
int32_t HostKmkTextData(TYekKmkTextRequest* request);
int32_t HostKikTitleData(TYekKikTitleRequest* request);

}  // namespace host
