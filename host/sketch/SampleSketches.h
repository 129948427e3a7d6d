// The sketches and the structure drawing of the sample project.
#pragma once

#include <string>

// Writes them into folder (a Linux path, created when missing): the sketches "earthwork" (the
// embankment's cross-section), "pavement" (the pavement's layers) and "site"
// (the road's plan with its survey points), and the structure drawing "wall"
// (a retaining wall).
void WriteSampleSketches(const std::string& folder);
