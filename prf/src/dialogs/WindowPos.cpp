#include "prf/src/dialogs/WindowPos.h"

#include <QScreen>
#include <QWidget>

#include "lib/foundation/ExtRegistry.h"

namespace {

rtl::TFormGeometry GeometryOf(const QWidget& form, const std::string& name) {
  rtl::TFormGeometry geometry;
  geometry.Name = name;
  const QRect frame = form.frameGeometry();
  geometry.Left = frame.x();
  geometry.Top = frame.y();
  geometry.Width = frame.width();
  geometry.Height = frame.height();
  geometry.WindowState = form.isMinimized()   ? rtl::TWindowState::wsMinimized
                         : form.isMaximized() ? rtl::TWindowState::wsMaximized
                                              : rtl::TWindowState::wsNormal;
  geometry.Sizeable = false;
  if (const QScreen* screen = form.screen()) {
    geometry.ScreenWidth = screen->geometry().width();
    geometry.ScreenHeight = screen->geometry().height();
  }
  return geometry;
}

}  // namespace

void RestoreWindowPos(TExtRegistry& registry, QWidget& form, const std::string& name) {
  rtl::TFormGeometry geometry = GeometryOf(form, name);
  registry.RestoreFormPos(geometry);
  form.move(geometry.Left, geometry.Top);
}

void SaveWindowPos(TExtRegistry& registry, const QWidget& form, const std::string& name) {
  registry.SaveFormPos(GeometryOf(form, name));
}
