#include "shell/aplikacja.h"
#include "shell/polaczenia.h"

namespace school_data {

void polaczDane(shell::Aplikacja& a) {
  // The class, teacher, room and ranking lists keep their items sorted.
  a.okno.klasy.setSorted(true);
  a.okno.nau.setSorted(true);
  a.okno.List1.setSorted(true);
  a.okno.Lista_kody.setSorted(true);
}

}  // namespace school_data
