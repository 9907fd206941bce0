/*
 * Prepares a class grid and a teacher grid for each of six days and connects their events to the
 * handlers that edit the plan. The handlers receive the application and the day number, so one set
 * of functions serves the six days. Polacz runs on grids already constructed, and both the grids
 * and the application must outlive the connections, which hold references to them.
 */
#include "timetable/siatki_dnia.h"

#include "app/aplikacja.h"
#include "timetable/blokady.h"
#include "timetable/edycja_klas.h"
#include "timetable/edycja_nauczycieli.h"
#include "timetable/ekran_planu.h"
#include "shell/kolory.h"

namespace timetable {

SiatkiDnia::SiatkiDnia() {
  for (int d = 1; d <= 6; ++d)
    for (platform::Grid* g : {&klasa(d), &naucz(d)}) {
      g->move(100, 465, 9405, 2500);
      g->setBackColor(platform::colour::WindowBackground);
      g->setForeColor(shell::kolor::Granat);
      // The twelve grids share one position and size, so they start hidden; a visible one would
      // cover others.
      g->setVisible(false);
    }
}

void polacz(SiatkiDnia& s, app::Aplikacja& a) {
  using platform::podlacz;
  for (int d = 1; d <= 6; ++d) {
    platform::Grid& k = s.klasa(d);
    // The day is captured by value because the loop variable is gone by the time an event fires;
    // the application is captured by reference.
    podlacz(k.RowColChange, [&a, d] { zmianaKomorkiKlasy(a, d); });
    podlacz(k.KeyPress, [&a, d](int& klawisz) { klawiszKlasy(a, d, klawisz); });
    podlacz(k.KeyDown, [&a, d](int& kod, int) { klawiszWDolKlasy(a, d, kod); });
    podlacz(k.KeyUp, [&a, d](int& kod, int) { klawiszWGoreKlasy(a, d, kod); });
    podlacz(k.DblClick, [&a, d] { dwuklikKlasy(a, d); });
    podlacz(k.MouseDown, [&a, d](int przycisk, int, double, double) { myszKlasy(a, d, przycisk); });
    podlacz(k.GotFocus, [&a, d] { klasaGotFocus(a, d); });
    podlacz(k.LostFocus, [&a, d] { klasaLostFocus(a, d); });
    platform::Grid& n = s.naucz(d);
    // A click in the codes view below the first lesson row shows the
    // teacher's line as a move to the cell does (the teacher grid's own
    // selection handler).
    podlacz(n.Click, [&a, &n] {
      // RowColChange is looked up at the moment of the click, so it does not matter that it is
      // connected further down. The test skips the call while no handler is set.
      if (a.widok.trybWidoku == 0 && n.row() > 1 && n.RowColChange) n.RowColChange();
    });
    podlacz(n.GotFocus, [&a, d] { nauczGotFocus(a, d); });
    podlacz(n.LostFocus, [&a, d] { nauczLostFocus(a, d); });
  }
  // The locks' mouse toggles and the teacher grids' editing.
  for (int d = 1; d <= 6; ++d) {
    platform::Grid& k = s.klasa(d);
    podlacz(k.MouseUp, [&a, d](int przycisk, int, double, double) { myszWGoreKlasy(a, d, przycisk); });
    podlacz(k.Click, [&a, d] { klikKlasy(a, d); });
    platform::Grid& n = s.naucz(d);
    podlacz(n.RowColChange, [&a, d] { zmianaKomorkiNauczyciela(a, d); });
    podlacz(n.KeyPress, [&a, d](int& klawisz) { klawiszNauczyciela(a, d, klawisz); });
    podlacz(n.KeyDown, [&a, d](int& kod, int) { klawiszWDolNauczyciela(a, d, kod); });
    podlacz(n.KeyUp, [&a, d](int& kod, int) { klawiszWGoreNauczyciela(a, d, kod); });
    podlacz(n.MouseDown, [&a, d](int przycisk, int, double, double) { myszNauczyciela(a, d, przycisk); });
    podlacz(n.DblClick, [&a, d] { dwuklikNauczyciela(a, d); });
  }
}

}  // namespace timetable
