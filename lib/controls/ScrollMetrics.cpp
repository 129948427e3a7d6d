/*
 * Reads a scroll bar size from the desktop window metrics registry key, where it is stored as a
 * string holding a negative number of twips, and converts it to pixels. A missing key or value
 * gives the style's bar extent; a value of the wrong type, an unreadable value or an out-of-range
 * result gives 0.
 */
#include "lib/controls/ScrollMetrics.h"

#include <cstdint>
#include <string>

#include <QStyle>
#include <QWidget>

#include "platform/registry/Registry.h"
#include "platform/rtl/Format.h"

namespace {

constexpr const char* kKey = "control panel\\desktop\\windowmetrics";

// An inch is 1440 twips; resolutions outside 1 to 1440 give 0, which the reader returns as 0.
int TwipsPerPixel(int pixelsPerInch) { return pixelsPerInch > 0 && pixelsPerInch <= 1440 ? 1440 / pixelsPerInch : 0; }

}  // namespace

int ReadScrollMetric(std::string_view name, int pixelsPerInch, int barPixels) {
  const int twips = TwipsPerPixel(pixelsPerInch);
  if (twips == 0) return 0;
  try {
    rtl::TRegistry reg;
    if (!reg.OpenKeyReadOnly(kKey) || !reg.ValueExists(name)) return barPixels;
    if (reg.GetDataType(name) != rtl::TRegDataType::rdString) return 0;
    int32_t value = 0;
    if (!rtl::TryStrToInt(reg.ReadString(name), value)) return 0;
    // For example, "-255" at 96 pixels per inch gives 15 twips per pixel, so 255 / 15 = 17 pixels.
    const int64_t pixels = -int64_t{value} / twips;
    return pixels >= 0 && pixels <= kMaxScrollMetric ? static_cast<int>(pixels) : 0;
  } catch (const rtl::Exception&) {
    return 0;
  }
}

namespace {

int StyleBarPixels(const QWidget* form) { return form->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, form); }

}  // namespace

int GetScrollBarWidth(const QWidget* form) { return ReadScrollMetric("ScrollWidth", 96, StyleBarPixels(form)); }

int GetScrollBarHeight(const QWidget* form) { return ReadScrollMetric("ScrollHeight", 96, StyleBarPixels(form)); }
