// The lines of a multi-line grid cell: a cell's text holds up to four lines
// joined by CR LF (CP932 bytes, split at CR LF only).
#pragma once

#include <string>
#include <string_view>

// The most lines a cell holds.
inline constexpr int kMaxCellLines = 4;

// Line n (from 0) of a cell's text; empty when the text has fewer lines.
std::string CellLineOf(std::string_view text, int n);

// The text made of exactly `lines` lines (taken as 1 to 4): line n is `line`, the
// others are taken from text, missing ones empty, those beyond dropped.
std::string WithCellLine(std::string_view text, int n, std::string_view line, int lines);
