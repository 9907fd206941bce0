/*
 * Places one lesson at a time into a day's timetable, either for a class or for a teacher. Both
 * steps scan a list of dot-ended runs, test each run's last code against gaps, rooms and
 * neighbouring group lessons, and stop at the first that fits. The lesson then leaves the scanned
 * list, enters three plans and the counters, and is removed from the opposite pool, so both pools
 * keep describing the same unplaced lessons. Positions in the text tables count from 1. The
 * context carries the gap figures, lookup tables and pool indexes between calls, and a pool edit
 * that changes a length must be reported to its index.
 */
#include "timetable/kroki_ukladania.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/cp1250.h"
#include "platform/errors.h"
#include "shell/sloty.h"
#include "timetable/pule.h"
#include "timetable/komorki_planu.h"

namespace timetable {

using platform::kod48;
using platform::znak48;
using shell::szukaj;
using shell::wytnij;

namespace {

// Turns a 1-based text position into a string index. The position must be at least 1: 0, which the
// searches return for "not found", would wrap to a huge index.
size_t z(long pos) { return static_cast<size_t>(pos - 1); }

// The numeric value of one character: its digit, 0 when it is none.
int wartoscZnaku(char ch) { return ch >= '0' && ch <= '9' ? ch - '0' : 0; }

// Each slot's counter is a single character, decoded, changed by o and encoded again in place, so
// the string's length and the other slots' positions stay the same.
void dodajDoLicznika(std::string& s, long Q, int o) {
  sprawdzZakres(s, Q, 1);
  s[z(Q)] = znak48(kod48(s[z(Q)]) + o);
}

// The class's reserved room (3 characters after its code in saleKlas), or
// 3 blanks; the twin column's lower-case code finds none.
std::string salaKlasy(KontekstUkladania& c, std::string_view kodKlasy, bool& zarezerwowana) {
  // O is where the 2-character code starts, so the room starts at O + 2: a code at 6 has its room
  // at 8 to 10.
  const long O = salaKodu(c, kodKlasy);
  zarezerwowana = O > 0;
  return O > 0 ? wez(c.szk.saleKlas, O + 2, 3) : std::string("   ");
}

// The class column of a code: its 2-character place in kodyKlas, 0 for none.
int kolumnaKoduW(const school_data::DaneSzkoly& s, std::string_view kod) {
  const std::string& kk = s.kodyKlas;
  // Stepping by two keeps a match from straddling two codes: in "ABCD", "CD" gives column 2 but
  // "BC" gives 0. Case matters here, because a twin column differs from its class only by case.
  for (size_t i = 0; i + 2 <= kk.size(); i += 2)
    if (kk[i] == kod[0] && kk[i + 1] == kod[1]) return static_cast<int>(i / 2 + 1);
  return 0;
}

// Whether a teacher with needs-room flag `flaga` may take a lesson of a class
// (with or without its own room) at slot Q.
bool salaDostepna(const KontekstUkladania& c, char flaga, bool zarezerwowana, long Q) {
  // The counters hold lessons already placed in the slot, so the test is >=: with a limit of 5, a
  // count of 4 still admits one more and 5 does not. Flag '1' is held to the room count only when
  // the class has no room of its own, and other flag values are not limited.
  const auto& s = c.szk;
  if (flaga == '0' && kod48(znak(c.plan.lekcjeBezSali, Q)) >= s.limitBezSali) return false;
  if (flaga == '1' && !zarezerwowana && kod48(znak(c.plan.zajeteSale, Q)) >= s.liczbaSal) return false;
  return true;
}

// Whether the gaps the lesson leaves pass in this pass: none, or exactly
// the pass's allowance for a teacher still without a gap.
bool okienkaPasuja(const KontekstUkladania& c, char cyfraOkienka, int przebieg) {
  // Pass 1 accepts only a sum of 0. Pass 2 also accepts a sum of exactly 1, provided the teacher's
  // gap digit is still 0; a sum of 2 or more fails in both.
  const int suma = c.okienkoGora + c.okienkoDol;
  return suma == 0 || (wartoscZnaku(cyfraOkienka) < 1 && suma == przebieg - 1);
}

// Everything needed to record one placement, gathered before any string is edited. The codes are
// copies, so cutting the list they came from does not disturb them.
struct Lekcja {
  int t;                       // teacher number
  std::string kodNauczyciela;  // in the case of the lesson
  int k;                       // class column
  std::string kodKlasy;        // the class column's code
  int r, d;
  long P;                      // class cell in planKlas(d)
  long S;                      // teacher cell in planNauczycieli(d)
};

// Cuts the candidate of the run whose "." stands at f (the previous run's
// at e, 1 for the first) and moves the rest of the run to the list's end.
void zdejmijIObroc(std::string& lista, long f, long e) {
  // In "AB AB.CD.", f = 6 and e = 1: removing one item leaves "AB.CD.", n = 6 - 2 - 1 = 3, and the
  // rotation gives "CD.AB.". For the run "CD." (e = 6, f = 9) n is 0, as nothing of the run is
  // left to move. Both f and e are out of date afterwards, so the scan must not go on with them.
  zdejmijOstatniaZSerii(lista, f);
  const long od = e > 1 ? e + 1 : e;
  const long n = f - 2 - e - (e > 1 ? 1 : 0);
  if (n > 0) {
    // Cut out and appended at the end: the same as turning the tail round.
    sprawdzZakres(lista, od, n);
    std::rotate(lista.begin() + static_cast<std::ptrdiff_t>(z(od)), lista.begin() + static_cast<std::ptrdiff_t>(z(od) + static_cast<size_t>(n)),
                lista.end());
  }
}

// Writes the lesson into the three plans and the counters (the candidate is
// already off the scanned list); the other pool is the caller's.
void zapiszLekcje(KontekstUkladania& c, const Lekcja& l, bool drugiPrzebiegZOkienkiem) {
  // The teacher's cell takes 5 characters (class code and room), the class cell 2, and the subject
  // cell 6 (teacher code, blank, room). The widths must match the cells, since neighbours follow
  // directly.
  auto& s = c.szk;
  auto& p = c.plan;
  const size_t D = static_cast<size_t>(l.d);
  bool zarezerwowana = false;
  const std::string sala = salaKlasy(c, l.kodKlasy, zarezerwowana);
  pisz(p.planNauczycieli[D], l.kodKlasy + sala, l.S);
  pisz(p.planKlas[D], l.kodNauczyciela, l.P);
  pisz(p.planKlasPrzedmiotow[D], l.kodNauczyciela + " " + sala, pozycjaPrzedmiotuKomorki(l.P));
  c.ndg.rekord(l.t).lekcjeZPlanu[static_cast<size_t>(overtime::RozliczenieNauczyciela::indeks(1, l.d))] += 1;
  // A teacher's entry has 4 characters: code, room flag, gap digit. Teacher 3 starts at b = 9,
  // with the flag at 11 and the digit at 12.
  const long b = 4L * (l.t - 1) + 1;
  const char flaga = znak(s.kodyNauczycieli, b + 2);
  const long Q = indeksSlotu(s, l.d, l.r);
  // These conditions mirror salaDostepna: the counter raised is the one that test reads for the
  // same flag, so the limits hold for the next candidate in this slot.
  if (flaga == '1' && !zarezerwowana) dodajDoLicznika(p.zajeteSale, Q, 1);
  if (flaga == '0') dodajDoLicznika(p.lekcjeBezSali, Q, 1);
  // Raising the gap digit uses up the teacher's allowance: okienkaPasuja then refuses this teacher
  // a further lesson that leaves a gap.
  if (drugiPrzebiegZOkienkiem) dodajDoLicznika(s.kodyNauczycieli, b + 3, 1);
}

// Leaves the placed cell's row and grid column in the context and counts the lesson, whether or
// not an observer is set.
void pokaz(KontekstUkladania& c, const Lekcja& l) {
  c.wiersz = l.r;
  c.kolumna = c.plan.kolumnaKlasy.get(l.k, l.d);
  ++c.umieszczone;
  if (c.obserwator) c.obserwator->lekcjaPokazana(l.d, l.r, c.kolumna, l.t, l.kodNauczyciela, l.kodKlasy);
}

// Cuts the first item of `kod` from the record of `rekordKod` in a pool.
void zdejmijZPuli(KontekstUkladania& c, std::string& pula, std::string_view rekordKod, std::string_view kod) {
  // The lesson stands in both pools, under the class and under the teacher, and the step has so
  // far removed it only from the list it scanned. An item takes 3 characters, its code and a
  // separator, hence the -3 reported to the index.
  const long rekord = rekordPuli(c, pula, rekordKod);
  if (rekord == 0 || !zdejmijLekcje(pula, rekord, kod))
    throw platform::RuntimeError(platform::err::InvalidCall, "lesson missing from the other pool");
  zmianaPuli(c, pula, rekord, -3);
}

}  // namespace

// A character counts as upper case when lowering changes it, so digits, blanks and "=" count as
// neither case. A free or closed cell therefore gives false here and in kodMaly, while a
// mixed-case code gives true in both.
bool kodWielki(std::string_view k) {
  for (char ch : k)
    if (platform::lower(static_cast<unsigned char>(ch)) != static_cast<unsigned char>(ch)) return true;
  return false;
}

bool kodMaly(std::string_view k) {
  for (char ch : k)
    if (platform::upper(static_cast<unsigned char>(ch)) != static_cast<unsigned char>(ch)) return true;
  return false;
}

// The pool is recognised by its address, not its content: a copy of a pool is searched directly
// and does not touch the index.
long rekordPuli(KontekstUkladania& c, const std::string& pula, std::string_view kod) {
  if (&pula == &c.plan.pulaKlas) return c.indeksKlas.znajdz(pula, kod);
  if (&pula == &c.plan.pulaNauczycieli) return c.indeksNauczycieli.znajdz(pula, kod);
  return znajdzRekord(pula, kod);
}

// Call this after an edit that lengthens or shortens a record, with the record's start x and the
// signed change in characters o. For a string that is not one of the plan's two pools it does
// nothing.
void zmianaPuli(KontekstUkladania& c, const std::string& pula, long x, long o) {
  if (&pula == &c.plan.pulaKlas) c.indeksKlas.przesun(x, o);
  if (&pula == &c.plan.pulaNauczycieli) c.indeksNauczycieli.przesun(x, o);
}

// Matches the pair only when both letters are upper case or both lower: looking for "AB" finds
// "AB" and "ab" but not "Ab". The code must have at least 2 characters, as both are read
// unchecked.
bool kodWTekscie(std::string_view tekst, std::string_view kod) {
  const auto u0 = platform::upper(static_cast<unsigned char>(kod[0]));
  const auto u1 = platform::upper(static_cast<unsigned char>(kod[1]));
  const auto m0 = platform::lower(static_cast<unsigned char>(kod[0]));
  const auto m1 = platform::lower(static_cast<unsigned char>(kod[1]));
  const auto* t = reinterpret_cast<const unsigned char*>(tekst.data());
  const size_t n = tekst.size();
  // Every place is looked at, 16 at a time: a row is long and seldom holds
  // the code.
  using Bajty = unsigned char __attribute__((vector_size(16)));
  const auto wszystkie = [](unsigned char b) {
    Bajty v;
    for (int j = 0; j < 16; ++j) v[j] = b;
    return v;
  };
  const Bajty U0 = wszystkie(u0), U1 = wszystkie(u1), M0 = wszystkie(m0), M1 = wszystkie(m1);
  size_t i = 0;
  // Each block compares 16 neighbouring pairs and so reads 17 bytes. With n = 20 only the block at
  // 0 fits, and the loop below tests the pairs starting at 16, 17 and 18.
  for (; i + 17 <= n; i += 16) {
    Bajty a, b;
    std::memcpy(&a, t + i, 16);
    std::memcpy(&b, t + i + 1, 16);
    const auto r = ((a == U0) & (b == U1)) | ((a == M0) & (b == M1));
    // A matching place has all its bits set in r, so the block holds a match when either 64-bit
    // half is non-zero.
    std::uint64_t pol[2];
    std::memcpy(pol, &r, 16);
    if (pol[0] | pol[1]) return true;
  }
  for (; i + 1 < n; ++i)
    if ((t[i] == u0 && t[i + 1] == u1) || (t[i] == m0 && t[i + 1] == m1)) return true;
  return false;
}

// Reads the context's current day, so a step working on day d needs dzien to equal d. Row 0, the
// header, is allowed. The view points into the plan and must not be used after that string is
// reallocated.
std::string_view stanKomorki(const KontekstUkladania& c, int r, int k) {
  if (r < 0 || r > c.szk.liczbaLekcji || k < 1 || k > c.szk.liczbaKolumnKlas()) return {};
  const std::string& pk = c.plan.planKlas[static_cast<size_t>(c.dzien)];
  const long P = komorkaKlasy(c.szk, r, k);
  sprawdzZakres(pk, P, 2);
  return std::string_view(pk).substr(z(P), 2);
}

std::string_view wierszPlanu(const KontekstUkladania& c, int r) {
  const std::string& pk = c.plan.planKlas[static_cast<size_t>(c.dzien)];
  const long n = dlugoscWiersza(c.szk);
  // Row 0 is the header, so row r starts after r full rows: with rows of 30 characters, row 2
  // starts at 61.
  const long P = r * n + 1;
  sprawdzZakres(pk, P, n);
  return std::string_view(pk).substr(z(P), static_cast<size_t>(n));
}

char zmianaKlasy(const KontekstUkladania& c, int k) {
  // A class cell is 3 characters wide, and the shift is the third one: class 2 has it at position
  // 6.
  return znak(c.plan.planKlas[static_cast<size_t>(c.dzien)], 3L * k);
}

int celKlasy(const KontekstUkladania& c, int k) {
  const auto& s = c.szk;
  const int nK = s.liczbaKolumnKlas();
  if (k < 1 || k > nK) return 0;
  // The targets are worked out on first use and kept. They are rebuilt here only when the number
  // of class columns changes, so new values in celDzienny alone do not show until celKolumn is
  // emptied. Entry 0 is unused.
  if (c.celKolumn.size() != static_cast<size_t>(nK) + 1) {
    c.celKolumn.assign(static_cast<size_t>(nK) + 1, 0);
    for (int j = 1; j <= nK; ++j) {
      const std::string kod = s.kodyKlas.substr(static_cast<size_t>(2 * (j - 1)), 2);
      if (kodMaly(kod)) continue;
      const std::string klucz = kod + " ";
      // Rows of the hours matrix are 3 characters; the blank after the code selects the
      // whole-class row. A match at i = 6 is row 3, and a row beyond celDzienny gives a target of
      // 0.
      for (size_t i = 0; i + 3 <= s.wierszeGodzin.size(); i += 3)
        if (s.wierszeGodzin.compare(i, 3, klucz) == 0) {
          const size_t r = i / 3 + 1;
          c.celKolumn[static_cast<size_t>(j)] = r < c.celDzienny.size() ? c.celDzienny[r] : 0;
          break;
        }
    }
  }
  return c.celKolumn[static_cast<size_t>(k)];
}

int ostatniaKlasaDnia(const KontekstUkladania& c) {
  const int d = c.dzien;
  return c.plan.klasaKolumny.get(c.plan.liczbaKolumn[static_cast<size_t>(d)], d);
}

int nauczycielKodu(const school_data::DaneSzkoly& s, std::string_view kod) {
  if (kod.size() != 2) return 0;
  const std::string u = platform::upper(kod);
  // A match counts only at a code's place: the flags and digits between the
  // codes must not make one.
  const std::string& kn = s.kodyNauczycieli;
  // Entries are 4 characters apart, so a match at i = 8 is teacher 3. Only the sought code is
  // raised to upper case; the table is compared as it stands.
  for (size_t i = 0; i + 2 <= kn.size(); i += 4)
    if (kn[i] == u[0] && kn[i + 1] == u[1]) return static_cast<int>(i / 4 + 1);
  return 0;
}

namespace {

// Two bytes make a number from 0 to 65535, which exactly fits the 65536-entry tables. The unsigned
// casts matter for letters above 127, which could otherwise give a negative index.
size_t kluczKodu(std::string_view kod) {
  return static_cast<unsigned char>(kod[0]) * 256u + static_cast<unsigned char>(kod[1]);
}

}  // namespace

int nauczycielKodu(KontekstUkladania& c, std::string_view kod) {
  if (kod.size() != 2) return nauczycielKodu(c.szk, kod);
  auto& m = c.nauczycielWgKodu;
  if (m.empty()) m.assign(65536, -1);
  int& t = m[kluczKodu(kod)];
  const std::string& kn = c.szk.kodyNauczycieli;
  const auto zgodny = [&](int n) {
    const size_t i = 4 * static_cast<size_t>(n - 1);
    return i + 2 <= kn.size() && static_cast<unsigned char>(kn[i]) == platform::upper(static_cast<unsigned char>(kod[0])) &&
           static_cast<unsigned char>(kn[i + 1]) == platform::upper(static_cast<unsigned char>(kod[1]));
  };
  // -1 means not looked up yet and 0 means known to be absent. A remembered number is checked
  // against the table and looked up again if the code has moved, but a remembered 0 is not
  // rechecked, so a code added later stays unknown until the table is emptied.
  if (t < 0 || (t > 0 && !zgodny(t))) t = nauczycielKodu(c.szk, kod);
  return t;
}

// Unlike the teacher lookup, this one keeps case apart: a class and its lower-case twin are
// different columns.
int kolumnaKodu(KontekstUkladania& c, std::string_view kod) {
  if (kod.size() != 2) return 0;
  auto& m = c.kolumnaWgKodu;
  if (m.empty()) m.assign(65536, -1);
  int& k = m[kluczKodu(kod)];
  const std::string& kk = c.szk.kodyKlas;
  const auto zgodna = [&](int n) {
    const size_t i = 2 * static_cast<size_t>(n - 1);
    return i + 2 <= kk.size() && kk[i] == kod[0] && kk[i + 1] == kod[1];
  };
  if (k < 0 || (k > 0 && !zgodna(k))) k = kolumnaKoduW(c.szk, kod);
  return k;
}

long salaKodu(KontekstUkladania& c, std::string_view kod) {
  const std::string& sk = c.szk.saleKlas;
  if (kod.size() != 2) return szukaj(sk, kod);
  // The list is short next to the search; the places found hold for it alone.
  auto& m = c.salaWgKodu;
  // The whole list is compared with the copy the places were found in, and a difference drops them
  // all. Remembered absences are thus renewed too, which the two lookups above do not do.
  if (m.empty() || c.saleKlasZnane != sk) {
    m.assign(65536, -1);
    c.saleKlasZnane = sk;
  }
  int& O = m[kluczKodu(kod)];
  if (O < 0) O = static_cast<int>(szukaj(sk, kod));
  return O;
}

long rekordKlasyKolumny(KontekstUkladania& c, int k) {
  auto& pula = c.plan.pulaKlas;
  // Column k's code starts at 2k - 1, so column 3 is at 5.
  c.kodKlasy = wez(c.szk.kodyKlas, 2L * k - 1, 2);
  c.pozycjaKlasy = rekordPuli(c, pula, c.kodKlasy);
  if (c.pozycjaKlasy == 0) throw platform::RuntimeError(platform::err::InvalidCall, "class record missing");
  const long koniec = koniecRekordu(pula, c.pozycjaKlasy);
  if (koniec == 0) throw platform::RuntimeError(platform::err::InvalidCall, "class record unclosed");
  return koniec;
}

std::string pobierzLekcjeKlasy(KontekstUkladania& c, int k) {
  auto& pula = c.plan.pulaKlas;
  const long koniec = rekordKlasyKolumny(c, k);
  // Items start 3 past the record's start, after the code and a blank, and end before the "*".
  // With the record at 1 and the "*" at 10, the 6 characters from 4 to 9 are cut and -6 is
  // reported. The cut lies after pozycjaKlasy, which therefore stays valid for putting the items
  // back.
  const long od = c.pozycjaKlasy + 3;
  std::string lista = pula.substr(z(od), static_cast<size_t>(koniec - od));
  pula.erase(z(od), static_cast<size_t>(koniec - od));
  zmianaPuli(c, pula, c.pozycjaKlasy, -(koniec - od));
  return lista;
}

void okienkaNauczycielaAuto(KontekstUkladania& c, int d, int r, long S, int k) {
  const std::string& plN = c.plan.planNauczycieli[static_cast<size_t>(d)];
  const int L = c.szk.liczbaLekcji;
  // With no lesson on a side its figure stays 0, so a teacher with an empty day passes the gap
  // test in pass 1.
  c.okienkoGora = 0;
  c.okienkoDol = 0;
  // Steps back to where row 0 of this teacher's block would be, so that row j is at komorki[5 *
  // j]. The range check covers rows 1 to L, the only ones the loops read.
  const long blok = S - 5L * r;
  sprawdzZakres(plN, blok + 5, 5L * L);
  const char* komorki = plN.data() + (blok - 1);
  const auto wolny = [&](int j) { return komorki[5 * j] == ' ' && komorki[5 * j + 1] == ' '; };
  const auto niedostepny = [&](int j) { return komorki[5 * j] == '.' && komorki[5 * j + 1] == '.'; };
  for (int j = r - 1; j >= 1; --j)
    if (!wolny(j) && !niedostepny(j)) {
      // With r = 3 and the nearest lesson above in row 1, k = 1 gives a gap of 1 and k = 0 a
      // distance of 2. Unavailable hours above are skipped whatever the row.
      c.okienkoGora = r - j - k;
      break;
    }
  for (int i = r + 1; i <= L; ++i)
    if (!wolny(i) && (!niedostepny(i) || r >= 5)) {
      c.okienkoDol = i - r - k;
      break;
    }
}

// The list is the one cut from the class's record, so the placed lesson has to be removed only
// from the teachers' pool. An unknown teacher code throws; if no candidate fits, the list and
// plans stay as they were.
void wstawLekcjeKlasy(KontekstUkladania& c, std::string& lista, std::string_view wiersz, long P, int r, int k, int d,
                      std::string_view prawa) {
  const auto& s = c.szk;
  const size_t D = static_cast<size_t>(d);
  const int nK = s.liczbaKolumnKlas();
  const std::string kodKolumny = wez(s.kodyKlas, 2L * k - 1, 2);
  // Groups: a whole-class lesson never goes beside a group-2 lesson in the
  // class's own twin column, nor a group lesson in the twin beside a
  // whole-class one.
  const bool maBlizniaka = k < nK && wez(s.kodyKlas, 2L * k + 1, 2) == platform::lower(kodKolumny);
  const bool jestBlizniakiem = k > 1 && platform::upper(kodKolumny) == wez(s.kodyKlas, 2L * k - 3, 2) &&
                               kodMaly(kodKolumny);
  // The row is indexed from 0 here, so the cell to the left, column k - 1, starts at 3(k - 2): for
  // k = 4 that is 6.
  const std::string_view lewa = jestBlizniakiem ? wiersz.substr(static_cast<size_t>(3 * (k - 2)), 2) : std::string_view();
  bool zarezerwowana = false;
  salaKlasy(c, kodKolumny, zarezerwowana);
  const long Q = indeksSlotu(s, d, r);

  // The second pass rescans the whole list from its first run, now allowing a single gap.
  for (int przebieg = 1; przebieg <= 2; ++przebieg) {
    bool ostatniBezOkienek = false;  // the last candidate that reached the gap test failed it
    long e = 1;
    long f = szukaj(lista, ".");
    while (f > 0) {
      // Runs hold repeats of one code, so testing the item just before the "." stands for the
      // whole run.
      const std::string kod = wez(lista, f - 2, 2);
      const int t = nauczycielKodu(c, kod);
      if (t == 0) throw platform::RuntimeError(platform::err::InvalidCall, "no such teacher");
      const long S = komorkaNauczyciela(s, t, r);
      const long b = 4L * (t - 1) + 1;
      sprawdzZakres(c.plan.planNauczycieli[D], S, 2);
      const char* komorkaN = c.plan.planNauczycieli[D].data() + (S - 1);
      if (!(komorkaN[0] == '.' && komorkaN[1] == '.')) {
        okienkaNauczycielaAuto(c, d, r, S, 1);
        const char cyfra = znak(s.kodyNauczycieli, b + 3);
        if (!okienkaPasuja(c, cyfra, przebieg)) {
          ostatniBezOkienek = true;
        } else {
          ostatniBezOkienek = false;
          // A teacher busy at this row stands in it at the cell of the class his
          // own cell names; only when he does not is the whole row read.
          bool wWierszu = false;
          if (!(komorkaN[0] == ' ' && komorkaN[1] == ' ')) {
            const int kx = kolumnaKodu(c, std::string_view(komorkaN, 2));
            if (kx > 0 && static_cast<size_t>(3 * kx) <= wiersz.size()) {
              const unsigned char a = static_cast<unsigned char>(wiersz[static_cast<size_t>(3 * (kx - 1))]);
              const unsigned char b = static_cast<unsigned char>(wiersz[static_cast<size_t>(3 * (kx - 1) + 1)]);
              // Requiring the same case in both letters follows the rule of kodWTekscie. A false
              // result here only costs the full reading of the row below, so this shortcut cannot
              // hide a teacher already standing in the row.
              wWierszu = platform::upper(a) == platform::upper(static_cast<unsigned char>(kod[0])) &&
                         platform::upper(b) == platform::upper(static_cast<unsigned char>(kod[1])) &&
                         (platform::upper(a) != a) == (platform::upper(b) != b);
            }
          }
          if (!wWierszu) wWierszu = kodWTekscie(wiersz, kod);
          const bool grupa = kodMaly(kod);
          // A whole-class lesson is refused when the twin cell to the right holds a lesson; a
          // free, closed or missing cell does not block it. A group lesson in a twin column is
          // refused when the cell to the left holds an upper-case code.
          const bool obokGrup = !grupa ? (maBlizniaka && !prawa.empty() && !wolna(prawa) && !zamknieta(prawa))
                                       : (jestBlizniakiem && !wolna(lewa) && kodWielki(lewa));
          const char flaga = znak(s.kodyNauczycieli, b + 2);
          if (!wWierszu && !obokGrup && salaDostepna(c, flaga, zarezerwowana, Q)) {
            const bool zOkienkiem = przebieg == 2 && c.okienkoGora + c.okienkoDol == 1;
            // The list is cut first and the scan ends with the return, because the places f and e
            // no longer fit the changed list.
            zdejmijIObroc(lista, f, e);
            const Lekcja l{t, kod, k, kodKolumny, r, d, P, S};
            zapiszLekcje(c, l, zOkienkiem);
            zdejmijZPuli(c, c.plan.pulaNauczycieli, kod, kodKolumny);
            pokaz(c, l);
            return;
          }
        }
      }
      // A "." at the very end means there are no more runs, so the search is not started beyond
      // the text.
      if (f == static_cast<long>(lista.size())) break;
      e = f;
      f = szukaj(lista, ".", f + 1);
    }
    // Only the last candidate to reach the gap test decides. If one fails on gaps and a later one
    // passes them but lacks a room, there is no second pass.
    if (!ostatniBezOkienek) break;
  }
}

// Here the teacher and row are fixed and the class varies. The list is separate from the class
// pool, so the placed lesson is then removed from that pool. Class codes without a column are
// passed over, not thrown on.
void wstawLekcjeNauczyciela(KontekstUkladania& c, std::string& calaKlasa, std::string& grupy, std::string_view kod,
                            long S, int r, long b, int d, int tryb) {
  const auto& s = c.szk;
  const size_t D = static_cast<size_t>(d);
  const int nK = s.liczbaKolumnKlas();
  std::string& lista = tryb == 2 ? calaKlasa : grupy;
  // Reverses b = 4(t - 1) + 1: an entry starting at 9 belongs to teacher 3.
  const int t = static_cast<int>((b - 1) / 4 + 1);
  const char flaga = znak(s.kodyNauczycieli, b + 2);
  const long Q = indeksSlotu(s, d, r);
  const std::string kodLekcji(kod);

  for (int przebieg = 1; przebieg <= 2; ++przebieg) {
    bool ostatniBezOkienek = false;
    long e = 1;
    long f = szukaj(lista, ".");
    while (f > 0) {
      // The context's kodKlasy and nrKlasy change with each candidate and keep the last one
      // examined after the call.
      c.kodKlasy = wez(lista, f - 2, 2);
      c.nrKlasy = kolumnaKodu(c, c.kodKlasy);
      const int k = c.nrKlasy;
      const bool maly = kodMaly(c.kodKlasy);
      bool dalej = k > 0 && (tryb == 3 ? maly : !maly);
      // A whole-class lesson may not share the row with a group lesson in the class's twin column,
      // which stands directly to its right.
      if (dalej && tryb == 2 && k < nK && wez(s.kodyKlas, 2L * k + 1, 2) == platform::lower(c.kodKlasy))
        dalej = !kodMaly(stanKomorki(c, r, k + 1));
      // The reverse case: a group-2 lesson is refused while the column to its left holds a
      // whole-class lesson.
      if (dalej && tryb == 3 && k > 1) {
        const auto lewa = stanKomorki(c, r, k - 1);
        dalej = wolna(lewa) || !kodWielki(lewa);
      }
      if (dalej) {
        const long P = komorkaKlasy(s, r, k);
        // The cell must be free, and a class whose shift digit is above 1 takes lessons only from
        // row zmiana2Od on. With digit 2 and zmiana2Od = 6, row 5 is refused and row 6 accepted; a
        // non-digit counts as 0 and has no such limit.
        dalej = wez(c.plan.planKlas[D], P, 2) == "==" &&
                (r >= s.zmiana2Od || wartoscZnaku(zmianaKlasy(c, k)) <= 1);
        if (dalej) {
          // The gaps depend on the teacher's row and not on the class, so within one pass each
          // candidate reaching this point gets the same verdict.
          okienkaNauczycielaAuto(c, d, r, S, 1);
          const char cyfra = znak(s.kodyNauczycieli, b + 3);
          if (!okienkaPasuja(c, cyfra, przebieg)) {
            ostatniBezOkienek = true;
          } else {
            ostatniBezOkienek = false;
            bool zarezerwowana = false;
            salaKlasy(c, c.kodKlasy, zarezerwowana);
            if (salaDostepna(c, flaga, zarezerwowana, Q)) {
              const bool zOkienkiem = przebieg == 2 && c.okienkoGora + c.okienkoDol == 1;
              const Lekcja l{t, kodLekcji, k, c.kodKlasy, r, d, P, S};
              zdejmijIObroc(lista, f, e);
              zapiszLekcje(c, l, zOkienkiem);
              zdejmijZPuli(c, c.plan.pulaKlas, l.kodKlasy, kodLekcji);
              pokaz(c, l);
              return;
            }
          }
        }
      }
      if (f == static_cast<long>(lista.size())) break;
      e = f;
      f = szukaj(lista, ".", f + 1);
    }
    // A second pass follows only if candidates got as far as the gap test and failed it. Failing
    // on rooms, or finding no free cell, ends the search after pass 1.
    if (!ostatniBezOkienek) break;
  }
}

}  // namespace timetable
