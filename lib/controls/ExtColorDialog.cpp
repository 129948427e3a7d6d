#include "lib/controls/ExtColorDialog.h"

#include "lib/controls/CustomColors.h"
#include "platform/ui/Application.h"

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
