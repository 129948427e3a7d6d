// The names that settings give to electronic seals, kept to the seal folders:
// a seal picture is taken only from the seal register's folder, and a seal
// identifier, which becomes part of a temporary file name, may not point
// outside the temporary seal folder.
#pragma once

#include <string>
#include <string_view>

// fileName when it lies inside the seal register's folder ("EInkan\" below
// the host executable's folder) once letter case, "." and ".." and symbolic
// links are resolved; empty otherwise.
std::string SealFileInRegister(std::string_view fileName);

// Raises a settings error when identifier holds "..", "\", "/" or ":".
void CheckSealIdentifier(std::string_view identifier);
