// The program as main() builds it, on the offscreen platform, for the Qt
// tests. Its end is counted instead of quitting the application that every
// test shares, and the process's current folder stays where it is.
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <string>

#include "app/aplikacja.h"
#include "app/zdarzenia_okna.h"
#include "files_output/plik_planu.h"
#include "qt/aplikacja_qt.h"
#include "qt/interfejs.h"
#include "qt/okna.h"
#include "qt/uslugi.h"
#include "support/fakes.h"
#include "support/katalog_tymczasowy.h"

struct ProgramQt : ::testing::Test {
  KatalogTymczasowy k;  // the program's folder
  QApplication& qt = aplikacjaQt();
  int zakonczenia = 0;
  qtfront::Interfejs ui{[this] { ++zakonczenia; }};
  qtfront::Uslugi uslugi{ui};
  platform::FakeCurrentFolder folder;
  platform::FakeClipboard schowek;
  app::Aplikacja a;
  QWidget* okno = nullptr;

  // With schowekTestu the program's clipboard is the test's stand-in, not
  // the desktop's.
  explicit ProgramQt(bool schowekTestu = false) : a(uslugiTestu(schowekTestu)) {}

  platform::Services uslugiTestu(bool schowekTestu) {
    platform::Services s = uslugi.uslugi();
    s.currentFolder = &folder;
    if (schowekTestu) s.clipboard = &schowek;
    return s;
  }

  // The start: the main window's Load, the window on screen.
  void SetUp() override {
    uslugi.ustawGlowna(&a.okno);
    a.widok.folderProgramu = k.sciezka.string();
    ui.zdarzenie([&] { app::Main(a); });
    okno = ui.okno(a.okno, false).okno();
    QApplication::processEvents();
  }
  // The small plan of the fixtures, loaded as the file command loads it.
  void wczytajMalyPlan() {
    ui.zdarzenie([&] { files_output::odczytajPlan(a, std::string(DORVASK_FIXTURES) + "/plan_maly.kln"); });
  }
};
