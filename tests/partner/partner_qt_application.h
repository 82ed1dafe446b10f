#pragma once
// The one QApplication of the partner's desktop tests, on Qt's offscreen
// platform, made by the first test that needs it.
#include <QApplication>
#include <QByteArray>

namespace partner_test {

inline void EnsureQtApplication() {
  static int argc = 1;
  static char name[] = "test_partner";
  static char* argv[] = {name, nullptr};
  if (QApplication::instance()) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(argc, argv);
}

}  // namespace partner_test
