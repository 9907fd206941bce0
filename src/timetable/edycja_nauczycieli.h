// Editing in the teacher day grids naucz(d): the info line of the current
// teacher, the "." that marks an hour unavailable, the pick mode and the
// double-click group lesson in the codes view; subject texts and rooms in
// the subjects view.
#pragma once

namespace app {
struct Aplikacja;
}

namespace timetable {

// The handlers of naucz(d); each acts only in the view it serves.
void zmianaKomorkiNauczyciela(app::Aplikacja& a, int d);             // RowColChange
void klawiszNauczyciela(app::Aplikacja& a, int d, int& klawisz);      // KeyPress
void klawiszWDolNauczyciela(app::Aplikacja& a, int d, int& kod);      // KeyDown
void klawiszWGoreNauczyciela(app::Aplikacja& a, int d, int& kod);     // KeyUp
// Pick mode: the right button picks the current column's teacher and turns
// the pointer into the cross, the right button again leaves.
void myszNauczyciela(app::Aplikacja& a, int d, int przycisk);         // MouseDown
void dwuklikNauczyciela(app::Aplikacja& a, int d);                    // DblClick

}  // namespace timetable
