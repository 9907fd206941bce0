// Editing in the class day grids klasa(d): the selection change, typing a
// teacher code, the "=" toggle of a free or closed slot, Delete, the double
// click and the pick mode in the codes view; subject texts and rooms in the
// subjects view; and taking a whole day's unlocked lessons out.
#pragma once

namespace app {
struct Aplikacja;
}

namespace timetable {

// An edit in a day grid (a lesson, a free or closed slot, a text, a lock)
// changes the plan, not the class records: the plan counts as unsaved, and
// no save or class-panel confirmation rebuilds the class plans for it.
void planZmieniony(app::Aplikacja& a);

// The handlers of klasa(d); each acts only in the codes view or the
// subjects view as the view allows.
void zmianaKomorkiKlasy(app::Aplikacja& a, int d);                 // RowColChange
void klawiszKlasy(app::Aplikacja& a, int d, int& klawisz);          // KeyPress
void klawiszWDolKlasy(app::Aplikacja& a, int d, int& kod);          // KeyDown
void klawiszWGoreKlasy(app::Aplikacja& a, int d, int& kod);         // KeyUp
void dwuklikKlasy(app::Aplikacja& a, int d);                        // DblClick
// Pick mode: the pointer is the cross and wybranyKod holds the code picked
// in the teacher grid; a click on a class cell enters it.
void myszKlasy(app::Aplikacja& a, int d, int przycisk);             // MouseDown

// Takes every unlocked lesson of biezacyDzien out, asking nothing.
void UsuwanieDanych(app::Aplikacja& a);
// Takes the lesson at (row, grid column) of biezacyDzien out.
void UsuwanieWpisu(app::Aplikacja& a, int wiersz, int kolumna);

}  // namespace timetable
