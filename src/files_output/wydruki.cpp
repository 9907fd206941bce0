/*
 * Builds the printout texts by cutting fixed-width cells out of the plan strings by position.
 * tabeleDnia takes the ruling pieces for the table and view, splits the columns into blocks and
 * fills every row through the cell function of its table; kolumnyNaBlok picks the block width for
 * a view. The teacher list and its clipboard rows both walk the 23-character surname entries and
 * look the hours up through godzinyNauczyciela. Nothing is kept between calls.
 */
#include "files_output/wydruki.h"

#include <algorithm>

#include "platform/cp1250.h"
#include "platform/errors.h"
#include "shell/sloty.h"
#include "timetable/komorki_planu.h"
#include "timetable/sale.h"

namespace files_output {

namespace {

constexpr const char* kKoniec = "\r\n";

// The ruling pieces of one column. gora, kreska and pusty are szerokosc + 1 characters long, a
// cell and its bar, and brak is exactly szerokosc, so the bars line up: width 2 goes with "---"
// and "- ".
struct Kawalki {
  int szerokosc;
  const char *gora, *kreska, *pusty, *brak;
};

Kawalki kawalki(Tabela t, int widok) {
  if (widok == 1)
    return t == Tabela::Klasy ? Kawalki{6, "-------", "______|", "      |", "-     "}
                              : Kawalki{5, "------", "_____|", "     |", "-    "};
  return Kawalki{2, "---", "__|", "  |", "- "};
}

std::string razy(const char* kawalek, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += kawalek;
  return s;
}

// "|  |" on the header row, the lesson number right-aligned between bars.
std::string poczatek(int r) {
  if (r == 0) return "|  |";
  // Row 1 is lesson 0, so 11 lesson rows are numbered 0 to 10.
  const int lekcja = r - 1;
  return lekcja < 10 ? "| " + std::to_string(lekcja) + "|" : "|" + std::to_string(lekcja) + "|";
}

std::string komorkaKlasy(const school_data::DaneSzkoly& s, const timetable::Plan& p, int d, int widok, int kolumna,
                         int r, const Kawalki& k) {
  // A column of the day's grid is not the class's place in the plan string; klasaKolumny
  // translates it, while the length of a row comes from the count of all class columns.
  const int klasa = p.klasaKolumny.get(kolumna, d);
  const long nK = s.liczbaKolumnKlas();
  std::string c;
  if (widok == 1) {
    // The string runs row by row, 7 characters a class, counted from 1; the seventh is left out.
    // With nK 10, row 2 and class 3 the start is 140 + 21 - 6 = 155.
    c = timetable::wez(p.planKlasPrzedmiotow[static_cast<size_t>(d)], 7 * (r * nK) + 7L * klasa - 6, 6);
    // The header row keeps its letters as stored; only lesson rows change case.
    if (r > 0) c = platform::lower(c);
  } else {
    c = timetable::wez(p.planKlas[static_cast<size_t>(d)], r * 3 * nK + 3L * klasa - 2, 2);
    if (r > 0) c = platform::upper(c);
  }
  if (c.compare(0, 2, "==") == 0 || c.compare(0, 2, "  ") == 0) return k.brak;
  return c;
}

std::string komorkaNauczyciela(const school_data::DaneSzkoly& s, const timetable::Plan& p, int d, int t, int r,
                               const Kawalki& k) {
  const long L = s.liczbaLekcji;
  // Unlike the class strings, this one runs teacher by teacher, L + 1 cells of 5 characters each.
  // With L 11, teacher 2 and row 3 the start is 60 + 15 + 1 = 76. The codes view takes only the
  // first 2 characters of a cell.
  const std::string c = timetable::wez(p.planNauczycieli[static_cast<size_t>(d)], (L + 1) * 5 * (t - 1) + 5L * r + 1,
                                       k.szerokosc);
  if (c.find_first_not_of(' ') == std::string::npos || c.compare(0, 2, "..") == 0) return k.brak;
  return c;
}

}  // namespace

int kolumnyNaBlok(Tabela t, int widok, int kolumnyWydruku, int kolumnyWydrukuKlas, int kolumnyWydrukuNauczycieli) {
  if (widok != 1) return kolumnyWydruku;
  return t == Tabela::Klasy ? kolumnyWydrukuKlas : kolumnyWydrukuNauczycieli;
}

std::string tabeleDnia(Tabela t, const school_data::DaneSzkoly& s, const timetable::Plan& p, int d, int widok,
                       int naBlok, const std::string& nazwaDnia) {
  // A count of columns below 1 (from a damaged settings file) prints nothing
  // sensible and would never end: it is a failure of the printout.
  if (naBlok < 1) throw platform::RuntimeError(platform::err::InvalidCall, "columns per block below 1");
  // d indexes the per-day arrays below, so it is checked before the first use.
  if (d < 1 || d > 6) throw platform::RuntimeError(platform::err::SubscriptRange, "day");
  const Kawalki k = kawalki(t, widok);
  const int K = t == Tabela::Klasy ? p.liczbaKolumn[static_cast<size_t>(d)] : s.liczbaNauczycieliT();
  std::string w;
  auto blok = [&](int pierwsza, int n) {
    w += nazwaDnia + kKoniec;
    for (int r = 0; r <= s.liczbaLekcji; ++r) {
      if (r == 0) w += "----" + razy(k.gora, n) + kKoniec;
      if (r == 1) {
        w += "|__|" + razy(k.kreska, n) + kKoniec;
        w += "|  |" + razy(k.pusty, n) + kKoniec;
      }
      w += poczatek(r);
      for (int j = pierwsza; j < pierwsza + n; ++j)
        w += (t == Tabela::Klasy ? komorkaKlasy(s, p, d, widok, j, r, k) : komorkaNauczyciela(s, p, d, j, r, k)) + "|";
      w += kKoniec;
    }
    w += "|__|" + razy(k.kreska, n) + kKoniec;
  };
  // 25 columns with naBlok 10 give blocks from 1, 11 and 21, the last of 5 columns. With no
  // columns the text is empty, without even the day's name.
  const int pelne = K / naBlok;
  for (int b = 1; b <= pelne; ++b) blok((b - 1) * naBlok + 1, naBlok);
  if (K % naBlok > 0) blok(pelne * naBlok + 1, K % naBlok);
  return w;
}

bool godzinyNauczyciela(const school_data::DaneSzkoly& s, const std::string& wpis, std::string& godziny) {
  if (wpis.size() < 23) return false;
  // The entry ends in the code, and the two digits of the hours stand just before that code: in
  // "18AB" the code AB is at 3 and the hours at 1. A position below 3 leaves no room for them.
  const long poz = shell::szukaj(s.godzinyNauczycieli, wpis.substr(21, 2));
  if (poz < 3) return false;
  godziny = std::to_string(shell::wartosc(shell::srodek(s.godzinyNauczycieli, poz - 2, 2)));
  return true;
}

std::string listaNauczycieli(const school_data::DaneSzkoly& s) {
  std::string w;
  const size_t n = s.nazwiskaNauczycieli.size() / 23;
  for (size_t i = 1; i <= n; ++i) {
    // A failing step is skipped and the list goes on.
    platform::step([&] {
      const std::string wpis = s.nazwiskaNauczycieli.substr((i - 1) * 23, 23);
      std::string linia = shell::wPrawo(static_cast<long>(i), 4) + " " + wpis;
      std::string g;
      if (godzinyNauczyciela(s, wpis, g)) linia += "-" + g + " g";
      // The line is appended only when complete, so a failing entry leaves no partial line in the
      // list.
      w += linia + kKoniec;
    });
  }
  return w;
}

std::string wierszeNazwiskIGodzin(const school_data::DaneSzkoly& s) {
  std::string nazwiska, godziny;
  const size_t n = s.nazwiskaNauczycieli.size() / 23;
  for (size_t i = 0; i < n; ++i) {
    const std::string wpis = s.nazwiskaNauczycieli.substr(i * 23, 23);
    // The name ends at the first "_"; an entry without one is taken whole.
    nazwiska += wpis.substr(0, wpis.find('_')) + "\t";
    std::string g;
    if (godzinyNauczyciela(s, wpis, g)) godziny += g + "\t";
  }
  // The last TAB of each row becomes its CR.
  for (std::string* w : {&nazwiska, &godziny})
    if (!w->empty()) w->back() = '\r';
  return nazwiska + godziny;
}

}  // namespace files_output
