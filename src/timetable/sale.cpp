#include "timetable/sale.h"

#include "platform/cp1250.h"
#include "platform/errors.h"
#include "app/aplikacja.h"
#include "shell/sloty.h"
#include "timetable/pule.h"
#include "timetable/komorki_planu.h"

namespace timetable {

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
  for (size_t i = 0; i + 4 <= lista.size(); i += 4)
    if (lista.substr(i, 4) == wpisSali) return i;
  return std::string_view::npos;
}

bool salaOgolna(const app::Aplikacja& a, std::string_view wpisSali) {
  return wpisSali.size() == 4 && wLiscie(a.szk.saleOgolne, wpisSali) != std::string_view::npos;
}

}  // namespace

std::string salaZTekstu(std::string_view tekst) {
  const std::string X = ostatnie(bezKoncowychSpacji(tekst), 3);
  const long v1 = wartosc(ostatnie(X, 1)), v2 = wartosc(ostatnie(X, 2));
  if (v2 > 0 && wartosc(X) == 0) return " " + ostatnie(X, 2);
  if (v1 > 0 && v2 == 0) return "  " + ostatnie(X, 1);
  if (v1 == 0 && v2 == 0) return "   ";
  return shell::wPrawo(X, 3);
}

void zmianaSali(app::Aplikacja& a, int d) {
  auto& w = a.zaznaczenie;
  platform::step([&] {
    // The typed room, its dot cleared.
    const size_t kropka = w.wpis.size() > 2 ? w.wpis.find('.', 2) : std::string::npos;
    if (kropka != std::string::npos) w.wpis[kropka] = ' ';
    w.salaZajeta = 0;
    // The row's free list, worked on apart.
    std::string wolne = a.plan.wolneSale;
    const Zakres z = wolneSaleSlotu(wolne, d, static_cast<int>(w.pozycjaKlasy));
    if (!z.znaleziony()) return;
    std::string lista = shell::srodek(wolne, z.poczatek, z.dlugosc());
    // The old room goes back.
    const std::string komorka =
        bezKoncowychSpacji(wez(a.plan.planKlasPrzedmiotow[static_cast<size_t>(d)], w.pozycjaPrzedmiotu, 6));
    std::string stara;
    if (wartosc(ostatnie(komorka, 3)) > 99)
      stara = ostatnie(komorka, 3) + "_";
    else if (wartosc(ostatnie(komorka, 2)) > 9)
      stara = " " + ostatnie(komorka, 2) + "_";
    else if (wartosc(ostatnie(komorka, 1)) > 0)
      stara = "  " + ostatnie(komorka, 1) + "_";
    if (!stara.empty() && salaOgolna(a, stara) && wLiscie(lista, stara) == std::string::npos) lista += stara;
    // The new room.
    const std::string t = ostatnie(bezKoncowychSpacji(w.wpis), 3);
    std::string nowa;
    if (wartosc(t) > 0)
      nowa = shell::wPrawo(t, 3) + "_";
    else if (wartosc(ostatnie(t, 2)) > 0)
      nowa = " " + ostatnie(t, 2) + "_";
    else if (wartosc(ostatnie(t, 1)) > 0)
      nowa = "  " + ostatnie(t, 1) + "_";
    // A general room must be free.
    if (!nowa.empty() && salaOgolna(a, nowa)) {
      const size_t p = wLiscie(lista, nowa);
      if (p == std::string::npos) {
        w.salaZajeta = 1;
        a.zapytaj(platform::cp1250("Sala zajęta."), 0);
        return;
      }
      lista.erase(p, 4);
    }
    // The row's free list put back.
    wolne.replace(static_cast<size_t>(z.poczatek - 1), static_cast<size_t>(z.dlugosc()), lista);
    a.plan.wolneSale = std::move(wolne);
    w.wolneSaleLekcji = lista;
  });
}

}  // namespace timetable
