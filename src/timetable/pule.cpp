/*
 * Locates and edits records, items and cells in the plan's strings by character arithmetic,
 * counting from 1, with 0 for a failed search. A lookup yields a record's start; the edits of a
 * record take it, find the closing "*" themselves and change nothing when either is absent, so a
 * failed lookup can be passed straight on. IndeksPuli keeps the starts between edits and is told
 * through przesun where the pool grew or shrank. The cell functions rely on fixed widths, and the
 * free-room functions on nested day and row marks.
 */
#include "timetable/pule.h"

#include <algorithm>
#include <cstdint>

#include "platform/cp1250.h"
#include "shell/sloty.h"

namespace timetable {

using shell::nadpisz;
using shell::srodek;
using shell::szukaj;
using shell::wstaw;
using shell::wytnij;

namespace {

bool maleLitery(std::string_view kod) { return platform::upper(kod) != kod; }

}  // namespace

// The size matches indeksSlotu: with 8 lessons and 5 days there are 40 counters, and the last slot
// has index 8 * 4 + 8 = 40. A negative day count is taken as 0.
void zerujLicznikiSal(const school_data::DaneSzkoly& s, Plan& p) {
  const long n = static_cast<long>(s.liczbaLekcji) * std::max(0, s.liczbaDni);
  p.zajeteSale = shell::zera(n);
  p.lekcjeBezSali = shell::zera(n);
}

long dlugoscWiersza(const school_data::DaneSzkoly& s) { return 3L * s.liczbaKolumnKlas(); }

long indeksSlotu(const school_data::DaneSzkoly& s, int d, int r) {
  return static_cast<long>(s.liczbaLekcji) * (d - 1) + r;
}

long znajdzRekord(std::string_view pula, std::string_view kod) {
  if (kod.empty()) return 0;
  // A record starts at the pool's start or right after a "*": those places
  // are walked in order, which finds the same first record as a search for
  // "code " with the "*" checked before it, without looking into the items.
  const size_t n = kod.size();
  const auto pasuje = [&](size_t i) {
    // The length test comes first: i may equal the pool's size after a final "*", and no character
    // may be read there. It also guarantees room for the blank after the code.
    if (pula.size() - i <= n || pula[i] != kod[0] || pula[i + n] != ' ') return false;
    for (size_t j = 1; j < n; ++j)
      if (pula[i + j] != kod[j]) return false;
    return true;
  };
  if (pasuje(0)) return 1;
  // g counts from 0, so the record after that "*" starts at g + 2 counted from 1: in "1A AB.*1B
  // CD.*" the "*" has g = 6 and 1B is at 8.
  for (size_t g = pula.find('*'); g != std::string_view::npos; g = pula.find('*', g + 1))
    if (pasuje(g + 1)) return static_cast<long>(g) + 2;
  return 0;
}

void IndeksPuli::zbuduj(std::string_view pula) {
  numer_.assign(65536, 0);
  poczatki_.clear();
  ostatni_ = 0;
  dlugosc_ = pula.size();
  gotowy_ = true;
  size_t b = 0;  // 0-based start of a record: the pool's start or right after a "*"
  for (;;) {
    if (b + 3 <= pula.size() && pula[b + 2] == ' ') {
      const size_t n = static_cast<unsigned char>(pula[b]) * 256u + static_cast<unsigned char>(pula[b + 1]);
      poczatki_.push_back(static_cast<std::int32_t>(b + 1));
      // Numbers count from 1 because 0 means no record. A repeated code keeps its first number,
      // which agrees with znajdzRekord.
      if (numer_[n] == 0) numer_[n] = static_cast<int>(poczatki_.size());
    }
    const size_t g = pula.find('*', b);
    if (g == std::string_view::npos) break;
    b = g + 1;
  }
}

long IndeksPuli::znajdz(std::string_view pula, std::string_view kod) {
  if (kod.size() != 2) return znajdzRekord(pula, kod);
  const size_t n = static_cast<unsigned char>(kod[0]) * 256u + static_cast<unsigned char>(kod[1]);
  // The first pass uses the starts as they stand; if the pool does not hold the code at the
  // remembered place, the second pass rebuilds them and looks again.
  for (int proba = 0; proba < 2; ++proba) {
    if (!gotowy_ || dlugosc_ != pula.size() || proba == 1) zbuduj(pula);
    const int nr = numer_[n];
    if (nr == 0) return 0;
    const long p = poczatki_[static_cast<size_t>(nr - 1)];
    const size_t i = static_cast<size_t>(p - 1);
    if (i + 3 <= pula.size() && pula[i] == kod[0] && pula[i + 1] == kod[1] && pula[i + 2] == ' ' &&
        (i == 0 || pula[i - 1] == '*')) {
      ostatni_ = static_cast<size_t>(nr - 1);
      return p;
    }
  }
  return 0;
}

// A start at or before x stays. With starts 1, 8 and 15, x = 10 and o = 3, only 15 moves, to 18; a
// removed item passes o = -3. The stored length changes too, otherwise the next znajdz would
// rebuild the whole index.
void IndeksPuli::przesun(long x, long o) {
  if (!gotowy_) return;
  // The starts are in the pool's order: only those after x move. An edit
  // mostly falls in the record found last.
  const size_t n = poczatki_.size();
  size_t od;
  if (ostatni_ < n && poczatki_[ostatni_] <= x && (ostatni_ + 1 == n || poczatki_[ostatni_ + 1] > x))
    od = ostatni_ + 1;
  else
    od = static_cast<size_t>(std::upper_bound(poczatki_.begin(), poczatki_.end(), x) - poczatki_.begin());
  const auto p = static_cast<std::int32_t>(o);
  for (size_t i = od; i < n; ++i) poczatki_[i] += p;
  dlugosc_ = static_cast<size_t>(static_cast<long>(dlugosc_) + o);
}

long rekordKlasy(const Plan& p, std::string_view kodKlasy) { return znajdzRekord(p.pulaKlas, kodKlasy); }

long rekordNauczyciela(const Plan& p, std::string_view kodLekcji) {
  return znajdzRekord(p.pulaNauczycieli, kodLekcji);
}

// The search begins at rekord + 3, past a two-character code and its blank.
long koniecRekordu(std::string_view pula, long rekord) {
  if (rekord < 1) return 0;
  return szukaj(pula, "*", rekord + 3);
}

std::string pozycjeRekordu(std::string_view pula, long rekord) {
  const long k = koniecRekordu(pula, rekord);
  if (k == 0) return {};
  return srodek(pula, rekord + 3, k - rekord - 3);
}

long pierwszaLekcja(std::string_view pula, long rekord, std::string_view kod) {
  const long k = koniecRekordu(pula, rekord);
  if (k == 0 || kod.size() != 2) return 0;
  // Steps of 3 keep p on the first character of an item, so a match cannot straddle two items.
  for (long p = rekord + 3; p + 2 < k; p += 3)
    if (pula.substr(static_cast<size_t>(p - 1), 2) == kod) return p;
  return 0;
}

// Cutting from the front keeps the run's closing "." in place: "AB AB.CD." becomes "AB.CD.", and a
// run of one item disappears with its ".".
bool zdejmijLekcje(std::string& pula, long rekord, std::string_view kod) {
  const long p = pierwszaLekcja(pula, rekord, kod);
  if (p == 0) return false;
  wytnij(pula, 3, p);
  return true;
}

void zdejmijOstatniaZSerii(std::string& lista, long f) {
  if (f < 3) return;
  wytnij(lista, 3, f - 2);
  // For "AB AB.CD." and f = 6 the cut leaves "AB CD.", and the "." written at 3 makes it "AB.CD.".
  // With f = 3 nothing stands before the cut item.
  if (f > 3) nadpisz(lista, ".", f - 3);
}

// From "1A AB.*", giving back AB makes "1A AB AB.*", CD makes "1A AB.CD.*" and ef makes "1A
// ef.AB.*". The blank after a repeated code joins it to the existing run, while a new code closes
// its own run with ".".
void oddajLekcjeKlasie(std::string& pulaKlas, long rekord, std::string_view kodNauczyciela) {
  const long k = koniecRekordu(pulaKlas, rekord);
  if (k == 0) return;
  const std::string kod(kodNauczyciela);
  if (const long p = pierwszaLekcja(pulaKlas, rekord, kod)) {
    wstaw(pulaKlas, kod + " ", p);
  } else if (maleLitery(kod)) {
    wstaw(pulaKlas, kod + ".", rekord + 3);
  } else {
    wstaw(pulaKlas, kod + ".", k);
  }
}

void oddajLekcjeNauczycielowi(std::string& pulaNauczycieli, long rekord, std::string_view kodKlasy) {
  if (koniecRekordu(pulaNauczycieli, rekord) == 0) return;
  const std::string kod(kodKlasy);
  if (const long p = pierwszaLekcja(pulaNauczycieli, rekord, kod))
    wstaw(pulaNauczycieli, kod + " ", p);
  else
    wstaw(pulaNauczycieli, kod + ".", rekord + 3);
}

// Row 0 takes up a full row as well. With 10 columns, row 2 and column 3 give 2 * 30 + 6 + 1 = 67.
long komorkaKlasy(const school_data::DaneSzkoly& s, int r, int k) {
  return r * dlugoscWiersza(s) + 3L * (k - 1) + 1;
}

long komorkaPrzedmiotu(const school_data::DaneSzkoly& s, int r, int k) {
  return 7L * (static_cast<long>(r) * s.liczbaKolumnKlas() + k - 1) + 1;
}

// Whole-number division accepts any of the cell's 3 characters: P from 67 to 69 gives 7 * 22 + 1 =
// 155, the same as komorkaPrzedmiotu for row 2, column 3 of 10.
long pozycjaPrzedmiotuKomorki(long P) { return 7 * ((P - 1) / 3) + 1; }

// A teacher's block has liczbaLekcji + 1 rows of 5 characters, class code then room. With 8
// lessons, teacher 2 in row 3 is at 45 + 15 + 1 = 61 and the room at 63.
long komorkaNauczyciela(const school_data::DaneSzkoly& s, int t, int r) {
  return (s.liczbaLekcji + 1L) * 5 * (t - 1) + 5L * r + 1;
}

long salaKomorkiNauczyciela(const school_data::DaneSzkoly& s, int t, int r) {
  return komorkaNauczyciela(s, t, r) + 2;
}

std::string nazwiskoNauczyciela(const school_data::DaneSzkoly& s, int t) {
  if (t < 1) return {};
  std::string wpis = srodek(s.nazwiskaNauczycieli, 23L * (t - 1) + 1, 23);
  const size_t p = wpis.find('_');
  if (p != std::string::npos) wpis.resize(p);
  return wpis;
}

Zakres wolneSaleSlotu(std::string_view wolneSale, int d, int r) {
  const std::string dzien = "d" + std::to_string(d) + ".";
  const long pd = szukaj(wolneSale, dzien);
  if (pd == 0) return {};
  // The day's block ends where the next day begins.
  long kd = szukaj(wolneSale, "d", pd + static_cast<long>(dzien.size()));
  if (kd == 0) kd = static_cast<long>(wolneSale.size()) + 1;
  const std::string wiersz = "g" + std::to_string(r) + ".";
  const long pg = szukaj(wolneSale, wiersz, pd);
  // A row found at or past kd belongs to a later day, so it counts as missing here. The "." in the
  // mark keeps row 1 from matching "g11.".
  if (pg == 0 || pg >= kd) return {};
  const long poczatek = pg + static_cast<long>(wiersz.size());
  const long koniec = szukaj(wolneSale, "*", poczatek);
  if (koniec == 0 || koniec >= kd) return {};
  return {poczatek, koniec};
}

std::string listaWolnychSal(std::string_view wolneSale, int d, int r) {
  const Zakres z = wolneSaleSlotu(wolneSale, d, r);
  if (!z.znaleziony()) return {};
  return srodek(wolneSale, z.poczatek, z.dlugosc());
}

long lekcjeNauczyciela(const Plan& p, const std::string& kod) {
  const std::string K = platform::upper(kod);
  long n = 0;
  for (const std::string& k : {K, platform::lower(K)}) {
    const long r = znajdzRekord(p.pulaNauczycieli, k);
    // An item is 3 characters, so "1A 1A.1B." counts as 3 lessons.
    if (r > 0) n += static_cast<long>(pozycjeRekordu(p.pulaNauczycieli, r).size()) / 3;
  }
  return n;
}

}  // namespace timetable
