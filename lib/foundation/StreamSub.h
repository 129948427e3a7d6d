// Stream helpers.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>

// Compares count bytes from the current positions (count > 0), the -count
// bytes before them (count < 0), or the whole streams, which must have equal
// sizes (count 0). False when a stream has fewer bytes than that. Both
// positions are restored.
bool CompareStreams(std::istream& a, std::istream& b, int64_t count);

// One byte; EInOutError at the end of the stream.
uint8_t ReadStreamByte(std::istream& stream);
void WriteStreamByte(std::ostream& stream, uint8_t byte);
