// The detail dialog under a user's locale that writes numbers with a decimal
// comma, as Qt sets the C library's locale from the user's environment: the
// free value it shows, reads back and stores keeps the "." of the settings
// files, and the control chart reads what it stored.
#include <gtest/gtest.h>

#include <QLocale>

#include <clocale>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "lib/controls/MovEdit.h"
#include "plugins/LQN2000/ChartLines.h"
#include "tests/plugins/LQN2000/dialogs/DetailDialogHost.h"
#include "tests/support/UiRig.h"

namespace {

// The C library's and Qt's locale German while it lives: the locale is
// generated into the build tree (LQN_TEST_LOCALES), so that no system
// locale is needed.
class GermanLocale {
public:
  GermanLocale() : qt_(QLocale()) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    c_ = previous ? previous : "C";
    const char* path = std::getenv("LOCPATH");
    if (path) locPath_ = path;
    setenv("LOCPATH", LQN_TEST_LOCALES, 1);
    active_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  }
  ~GermanLocale() {
    QLocale::setDefault(qt_);
    std::setlocale(LC_ALL, c_.c_str());
    if (locPath_)
      setenv("LOCPATH", locPath_->c_str(), 1);
    else
      unsetenv("LOCPATH");
  }
  GermanLocale(const GermanLocale&) = delete;
  GermanLocale& operator=(const GermanLocale&) = delete;

  // The C library writes numbers with a decimal comma.
  bool Active() const { return active_ && std::string(std::localeconv()->decimal_point) == ","; }

private:
  QLocale qt_;
  std::string c_;
  std::optional<std::string> locPath_;
  bool active_ = false;
};

class DecimalComma : public DetailDialogHost {
protected:
  static std::string StoredNin(TPrfDll& plugin) { return plugin.ReadDataSection("_GrpSetting").Values("Nin"); }
  // The value the control chart draws its free value line at.
  static double ChartNin(TPrfDll& plugin) {
    lqn2000::LoadFreeValueLine(plugin);
    return plugin.Charts.FreeValue.Value;
  }
};

TEST_F(DecimalComma, TheFreeValueKeepsItsPointThroughTheDialog) {
  const GermanLocale german;
  ASSERT_TRUE(german.Active()) << "no locale with a decimal comma in " << LQN_TEST_LOCALES;

  auto plugin = OpenPlugin(3, "[LQN2000_GrpSetting]\r\nNinOn=True\r\nNin=1.5\r\nNinMj=$値\r\n");
  TLQN2000& d = Dialog(*plugin);
  Show(*plugin, {[&] {
         EXPECT_EQ(d.edtNin->Text(), "1.500");
         rig::Click(d.bbtOk);
       }});
  EXPECT_EQ(StoredNin(*plugin), "1.5") << "an OK that changes nothing";
  EXPECT_EQ(ChartNin(*plugin), 1.5);

  EXPECT_TRUE(Show(*plugin, {[&] {
                               d.PageControl->setCurrentWidget(d.tbsSetLine);
                               d.edtNin->setFocus();
                               d.edtNin->selectAll();
                               rig::Type("-2.25");
                               d.edtNinMj->setFocus();
                             },
                             [&] {
                               EXPECT_EQ(d.edtNin->Text(), "-2.250");
                               rig::Click(d.bbtOk);
                             }}));
  EXPECT_EQ(StoredNin(*plugin), "-2.25");
  EXPECT_EQ(ChartNin(*plugin), -2.25);

  Show(*plugin, {[&] {
         EXPECT_EQ(d.edtNin->Text(), "-2.250");
         rig::Click(d.bbtOk);
       }});
  EXPECT_EQ(StoredNin(*plugin), "-2.25");
}

}  // namespace
