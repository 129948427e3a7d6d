// Another application on the tests' X display: a window with an edit that
// takes the focus once it shows, until the program is ended.
#include <QApplication>
#include <QLineEdit>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QLineEdit window;
  window.setWindowTitle(QStringLiteral("other application"));
  window.setGeometry(700, 600, 300, 40);
  window.show();
  window.activateWindow();
  return application.exec();
}
