/*
 * Loads the page's settings, adds the page's own offsets to its print adjustment, and draws only
 * the overlay section, on one sheet.
 */
#include "plugins/LQN2000/OverlayPage.h"

#include <utility>

TOverlayPage::TOverlayPage(const std::string& name, double x, double y, std::string suffix)
    : TFrmOrigin(name), x_(x), y_(y), suffix_(std::move(suffix)) {}

void TOverlayPage::LoadPageSettings() {
  TFrmOrigin::LoadPageSettings();
  Adjust.X += x_;
  Adjust.Y += y_;
}

void TOverlayPage::DrawSheet(int32_t) { DrawOverlaySection(suffix_); }
