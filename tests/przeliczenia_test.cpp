/*
 * Checks the arithmetic of a teacher's overtime. przeliczTydzien totals a week's lessons and clubs
 * and derives their overtime, przeliczZastepstwa does the same for substitutions, and both then
 * renew the month's totals in the record and return the cells that a grid must redraw.
 * przeliczWszystkich settles all teachers from the timetable and the typed clubs. Weeks and days
 * count from 1, while the arrays of totals hold weeks 1 to 6 at indexes 0 to 5 and the month at
 * index 6. The last tests cover the helpers that read, round and format single fields.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "overtime/pola.h"
#include "overtime/przeliczenia.h"
#include "overtime/rozliczenie.h"
#include "support/nadgodziny_testowe.h"

using overtime::Komorka;
using overtime::Nadgodziny;
using overtime::RozliczenieNauczyciela;

namespace {

// Pads with blanks up to the width and never cuts, since a resize to the bare width would shorten
// a longer text. "4-8" at width 10 gets seven blanks.
std::string pole(const std::string& s, size_t w) {
  std::string t = s;
  t.resize(std::max(w, s.size()), ' ');
  return t;
}

// One week of a teacher as the grid holds it: pl and k of each day, z, and
// the teacher's hours.
struct Tydzien {
  const char* nazwa;
  int etat, wymiar;
  std::array<float, 6> pl;
  // Club hours as typed text; "n" stands for a club that did not take place and counts as 0.
  std::array<const char*, 6> k;
  std::array<const char*, 6> z;
  // Expected fields after przeliczTydzien and przeliczZastepstwa.
  const char* sumaPlk;
  // The clubs' share, which sumaPlk already includes: 20 lessons and 2 club hours give "2" here
  // and "22" there.
  const char* sumaK;
  const char* sumaZ;
  const char* nadgodzinyPlk;
  const char* nadgodzinyZ;
  // Overtime from lessons and clubs plus overtime from substitutions, for instance 4 + 5 = 9. An
  // empty text means that the field is blank, not "0".
  const char* nadgodzinyRazem;
};

RozliczenieNauczyciela rekordTygodnia(const Tydzien& t, int w) {
  RozliczenieNauczyciela r;
  r.etat = static_cast<int16_t>(t.etat);
  r.wymiar = static_cast<int16_t>(t.wymiar);
  // The range makes the week a dated one. Without it the totals would not be computed, as the test
  // of the undated week shows.
  r.odDo[static_cast<size_t>(w - 1)] = pole("4-8", 10);
  for (int d = 1; d <= 6; ++d) {
    r.lekcjePlanowane[ix(w, d)] = t.pl[static_cast<size_t>(d - 1)];
    r.kolka[ix(w, d)] = pole(t.k[static_cast<size_t>(d - 1)], 2);
    r.zastepstwa[ix(w, d)] = pole(t.z[static_cast<size_t>(d - 1)], 2);
  }
  return r;
}

// In the first row 5 days of 4 lessons and 2 club hours make 22, which is 4 over the obligatory
// 18. In the second 22.5 becomes 23, so a week's half goes up, unlike in najblizsza, which takes
// 2.5 to 2. With etat 12 below 18 the week counts at least 12, and even 25 hours bring no
// overtime.
const Tydzien kTygodnie[] = {
    {"clubs on Monday add to pl and k", 22, 18, {4, 4, 4, 4, 4, 0}, {"2", "", "", "", "", ""},
     {"", "", "", "", "", ""}, "22", "2", "", "4", "", "4"},
    {"a total ending in a half is rounded up", 22, 18, {4.5f, 4.5f, 4.5f, 4.5f, 4.5f, 0}, {"", "", "", "", "", ""},
     {"", "", "", "", "", ""}, "23", "", "", "5", "", "5"},
    {"five sick-day credits of 3,6 make the obligatory hours", 20, 18, {3.6f, 3.6f, 3.6f, 3.6f, 3.6f, 0},
     {"", "", "", "", "", ""}, {"", "", "", "", "", ""}, "18", "", "", "", "", ""},
    {"below the obligatory hours the week is at least etat", 12, 18, {1, 1, 1, 1, 1, 0}, {"", "", "", "", "", ""},
     {"", "", "", "", "", ""}, "12", "", "", "", "", ""},
    {"below the obligatory hours nothing is overtime", 12, 18, {5, 5, 5, 5, 5, 0}, {"", "", "", "", "", ""},
     {"", "", "", "", "", ""}, "25", "", "", "", "", ""},
    {"every substitution hour is overtime", 22, 18, {4, 4, 4, 4, 4, 0}, {"2", "", "", "", "", ""},
     {"2", "", "", "", "3", ""}, "22", "2", "5", "4", "5", "9"},
    {"a club that did not take place counts nothing", 18, 18, {6, 4, 4, 4, 0, 0}, {"n", "", "", "", "", ""},
     {"", "", "", "", "", ""}, "18", "", "", "", "", ""},
    {"an empty week of a teacher without hours is blank", 0, 18, {0, 0, 0, 0, 0, 0}, {"", "", "", "", "", ""},
     {"", "", "", "", "", ""}, "", "", "", "", "", ""},
};

}  // namespace

TEST(Przeliczenia, AWeekIsTotalledAndItsOvertimeFollows) {
  for (const Tydzien& t : kTygodnie) {
    SCOPED_TRACE(t.nazwa);
    // Two different weeks show that results land at the week's own index and not in a fixed place.
    for (int w : {1, 4}) {
      RozliczenieNauczyciela r = rekordTygodnia(t, w);
      overtime::przeliczTydzien(r, w);
      // The second call completes the joint overtime: it adds the substitutions to the lesson
      // overtime that przeliczTydzien has just stored.
      overtime::przeliczZastepstwa(r, w);
      const size_t k = static_cast<size_t>(w - 1);
      EXPECT_EQ(overtime::pokazPole(r.sumaPlk[k]), t.sumaPlk);
      EXPECT_EQ(overtime::pokazPole(r.sumaK[k]), t.sumaK);
      EXPECT_EQ(overtime::pokazPole(r.sumaZ[k]), t.sumaZ);
      EXPECT_EQ(overtime::pokazPole(r.nadgodzinyPlk[k]), t.nadgodzinyPlk);
      EXPECT_EQ(overtime::pokazPole(r.nadgodzinyZ[k]), t.nadgodzinyZ);
      EXPECT_EQ(overtime::pokazPole(r.nadgodzinyRazem[k]), t.nadgodzinyRazem);
      // One dated week: the month is that week.
      EXPECT_EQ(overtime::pokazPole(r.nadgodzinyPlk[6]), t.nadgodzinyPlk);
      EXPECT_EQ(overtime::pokazPole(r.nadgodzinyZ[6]), t.nadgodzinyZ);
      EXPECT_EQ(overtime::pokazPole(r.nadgodzinyRazem[6]), t.nadgodzinyRazem);
      // The record keeps its file widths.
      EXPECT_EQ(r.sumaPlk[k].size(), 3u);
      EXPECT_EQ(r.nadgodzinyRazem[6].size(), 2u);
    }
  }
}

TEST(Przeliczenia, TheWeekReportsTheCellsAndMonthTotalsItShows) {
  RozliczenieNauczyciela r = rekordTygodnia(kTygodnie[0], 2);
  const overtime::Przeliczenie p = overtime::przeliczTydzien(r, 2);
  // Each cell is week, column and text. Columns 25 and 26 show the totals of pl+k and of k, 28 the
  // pl+k overtime and 30 the joint overtime; the substitution columns 27 and 29 are left to the
  // other call.
  EXPECT_EQ(p.komorki, (std::vector<Komorka>{{2, 25, "22"}, {2, 26, "2"}, {2, 28, "4"}, {2, 30, "4"}}));
  EXPECT_EQ(p.razem[1], "4");
  EXPECT_EQ(p.razem[2], "");
  EXPECT_EQ(p.razem[3], "4");
  EXPECT_FALSE(p.kolumnaZero);

  r.zastepstwa[ix(2, 3)] = "6 ";
  const overtime::Przeliczenie z = overtime::przeliczZastepstwa(r, 2);
  // The 6 substitution hours are all overtime, and with the 4 already stored they make 10 in
  // column 30.
  EXPECT_EQ(z.komorki, (std::vector<Komorka>{{2, 27, "6"}, {2, 29, "6"}, {2, 30, "10"}}));
  EXPECT_FALSE(z.razem[1].has_value());  // the pl+k month total is not touched
  EXPECT_EQ(z.razem[2], "6");
  EXPECT_EQ(z.razem[3], "10");
}

TEST(Przeliczenia, SubstitutionOvertimeOfTwoWeeksAddsUpInTheMonth) {
  RozliczenieNauczyciela r;
  r.etat = 18;
  r.wymiar = 18;
  for (int w : {1, 3}) {
    r.odDo[static_cast<size_t>(w - 1)] = pole("1-5", 10);
    r.zastepstwa[ix(w, 1)] = "3 ";
    r.zastepstwa[ix(w, 2)] = "3 ";
    overtime::przeliczTydzien(r, w);
    overtime::przeliczZastepstwa(r, w);
  }
  // Two weeks of 3 + 3 substitution hours give 12. There are no lessons, so pl+k adds nothing to
  // the joint total.
  EXPECT_EQ(overtime::pokazPole(r.nadgodzinyZ[6]), "12");
  EXPECT_EQ(overtime::pokazPole(r.nadgodzinyRazem[6]), "12");
  // A later pl+k recomputation of one week keeps the month's z overtime.
  r.lekcjePlanowane[ix(1, 1)] = 20;
  // 20 lessons are 2 over the obligatory 18. The month is summed again from both kinds, 2 + 12 =
  // 14, though only the first was recomputed.
  const overtime::Przeliczenie p = overtime::przeliczTydzien(r, 1);
  EXPECT_EQ(overtime::pokazPole(r.nadgodzinyPlk[0]), "2");
  EXPECT_EQ(p.razem[1], "2");
  EXPECT_EQ(p.razem[2], "12");
  EXPECT_EQ(p.razem[3], "14");
}

TEST(Przeliczenia, AnUndatedWeekKeepsItsTotalsAndSendsTheColumnHome) {
  RozliczenieNauczyciela r = rekordTygodnia(kTygodnie[0], 3);
  // A range starting with 0 marks the week as undated, so its stored totals are kept and not
  // summed anew from the days.
  r.odDo[2] = pole("0-5", 10);
  r.sumaPlk[2] = "22 ";
  r.sumaK[2] = "2  ";
  r.nadgodzinyPlk[2] = "4  ";
  r.nadgodzinyRazem[2] = "4 ";
  const overtime::Przeliczenie p = overtime::przeliczTydzien(r, 3);
  EXPECT_EQ(r.sumaPlk[2], "22 ");
  EXPECT_EQ(r.sumaK[2], "2  ");
  // Its overtime is recomputed from the total it holds.
  EXPECT_EQ(overtime::pokazPole(r.nadgodzinyPlk[2]), "4");
  // Columns 25 and 26 are missing because those totals were not recomputed; the 4 comes from the
  // stored 22 less 18.
  EXPECT_EQ(p.komorki, (std::vector<Komorka>{{3, 28, "4"}, {3, 30, "4"}}));
  EXPECT_TRUE(p.kolumnaZero);
  // Substitutions of an undated week change nothing.
  r.zastepstwa[ix(3, 1)] = "5 ";
  const overtime::Przeliczenie z = overtime::przeliczZastepstwa(r, 3);
  EXPECT_TRUE(z.komorki.empty());
  EXPECT_EQ(r.sumaZ[2], "   ");
}

TEST(Przeliczenia, TotalsTooWideForTheirFieldsAreKeptWholeAndCutOnlyInTheFile) {
  RozliczenieNauczyciela r;
  r.etat = 60;
  r.wymiar = 18;
  for (int w = 1; w <= 6; ++w) {
    r.odDo[static_cast<size_t>(w - 1)] = pole("1-5", 10);
    for (int d = 1; d <= 6; ++d) r.lekcjePlanowane[ix(w, d)] = 10;
    r.zastepstwa[ix(w, 1)] = "9 ";
    overtime::przeliczTydzien(r, w);
    overtime::przeliczZastepstwa(r, w);
  }
  // A week: 60 lessons, 42 over the obligatory 18, 9 substitutions.
  EXPECT_EQ(overtime::pokazPole(r.nadgodzinyRazem[0]), "51");
  // The month: 252 from pl+k, 54 from z, 306 in all (two places in the file).
  EXPECT_EQ(overtime::pokazPole(r.nadgodzinyPlk[6]), "252");
  EXPECT_EQ(overtime::pokazPole(r.nadgodzinyZ[6]), "54");
  EXPECT_EQ(overtime::pokazPole(r.nadgodzinyRazem[6]), "306");
  const std::string b = overtime::zapakuj(r);
  // The joint month total occupies the last two bytes of the 797-byte record, so "306" loses its
  // final digit in the file while the record in memory keeps all three.
  EXPECT_EQ(b.substr(795, 2), "30");
  // The pl+k overtime fields are three bytes wide and start at 748. The month is the seventh, at
  // 748 + 6 * 3 = 766, and "252" just fits.
  EXPECT_EQ(b.substr(748 + 18, 3), "252");
}

namespace {

// A statement of two teachers with the timetable's lessons in week 1 copied
// to every week, as after the window's load.
Nadgodziny dwaj() {
  Nadgodziny n;
  n.liczbaWZestawieniu = 2;
  n.listaKodow = "AB=CD=";
  // Teacher 1 has 22 lessons a week and teacher 2 has 12, so the first is above the obligatory 18
  // without clubs and the second only with them.
  const std::array<std::array<float, 6>, 2> plan{{{5, 5, 4, 4, 4, 0}, {3, 3, 3, 3, 0, 0}}};
  for (int t = 1; t <= 2; ++t) {
    RozliczenieNauczyciela& r = n.rekord(t);
    r.wymiar = 18;
    r.etat = 18;
    for (int w = 1; w <= 6; ++w)
      for (int d = 1; d <= 6; ++d) {
        r.lekcjeZPlanu[ix(w, d)] = plan[static_cast<size_t>(t - 1)][static_cast<size_t>(d - 1)];
        r.lekcjePlanowane[ix(w, d)] = 1;  // stale: the recomputation does not read it
      }
  }
  // Weeks 1 and 3 are dated for both teachers. The others keep blank totals and add nothing to the
  // month.
  n.rekord(1).odDo[0] = pole("1-5", 10);
  n.rekord(1).odDo[2] = pole("15-19", 10);
  n.rekord(2).odDo = n.rekord(1).odDo;
  return n;
}

}  // namespace

TEST(Przeliczenia, RecomputingEveryoneSettlesEachDatedWeekFromThePlanAndTypedClubs) {
  Nadgodziny n = dwaj();
  n.rekord(1).kolkaWpisane[ix(3, 2)] = "2 ";
  n.rekord(1).kolka[ix(3, 2)] = "n ";
  n.rekord(1).sumaZ[2] = "4  ";
  // Leftover substitution totals, set so that the recomputation has something to clear. The hours
  // they came from are entered in zastepstwa below.
  n.rekord(1).nadgodzinyZ[2] = "4 ";
  n.rekord(1).zastepstwa[ix(3, 1)] = "4 ";
  n.rekord(2).kolkaWpisane[ix(1, 1)] = "9 ";
  n.rekord(2).kolkaWpisane[ix(3, 1)] = "9 ";
  // Everyone is recomputed, but the cells and month totals returned are those of the current
  // teacher in the week passed in.
  n.biezacyNauczyciel = 1;

  const overtime::Przeliczenie p = overtime::przeliczWszystkich(n, 3);

  const RozliczenieNauczyciela& a = n.rekord(1);
  // etat is taken from the week passed in, week 3. Week 1 would have given 22.
  EXPECT_EQ(a.etat, 24);  // 22 lessons and 2 club hours in week 3
  EXPECT_EQ(a.kolka[ix(3, 2)], "2 ");  // "n" back to the typed clubs
  EXPECT_EQ(overtime::pokazPole(a.sumaPlk[0]), "22");
  EXPECT_EQ(overtime::pokazPole(a.sumaPlk[2]), "24");
  EXPECT_EQ(overtime::pokazPole(a.sumaK[2]), "2");
  EXPECT_EQ(overtime::pokazPole(a.nadgodzinyPlk[0]), "4");
  EXPECT_EQ(overtime::pokazPole(a.nadgodzinyPlk[2]), "6");
  EXPECT_EQ(overtime::pokazPole(a.nadgodzinyRazem[2]), "6");
  EXPECT_EQ(a.sumaZ[2], "   ");  // substitution totals blank, the substitution stays
  EXPECT_EQ(a.nadgodzinyZ[2], "  ");
  EXPECT_EQ(a.zastepstwa[ix(3, 1)], "4 ");
  EXPECT_EQ(overtime::pokazPole(a.nadgodzinyPlk[6]), "10");
  // Week 1 gives 22 - 18 = 4 and week 3 gives 24 - 18 = 6. The 4 substitution hours still in the
  // record are not counted here.
  EXPECT_EQ(overtime::pokazPole(a.nadgodzinyRazem[6]), "10");
  EXPECT_EQ(a.sumaPlk[1], "   ");  // undated weeks untouched

  const RozliczenieNauczyciela& b = n.rekord(2);
  // 12 lessons and 9 typed club hours make 21, so each of the two dated weeks has 3 hours of
  // overtime and the month has 6.
  EXPECT_EQ(b.etat, 21);
  EXPECT_EQ(overtime::pokazPole(b.nadgodzinyPlk[2]), "3");
  EXPECT_EQ(overtime::pokazPole(b.nadgodzinyRazem[6]), "6");

  EXPECT_EQ(p.komorki, (std::vector<Komorka>{{3, 25, "24"}, {3, 26, "2"}, {3, 28, "6"}, {3, 30, "6"}}));
  EXPECT_EQ(p.razem[1], "10");
  EXPECT_EQ(p.razem[2], "");
  EXPECT_EQ(p.razem[3], "10");
  EXPECT_EQ(p.etat, 24);
  // Set here even though week 3 is dated, while przeliczTydzien sets it for an undated week and
  // not for a dated one.
  EXPECT_TRUE(p.kolumnaZero);
}

TEST(Przeliczenia, RecomputingEveryoneKeepsAWeekOverAHundredWhole) {
  Nadgodziny n = dwaj();
  for (int d = 1; d <= 6; ++d) n.rekord(2).lekcjeZPlanu[ix(1, d)] = 20;
  n.biezacyNauczyciel = 2;
  overtime::przeliczWszystkich(n, 1);
  // Six days of 20 lessons make 120, less 18 is 102. The joint field is normally two wide, so
  // cutting it in memory would show 10.
  EXPECT_EQ(overtime::pokazPole(n.rekord(2).nadgodzinyPlk[0]), "102");
  EXPECT_EQ(overtime::pokazPole(n.rekord(2).nadgodzinyRazem[0]), "102");
}

TEST(Przeliczenia, AStatementOfMoreTeachersThanRecordsNeverReadsPastThem) {
  Nadgodziny n;
  n.liczbaWZestawieniu = 90;
  n.rozliczenia.resize(71);
  n.biezacyNauczyciel = 90;
  for (auto& r : n.rozliczenia) r.odDo[0] = pole("1-5", 10);
  overtime::przeliczWszystkich(n, 1);
  // Index 90 needs at least 91 entries, so the 71 given at the start must have grown before the
  // last teacher was reached.
  EXPECT_GE(n.rozliczenia.size(), 91u);
}

TEST(Pola, ValuesRoundingAndTextsFollowTheStatementsRules) {
  // Leading blanks are skipped and reading stops at the first character that is not a digit. A
  // text without a number is worth 0 and is not an error.
  EXPECT_EQ(overtime::wartoscPola("  12x"), 12);
  EXPECT_EQ(overtime::wartoscPola("n "), 0);
  EXPECT_EQ(overtime::wartoscPola("   "), 0);
  // Halves go to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4.
  EXPECT_EQ(overtime::najblizsza(2.5), 2);
  EXPECT_EQ(overtime::najblizsza(3.5), 4);
  EXPECT_EQ(overtime::najblizsza(-0.5), 0);
  EXPECT_EQ(overtime::najblizsza(2.6), 3);
  EXPECT_EQ(overtime::tekstPl(3.6f), "3,6");
  EXPECT_EQ(overtime::tekstPl(4.0f), "4");
  EXPECT_EQ(overtime::tekstPl(0.6f), "0,6");
  // Zero hours show as an empty cell, whereas kredytZwolnienia writes a zero credit as "0".
  EXPECT_EQ(overtime::tekstPl(0.0f), "");
}

TEST(Pola, ASickDayCreditsTheDaysShareOfTheHours) {
  struct Przypadek {
    int etat, wymiar, dni;
    double v;
    const char* kredyt;
  };
  const Przypadek przypadki[] = {
      {20, 18, 5, 6, "3,6"},  // plan 5 and clubs 1 over the cap 18 / 5
      {20, 18, 5, 3, "3"},    // plan 2 and clubs 1 under it
      {12, 18, 4, 5, "3"},    // below the obligatory hours the cap is 12 / 4
      {12, 18, 4, 3, "3"},    // and reaching it credits the cap
      {18, 18, 5, 0.6, "0,6"},
      {18, 18, 5, 0, "0"},
      {20, 18, 7, 9, "2,6"},  // 2.571... to one place
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.kredyt);
    // The credit is the day's own hours v, limited to an equal share of the week: the smaller of
    // etat and wymiar divided by the working days. With 20, 18 and 5 the limit is 3.6, so 6 hours
    // are cut to "3,6" and 3 stay "3".
    EXPECT_EQ(overtime::kredytZwolnienia(p.etat, p.wymiar, p.dni, p.v), p.kredyt);
  }
  EXPECT_FLOAT_EQ(overtime::liczbaKredytu("3,6"), 3.6f);
  // With no working days there is no share to compute, so the call throws instead of dividing by
  // zero.
  EXPECT_THROW(overtime::kredytZwolnienia(18, 18, 0, 4), std::runtime_error);
}
