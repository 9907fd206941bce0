/*
 * Saves and reads whole plan files and compares them with a reference file byte by byte. budujPlan
 * fills an application with the state that the reference file describes, and obraz turns a state
 * into one text, so a round trip is a comparison of two texts. Damaged files are made by cutting
 * the reference or replacing one of its lines; they must fail and leave the state as it was. The
 * remaining tests cover failed saves, ending the program after a save, rebuilding the class plans,
 * and number formatting.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "files_output/plik_planu.h"
#include "platform/errors.h"
#include "support/aplikacja_testowa.h"
#include "support/katalog_tymczasowy.h"
#include "timetable/ulozone_lekcje.h"

namespace fs = std::filesystem;
using files_output::ZawartoscPlanu;

namespace {

// The line positions and section starts used below hold for this file alone: three days, three
// teachers, three class columns.
const fs::path kWzorzec = fs::path(DORVASK_FIXTURES) / "plan_maly.kln";

using Pliki = KatalogTymczasowy;

// A small school: classes 1A (split, room 12) and 1B (no lessons on day 3),
// teachers AB, CD (needs no room, day 3 off) and EF, three days of 11 rows,
// three lessons placed and three locks.
void budujPlan(app::Aplikacja& a) {
  auto& s = a.szk;
  auto& p = a.plan;
  const int D = 3, L = 11;
  s.liczbaDni = D;
  s.liczbaLekcji = L;
  s.zmiana2Od = 6;
  // A class record has 26 bytes: code, three for the room, 14 blanks, the split flag at offset 19,
  // and two flags for each of three days. The split class 1A takes two columns, 1A and 1a.
  s.rekordyKlas = "1A 12" + std::string(14, ' ') + "1" + "111111" + "1B   " + std::string(14, ' ') + "0" + "111100";
  s.kodyKlas = "1A1a1B";
  s.wierszeGodzin = "1A 1a11a21B ";
  s.saleKlas = "1A 12.";
  s.dniNauki = cp("1Poniedz.*2Wtorek*3Środa*");
  s.dniNaukiAscii = "1Poniedz.*2Wtorek*3Sroda*";
  const char* klasy[3] = {"1A", "1a", "1B"};
  const char* dni[3] = {"111111", "111111", "111100"};
  for (int d = 1; d <= D; ++d) {
    std::string k, pk;
    for (int c = 0; c < 3; ++c) {
      k += std::string(klasy[c]) + dni[c][2 * (d - 1)];
      pk += std::string(klasy[c]) + "     ";
    }
    for (int r = 1; r <= L; ++r)
      for (int c = 0; c < 3; ++c) {
        // The second flag of a day opens its cells. Row 1 stays blank even then, so lesson 1
        // stands in row 2.
        const bool wolna = r > 1 && dni[c][2 * (d - 1) + 1] == '1';
        k += wolna ? "==\t" : "  \t";
        pk += wolna ? "==    \t" : "      \t";
      }
    p.planKlas[static_cast<size_t>(d)] = k;
    p.planKlasPrzedmiotow[static_cast<size_t>(d)] = pk;
  }
  // Lessons: day 1 lesson 1 AB in 1A and CD in 1B, day 2 lesson 2 the
  // group-2 lesson of EF in 1a.
  auto kom = [](int r, int c) { return static_cast<size_t>(r * 9 + 3 * (c - 1)); };
  // In both plans row 0 is the column head. A cell has 3 bytes here and 7 in the plan with rooms,
  // so row 2, column 3 starts at 24 in the first and at 56 in the second.
  auto komP = [](int r, int c) { return static_cast<size_t>(7 * (r * 3 + c - 1)); };
  p.planKlas[1].replace(kom(2, 1), 2, "AB");
  p.planKlas[1].replace(kom(2, 3), 2, "CD");
  p.planKlas[2].replace(kom(3, 2), 2, "ef");
  p.planKlasPrzedmiotow[1].replace(komP(2, 1), 6, "AB  12");
  p.planKlasPrzedmiotow[1].replace(komP(2, 3), 6, "CD    ");
  p.planKlasPrzedmiotow[2].replace(komP(3, 2), 6, "ef 101");
  p.zajeteSale = std::string(33, '0');
  // One character per day and row, at (d - 1) * 11 + r - 1: day 2, row 3 is index 13. That is EF's
  // lesson in 101; AB's lesson in the class's own room 12 is not marked.
  p.zajeteSale[11 + 3 - 1] = '1';
  p.lekcjeBezSali = std::string(33, '0');
  // Day 1, row 2: CD's lesson, which needs no room.
  p.lekcjeBezSali[2 - 1] = '1';
  s.liczbaSal = 2;
  s.limitBezSali = 1;
  const char* kody[3] = {"AB", "CD", "EF"};
  for (int d = 1; d <= D; ++d) {
    std::string n;
    for (int t = 0; t < 3; ++t) {
      n += std::string(kody[t]) + "   ";
      for (int r = 1; r <= L; ++r) n += (t == 1 && d == 3) ? "..   " : "     ";
    }
    p.planNauczycieli[static_cast<size_t>(d)] = n;
  }
  // A teacher's block has 60 bytes, a five-byte head and 11 cells, so EF's row 3 starts at 2 * 60
  // + 15 = 135.
  auto komN = [&](int t, int r) { return static_cast<size_t>(12 * 5 * (t - 1) + 5 * r); };
  p.planNauczycieli[1].replace(komN(1, 2), 5, "1A 12");
  p.planNauczycieli[1].replace(komN(2, 2), 5, "1B   ");
  p.planNauczycieli[2].replace(komN(3, 3), 5, "1a101");
  auto rekord = [](const std::string& kod, const std::string& nazwisko, const std::string& dni, char sala) {
    std::string r = kod + "-" + nazwisko;
    r.resize(23, ' ');
    return r + std::string(49, ' ') + dni + "*" + sala;
  };
  s.rekordyNauczycieli = rekord("AB", "Kowalski", "111111", '1') + rekord("CD", "Nowak", "110111", '0') +
                         rekord("EF", cp("Wiśniewska"), "111111", '1');
  auto nazwisko = [](const std::string& n, const std::string& kod) {
    std::string r = n;
    r.resize(20, '_');
    return r + "_" + kod;
  };
  s.nazwiskaNauczycieli = nazwisko("Kowalski", "AB") + nazwisko("Nowak", "CD") + nazwisko(cp("Wiśniewska"), "EF");
  s.kodyNauczycieli = "AB10CD00EF10";
  s.saleOgolne = "101_102_";
  p.wolneSale.clear();
  // Must agree with the lessons above: 101 is missing on day 2, row 3, because EF is teaching
  // there, and both rooms are free everywhere else.
  for (int d = 1; d <= D; ++d) {
    p.wolneSale += "d" + std::to_string(d) + ".";
    for (int r = 1; r <= L; ++r)
      p.wolneSale += "g" + std::to_string(r) + "." + (d == 2 && r == 3 ? "102_" : s.saleOgolne) + "*";
  }
  // The lessons still to be placed. Each of the three placed ones has already taken its code and a
  // separator out, three bytes apiece.
  p.pulaKlas = "1A AB AB AB.ef ef.*1a ef.*1B AB AB.CD CD.*";
  s.macierzGodzin = "40040022002223056340";
  s.godzinyNauczycieli = " 6AB 4EF 3CD";
  // The length of the pool with nothing placed: the 42 bytes above plus 3 * 3. The full text is in
  // the test of the rebuilt class plans.
  s.pelnaDlugoscPuli = 51;
  p.pulaNauczycieli = "AB 1A 1A 1A.1B 1B.*ab *CD 1B 1B.*cd *EF *ef 1A 1A.1a.*";
  using R = overtime::RozliczenieNauczyciela;
  a.ndg.rekord(1).lekcjeZPlanu[R::indeks(1, 1)] = 1;
  a.ndg.rekord(1).lekcjeZPlanu[R::indeks(3, 1)] = 5;  // an older week, reset by the save
  a.ndg.rekord(2).lekcjeZPlanu[R::indeks(1, 1)] = 1;
  a.ndg.rekord(3).lekcjeZPlanu[R::indeks(1, 2)] = 1;
  // The arguments are column, row, day; the three locks sit on the three placed lessons.
  p.blokadyLekcji.set(1, 2, 1, true);
  p.blokadyLekcji.set(3, 2, 1, true);
  p.blokadyLekcji.set(2, 3, 2, true);
  p.blokadaDnia[1] = -1;
  // The lists that hold the working copies.
  for (size_t i = 0; i < s.rekordyKlas.size(); i += 26) a.okno.klasy.addItem(s.rekordyKlas.substr(i, 26));
  for (size_t i = 0; i < s.rekordyNauczycieli.size(); i += 80) a.okno.nau.addItem(s.rekordyNauczycieli.substr(i, 80));
  for (const char* sala : {"101", "102"}) a.okno.List1.addItem(sala);
}

// Everything the plan file holds, and the lists filled from it, as one text.
std::string obraz(const app::Aplikacja& a) {
  const auto& s = a.szk;
  const auto& p = a.plan;
  std::ostringstream o;
  o << s.liczbaDni << '|' << s.liczbaLekcji << '|' << s.zmiana2Od << '|' << s.liczbaSal << '|' << s.limitBezSali
    << '|' << s.rekordyKlas << '|' << s.kodyKlas << '|' << s.wierszeGodzin << '|' << s.saleKlas << '|'
    << s.dniNauki << '|' << s.dniNaukiAscii << '|' << s.rekordyNauczycieli << '|' << s.nazwiskaNauczycieli
    << '|' << s.kodyNauczycieli << '|' << s.saleOgolne << '|' << s.macierzGodzin << '|' << s.godzinyNauczycieli
    << '|' << p.zajeteSale << '|' << p.wolneSale << '|' << p.pulaKlas << '|' << p.pulaNauczycieli << '|'
    << p.lekcjeBezSali << '\n';
  // Goes past the three days, 11 rows and three columns in use, so that anything left over or
  // written outside the plan shows up too.
  for (int d = 1; d <= 6; ++d) {
    o << p.planKlas[static_cast<size_t>(d)] << '|' << p.planKlasPrzedmiotow[static_cast<size_t>(d)] << '|'
      << p.planNauczycieli[static_cast<size_t>(d)] << '|' << p.blokadaDnia[static_cast<size_t>(d)] << '|';
    for (int r = 1; r <= 12; ++r)
      for (int c = 1; c <= 4; ++c) o << p.blokadyLekcji.get(c, r, d);
    o << '\n';
  }
  for (int t = 1; t <= 4; ++t) {
    for (float v : a.ndg.rozliczenia[static_cast<size_t>(t)].lekcjeZPlanu) o << v << ' ';
    o << '\n';
  }
  for (const auto* l : {&a.okno.klasy, &a.okno.nau, &a.okno.List1})
    for (const auto& i : l->items()) o << i << '/';
  return o.str();
}

// The error numbers that do not lead to the general read or save message. A damaged file or a
// failed save must not end with one of them, or the user would not get that message.
bool cichyBlad(int n) {
  for (int c : {52, 53, 64, 68, 71, 76})
    if (n == c) return true;
  return false;
}

}  // namespace

TEST(PlikPlanu, ZapisDajeBajtyWzorcaIOdczytOddajeTenSamStan) {
  const std::string wzorzec = Pliki::czytaj(kWzorzec);
  ASSERT_FALSE(wzorzec.empty());
  KatalogTymczasowy k;
  AplikacjaTestowa t;
  budujPlan(t.a);
  t.a.szk.lekcjeZmienione = true;
  t.a.szk.nauczycielePrzebudowani = true;
  files_output::zapiszPlan(t.a, k / "plan.kln");

  EXPECT_EQ(Pliki::czytaj(k / "plan.kln"), wzorzec);
  EXPECT_EQ(k.pliki(), 1u);  // no temporary file left behind
  EXPECT_FALSE(t.a.szk.lekcjeZmienione);
  EXPECT_FALSE(t.a.szk.nauczycielePrzebudowani);
  EXPECT_TRUE(t.a.okno.pic(5).enabled());
  // Every week of a plan day now holds week 1's count, in both fields.
  using R = overtime::RozliczenieNauczyciela;
  for (int w = 1; w <= 6; ++w) {
    EXPECT_EQ(t.a.ndg.rekord(1).lekcjeZPlanu[R::indeks(w, 1)], 1);
    EXPECT_EQ(t.a.ndg.rekord(1).lekcjePlanowane[R::indeks(w, 1)], 1);
  }
  // Taken after the save because the save changes the state: week 3's count of 5 becomes 1, and a
  // text taken earlier would not match what is read back.
  const std::string zapisany = obraz(t.a);

  AplikacjaTestowa u;
  files_output::odczytajPlan(u.a, k / "plan.kln");
  EXPECT_EQ(obraz(u.a), zapisany);
  EXPECT_EQ(u.a.szk.pelnaDlugoscPuli, 51);
  EXPECT_EQ(u.a.okno.dni(3).caption(), cp("Środa"));
  EXPECT_EQ(u.a.okno.Option3d(2).caption(), "Wt");
  EXPECT_TRUE(u.a.okno.Option3d(3).visible());
  EXPECT_FALSE(u.a.okno.Option3d(4).visible());
  EXPECT_EQ(u.a.okno.Panel3D3.height(), 550 + 300 * 3);
  // Lessons are placed: the class data are closed.
  EXPECT_FALSE(u.a.okno.daneklas.enabled());
  EXPECT_FALSE(u.a.okno.pic(4).enabled());
  EXPECT_TRUE(u.a.okno.ukladplan.enabled());

  // Writing what was just read must give the same bytes, which shows that the reader loses nothing
  // the writer needs.
  files_output::zapiszPlan(u.a, k / "drugi.kln");
  EXPECT_EQ(Pliki::czytaj(k / "drugi.kln"), wzorzec);
  EXPECT_EQ(t.pominieteKroki(), 0) << platform::skippedSteps().lastWhat;
}

TEST(PlikPlanu, OdczytPrzyjmujeSameLfIBrakBlokad) {
  std::string wzorzec = Pliki::czytaj(kWzorzec);
  KatalogTymczasowy k;
  AplikacjaTestowa t;
  files_output::odczytajPlan(t.a, kWzorzec.string());
  const std::string wzor = obraz(t.a);

  std::string lf;
  for (char c : wzorzec)
    if (c != '\r') lf += c;
  Pliki::zapisz(k / "lf.kln", lf);
  AplikacjaTestowa u;
  files_output::odczytajPlan(u.a, k / "lf.kln");
  EXPECT_EQ(obraz(u.a), wzor);

  // Without section 23 the locks come back unlocked and the day flags stay;
  // a lock line that cannot be read repeats the lock before it.
  size_t koniec22 = 0;
  for (int i = 0; i < 25 + 9 + 54 - 6; ++i) koniec22 = wzorzec.find('\n', koniec22) + 1;
  AplikacjaTestowa v;
  // Both values are set beforehand so that a flag left alone can be told from a lock that was
  // cleared.
  v.a.plan.blokadaDnia[1] = 7;
  v.a.plan.blokadyLekcji.set(1, 2, 1, true);
  Pliki::zapisz(k / "bez23.kln", wzorzec.substr(0, koniec22));
  files_output::odczytajPlan(v.a, k / "bez23.kln");
  EXPECT_EQ(v.a.plan.blokadaDnia[1], 7);
  EXPECT_FALSE(v.a.plan.blokadyLekcji.get(1, 2, 1));

  std::string zly = wzorzec;
  // Day 1's lock lines: rows 1..11 of 3 columns after the day flag; row 2,
  // column 2 follows the locked column 1.
  size_t p = koniec22;
  // Skips the day flag, the three locks of row 1 and the lock of row 2, column 1, and so stops at
  // row 2, column 2.
  for (int i = 0; i < 1 + 3 + 1; ++i) p = zly.find('\n', p) + 1;
  zly.replace(p, 5, "?????");
  Pliki::zapisz(k / "zly23.kln", zly);
  AplikacjaTestowa w;
  files_output::odczytajPlan(w.a, k / "zly23.kln");
  EXPECT_TRUE(w.a.plan.blokadyLekcji.get(2, 2, 1));
  // Column 3 has a readable line of its own, and row 3 is unlocked again: the repeat covers the
  // bad line alone.
  EXPECT_TRUE(w.a.plan.blokadyLekcji.get(3, 2, 1));
  EXPECT_FALSE(w.a.plan.blokadyLekcji.get(1, 3, 1));
}

TEST(PlikPlanu, UszkodzonyPlikNieZmieniaStanu) {
  const std::string wzorzec = Pliki::czytaj(kWzorzec);
  std::vector<size_t> poczatki{0};  // start of every line
  for (size_t i = 0; i < wzorzec.size(); ++i)
    if (wzorzec[i] == '\n') poczatki.push_back(i + 1);
  // Keeps the first n whole lines, so a cut at a section's first line drops that section and
  // everything after it.
  auto doWiersza = [&](size_t n) { return wzorzec.substr(0, poczatki[n]); };
  // Replaces the 0-based line n and restores its line end, so the other lines keep their places.
  auto zWierszem = [&](size_t n, const std::string& w) {
    return wzorzec.substr(0, poczatki[n]) + w + "\r\n" + wzorzec.substr(poczatki[n + 1]);
  };
  // First line of each section, 0-based, for D = 3 and T = 3.
  const size_t sekcje[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 14, 15, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 82};
  struct Case { std::string nazwa, bajty; };
  std::vector<Case> cases;
  // Stops before the last entry, because a file that ends where section 23 would begin is a valid
  // one.
  for (size_t i = 0; i + 1 < std::size(sekcje); ++i)
    cases.push_back({"cut before section " + std::to_string(i + 1), doWiersza(sekcje[i])});
  cases.push_back({"cut inside section 22", doWiersza(40)});
  cases.push_back({"cut inside a line", wzorzec.substr(0, poczatki[1] + 3)});
  cases.push_back({"count no number", zWierszem(1, " 11  x  6 ")});
  cases.push_back({"count missing", zWierszem(1, " 11  3 ")});
  cases.push_back({"too many days", zWierszem(1, " 11  7  6 ")});
  cases.push_back({"no days", zWierszem(1, " 11  0  6 ")});
  cases.push_back({"too many rows", zWierszem(1, " 13  3  6 ")});
  cases.push_back({"huge count", zWierszem(1, " 99999999999999999999  3  6 ")});
  cases.push_back({"rooms no number", zWierszem(14, " 2  ,1 ")});
  cases.push_back({"lesson count no number", zWierszem(30, " zwei ")});
  // Teacher codes take four bytes apiece and the limit is 70, so this line is one teacher too
  // long.
  cases.push_back({"71 teachers", zWierszem(20, std::string(4 * 71, 'A'))});
  cases.push_back({"101 class columns", zWierszem(3, std::string(2 * 101, '1'))});
  // Class records that do not agree with the class columns (1A split, 1B),
  // and room lists that are no list of rooms: a list box would take them all.
  const std::string klasy = wzorzec.substr(0, poczatki[1] - 2);
  const std::string rekord = klasy.substr(26);
  cases.push_back({"a class record too many", zWierszem(0, klasy + rekord)});
  cases.push_back({"a class record too few", zWierszem(0, klasy.substr(0, 26))});
  cases.push_back({"a class record cut short", zWierszem(0, klasy + "1C")});
  // Offset 19 is the split flag of 1A. Clearing it contradicts the column 1a that the class
  // columns still list.
  cases.push_back({"groups not in the columns", zWierszem(0, klasy.substr(0, 19) + "0" + klasy.substr(20))});
  std::string megabajt = klasy;
  while (megabajt.size() < (1u << 20)) megabajt += rekord;
  cases.push_back({"a 1 MB section 1", zWierszem(0, megabajt)});
  cases.push_back({"a room entry cut short", zWierszem(22, "101_10")});
  cases.push_back({"a room entry without its mark", zWierszem(22, "101_102.")});
  std::string sale;
  for (int i = 0; i < 1000; ++i) sale += "101_";
  cases.push_back({"1000 rooms", zWierszem(22, sale)});
  std::string binarny;
  // The same bytes on every run. As 7919 is odd, each stretch of 256 holds every byte value once,
  // line feeds and zeros included.
  for (int i = 0; i < 4096; ++i) binarny += static_cast<char>((i * 7919 + 13) % 256);
  cases.push_back({"binary", binarny});

  KatalogTymczasowy k;
  AplikacjaTestowa t;
  budujPlan(t.a);
  t.a.szk.klasyZmienione = true;
  const std::string przed = obraz(t.a);
  // One application takes all the cases in turn, so a reader that stored sections as it went along
  // would be caught at the first case that changes something.
  for (auto& c : cases) {
    Pliki::zapisz(k / "zly.kln", c.bajty);
    try {
      files_output::odczytajPlan(t.a, k / "zly.kln");
      ADD_FAILURE() << c.nazwa << ": read without a failure";
    } catch (const platform::RuntimeError& e) {
      // The dispatcher reports these as "Błąd odczytu.Ponów próbę.".
      EXPECT_FALSE(cichyBlad(e.number)) << c.nazwa << ": " << e.number;
    }
    EXPECT_EQ(obraz(t.a), przed) << c.nazwa;
    EXPECT_TRUE(t.a.szk.klasyZmienione) << c.nazwa;
  }
  // A file that is not there fails with its own number.
  try {
    files_output::odczytajPlan(t.a, k / "brak.kln");
    ADD_FAILURE();
  } catch (const platform::RuntimeError& e) {
    // Unlike damaged contents, a missing file keeps a number from the list in cichyBlad.
    EXPECT_EQ(e.number, 53);
  }
  EXPECT_EQ(obraz(t.a), przed);
}

TEST(PlikPlanu, NieudanyZapisZostawiaStaryPlikIFlagi) {
  KatalogTymczasowy k;
  const std::string stary = "stary plan\r\n";
  Pliki::zapisz(k / "plan.kln", stary);

  // 71 teachers do not fit the file: the save fails after the file was
  // begun.
  AplikacjaTestowa t;
  budujPlan(t.a);
  t.a.szk.kodyNauczycieli = std::string(4 * 71, 'A');
  t.a.szk.lekcjeZmienione = true;
  t.a.szk.planKlasPrzebudowany = true;
  t.a.szk.nauczycielePrzebudowani = true;
  // Asks for the program to end after the save. A failed save must not do that, or the unsaved
  // plan would be lost; endedNow is checked for it below.
  t.a.widok.wyjsciePoZapisie = -1;
  try {
    files_output::zapiszPlan(t.a, k / "plan.kln");
    ADD_FAILURE() << "saved";
  } catch (const platform::RuntimeError& e) {
    EXPECT_FALSE(cichyBlad(e.number)) << e.number;  // "Błąd zapisu.Ponów próbę."
  }
  EXPECT_EQ(Pliki::czytaj(k / "plan.kln"), stary);
  // The old file is the only one left, so the half-written one has been removed.
  EXPECT_EQ(k.pliki(), 1u);
  EXPECT_TRUE(t.a.szk.lekcjeZmienione);
  EXPECT_TRUE(t.a.szk.planKlasPrzebudowany);
  EXPECT_TRUE(t.a.szk.nauczycielePrzebudowani);
  EXPECT_EQ(t.fs.programEnd.endedNow, 0);
  EXPECT_TRUE(t.dialog.pokazane.empty());

  // A folder that does not exist: bladZapisu, nothing changes.
  AplikacjaTestowa u;
  budujPlan(u.a);
  u.a.szk.lekcjeZmienione = true;
  try {
    files_output::zapiszPlan(u.a, k / "brak/plan.kln");
    ADD_FAILURE() << "saved";
  } catch (const platform::RuntimeError& e) {
    // This failure shows a dialog of its own before it throws, while the one above throws without
    // any dialog.
    EXPECT_EQ(e.number, 76);
  }
  ASSERT_EQ(u.dialog.pokazane.size(), 1u);
  EXPECT_EQ(u.dialog.teksty()[0], "Pliku nie można zapisać.\r\nBłędna nazwa pliku lub\r\nbrak takiego katalogu.Popraw");
  EXPECT_TRUE(u.a.szk.lekcjeZmienione);
  EXPECT_FALSE(fs::exists(k.sciezka / "brak"));
}

TEST(PlikPlanu, ZapisNaWyjsciuKonczyProgramPoZapisie) {
  KatalogTymczasowy k;
  AplikacjaTestowa t;
  budujPlan(t.a);
  t.a.widok.wyjsciePoZapisie = -1;
  // The end of the program arrives as an exception, so zapiszPlan does not return here. The file
  // must be complete by then, as the comparison with the reference shows.
  EXPECT_THROW(files_output::zapiszPlan(t.a, k / "plan.kln"), platform::ProgramEnded);
  EXPECT_EQ(t.fs.programEnd.endedNow, 1);
  EXPECT_EQ(Pliki::czytaj(k / "plan.kln"), Pliki::czytaj(kWzorzec));
}

TEST(PlikPlanu, PlanKlasPrzebudowanyTylkoGdyNicNieUlozono) {
  KatalogTymczasowy k;
  AplikacjaTestowa t;
  budujPlan(t.a);
  // Edited class data while lessons are placed: the placed lessons stay.
  t.a.szk.klasyZmienione = true;
  t.a.okno.pic(4).setEnabled(true);
  ASSERT_FALSE(timetable::planPusty(t.a.szk, t.a.plan));
  files_output::zapiszPlan(t.a, k / "plan.kln");
  EXPECT_EQ(Pliki::czytaj(k / "plan.kln"), Pliki::czytaj(kWzorzec));
  EXPECT_FALSE(t.a.szk.klasyZmienione);

  // With nothing placed the empty plans are built from the class list.
  AplikacjaTestowa u;
  budujPlan(u.a);
  // Both marks of a placed lesson are taken back: no room is in use, and the pool has its full 51
  // bytes again. The lessons still written in planKlas are left there on purpose for the check
  // below.
  u.a.plan.zajeteSale = std::string(33, '0');
  u.a.plan.pulaKlas = "1A AB AB AB AB.ef ef.*1a ef ef.*1B AB AB.CD CD CD.*";
  ASSERT_TRUE(timetable::planPusty(u.a.szk, u.a.plan));
  u.a.szk.klasyZmienione = true;
  files_output::zapiszPlan(u.a, k / "pusty.kln");
  // Row 2 of day 1 held AB and CD. Three open cells show that the plan was built anew and not just
  // kept.
  EXPECT_EQ(u.a.plan.planKlas[1].substr(9 * 2, 9), "==\t==\t==\t");
}

TEST(PlikPlanu, LiczbyWierszy) {
  using files_output::liczbaWiersza;
  // A number has a place for its sign in front and a blank behind, so numbers can be joined into a
  // line without separators.
  EXPECT_EQ(liczbaWiersza(12L) + liczbaWiersza(5L) + liczbaWiersza(6L), " 12  5  6 ");
  EXPECT_EQ(liczbaWiersza(-1L), "-1 ");
  EXPECT_EQ(liczbaWiersza(3.0f), " 3 ");
  EXPECT_EQ(liczbaWiersza(2.5f), " 2.5 ");
  // Negative zero is written without a minus, like plain zero.
  EXPECT_EQ(liczbaWiersza(-0.0f), " 0 ");

  // A plan without teachers: no section 22; the lesson counts of section 22
  // read with "." or ",".
  ZawartoscPlanu z;
  z.liczbaDni = 3;
  z.liczbaLekcji = 11;
  z.kodyKlas = "1A";
  z.rekordyKlas = "1A" + std::string(17, ' ') + "0" + "111111";  // its one class
  const std::string b = files_output::zakodujPlan(z);
  // The locks are written for six days even though this plan has three: 25 + 9 + 66 = 100 lines
  // for one class column.
  EXPECT_EQ(std::count(b.begin(), b.end(), '\n'), 25 + 3 * 3 + 6 * 11 * 1);
  const size_t trzeci = b.find('\n', b.find('\n') + 1) + 1;
  EXPECT_EQ(b.substr(trzeci, 2), "\r\n");  // an empty text (zajeteSale) is an empty line

  z.kodyNauczycieli = "AB10";
  // One teacher with every count at zero, so section 22 starts with lines of " 0 ".
  z.lekcjeZPlanu.assign(1, {});
  std::string c = files_output::zakodujPlan(z);
  size_t p22 = 0;  // section 22 follows 28 lines for three days
  for (int i = 0; i < 28; ++i) p22 = c.find('\n', p22) + 1;
  ASSERT_EQ(c.substr(p22, 10), " 0 \r\n 0 \r\n");
  // Ten bytes replace ten. The new lines also lack the trailing blank or the leading one, which
  // the reader must accept.
  c.replace(p22, 10, " 2,5\r\n1.5 \r\n");
  const ZawartoscPlanu r = files_output::zdekodujPlan(c);
  EXPECT_FLOAT_EQ(r.lekcjeZPlanu[0][0], 2.5f);
  // The second line of the section goes to index 6, not 1: the order in the file is not the order
  // of the array.
  EXPECT_FLOAT_EQ(r.lekcjeZPlanu[0][6], 1.5f);
}
