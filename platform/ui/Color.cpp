/*
 * Converts between TColor and QColor. A system colour is resolved on each call through
 * kSystemColors, indexed by its low byte, and the application palette of the moment, so a change
 * of palette or style shows at once.
 */
#include "platform/ui/Color.h"

#include <QGuiApplication>
#include <QPalette>

namespace rtl::ui {

namespace {

// The palette role that stands for each system colour; a role of
// NColorRoles marks the colours that have a fixed value instead.
struct SystemColor {
  QPalette::ColorGroup group;
  QPalette::ColorRole role;
  TColor fixed;
};
// Entry i serves the colour 0x80000000 + i: the 25 entries must stay in the order of clScrollBar
// to clInfoBk.
constexpr SystemColor kSystemColors[] = {
    {QPalette::Active, QPalette::Button, 0},                  // clScrollBar
    {QPalette::Active, QPalette::NColorRoles, 0x000000},      // clBackground: the desktop
    {QPalette::Active, QPalette::Highlight, 0},               // clActiveCaption
    {QPalette::Inactive, QPalette::Window, 0},                // clInactiveCaption
    {QPalette::Active, QPalette::Window, 0},                  // clMenu
    {QPalette::Active, QPalette::Base, 0},                    // clWindow
    {QPalette::Active, QPalette::Shadow, 0},                  // clWindowFrame
    {QPalette::Active, QPalette::WindowText, 0},              // clMenuText
    {QPalette::Active, QPalette::Text, 0},                    // clWindowText
    {QPalette::Active, QPalette::HighlightedText, 0},         // clCaptionText
    {QPalette::Active, QPalette::Window, 0},                  // clActiveBorder
    {QPalette::Inactive, QPalette::Window, 0},                // clInactiveBorder
    {QPalette::Active, QPalette::Dark, 0},                    // clAppWorkSpace
    {QPalette::Active, QPalette::Highlight, 0},               // clHighlight
    {QPalette::Active, QPalette::HighlightedText, 0},         // clHighlightText
    {QPalette::Active, QPalette::Button, 0},                  // clBtnFace
    {QPalette::Active, QPalette::Dark, 0},                    // clBtnShadow
    {QPalette::Disabled, QPalette::Text, 0},                  // clGrayText
    {QPalette::Active, QPalette::ButtonText, 0},              // clBtnText
    {QPalette::Inactive, QPalette::WindowText, 0},            // clInactiveCaptionText
    {QPalette::Active, QPalette::Light, 0},                   // clBtnHighlight
    {QPalette::Active, QPalette::Shadow, 0},                  // cl3DDkShadow
    {QPalette::Active, QPalette::Midlight, 0},                // cl3DLight
    {QPalette::Active, QPalette::ToolTipText, 0},             // clInfoText
    {QPalette::Active, QPalette::ToolTipBase, 0},             // clInfoBk
};

}  // namespace

TColor ToTColor(const QColor& color) {
  // Red goes to the low byte and alpha is dropped: QColor(255, 128, 0) gives 0x0080FF.
  return static_cast<TColor>(color.red() | color.green() << 8 | color.blue() << 16);
}

TColor ColorToRGB(TColor color) {
  if (!IsSystemColor(color)) return color;
  // Only the low byte selects the entry, so 0x80000105 reads like clWindow, and any index from
  // 0x19 gives black.
  const unsigned index = color & 0xFF;
  if (index >= std::size(kSystemColors)) return clBlack;
  const SystemColor& s = kSystemColors[index];
  if (s.role == QPalette::NColorRoles) return s.fixed;
  return ToTColor(QGuiApplication::palette().color(s.group, s.role));
}

QColor ToQColor(TColor color) {
  // Handled before ColorToRGB: clNone is not a system colour and would otherwise become an opaque
  // colour. clDefault is masked to 0 here and so gives black.
  if (color == clNone) return QColor(Qt::transparent);
  const TColor rgb = ColorToRGB(color) & 0xFFFFFF;
  // clRed (0x0000FF) gives QColor(255, 0, 0).
  return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

}  // namespace rtl::ui
