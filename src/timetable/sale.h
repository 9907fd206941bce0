// The room exchange of the subjects view: a lesson's old room goes back to
// the free rooms of its day and row, the new room is taken from them.
#pragma once
#include <string>
#include <string_view>

namespace app {
struct Aplikacja;
}

namespace timetable {

// Reads wpis, pozycjaKlasy (the row) and pozycjaPrzedmiotu (the lesson's
// cell in planKlasPrzedmiotow(d)); a general room that is not free is
// refused with "Sala zajęta." and salaZajeta 1, and nothing changes.
void zmianaSali(app::Aplikacja& a, int d);

// Whether a free-room list ("  3_ 12_" ...) holds the room entry (4 characters).
inline bool maSale(std::string_view lista, std::string_view wpisSali) {
  for (size_t i = 0; i + wpisSali.size() <= lista.size(); i += 4)
    if (lista.substr(i, wpisSali.size()) == wpisSali) return true;
  return false;
}

// The room at the end of a subject text, as 3 characters (3 blanks: none).
std::string salaZTekstu(std::string_view tekst);

}  // namespace timetable
