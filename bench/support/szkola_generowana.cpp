/*
 * Generates a school of one of three sizes, the same on every run because the number sequence has
 * a fixed start. Classes and teachers come first, since they set the rows and columns of the hours
 * table. The dealt hours in godziny then feed the matrix, the totals and both pools, which is why
 * these agree. Day plans follow, then the planning figures, and only then can a context be made to
 * place a trial day and leave locks behind.
 */
#include "support/szkola_generowana.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/cp1250.h"
#include "timetable/kolumny_dnia.h"
#include "timetable/liczby_planowania.h"
#include "timetable/pule.h"
#include "timetable/uklad_dnia.h"
#include "timetable/usuwanie_dnia.h"

namespace bench_support {

namespace {

// Filled by position in parametry, so the order of the fields is part of the table below.
struct Parametry {
  int klasy, podzielone, nauczyciele, lekcje, dni, sale, limitBezSali;
  bool zmiana2, dniWolne, blokady;
};

Parametry parametry(Rozmiar r) {
  switch (r) {
    case Rozmiar::S: return {8, 0, 15, 11, 5, 6, 3, false, false, false};
    case Rozmiar::M: return {30, 6, 45, 11, 5, 20, 4, true, true, false};
    case Rozmiar::L: return {80, 20, 70, 12, 5, 50, 8, false, false, true};
  }
  return {};
}

std::string kodKlasy(int c) {  // ten classes a year: 1A .. 1J, 2A .. 8J
  return std::string(1, static_cast<char>('1' + c / 10)) + static_cast<char>('A' + c % 10);
}

std::string kodNauczyciela(int t) {  // AA, AB, ... skipping nothing: 26 x 26 codes
  return std::string(1, static_cast<char>('A' + t / 26)) + static_cast<char>('A' + t % 26);
}

// Text already n characters or longer comes back whole and is not cut.
std::string wPrawo(const std::string& s, size_t n) { return s.size() >= n ? s : std::string(n - s.size(), ' ') + s; }

// Always two characters for values up to 99, so sorting the texts also sorts the numbers.
std::string tekstGodzin(int n) { return n < 10 ? " " + std::to_string(n) : std::to_string(n); }

// One run of n items of `kod`.
std::string seria(const std::string& kod, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += kod + (i + 1 < n ? " " : ".");
  return s;
}

}  // namespace

const char* nazwaRozmiaru(Rozmiar r) { return r == Rozmiar::S ? "S" : r == Rozmiar::M ? "M" : "L"; }

// Copies the average and the daily targets into the context, so both must be worked out before it
// is called.
timetable::KontekstUkladania SzkolaGenerowana::kontekst(int d) {
  timetable::KontekstUkladania c(*this, stan, d);
  c.sredniaLekcji = sredniaLekcji;
  c.celDzienny = celDzienny;
  return c;
}

SzkolaGenerowana generujSzkole(Rozmiar rozmiar) {
  const Parametry pr = parametry(rozmiar);
  SzkolaGenerowana g;
  auto& s = g.szk;
  auto& p = g.plan;
  const int T = pr.nauczyciele, L = pr.lekcje, D = pr.dni;
  s.liczbaDni = D;
  s.liczbaLekcji = L;
  s.zmiana2Od = 6;
  s.liczbaSal = pr.sale;
  s.limitBezSali = pr.limitBezSali;

  // Classes: every 7th is split into groups (up to the count), every 4th
  // has a room of its own; the last one learns in the second shift.
  std::vector<bool> podzial(static_cast<size_t>(pr.klasy), false);
  // The step is the number of classes divided by the number split: for M it is 30 / 6 = 5, which
  // picks classes 1, 6, 11 up to 26. The test for a positive count comes first and keeps size S
  // from dividing by zero.
  for (int c = 0, n = 0; pr.podzielone > 0 && c < pr.klasy && n < pr.podzielone; ++c)
    if (c % (pr.klasy / pr.podzielone) == 1) podzial[static_cast<size_t>(c)] = true, ++n;
  struct Wiersz { std::string klucz; int kolumna; int klasa; };  // a row of the hours matrix
  std::vector<Wiersz> wiersze;
  std::vector<char> zmiana;  // per class column
  for (int c = 0; c < pr.klasy; ++c) {
    const std::string kod = kodKlasy(c);
    const bool dzielona = podzial[static_cast<size_t>(c)];
    const bool druga = pr.zmiana2 && c == pr.klasy - 1;
    std::string rekord = kod + " ";
    if (c % 4 == 0) {
      // The class record holds the bare number, while saleKlas pads it to three characters: class
      // 0 gives "1A  1.".
      const std::string sala = std::to_string(c + 1);
      rekord += sala;
      s.saleKlas += kod + wPrawo(sala, 3) + ".";
    }
    rekord.resize(19, ' ');
    rekord += dzielona ? '1' : '0';
    // Two characters a day, the shift and a "1"; with five days the record is 19 + 1 + 10 = 30
    // characters.
    for (int d = 1; d <= D; ++d) rekord += std::string(1, druga ? '2' : '1') + "1";
    s.rekordyKlas += rekord;
    s.kodyKlas += kod;
    zmiana.push_back(druga ? '2' : '1');
    // Taken before the twin column is added, so k is the class's own column and k + 1 its twin.
    // Group 1 shares column k with the whole class and group 2 goes to the twin.
    const int k = static_cast<int>(s.kodyKlas.size() / 2);
    // The third character of the key tells the rows apart: a space for the whole class, 1 or 2 for
    // a group. Later loops test klucz[2] for that.
    wiersze.push_back({kod + " ", k, c});
    if (dzielona) {
      const std::string blizniak = platform::lower(kod);
      s.kodyKlas += blizniak;
      zmiana.push_back(druga ? '2' : '1');
      wiersze.push_back({blizniak + "1", k, c});
      wiersze.push_back({blizniak + "2", k + 1, c});
    }
  }
  const int nK = s.liczbaKolumnKlas();
  for (const auto& w : wiersze) s.wierszeGodzin += w.klucz;
  const int R = static_cast<int>(wiersze.size());

  // Teachers: two of three need a room; with days off, every fifth is free
  // on one school day.
  std::vector<int> wolnyDzien(static_cast<size_t>(T), 0);
  for (int t = 0; t < T; ++t) {
    const std::string kod = kodNauczyciela(t);
    const bool sala = t % 3 != 0;
    // With D = 5 every t that leaves 2 when divided by 5 gets day 2 + 1 = 3; the 0 left for the
    // others means no day off.
    if (pr.dniWolne && t % 5 == 2) wolnyDzien[static_cast<size_t>(t)] = t % D + 1;
    std::string rekord = kod + "-Nauczyciel" + std::to_string(t + 1);
    rekord.resize(72, ' ');
    // Six flags are written whatever D is, so the record is always 72 + 6 + 1 + 1 = 80 characters.
    for (int d = 1; d <= 6; ++d) rekord += wolnyDzien[static_cast<size_t>(t)] == d ? '0' : '1';
    rekord += "*";
    rekord += sala ? '1' : '0';
    s.rekordyNauczycieli += rekord;
    // Four characters a teacher, with the room flag in the third, where Niezmienniki reads it.
    s.kodyNauczycieli += kod + (sala ? "1" : "0") + "0";
    std::string nazwisko = "Nauczyciel" + std::to_string(t + 1);
    nazwisko.resize(21, '_');
    s.nazwiskaNauczycieli += nazwisko + kod;
  }
  for (int n = 0; n < pr.sale; ++n) s.saleOgolne += wPrawo(std::to_string(101 + n), 3) + "_";

  // Lesson hours: a whole class has ten subjects (24 lessons a week), a
  // group two of two lessons; teachers are dealt round so that their loads
  // stay even and within their working days.
  std::vector<std::vector<int>> godziny(static_cast<size_t>(R), std::vector<int>(static_cast<size_t>(T), 0));
  std::vector<int> obciazenie(static_cast<size_t>(T), 0);
  const int calaKlasa[] = {4, 3, 3, 3, 2, 2, 2, 2, 2, 1};
  const int grupa[] = {2, 2};
  // Unsigned arithmetic wraps without undefined behaviour, and the higher bits are used because
  // the low ones of such a generator repeat quickly. Another start value or one more call changes
  // every load after it.
  unsigned los = 12345u;
  const auto nastepny = [&] { return los = los * 1103515245u + 12345u, (los >> 16) & 0x7fff; };
  for (int x = 0; x < R; ++x) {
    const bool cala = wiersze[static_cast<size_t>(x)].klucz[2] == ' ';
    const int* h = cala ? calaKlasa : grupa;
    const int n = cala ? 10 : 2;
    std::vector<bool> uzyty(static_cast<size_t>(T), false);
    for (int j = 0; j < n; ++j) {
      int t = static_cast<int>(nastepny() % static_cast<unsigned>(T));
      // The least loaded teacher not yet in this row among a few tries.
      int najlepszy = -1;
      // Steps of 7 modulo T give six different teachers for each of the sizes 15, 45 and 70.
      for (int proba = 0; proba < 6; ++proba, t = (t + 7) % T) {
        const size_t i = static_cast<size_t>(t);
        const int dni = D - (wolnyDzien[i] ? 1 : 0);
        // A teacher takes at most seven lessons per working day: 35 a week over five days, 28 with
        // a day off. The bound of 99 keeps loads to two digits.
        if (uzyty[i] || obciazenie[i] + h[j] > std::min(dni * 7, 99)) continue;
        if (najlepszy < 0 || obciazenie[i] < obciazenie[static_cast<size_t>(najlepszy)]) najlepszy = t;
      }
      // When none of the six fits, the subject is left out, so a class may end with fewer than 24
      // lessons.
      if (najlepszy < 0) continue;
      uzyty[static_cast<size_t>(najlepszy)] = true;
      obciazenie[static_cast<size_t>(najlepszy)] += h[j];
      godziny[static_cast<size_t>(x)][static_cast<size_t>(najlepszy)] = h[j];
    }
  }
  for (int x = 0; x < R; ++x) {
    int suma = 0;
    for (int t = 0; t < T; ++t) {
      const int n = godziny[static_cast<size_t>(x)][static_cast<size_t>(t)];
      // One character for each count, in the encoding platform::znak48 gives; each row ends with
      // its own sum.
      s.macierzGodzin += platform::znak48(n);
      suma += n;
    }
    s.macierzGodzin += platform::znak48(suma);
  }
  for (int t = 0; t < T; ++t) s.macierzGodzin += platform::znak48(obciazenie[static_cast<size_t>(t)]);
  // The corner of the totals is written as '0' and not as the sum of all hours.
  s.macierzGodzin += '0';
  std::vector<std::string> ranking;
  long H = 0;
  for (int t = 0; t < T; ++t) {
    ranking.push_back(tekstGodzin(obciazenie[static_cast<size_t>(t)]) + kodNauczyciela(t));
    H += obciazenie[static_cast<size_t>(t)];
  }
  // Descending by load, and for equal loads the later code goes first: "24AB", "24AA", " 9AC". The
  // padding space sorts below the digits, which keeps one-digit loads last.
  std::sort(ranking.begin(), ranking.end(), std::greater<>());
  for (const auto& e : ranking) s.godzinyNauczycieli += e;
  // Each lesson is three characters in a pool and each column adds four for its code, space and
  // star, which is twice its two letters in kodyKlas.
  s.pelnaDlugoscPuli = 3 * H + 2 * static_cast<long>(s.kodyKlas.size());

  // Pools: per class column its group runs, then its whole-class runs; per
  // teacher his whole-class record, then his group record.
  std::vector<std::string> klasowe(static_cast<size_t>(nK) + 1), cale(static_cast<size_t>(T)), grupowe(static_cast<size_t>(T));
  for (int x = 0; x < R; ++x) {
    const auto& w = wiersze[static_cast<size_t>(x)];
    const bool cala = w.klucz[2] == ' ';
    const std::string kolumna = s.kodyKlas.substr(static_cast<size_t>(2 * (w.kolumna - 1)), 2);
    for (int t = 0; t < T; ++t) {
      const int n = godziny[static_cast<size_t>(x)][static_cast<size_t>(t)];
      if (n == 0) continue;
      const std::string kod = cala ? kodNauczyciela(t) : platform::lower(kodNauczyciela(t));
      std::string& rk = klasowe[static_cast<size_t>(w.kolumna)];
      // Whole-class runs go to the end and group runs to the front, so groups lead the record.
      // Among the groups this puts a later teacher ahead of an earlier one.
      rk = cala ? rk + seria(kod, n) : seria(kod, n) + rk;
      (cala ? cale : grupowe)[static_cast<size_t>(t)] += seria(kolumna, n);
    }
  }
  // A column without hours still gets its record, "1A *".
  for (int k = 1; k <= nK; ++k) p.pulaKlas += s.kodyKlas.substr(static_cast<size_t>(2 * (k - 1)), 2) + " " + klasowe[static_cast<size_t>(k)] + "*";
  for (int t = 0; t < T; ++t)
    p.pulaNauczycieli += kodNauczyciela(t) + " " + cale[static_cast<size_t>(t)] + "*" + platform::lower(kodNauczyciela(t)) +
                         " " + grupowe[static_cast<size_t>(t)] + "*";

  // Day plans.
  for (int d = 1; d <= D; ++d) {
    std::string& pk = p.planKlas[static_cast<size_t>(d)];
    std::string& pp = p.planKlasPrzedmiotow[static_cast<size_t>(d)];
    std::string& pn = p.planNauczycieli[static_cast<size_t>(d)];
    for (int k = 1; k <= nK; ++k) {
      const std::string kod = s.kodyKlas.substr(static_cast<size_t>(2 * (k - 1)), 2);
      // The third character of the heading is the shift, in the place where each cell has its tab.
      pk += kod + zmiana[static_cast<size_t>(k - 1)];
      pp += kod + "     ";
    }
    for (int r = 1; r <= L; ++r)
      for (int k = 1; k <= nK; ++k) {
        pk += r == 1 ? "  \t" : "==\t";
        pp += r == 1 ? "      \t" : "==    \t";
      }
    for (int t = 0; t < T; ++t) {
      pn += kodNauczyciela(t) + "   ";
      // On the day off every cell begins with "..", the mark that Niezmienniki copies; the three
      // blanks after it keep the cell five wide.
      for (int r = 1; r <= L; ++r) pn += wolnyDzien[static_cast<size_t>(t)] == d ? "..   " : "     ";
    }
    p.wolneSale += "d" + std::to_string(d) + ".";
    for (int r = 1; r <= L; ++r) p.wolneSale += "g" + std::to_string(r) + "." + s.saleOgolne + "*";
    timetable::ustawKolumnyKodow(s, p, d);
  }
  // One counter for each row of each school day, all at zero since no lesson is placed yet.
  p.zajeteSale = std::string(static_cast<size_t>(L * D), '0');
  p.lekcjeBezSali = p.zajeteSale;

  // Planning figures, as the planning menu works them out.
  g.sredniaLekcji = timetable::sredniaLekcji(s);
  timetable::policzCeleDzienne(s, g.celDzienny);

  // Locks: a day placed once, every fifth of its lessons locked, the rest
  // taken out again.
  if (pr.blokady) {
    auto c = g.kontekst(1);
    timetable::ukladajDzien(c, timetable::RodzajUkladania::Wierszami);
    int n = 0;
    for (int r = 1; r <= L; ++r)
      for (int j = 1; j <= p.liczbaKolumn[1]; ++j) {
        const long P = timetable::komorkaKlasy(s, r, p.klasaKolumny.get(j, 1));
        const std::string x = p.planKlas[1].substr(static_cast<size_t>(P - 1), 2);
        // The counter moves only for real lessons because the tests before it stop the evaluation
        // on empty cells. Lessons 1, 6, 11 and so on are locked.
        if (x != "==" && x != "  " && n++ % 5 == 0) p.blokadyLekcji.set(j, r, 1, true);
      }
    // Set, like the single locks, before the day is cleared, so that the clearing already sees
    // them.
    p.blokadaDnia[1] = -1;
    timetable::wyczyscDzien(c);
    s.lekcjeZmienione = false;
    // The trial run leaves its traces in the flag and in the state; both are reset so the school
    // is returned as if nothing had been run. The context c was made with this state and is not
    // used after this point.
    g.stan = {};
  }
  return g;
}

}  // namespace bench_support
