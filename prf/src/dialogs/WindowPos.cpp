/*
 * Converts a form's geometry to and from the registry's stored form record, then keeps the
 * restored position on the work area of its screen.
 */
#include "prf/src/dialogs/WindowPos.h"

#include <QWidget>

#include "lib/foundation/ExtRegistry.h"
#include "platform/ui/WindowPlace.h"

namespace {

// A window that shows less than this at an edge of the work area is moved.
constexpr int kScreenMargin = 40;

rtl::TFormGeometry GeometryOf(const QWidget& form, const std::string& name) {
  rtl::TFormGeometry geometry;
  geometry.Name = name;
  const QRect client = form.geometry();
  geometry.Left = client.x();
  geometry.Top = client.y();
  geometry.Width = client.width();
  geometry.Height = client.height();
  geometry.WindowState = form.isMinimized()   ? rtl::TWindowState::wsMinimized
                         : form.isMaximized() ? rtl::TWindowState::wsMaximized
                                              : rtl::TWindowState::wsNormal;
  geometry.Sizeable = false;
  // When saving, the work area recorded is the one under the centre of the form.
  const QRect area = rtl::ui::WorkArea(form, client.center());
  geometry.ScreenLeft = area.x();
  geometry.ScreenTop = area.y();
  geometry.ScreenWidth = area.width();
  geometry.ScreenHeight = area.height();
  return geometry;
}

}  // namespace

void RestoreWindowPos(TExtRegistry& registry, QWidget& form, const std::string& name) {
  rtl::TFormGeometry geometry = GeometryOf(form, name);
  registry.RestoreFormPos(geometry);
  const QPoint stored(geometry.Left, geometry.Top);
  // The position RestoreFormPos leaves, whether stored or centred, is fitted to the work area at
  // that point. Frame margins are counted, so the window keeps at least kScreenMargin pixels
  // visible at each edge.
  const QPoint at = rtl::ui::FitToWorkArea(stored, form.size(), rtl::ui::FrameMargins(form),
                                           rtl::ui::WorkArea(form, stored), kScreenMargin);
  // The form's current size is kept; the stored width and height are not applied.
  form.setGeometry(QRect(at, form.size()));
}

void SaveWindowPos(TExtRegistry& registry, const QWidget& form, const std::string& name) {
  registry.SaveFormPos(GeometryOf(form, name));
}
