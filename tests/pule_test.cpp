#include <gtest/gtest.h>

#include "timetable/ulozone_lekcje.h"
#include "timetable/pule.h"

using namespace timetable;

namespace {

// Class 1A: three whole-class lessons of AB, one of CD, two group lessons of
// ef; class 2B: nothing left.
const std::string kPulaKlas = "1A AB AB AB.CD.ef ef.*2B *";
// Teacher AB: two whole-class lessons in 1A, one in 2B, one group-2 lesson
// of 1a; teacher CD: nothing left.
const std::string kPulaNauczycieli = "AB 1A 1A.2B.*ab 1a.*CD *cd *";

}  // namespace

TEST(Pule, RecordsAreFoundByTheirCodeAtARecordStart) {
  Plan p;
  p.pulaKlas = kPulaKlas;
  p.pulaNauczycieli = kPulaNauczycieli;
  EXPECT_EQ(rekordKlasy(p, "1A"), 1);
  EXPECT_EQ(rekordKlasy(p, "2B"), 23);
  EXPECT_EQ(rekordKlasy(p, "3C"), 0);
  EXPECT_EQ(pozycjeRekordu(p.pulaKlas, 1), "AB AB AB.CD.ef ef.");
  EXPECT_EQ(pozycjeRekordu(p.pulaKlas, 23), "");
  // Case of the lesson picks the record.
  EXPECT_EQ(rekordNauczyciela(p, "AB"), 1);
  EXPECT_EQ(rekordNauczyciela(p, "ab"), 14);
  EXPECT_EQ(rekordNauczyciela(p, "cd"), 25);
  // "2B" also stands as an item of AB's record; only the record start counts.
  EXPECT_EQ(znajdzRekord("AB 2B 2B.*2B *", "2B"), 11);
  EXPECT_EQ(znajdzRekord("AB 2B 2B.*", "2B"), 0);
}

TEST(Pule, TakingTheFirstItemOfACodeKeepsTheRunsWellFormed) {
  struct Case { std::string pula; std::string kod; bool wyjete; std::string po; } cases[] = {
      {kPulaKlas, "AB", true, "1A AB AB.CD.ef ef.*2B *"},
      {kPulaKlas, "CD", true, "1A AB AB AB.ef ef.*2B *"},
      {kPulaKlas, "ef", true, "1A AB AB AB.CD.ef.*2B *"},
      {kPulaKlas, "EF", false, kPulaKlas},            // case counts
      {"1A CD.*2B AB.*", "AB", false, "1A CD.*2B AB.*"},  // not in this record
  };
  for (auto& c : cases) {
    std::string s = c.pula;
    EXPECT_EQ(zdejmijLekcje(s, 1, c.kod), c.wyjete) << c.kod;
    EXPECT_EQ(s, c.po) << c.kod;
  }
  std::string n = kPulaNauczycieli;
  EXPECT_TRUE(zdejmijLekcje(n, 14, "1a"));
  EXPECT_EQ(n, "AB 1A 1A.2B.*ab *CD *cd *");
}

TEST(Pule, TheAutomaticStepsCutTheLastItemOfARun) {
  // A list is the items of one record.
  struct Case { std::string lista; long f; std::string po; } cases[] = {
      {"AB AB.CD CD CD.EF.", 15, "AB AB.CD CD.EF."},  // run shortened and closed again
      {"AB AB.CD.EF.", 9, "AB AB.EF."},              // one-item run disappears
      {"CD.EF.", 3, "EF."},                          // first run, nothing before it
      {"AB.", 3, ""},
  };
  for (auto& c : cases) {
    std::string s = c.lista;
    zdejmijOstatniaZSerii(s, c.f);
    EXPECT_EQ(s, c.po) << c.lista;
  }
}

TEST(Pule, GivingALessonBack) {
  struct Case { std::string pula; long rekord; std::string kod; std::string po; } klasy[] = {
      {kPulaKlas, 1, "AB", "1A AB AB AB AB.CD.ef ef.*2B *"},  // in front of the first item
      {kPulaKlas, 1, "ef", "1A AB AB AB.CD.ef ef ef.*2B *"},
      {kPulaKlas, 1, "XY", "1A AB AB AB.CD.ef ef.XY.*2B *"},  // new upper-case run at the end
      {kPulaKlas, 1, "xy", "1A xy.AB AB AB.CD.ef ef.*2B *"},  // new lower-case run at the front
      {kPulaKlas, 23, "AB", "1A AB AB AB.CD.ef ef.*2B AB.*"},  // empty record
  };
  for (auto& c : klasy) {
    std::string s = c.pula;
    oddajLekcjeKlasie(s, c.rekord, c.kod);
    EXPECT_EQ(s, c.po) << c.kod;
  }
  struct Case2 { long rekord; std::string kod; std::string po; } nauczyciele[] = {
      {1, "2B", "AB 1A 1A.2B 2B.*ab 1a.*CD *cd *"},
      {1, "3C", "AB 3C.1A 1A.2B.*ab 1a.*CD *cd *"},  // new run right after the code
      {14, "1A", "AB 1A 1A.2B.*ab 1A.1a.*CD *cd *"},
      {21, "1A", "AB 1A 1A.2B.*ab 1a.*CD 1A.*cd *"},
  };
  for (auto& c : nauczyciele) {
    std::string s = kPulaNauczycieli;
    oddajLekcjeNauczycielowi(s, c.rekord, c.kod);
    EXPECT_EQ(s, c.po) << c.kod;
  }
  // Taking out and giving back restores the record.
  std::string s = kPulaKlas;
  ASSERT_TRUE(zdejmijLekcje(s, 1, "CD"));
  oddajLekcjeKlasie(s, 1, "CD");
  EXPECT_EQ(s, "1A AB AB AB.ef ef.CD.*2B *");
}

TEST(Pule, CellsNamesAndSlots) {
  school_data::DaneSzkoly s;
  s.liczbaLekcji = 3;
  s.liczbaDni = 5;
  s.kodyKlas = "1A1a2B";
  // Surname padded with "_" to 20, "_", code.
  s.nazwiskaNauczycieli = "Kowal" + std::string(16, '_') + "AB" + "Nowak" + std::string(16, '_') + "CD";
  EXPECT_EQ(dlugoscWiersza(s), 9);
  // Row 2, column 3: class cell 2 x 9 + 6 + 1, subjects cell 7 x (2 x 3 + 2) + 1.
  EXPECT_EQ(komorkaKlasy(s, 2, 3), 25);
  EXPECT_EQ(komorkaPrzedmiotu(s, 2, 3), 57);
  EXPECT_EQ(pozycjaPrzedmiotuKomorki(komorkaKlasy(s, 2, 3)), 57);
  EXPECT_EQ(indeksSlotu(s, 1, 1), 1);
  EXPECT_EQ(indeksSlotu(s, 2, 3), 6);
  // Blocks of 4 cells of 5 characters: teacher 2, row 1 starts at 26.
  EXPECT_EQ(komorkaNauczyciela(s, 1, 0), 1);
  EXPECT_EQ(komorkaNauczyciela(s, 2, 1), 26);
  EXPECT_EQ(salaKomorkiNauczyciela(s, 2, 1), 28);
  EXPECT_EQ(nazwiskoNauczyciela(s, 1), "Kowal");
  EXPECT_EQ(nazwiskoNauczyciela(s, 2), "Nowak");
  EXPECT_EQ(nazwiskoNauczyciela(s, 3), "");
}

TEST(Pule, FreeRoomListOfASlot) {
  // Day 1 lists rows 1, 10 and 11, day 2 rows 1 and 2.
  const std::string w = "d1.g1.  3_ 12_*g10.*g11.  3_*d2.g1.  7_*g2.  3_  7_*";
  EXPECT_EQ(listaWolnychSal(w, 1, 1), "  3_ 12_");
  EXPECT_EQ(listaWolnychSal(w, 1, 10), "");
  EXPECT_TRUE(wolneSaleSlotu(w, 1, 10).znaleziony());
  EXPECT_EQ(listaWolnychSal(w, 1, 11), "  3_");
  EXPECT_EQ(listaWolnychSal(w, 2, 2), "  3_  7_");
  const Zakres z = wolneSaleSlotu(w, 2, 1);
  EXPECT_EQ(w.substr(static_cast<size_t>(z.poczatek - 1), static_cast<size_t>(z.dlugosc())), "  7_");
  EXPECT_EQ(w[static_cast<size_t>(z.koniec - 1)], '*');
  // A row the day lacks is not taken from the next day.
  EXPECT_FALSE(wolneSaleSlotu(w, 1, 2).znaleziony());
  EXPECT_FALSE(wolneSaleSlotu(w, 2, 10).znaleziony());
  EXPECT_FALSE(wolneSaleSlotu(w, 3, 1).znaleziony());
}

TEST(PlanPusty, EveryForm) {
  using F = FormaPlanuPustego;
  school_data::DaneSzkoly s;
  s.liczbaLekcji = 2;
  s.liczbaDni = 2;
  s.pelnaDlugoscPuli = 10;
  const std::string pelna(10, 'x'), krotsza(7, 'x');
  struct Case { std::string pula, sale; bool pelnaF, bezPustych, pelnePule, saleWolne, pulePelne, przebudowa; } cases[] = {
      {pelna, "0000", true, true, true, true, true, true},        // nothing placed
      {krotsza, "0100", false, false, false, false, false, false},  // a lesson with a room
      {krotsza, "0000", false, false, false, true, false, false},   // a lesson without a room
      {"", "0100", true, true, false, false, true, false},          // no pools yet
      {pelna, "", true, false, false, false, true, false},          // rooms never built
  };
  for (auto& c : cases) {
    Plan p;
    p.pulaKlas = c.pula;
    p.zajeteSale = c.sale;
    EXPECT_EQ(planPusty(s, p, F::Pelna), c.pelnaF) << c.pula << "/" << c.sale;
    EXPECT_EQ(planPusty(s, p, F::BezPustychSal), c.bezPustych) << c.pula << "/" << c.sale;
    EXPECT_EQ(planPusty(s, p, F::PelnePuleIWolneSale), c.pelnePule) << c.pula << "/" << c.sale;
    EXPECT_EQ(planPusty(s, p, F::SaleWolne), c.saleWolne) << c.pula << "/" << c.sale;
    EXPECT_EQ(planPusty(s, p, F::PulePelne), c.pulePelne) << c.pula << "/" << c.sale;
    EXPECT_EQ(planPusty(s, p, F::PrzebudowaNauczycieli), c.przebudowa) << c.pula << "/" << c.sale;
  }
  // The rebuild form also holds with empty pools once the full length is known.
  Plan p;
  p.zajeteSale = "0000";
  EXPECT_TRUE(planPusty(s, p, F::PrzebudowaNauczycieli));
  s.pelnaDlugoscPuli = 0;
  EXPECT_TRUE(planPusty(s, p, F::PrzebudowaNauczycieli));  // 0 = length of the empty pool
}
