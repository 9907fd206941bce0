/*
 * Reads room numbers from cells and typed text, and exchanges rooms against the free list of one
 * day and row. Rooms travel as 4-character entries, the number right-aligned in 3 and then "_",
 * the form in which the lists hold them; an empty entry means no room. wymienSale takes such
 * entries, which salaLekcji, wpisSali and salaZWpisu produce.
 */
#include "timetable/sale.h"

#include "platform/cp1250.h"
#include "platform/errors.h"
#include "shell/sloty.h"
#include "timetable/pule.h"
#include "timetable/komorki_planu.h"

namespace timetable {

using shell::szukaj;
using shell::wartosc;

namespace {

std::string bezKoncowychSpacji(std::string_view s) {
  size_t n = s.size();
  while (n > 0 && s[n - 1] == ' ') --n;
  return std::string(s.substr(0, n));
}

std::string ostatnie(std::string_view s, size_t n) {
  return std::string(s.size() > n ? s.substr(s.size() - n) : s);
}

// Position (0-based, on a 4-character boundary) of a room entry in a list, npos when none.
size_t wLiscie(std::string_view lista, std::string_view wpisSali) {
  // Steps of 4 compare whole entries, never the end of one with the start of the next.
  for (size_t i = 0; i + 4 <= lista.size(); i += 4)
    if (lista.substr(i, 4) == wpisSali) return i;
  return std::string_view::npos;
}

bool salaOgolna(const timetable::Dokument& dok, std::string_view wpisSali) {
  return wpisSali.size() == 4 && wLiscie(dok.szk.saleOgolne, wpisSali) != std::string_view::npos;
}

}  // namespace

// The last three characters are tried as a number, then shorter tails: "mat12" gives " 12" and
// "mata5" gives "  5". For "w100" both short tails are worth 0, but the full "100" is not, so it
// is kept.
std::string salaZTekstu(std::string_view tekst) {
  const std::string X = ostatnie(bezKoncowychSpacji(tekst), 3);
  const long v1 = wartosc(ostatnie(X, 1)), v2 = wartosc(ostatnie(X, 2));
  if (v2 > 0 && wartosc(X) == 0) return " " + ostatnie(X, 2);
  if (v1 > 0 && v2 == 0) return "  " + ostatnie(X, 1);
  // A room ending in "00" is a room all the same: the booking took it.
  if (v1 == 0 && v2 == 0 && wartosc(X) == 0) return "   ";
  return shell::wPrawo(X, 3);
}

std::string wpisSali(std::string_view salaKomorki) {
  const std::string sala = shell::przytnij(std::string(salaKomorki));
  return wartosc(sala) > 0 ? shell::wPrawo(sala, 3) + "_" : std::string();
}

std::string salaLekcji(const timetable::Dokument& dok, int d, int r, long pozycjaPrzedmiotu) {
  const auto& s = dok.szk;
  const long N = s.liczbaKolumnKlas();
  // Undoes komorkaPrzedmiotu: with 10 columns, row 2 and position 155 give 22 - 20 + 1 = 3. A
  // position outside row r falls outside 1 to N and yields no room.
  const long k = (pozycjaPrzedmiotu - 1) / 7 - static_cast<long>(r) * N + 1;
  if (N == 0 || k < 1 || k > N) return {};
  const std::string kod =
      wez(dok.plan.planKlas[static_cast<size_t>(d)], static_cast<long>(r) * dlugoscWiersza(s) + 3 * k - 2, 2);
  if (kod == "==" || kod == "  " || kod.size() != 2) return {};
  const int t = school_data::numerNauczyciela(s, kod);
  if (t == 0) return {};
  return wpisSali(wez(dok.plan.planNauczycieli[static_cast<size_t>(d)], komorkaNauczyciela(s, t, r) + 2, 3));
}

WymianaSali wymienSale(Dokument& dok, int d, int r, const std::string& stara, const std::string& nowa) {
  WymianaSali wynik;
  // The row's free list, worked on apart.
  std::string wolne = dok.plan.wolneSale;
  const Zakres z = wolneSaleSlotu(wolne, d, r);
  if (!z.znaleziony()) return wynik;
  std::string lista = shell::srodek(wolne, z.poczatek, z.dlugosc());
  // The old room goes back before the new one is looked up, so a lesson
  // given the room it has keeps it.
  if (!stara.empty() && salaOgolna(dok, stara) && wLiscie(lista, stara) == std::string::npos) lista += stara;
  if (!nowa.empty() && salaOgolna(dok, nowa)) {
    const size_t p = wLiscie(lista, nowa);
    if (p == std::string::npos) {
      // The old room was put back in the local copy alone, so returning here leaves the plan as it
      // was.
      wynik.zajeta = true;
      return wynik;
    }
    lista.erase(p, 4);
  }
  // Replaces just the stretch before the row's "*"; the list may have grown or shrunk by 4.
  wolne.replace(static_cast<size_t>(z.poczatek - 1), static_cast<size_t>(z.dlugosc()), lista);
  dok.plan.wolneSale = std::move(wolne);
  wynik.wymieniona = true;
  wynik.lista = std::move(lista);
  return wynik;
}

// The longest tail with a positive number wins, from three characters down to one.
std::string salaZWpisu(std::string_view wpis) {
  const std::string t = ostatnie(bezKoncowychSpacji(wpis), 3);
  if (wartosc(t) > 0) return shell::wPrawo(t, 3) + "_";
  if (wartosc(ostatnie(t, 2)) > 0) return " " + ostatnie(t, 2) + "_";
  if (wartosc(ostatnie(t, 1)) > 0) return "  " + ostatnie(t, 1) + "_";
  return {};
}

}  // namespace timetable
