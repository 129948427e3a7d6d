// The main of the test programs that show widgets: GoogleTest with a
// QApplication on Qt's offscreen platform, so no display is needed anywhere.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  // Set before the application is made, over any platform the environment names.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests shows nothing and needs no application.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
