/*
 * Checks how the overtime statement is built from a school's teacher tables and how it is later
 * cleared for another month. zbudujZestawienie turns those tables, together with the lessons
 * already held in Nadgodziny, into 1-based records, one per teacher. Week 1 is the source for the
 * other weeks both when building and when clearing, so the tests plant differing values in later
 * weeks and expect week 1's afterwards. Clearing works on records that a build has already filled.
 */
#include <gtest/gtest.h>

#include <string>

#include "overtime/czyszczenie_zestawienia.h"
#include "overtime/zestawienie.h"
#include "support/nadgodziny_testowe.h"
#include "support/planowanie_testowe.h"
#include "support/szkola_testowa.h"

using overtime::Nadgodziny;
using overtime::RozliczenieNauczyciela;

TEST(Zestawienie, TheLoadBuildsARecordForEachTeacherOfTheLoadedPlan) {
  PlanMaly p;
  Nadgodziny& n = p.a.ndg;
  overtime::zbudujZestawienie(n, p.a.szk, 18, "01.01.2027");

  EXPECT_EQ(n.liczbaWZestawieniu, 3);
  EXPECT_EQ(n.listaKodow, "AB=CD=EF=");
  EXPECT_EQ(n.nowyStart, 0);
  const RozliczenieNauczyciela& ab = n.rekord(1);
  EXPECT_EQ(ab.kodNauczyciela, "AB");
  EXPECT_EQ(ab.nazwisko, shell::wLewo("Kowalski", 20));
  EXPECT_EQ(n.rekord(3).nazwisko, shell::wLewo(cp("Wiśniewska"), 20));
  // Each has lessons on one day; etat is his weekly hours.
  EXPECT_EQ(ab.dniPracy, 1);
  EXPECT_EQ(ab.etat, 6);
  EXPECT_EQ(n.rekord(2).etat, 3);
  EXPECT_EQ(n.rekord(3).etat, 4);
  EXPECT_EQ(ab.wymiar, 18);
  EXPECT_EQ(ab.dataZestawienia, "01.01.2027");
  EXPECT_EQ(ab.miesiac, std::string(20, ' '));
  // The timetable's lessons of week 1 are every week's lessons and credits.
  for (int w = 1; w <= 6; ++w) {
    // Running through all six weeks makes a build that filled only week 1 fail at w = 2.
    EXPECT_EQ(ab.lekcjeZPlanu[ix(w, 1)], 1.0f);
    EXPECT_EQ(ab.lekcjePlanowane[ix(w, 1)], 1.0f);
    EXPECT_EQ(n.rekord(3).lekcjeZPlanu[ix(w, 2)], 1.0f);
  }
}

namespace {

// Teachers given straight as the teacher tables hold them.
school_data::DaneSzkoly szkolaNauczycieli(int liczba) {
  school_data::DaneSzkoly s;
  for (int i = 1; i <= liczba; ++i) {
    // Codes count in base 26 from AA: teacher 27 gets BA, and teacher 85 gets DG, since 84 = 3 *
    // 26 + 6.
    const std::string kod{static_cast<char>('A' + (i - 1) / 26), static_cast<char>('A' + (i - 1) % 26)};
    s.kodyNauczycieli += kod + "10";
    s.rekordyNauczycieli += szkola::rekordNauczyciela(kod, "Nauczyciel" + std::to_string(i));
    // For teachers 1 to 99 the hours take two characters before the code, as in " 1AA" or "12AL",
    // so each entry is four characters wide.
    s.godzinyNauczycieli += (i < 10 ? " " : "") + std::to_string(i % 100) + kod;
  }
  return s;
}

}  // namespace

TEST(Zestawienie, WorkDaysAreTheDaysWithLessonsAndATeacherWithoutThemHasNoEtat) {
  school_data::DaneSzkoly s = szkolaNauczycieli(2);
  Nadgodziny n;
  for (int d : {1, 2, 4}) n.rekord(1).lekcjeZPlanu[ix(1, d)] = 2;
  n.rekord(1).lekcjeZPlanu[ix(3, 5)] = 1;  // a stale later week counts too
  n.rekord(1).dniPracy = 4;                // counted afresh
  overtime::zbudujZestawienie(n, s, 20, "2027-01-01");

  // Days 1, 2 and 4 come from week 1 and day 5 from week 3; adding to the old count would give 8.
  EXPECT_EQ(n.rekord(1).dniPracy, 4);
  EXPECT_EQ(n.rekord(1).etat, 1);
  // Week 1 has no lesson on day 5, so the build overwrites week 3's 1 with 0, but only after day 5
  // was counted.
  EXPECT_EQ(n.rekord(1).lekcjeZPlanu[ix(3, 5)], 0.0f);
  EXPECT_EQ(n.rekord(2).dniPracy, 0);
  // The hours table gives this teacher 2, yet with no work days the result is 0.
  EXPECT_EQ(n.rekord(2).etat, 0);
  EXPECT_EQ(n.rekord(2).wymiar, 20);
}

TEST(Zestawienie, ASchoolWithoutTeachersLeavesAnEmptyStatement) {
  Nadgodziny n;
  // A leftover code shows that the list is reset even when there is no teacher to add.
  n.listaKodow = "AB=";
  overtime::zbudujZestawienie(n, school_data::DaneSzkoly{}, 18, "2027-01-01");
  EXPECT_EQ(n.liczbaWZestawieniu, 0);
  EXPECT_EQ(n.listaKodow, "");
}

TEST(Zestawienie, MoreThanSeventyTeachersAllGetRecords) {
  Nadgodziny n;
  overtime::zbudujZestawienie(n, szkolaNauczycieli(85), 18, "2027-01-01");
  EXPECT_EQ(n.liczbaWZestawieniu, 85);
  ASSERT_GE(n.rozliczenia.size(), 86u);
  EXPECT_EQ(n.rekord(85).kodNauczyciela, "DG");
  // Each code takes three characters with its "=", so 85 * 3 = 255.
  EXPECT_EQ(n.listaKodow.size(), 255u);
}

TEST(Zestawienie, ClearingBlanksTheMonthsMarksAndKeepsClubsAndHours) {
  Nadgodziny n;
  overtime::zbudujZestawienie(n, szkolaNauczycieli(2), 18, "2027-01-01");
  // This reference is read again after the clearing, so the clearing must leave the records where
  // they are in memory.
  RozliczenieNauczyciela& r = n.rekord(2);
  r.lekcjeZPlanu[ix(1, 3)] = 4;
  r.lekcjeZPlanu[ix(2, 3)] = 7;
  r.lekcjePlanowane[ix(2, 3)] = 2.5f;
  r.odDo[1] = "8-12      ";
  r.zwolnienia[ix(2, 3)] = "zw";
  r.zastepstwa[ix(2, 4)] = "3 ";
  r.kolkaWpisane[ix(2, 1)] = "2 ";
  r.kolka[ix(2, 1)] = "n ";
  r.sumaK[1] = "2  ";
  r.nadgodzinyPlk[1] = "4  ";
  r.nadgodzinyRazem[6] = "7 ";
  r.miesiac = shell::wLewo(cp("styczeń"), 20);
  const int16_t dni = r.dniPracy;

  overtime::wyczyscZestawienie(n, "2027-02-01", true);

  EXPECT_EQ(r.odDo[1], std::string(10, ' '));
  EXPECT_EQ(r.dataZestawienia, "2027-02-01");
  // Week 1 holds 4 on day 3, which replaces both the 7 and the planned 2.5 in week 2.
  EXPECT_EQ(r.lekcjeZPlanu[ix(2, 3)], 4.0f);
  EXPECT_EQ(r.lekcjePlanowane[ix(2, 3)], 4.0f);
  EXPECT_EQ(r.zwolnienia[ix(2, 3)], "  ");
  EXPECT_EQ(r.zastepstwa[ix(2, 4)], "  ");
  EXPECT_EQ(r.nadgodzinyPlk[1], "   ");
  EXPECT_EQ(r.nadgodzinyRazem[6], "  ");
  EXPECT_EQ(r.kolkaWpisane[ix(2, 1)], "2 ");
  EXPECT_EQ(r.kolka[ix(2, 1)], "n ");
  EXPECT_EQ(r.sumaK[1], "2  ");
  EXPECT_EQ(r.miesiac, shell::wLewo(cp("styczeń"), 20));
  // The count stays 0, as built, although day 3 now has lessons.
  EXPECT_EQ(r.dniPracy, dni);  // counted only while the statement is rebuilt
}
