// The one Qt application that every Qt test of the process shares.
#pragma once
#include <QApplication>

inline QApplication& aplikacjaQt() {
  static int argc = 1;
  static char nazwa[] = "dorvask_qt_tests";
  static char* argv[] = {nazwa, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}
