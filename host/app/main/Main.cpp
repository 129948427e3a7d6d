// lqnhost: prints the form pages of a print-form plug-in (see --help).
#include "host/app/HostRun.h"

int main(int argc, char** argv) { return host::HostMain(argc, argv); }
