// Rooms and subject texts typed into the teacher grid of the subjects view:
// the removal of a lesson's room and the Enter that finishes a typed text.
#pragma once
#include <string_view>

#include "school_data/dane_szkoly.h"

namespace app {
struct Aplikacja;
}

namespace timetable {

// Reads wpis, pozycjaKlasy (the row) and pozycjaPrzedmiotu (the lesson's
// cell in planKlasPrzedmiotow(d)); a general room that is not free is
// refused with "Sala zajęta." and salaZajeta 1, and nothing changes.
void zmianaSali(app::Aplikacja& a, int d);

// The room of the lesson in the current cell of naucz(d) goes back to the
// free rooms; the teacher cell and, unless its subject text holds a "-", the
// class cell are left without a room.
void usunSaleNauczyciela(app::Aplikacja& a, int d);

// Enter after a text typed into a teacher cell (wpis, at row pozycjaKlasy
// and column indeksKolumny): a room typed after the class code goes into the
// teacher cell as it is; a subject text ending in a room books the room
// through the room exchange and goes into both cells.
void zatwierdzWpisNauczyciela(app::Aplikacja& a, int d);

}  // namespace timetable
