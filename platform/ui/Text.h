// CP932 text at the edge to Qt. Inside the system every text is a CP932
// byte string; Qt's widgets hold QString. Convert only where the two meet.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <QString>

namespace rtl::ui {

// A CP932 text as Qt shows it; a byte sequence that is no character
// becomes U+FFFD.
QString ToQString(std::string_view cp932);

// The CP932 form of a text; a character without one becomes "?".
std::string ToCp932(const QString& text);

// The CP932 form of a text, or nothing when a character has none (an
// emoji, a character of another script): what an edit refuses.
std::optional<std::string> ExactCp932(const QString& text);

// The length of a text in CP932 bytes, as the classic controls count it;
// a character without a CP932 form counts as the one byte of its "?".
int Cp932Length(const QString& text);

}  // namespace rtl::ui
