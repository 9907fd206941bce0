// The room exchange of the subjects view: a lesson's old room goes back to
// the free rooms of its day and row, the new room is taken from them.
#pragma once
#include "timetable/dokument.h"
#include <string>
#include <string_view>

namespace timetable {

// The room held by the lesson of a class cell (row r, the cell at
// pozycjaPrzedmiotu in planKlasPrzedmiotow(d)): its teacher cell's room part
// as a free-list entry, empty when the cell holds no lesson or the lesson no
// room. This is the room that taking the lesson out gives back.
std::string salaLekcji(const Dokument& dok, int d, int r, long pozycjaPrzedmiotu);

// A room part of a teacher cell as a free-list entry (the number
// right-aligned in 3 characters and "_"), empty for no room.
std::string wpisSali(std::string_view salaKomorki);

// Exchanges a lesson's rooms at day d, row r: the old entry (empty: none)
// goes back to the free rooms, the new one (empty: none) is taken; a general
// room that is not free is refused (zajeta) and nothing changes. Rooms that
// are not general are neither returned nor taken. A day and row without a
// free list change nothing either. lista is the row's list after the exchange.
struct WymianaSali {
  bool zajeta = false;
  bool wymieniona = false;
  std::string lista;
};
WymianaSali wymienSale(Dokument& dok, int d, int r, const std::string& stara, const std::string& nowa);

// The new room of a typed text: the number at its end as a free-list entry,
// empty when it ends in none.
std::string salaZWpisu(std::string_view wpis);

// Whether a free-room list ("  3_ 12_" ...) holds the room entry (4 characters).
inline bool maSale(std::string_view lista, std::string_view wpisSali) {
  for (size_t i = 0; i + wpisSali.size() <= lista.size(); i += 4)
    if (lista.substr(i, wpisSali.size()) == wpisSali) return true;
  return false;
}

// The room at the end of a subject text, as 3 characters (3 blanks: none).
std::string salaZTekstu(std::string_view tekst);

}  // namespace timetable
