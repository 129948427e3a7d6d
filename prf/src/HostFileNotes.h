// Notes on standard error about files of the host folder that the plug-in
// reads for what a sheet shows and finds missing or not a regular file, so
// that a sheet printed without what they hold is not taken for a whole one.
#pragma once

#include <string>
#include <string_view>

// The file at a Windows-form path is a regular file (a link followed).
bool IsRegularFileAt(const std::string& windowsPath);

// Says on standard error "<what> <name> <note>" as the host program says its
// own lines (SayNote), the file named below the host folder with "/" between
// folders: the same name it has below the settings folder it was copied from.
void SayHostFile(std::string_view what, const std::string& windowsPath, std::string_view note);
