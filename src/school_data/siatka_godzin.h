// The lesson-hours screen: the grid of weekly lessons per class row and
// teacher with its totals; its "OK" is koniec_grid of the bottom button row.
#pragma once
#include <string>

#include "platform/controls.h"
#include "platform/grid.h"

namespace app { struct Aplikacja; }

namespace school_data {

struct SiatkaGodzin {
  SiatkaGodzin();

  platform::Grid grid{"grid"};

  // The cell being edited (0 when none is known yet).
  int wierszEdycji = 0;
  int kolumnaEdycji = 0;
  bool zapisywanie = false;  // a commit is running
};

void polacz(SiatkaGodzin& s, app::Aplikacja& a);

// "Da&ne lekcyjne" (also the toolbar button L): opens the screen.
void otworzDaneLekcyjne(app::Aplikacja& a);
// "OK" of the screen.
void zamknijDaneLekcyjne(app::Aplikacja& a);
// Commits one cell: the matrix, both totals and the two pool runs.
void zapiszGodzinyLekcji(app::Aplikacja& a, int r, int c, std::string& wpisany, const std::string& stary);

}  // namespace school_data
