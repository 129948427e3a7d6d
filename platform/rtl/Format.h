// Number formatting and parsing with the classic Windows run-time semantics
// the forms were designed with. Format strings are interpreted here, never
// handed to printf, so a format that comes from data is safe.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace rtl {

// One argument of Format: an integer, a real or a text.
class FormatArg {
public:
  enum class Kind { Int, UInt, Float, Text };

  FormatArg(int v) : kind_(Kind::Int), int_(v) {}
  FormatArg(long v) : kind_(Kind::Int), int_(v) {}
  FormatArg(long long v) : kind_(Kind::Int), int_(v) {}
  FormatArg(unsigned v) : kind_(Kind::UInt), uint_(v) {}
  FormatArg(unsigned long v) : kind_(Kind::UInt), uint_(v) {}
  FormatArg(unsigned long long v) : kind_(Kind::UInt), uint_(v) {}
  FormatArg(double v) : kind_(Kind::Float), float_(v) {}
  FormatArg(const char* v) : kind_(Kind::Text), text_(v ? std::string_view(v) : std::string_view()) {}
  FormatArg(const std::string& v) : kind_(Kind::Text), text_(v) {}
  FormatArg(std::string_view v) : kind_(Kind::Text), text_(v) {}

  Kind kind() const { return kind_; }
  int64_t AsInt() const { return kind_ == Kind::UInt ? static_cast<int64_t>(uint_) : int_; }
  uint64_t AsUInt() const { return kind_ == Kind::UInt ? uint_ : static_cast<uint64_t>(int_); }
  double AsFloat() const;
  std::string_view AsText() const { return text_; }

private:
  Kind kind_;
  int64_t int_ = 0;
  uint64_t uint_ = 0;
  double float_ = 0;
  std::string_view text_;
};

// "%" ["index:"] ["-"] [width] ["." precision] type, with "*" for width or
// precision taken from the next argument and "%%" for a percent sign.
// Types: d u x (upper-case hex) s f e g n. Width pads with blanks; a precision
// on d, u and x gives the minimum number of digits; on s the maximum length
// (never splitting a double-byte character); on f, n the number of decimals
// (default 2); on e and g the number of significant digits (default 15).
// d, u, x need an integer argument, s a text; e f g n take reals and integers.
// A malformed format or an unfitting argument throws EConvertError, and so
// does a width or precision above 4096 or a negative one from "*".
// Details: a leading "0" in the width is part of the width (no zero flag);
// u and x show a negative value that fits 32 bits as 32-bit two's complement;
// e is FloatToStrF(Exponent, prec, 3), g is FloatToStrF(General, prec, 0)
// ("1E20", "1.5E-6"), f and n are FloatToStrF(Fixed/Number, 18, prec).
// Infinities and NaN print "INF", "-INF", "NAN".
std::string Format(std::string_view format, std::initializer_list<FormatArg> args = {});

std::string IntToStr(int64_t value);
// Upper-case hexadecimal, at least `digits` digits.
std::string IntToHex(uint64_t value, int digits);

// Shortest text of up to 15 significant digits: fixed notation when the
// integer part has at most 15 digits and |value| >= 0.00001, otherwise
// "1.5E20" / "1E-6" (no exponent padding). Infinities "INF"/"-INF", "NAN".
std::string FloatToStr(double value);

enum class TFloatFormat { General, Exponent, Fixed, Number };
// Precision: significant digits (General, Exponent); digits: minimum exponent
// digits (General, Exponent) or decimals (Fixed, Number).
// The exact binary value is rounded half away from zero to `precision`
// significant digits (clamped to 1..18), then, for Fixed and Number, half
// away from zero to `digits` decimals (clamped to 0..18): at precision 15,
// 2.675 gives "2.68"; at 18 (as Format's %.2f) it gives "2.67", since the
// double is 2.67499999999999982... Fixed and Number switch to the General
// form when the integer part has more digits than the precision. Exponent
// digits are clamped to 0..4. A result that rounds to zero has no sign.
std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits);

// Decimal with optional sign, or "$"/"0x" hexadecimal; leading blanks allowed,
// nothing may follow. Out of the 32-bit range (hexadecimal up to FFFFFFFF,
// taken as two's complement) or malformed: EConvertError.
// Blanks are spaces and tabs. StrToInt64 likewise with 64 bits. TryStrToInt
// leaves value unchanged when it returns false.
int32_t StrToInt(std::string_view text);
int64_t StrToInt64(std::string_view text);
bool TryStrToInt(std::string_view text, int32_t& value);
int32_t StrToIntDef(std::string_view text, int32_t def);

// Optional sign, digits with "." as the decimal separator, optional exponent;
// blanks around the number allowed. Malformed or empty: EConvertError.
// No locale, no "inf"/"nan", no hexadecimal; overflow is an error, underflow
// gives 0.
double StrToFloat(std::string_view text);
bool TryStrToFloat(std::string_view text, double& value);
double StrToFloatDef(std::string_view text, double def);

}  // namespace rtl
