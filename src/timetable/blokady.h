// Lesson locks: a locked lesson of a class grid stays in place when a whole
// day's lessons are taken out. A lock is set and cleared one cell at a time
// with the mouse, or for the whole current day from the menu, and shows as
// the cell's back colour.
#pragma once
#include "timetable/dokument.h"
#include "timetable/kolumny_dnia.h"  // kolumnyKodow, kolumnaBlokady
#include <vector>

namespace app {
struct Aplikacja;
}

namespace timetable {

// Locks or unlocks the current cell of klasa(d), when it holds a lesson. The
// cell's colour decides, not the stored flag.
void przelaczBlokade(app::Aplikacja& a, int d);
// MouseUp of klasa(d): the right button toggles the current cell's lock.
void myszWGoreKlasy(app::Aplikacja& a, int d, int przycisk);
// Click of klasa(d): toggles the lock while "Blokuj" is ticked; every click
// marks the plan changed.
void klikKlasy(app::Aplikacja& a, int d);

// "&Blokada": locks every lesson of the current day.
void zablokujDzien(app::Aplikacja& a);
// "&Usunięcie blokady": unlocks every cell of the current day.
void odblokujDzien(app::Aplikacja& a);

}  // namespace timetable
