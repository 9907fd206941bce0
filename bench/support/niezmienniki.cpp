/*
 * Recounts the plan from its class grid and compares the result with everything else that should
 * say the same: the pools, the teachers' grid and the counters of each hour. The constructor must
 * run while the unavailable hours are still marked in the plan, since sprawdz later judges placed
 * lessons by that copy. Checks run from the cheap length tests to the cell-by-cell walk and stop
 * at the first mismatch, whose name is returned.
 */
#include "support/niezmienniki.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/cp1250.h"
#include "timetable/pule.h"

namespace bench_support {

namespace {

using Lekcje = std::map<std::pair<std::string, std::string>, long>;  // (class column, teacher code) -> count

// Positions from komorkaKlasy count from 1, hence the - 1 before substr.
std::string komorka(const school_data::DaneSzkoly& s, const timetable::Plan& p, int d, int r, int k) {
  return p.planKlas[static_cast<size_t>(d)].substr(static_cast<size_t>(timetable::komorkaKlasy(s, r, k) - 1), 2);
}

bool lekcja(const std::string& x) { return x != "==" && x != "  "; }

// Group lessons carry the code in small letters, so it is raised first and "ab" finds the same
// teacher as "AB". Entries are four characters long; the result counts from 1, and 0 means the
// code is unknown.
int nauczyciel(const school_data::DaneSzkoly& s, const std::string& kod) {
  const std::string u = platform::upper(kod);
  for (size_t i = 0; i + 2 <= s.kodyNauczycieli.size(); i += 4)
    if (s.kodyNauczycieli.compare(i, 2, u) == 0) return static_cast<int>(i / 4 + 1);
  return 0;
}

// Items of every record of a pool: (record code, item code) counted.
std::map<std::pair<std::string, std::string>, long> pozycje(const std::string& pula, bool odwrotnie) {
  std::map<std::pair<std::string, std::string>, long> m;
  size_t i = 0;
  while (i + 3 <= pula.size()) {
    const std::string kod = pula.substr(i, 2);
    const size_t koniec = pula.find('*', i + 3);
    // Without a closing star the rest of the pool is not counted.
    if (koniec == std::string::npos) break;
    for (size_t j = i + 3; j + 3 <= koniec + 1 && j + 2 <= koniec; j += 3) {
      const std::string item = pula.substr(j, 2);
      m[odwrotnie ? std::make_pair(item, kod) : std::make_pair(kod, item)] += 1;
    }
    i = koniec + 1;
  }
  return m;
}

}  // namespace

long lekcjeUlozone(const school_data::DaneSzkoly& s, const timetable::Plan& p, int d) {
  long n = 0;
  for (int dd = 1; dd <= s.liczbaDni; ++dd) {
    if (d != 0 && dd != d) continue;
    for (int r = 1; r <= s.liczbaLekcji; ++r)
      for (int k = 1; k <= s.liczbaKolumnKlas(); ++k)
        if (lekcja(komorka(s, p, dd, r, k))) ++n;
  }
  return n;
}

long lekcjeWPulach(const timetable::Plan& p) {
  long n = 0;
  for (const auto& [k, v] : pozycje(p.pulaKlas, false)) n += v;
  return n;
}

// Counts only holes exactly one row long: lesson, gap, lesson is one, while two gaps in a row are
// none. An unavailable ".." is not a lesson, so it can be such a hole. The first and last rows
// never qualify.
long okienkaNauczycieli(const school_data::DaneSzkoly& s, const timetable::Plan& p, int d) {
  const std::string& pn = p.planNauczycieli[static_cast<size_t>(d)];
  long n = 0;
  const auto zajety = [&](int t, int r) {
    const std::string x = pn.substr(static_cast<size_t>(timetable::komorkaNauczyciela(s, t, r) - 1), 2);
    return x != "  " && x != "..";
  };
  for (int t = 1; t <= s.liczbaNauczycieliT(); ++t)
    for (int r = 2; r < s.liczbaLekcji; ++r)
      if (!zajety(t, r) && zajety(t, r - 1) && zajety(t, r + 1)) ++n;
  return n;
}

Niezmienniki::Niezmienniki(const school_data::DaneSzkoly& s, const timetable::Plan& p) {
  // Indexed by the day from 1 to 6; element 0 is unused.
  niedostepne_.resize(7);
  for (int d = 1; d <= s.liczbaDni; ++d) {
    const std::string& pn = p.planNauczycieli[static_cast<size_t>(d)];
    std::string& m = niedostepne_[static_cast<size_t>(d)];
    m.assign(pn.size(), ' ');
    // The teacher's heading and the cells are both five characters wide, so one step covers them
    // all. The mark is kept at the same offset as in planNauczycieli, which lets sprawdz use one
    // position for both.
    for (size_t i = 0; i + 2 <= pn.size(); i += 5)
      if (pn.compare(i, 2, "..") == 0) m[i] = '.';
  }
}

std::string Niezmienniki::sprawdz(const school_data::DaneSzkoly& s, const timetable::Plan& p) const {
  const int nK = s.liczbaKolumnKlas(), L = s.liczbaLekcji;
  const long ulozone = lekcjeUlozone(s, p);
  // Placing a lesson takes one item of three characters out of the pool, so ten placed lessons
  // must leave it 30 shorter than full.
  if (static_cast<long>(p.pulaKlas.size()) != s.pelnaDlugoscPuli - 3 * ulozone) return "dlugosc-puli-klas";
  // Recovers the week's lessons from the full length. With 2 columns and 5 lessons the length is
  // 15 + 8 = 23, and (23 - 2 * 4) / 3 = 5. The 8 per teacher below are his two empty records of
  // four characters.
  const long H = (s.pelnaDlugoscPuli - 2 * static_cast<long>(s.kodyKlas.size())) / 3;
  if (static_cast<long>(p.pulaNauczycieli.size()) != 8L * s.liczbaNauczycieliT() + 3 * (H - ulozone))
    return "dlugosc-puli-nauczycieli";
  // Equal lengths could still hide different lessons, so the contents are compared too, as counts
  // that ignore the order of items.
  if (pozycje(p.pulaKlas, false) != pozycje(p.pulaNauczycieli, true)) return "pule-rozne";

  for (int d = 1; d <= s.liczbaDni; ++d) {
    const std::string& pn = p.planNauczycieli[static_cast<size_t>(d)];
    const std::string& nd = niedostepne_[static_cast<size_t>(d)];
    for (int r = 1; r <= L; ++r) {
      int sale = 0, bezSali = 0;
      std::map<int, int> wWierszu;
      for (int k = 1; k <= nK; ++k) {
        const std::string x = komorka(s, p, d, r, k);
        if (!lekcja(x)) continue;
        const int t = nauczyciel(s, x);
        if (t == 0) return "nieznany-nauczyciel";
        // Counted by teacher number, so a whole-class lesson and a group lesson of one teacher in
        // the same row also collide.
        if (++wWierszu[t] > 1) return "nauczyciel-w-dwoch-klasach";
        const long S = timetable::komorkaNauczyciela(s, t, r);
        const std::string kolumna = s.kodyKlas.substr(static_cast<size_t>(2 * (k - 1)), 2);
        if (pn.compare(static_cast<size_t>(S - 1), 2, kolumna) != 0) return "komorka-nauczyciela";
        if (nd[static_cast<size_t>(S - 1)] == '.') return "niedostepna-godzina";
        // The third character of the four-character entry. A teacher with '0' adds to the lessons
        // without a room; one with '1' takes a general room unless the column is found in
        // saleKlas. That search minds letter case, so "1a" does not match "1A".
        const char flaga = s.kodyNauczycieli[static_cast<size_t>(4 * (t - 1) + 2)];
        if (flaga == '0') ++bezSali;
        if (flaga == '1' && s.saleKlas.find(kolumna) == std::string::npos) ++sale;
        // A whole-class lesson with a lesson in the class's own twin column.
        if (k < nK && platform::lower(x) != x && s.kodyKlas.substr(static_cast<size_t>(2 * k), 2) == platform::lower(kolumna) &&
            lekcja(komorka(s, p, d, r, k + 1)))
          return "klasa-i-grupa";
      }
      const long Q = timetable::indeksSlotu(s, d, r);
      // One character for each day and row holds the counter.
      const int zajete = platform::kod48(p.zajeteSale[static_cast<size_t>(Q - 1)]);
      if (zajete != sale) return "zajete-sale";
      if (platform::kod48(p.lekcjeBezSali[static_cast<size_t>(Q - 1)]) != bezSali) return "lekcje-bez-sali";
      // Reached only when the stored counter equals the recount, so this limit applies to the
      // rooms really taken.
      if (zajete > s.liczbaSal) return "sale-ponad-liczbe";
    }
  }
  return {};
}

}  // namespace bench_support
