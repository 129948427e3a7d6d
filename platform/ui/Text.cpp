/*
 * Converts between CP932 byte strings and QString by way of UTF-8, through the shared encoding
 * routines.
 */
#include "platform/ui/Text.h"

#include "platform/rtl/Encoding.h"
#include "platform/rtl/Errors.h"

namespace rtl::ui {

QString ToQString(std::string_view cp932) { return QString::fromStdString(Cp932ToUtf8(cp932)); }

std::string ToCp932(const QString& text) { return Utf8ToCp932(text.toStdString()); }

std::optional<std::string> ExactCp932(const QString& text) {
  // The strict conversion throws EConvertError on a character without a CP932 form; that becomes
  // nothing.
  try {
    return Utf8ToCp932Strict(text.toStdString());
  } catch (const EConvertError&) {
    return std::nullopt;
  }
}

int Cp932Length(const QString& text) { return static_cast<int>(ToCp932(text).size()); }

}  // namespace rtl::ui
