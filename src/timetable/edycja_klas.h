// Editing in the class day grids klasa(d): the selection change, typing a
// teacher code, the "=" toggle of a free or closed slot, Delete, the double
// click and the pick mode in the codes view; subject texts and rooms in the
// subjects view; and taking a whole day's unlocked lessons out.
#pragma once

namespace shell {
struct Aplikacja;
}

namespace timetable {

// The handlers of klasa(d); each acts only in the codes view or the
// subjects view as the view allows.
void zmianaKomorkiKlasy(shell::Aplikacja& a, int d);                 // RowColChange
void klawiszKlasy(shell::Aplikacja& a, int d, int& klawisz);          // KeyPress
void klawiszWDolKlasy(shell::Aplikacja& a, int d, int& kod);          // KeyDown
void klawiszWGoreKlasy(shell::Aplikacja& a, int d, int& kod);         // KeyUp
void dwuklikKlasy(shell::Aplikacja& a, int d);                        // DblClick
// Pick mode: the pointer is the cross and wybranyKod holds the code picked
// in the teacher grid; a click on a class cell enters it.
void myszKlasy(shell::Aplikacja& a, int d, int przycisk);             // MouseDown

// Takes every unlocked lesson of biezacyDzien out, asking nothing.
void UsuwanieDanych(shell::Aplikacja& a);
// Takes the lesson at (row, grid column) of biezacyDzien out.
void UsuwanieWpisu(shell::Aplikacja& a, int wiersz, int kolumna);

}  // namespace timetable
