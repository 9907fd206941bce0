#include "timetable/usuwanie_dnia.h"

#include "timetable/lekcja.h"

namespace timetable {

namespace {

// The document's pools changed under the context's index.
void puleZmienione(KontekstUkladania& c) {
  c.indeksKlas.uniewaznij();
  c.indeksNauczycieli.uniewaznij();
}

}  // namespace

void wyczyscDzien(KontekstUkladania& c) {
  // The clearing marks the plan changed, as a cleared cell does.
  c.szk.lekcjeZmienione = true;
  c.usuniete += wyczyscDzien(c, c.dzien).usuniete;
  c.wiersz = 2;
  c.kolumna = 1;
}

void usunLekcjeKomorki(KontekstUkladania& c, int r, int k) {
  const int kolumna = c.plan.kolumnaKlasy.get(k, c.dzien);
  if (kolumna < 1) return;
  const ZmianaWpisu w = wpiszLekcje(c.dok, c.dzien, r, kolumna, "  ");
  if (w.odmowa == Odmowa::Brak) ++c.usuniete;
  puleZmienione(c);
}

}  // namespace timetable
