#include "lib/controls/ExtColorDialog.h"

#include <QFileInfo>
#include <QSettings>

#include "lib/controls/CustomColors.h"
#include "platform/ui/Application.h"

namespace ext_color_dialog_detail {

namespace {

// The folder of Qt's settings file of the user: where the user's settings
// of every organisation go.
QString UserSettingsFolder() {
  return QFileInfo(QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName()).absolutePath();
}

}  // namespace

// Without a temporary folder the settings go to one that cannot be made.
TQtSettingsAside::TQtSettingsAside() : before_(UserSettingsFolder()) {
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                     aside_.isValid() ? aside_.path() : QStringLiteral("/dev/null"));
}

TQtSettingsAside::~TQtSettingsAside() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, before_); }

}  // namespace ext_color_dialog_detail

TExtColorDialog::TExtColorDialog(QWidget* parent) : QColorDialog(rtl::ui::CheckedParent(parent)) {
  setOption(QColorDialog::DontUseNativeDialog);
}

bool TExtColorDialog::Execute() {
  rtl::ui::RequireApplication();
  const TCustomColors stored = LoadCustomColors(Section);
  for (int i = 0; i < kCustomColorCount; ++i) QColorDialog::setCustomColor(i, rtl::ui::ToQColor(stored[i]));
  setCurrentColor(rtl::ui::ToQColor(rtl::ui::ColorToRGB(Color)));
  if (exec() != QDialog::Accepted) return false;
  Color = rtl::ui::ToTColor(selectedColor());
  TCustomColors chosen;
  for (int i = 0; i < kCustomColorCount; ++i) chosen[i] = static_cast<int32_t>(rtl::ui::ToTColor(QColorDialog::customColor(i)));
  SaveCustomColors(Section, chosen);
  return true;
}
