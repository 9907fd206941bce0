#include <gtest/gtest.h>

#include "platform/errors.h"
#include "shell/sloty.h"
#include "support/szkolka.h"
#include "timetable/kroki_ukladania.h"
#include "timetable/uklad_dnia.h"

using namespace timetable;

namespace {

// One class column 1A, teachers AB (needs a room), CD (no room), EF (room).
struct JednaKlasa : ::testing::Test {
  Szkolka s{{"1A", "1B"}, {{"AB", '1'}, {"CD", '0'}, {"EF", '1'}}};
  KontekstUkladania c = s.kontekst();

  // The class-driven step on cell (r, 1) with the list handed over as the
  // runs do; returns the list as it came back.
  std::string krokKlasy(int r, int k = 1) {
    std::string lista = pobierzLekcjeKlasy(c, k);
    EXPECT_EQ(s.rekord(s.plan.pulaKlas, c.kodKlasy), "");
    wstawLekcjeKlasy(c, lista, wierszPlanu(c, r), komorkaKlasy(s.szk, r, k), r, k, 1, stanKomorki(c, r, k + 1));
    shell::wstaw(s.plan.pulaKlas, lista, c.pozycjaKlasy + 3);
    return lista;
  }
};

}  // namespace

TEST_F(JednaKlasa, TheChosenTeachersRunMovesToTheEndAndBothPoolsAndEveryCounterFollow) {
  s.pule({{"1A", "AB", 2}, {"1A", "CD", 3}, {"1A", "EF", 1}});
  s.ustawNauczyciela(1, 4, "..   ");
  EXPECT_EQ(krokKlasy(4), "AB AB.EF.CD CD.");
  EXPECT_EQ(s.klasa(4, 1), "CD");
  EXPECT_EQ(s.nauczyciel(2, 4), "1A   ");
  EXPECT_EQ(s.plan.planKlasPrzedmiotow[1].substr(7 * (4 * 2 + 0), 7), "CD    \t");
  EXPECT_EQ(s.rekord(s.plan.pulaKlas, "1A"), "AB AB.EF.CD CD.");
  EXPECT_EQ(s.rekord(s.plan.pulaNauczycieli, "CD"), "1A 1A.");
  EXPECT_EQ(s.lekcje(2), 1.0f);
  EXPECT_EQ(s.slot(s.plan.lekcjeBezSali, 4), '1');
  EXPECT_EQ(s.slot(s.plan.zajeteSale, 4), '0');
  EXPECT_EQ(c.wiersz, 4);
  EXPECT_EQ(c.kolumna, 1);
  EXPECT_EQ(c.umieszczone, 1);
}

TEST_F(JednaKlasa, RunsOfOneItemVanishWhenPlacedAndTheOtherRunsKeepTheirOrder) {
  struct Przypadek {
    std::vector<std::tuple<std::string, std::string, int>> serie;
    std::vector<int> niedostepni;  // teachers unavailable at row 3
    std::string lista;
  };
  const Przypadek przypadki[] = {
      {{{"1A", "AB", 1}, {"1A", "CD", 2}}, {}, "CD CD."},
      {{{"1A", "AB", 2}, {"1A", "EF", 1}, {"1A", "CD", 1}}, {1}, "AB AB.CD."},
      {{{"1A", "AB", 3}}, {}, "AB AB."},
  };
  for (const auto& p : przypadki) {
    Szkolka n{{"1A", "1B"}, {{"AB", '1'}, {"CD", '0'}, {"EF", '1'}}};
    s = n;
    s.pule(p.serie);
    for (int t : p.niedostepni) s.ustawNauczyciela(t, 3, "..   ");
    EXPECT_EQ(krokKlasy(3), p.lista);
  }
}

TEST_F(JednaKlasa, AOnePeriodGapIsAllowedInTheSecondPassOnlyOnceForTheWholeWeek) {
  s.pule({{"1A", "AB", 4}, {"1B", "AB", 2}});
  s.ustawNauczyciela(1, 2, "1B   ");
  s.ustawNauczyciela(1, 3, "1B   ");
  // Right below his lessons: no gap, pass 1.
  krokKlasy(4);
  EXPECT_EQ(s.klasa(4, 1), "AB");
  EXPECT_EQ(s.szk.kodyNauczycieli.substr(0, 4), "AB10");
  // One free row between: pass 2, and the gap digit becomes 1.
  krokKlasy(6);
  EXPECT_EQ(s.klasa(6, 1), "AB");
  EXPECT_EQ(s.szk.kodyNauczycieli.substr(0, 4), "AB11");
  // His next one-period gap, on another day, is refused.
  c.dzien = 2;
  s.ustawNauczyciela(1, 2, "1B   ", 2);
  std::string lista = pobierzLekcjeKlasy(c, 1);
  wstawLekcjeKlasy(c, lista, wierszPlanu(c, 4), komorkaKlasy(s.szk, 4, 1), 4, 1, 2, "==");
  shell::wstaw(s.plan.pulaKlas, lista, c.pozycjaKlasy + 3);
  EXPECT_EQ(s.klasa(4, 1, 2), "==");
  EXPECT_EQ(c.umieszczone, 2);
}

TEST_F(JednaKlasa, ThereIsASecondPassOnlyWhenTheLastCandidateToReachTheGapTestFailedIt) {
  // AB would leave a gap; CD has no gap but no room is left for him.
  s.ustawNauczyciela(1, 2, "1B   ");
  s.plan.lekcjeBezSali[4] = '2';  // slot of row 5 full for teachers without a room
  s.pule({{"1A", "AB", 1}, {"1A", "CD", 1}});
  krokKlasy(5);
  EXPECT_EQ(s.klasa(5, 1), "==");

  // AB with a gap of one, then CD refused by the room limit: the last
  // candidate at the gap test passed it, so there is no second pass.
  s.plan.lekcjeBezSali[3] = '2';  // row 4
  s.pule({{"1A", "AB", 1}, {"1A", "CD", 1}});
  krokKlasy(4);
  EXPECT_EQ(s.klasa(4, 1), "==");

  // The other order: CD refused first, AB last and failing the gap test,
  // so the second pass gives AB the lesson with its one-period gap.
  s.pule({{"1A", "CD", 1}, {"1A", "AB", 1}});
  krokKlasy(4);
  EXPECT_EQ(s.klasa(4, 1), "AB");
  EXPECT_EQ(s.szk.kodyNauczycieli.substr(0, 4), "AB11");
}

TEST_F(JednaKlasa, FromRowFiveAnUnavailableHourBelowCountsAsALesson) {
  for (int r = 8; r <= 11; ++r) s.ustawNauczyciela(1, r, "..   ");
  const long S6 = komorkaNauczyciela(s.szk, 1, 6), S3 = komorkaNauczyciela(s.szk, 1, 3);
  okienkaNauczycielaAuto(c, 1, 6, S6, 1);
  EXPECT_EQ(c.okienkoDol, 1);
  okienkaNauczycielaAuto(c, 1, 3, S3, 1);
  EXPECT_EQ(c.okienkoDol, 0);
  // So with his gap used, row 6 is refused and row 3 taken.
  s.szk.kodyNauczycieli[3] = '1';
  s.pule({{"1A", "AB", 2}});
  krokKlasy(6);
  EXPECT_EQ(s.klasa(6, 1), "==");
  krokKlasy(3);
  EXPECT_EQ(s.klasa(3, 1), "AB");
}

TEST_F(JednaKlasa, TheRoomRulesRefuseATeacherAtAFullSlotUnlessTheClassHasItsOwnRoom) {
  struct Przypadek {
    std::string kod;
    char bezSali, zajete;
    std::string saleKlas;
    bool umieszczona;
  };
  const Przypadek przypadki[] = {
      {"CD", '1', '0', "", true},       {"CD", '2', '0', "", false},
      {"AB", '0', '1', "", true},       {"AB", '0', '2', "", false},
      {"AB", '0', '2', "1A 12.", true},
  };
  for (const auto& p : przypadki) {
    Szkolka n{{"1A", "1B"}, {{"AB", '1'}, {"CD", '0'}, {"EF", '1'}}};
    s = n;
    s.szk.saleKlas = p.saleKlas;
    s.pule({{"1A", p.kod, 1}});
    s.plan.lekcjeBezSali[2] = p.bezSali;
    s.plan.zajeteSale[2] = p.zajete;
    krokKlasy(3);
    EXPECT_EQ(s.klasa(3, 1) == p.kod, p.umieszczona) << p.kod << p.bezSali << p.zajete << p.saleKlas;
    if (p.umieszczona && !p.saleKlas.empty()) {
      EXPECT_EQ(s.nauczyciel(1, 3), "1A 12");
      EXPECT_EQ(s.plan.zajeteSale[2], p.zajete);
    }
  }
}

TEST_F(JednaKlasa, ATeacherAlreadyInTheRowInEitherCaseIsPassedOver) {
  s.ustawKlase(3, 2, "ab");
  s.pule({{"1A", "AB", 1}});
  krokKlasy(3);
  EXPECT_EQ(s.klasa(3, 1), "==");
}

namespace {

// Class 1A split into groups (twin 1a, room 12 of its own), class 1B;
// teacher AB needs a room, CD does not.
struct Grupy : ::testing::Test {
  Szkolka s{{"1A", "1a", "1B"}, {{"AB", '1'}, {"CD", '0'}}};
  KontekstUkladania c = s.kontekst();
  Grupy() { s.szk.saleKlas = "1A 12."; }

  void krokNauczyciela(const std::string& kod, int r, int tryb) {
    const int t = nauczycielKodu(s.szk, kod);
    const long b = 4L * (t - 1) + 1;
    const std::string duzy = platform::upper(kod), maly = platform::lower(kod);
    std::string cala = s.rekord(s.plan.pulaNauczycieli, duzy), grupy = s.rekord(s.plan.pulaNauczycieli, maly);
    wstawLekcjeNauczyciela(c, cala, grupy, kod, komorkaNauczyciela(s.szk, t, r), r, b, 1, tryb);
    const auto wstawZpowrotem = [&](const std::string& k, const std::string& lista) {
      const long rek = znajdzRekord(s.plan.pulaNauczycieli, k);
      const long kon = koniecRekordu(s.plan.pulaNauczycieli, rek);
      s.plan.pulaNauczycieli.replace(static_cast<size_t>(rek + 2), static_cast<size_t>(kon - rek - 3), lista);
    };
    wstawZpowrotem(duzy, cala);
    wstawZpowrotem(maly, grupy);
  }
};

}  // namespace

TEST_F(Grupy, TheTeacherStepTakesOnlyTheCodesItsModeAllowsAndAGroupTwoLessonHasNoReservedRoom) {
  s.pule({{"1A", "ab", 1}, {"1a", "ab", 1}, {"1B", "AB", 1}});
  krokNauczyciela("ab", 3, 3);
  EXPECT_EQ(s.klasa(3, 2), "ab");
  EXPECT_EQ(s.nauczyciel(1, 3), "1a   ");
  EXPECT_EQ(s.slot(s.plan.zajeteSale, 3), '1');
  EXPECT_EQ(c.kodKlasy, "1a");
  EXPECT_EQ(c.nrKlasy, 2);
  krokNauczyciela("ab", 4, 1);
  EXPECT_EQ(s.klasa(4, 1), "ab");
  EXPECT_EQ(s.nauczyciel(1, 4), "1A 12");
  EXPECT_EQ(s.slot(s.plan.zajeteSale, 4), '0');
  EXPECT_EQ(s.rekord(s.plan.pulaKlas, "1A"), "");
  EXPECT_EQ(s.rekord(s.plan.pulaKlas, "1a"), "");
  EXPECT_EQ(s.rekord(s.plan.pulaNauczycieli, "ab"), "");
}

TEST_F(Grupy, NoWholeClassLessonGoesBesideAGroupLessonNorTheOtherWayRound) {
  // Teacher step, whole class beside a group-2 lesson in the own twin.
  s.pule({{"1A", "AB", 1}, {"1a", "ab", 1}});
  s.ustawKlase(3, 2, "cd");
  krokNauczyciela("AB", 3, 2);
  EXPECT_EQ(s.klasa(3, 1), "==");
  // Teacher step, group 2 beside a whole-class lesson.
  s.ustawKlase(4, 1, "CD");
  krokNauczyciela("ab", 4, 3);
  EXPECT_EQ(s.klasa(4, 2), "==");
  // Class step, both ways.
  std::string lista = pobierzLekcjeKlasy(c, 1);
  wstawLekcjeKlasy(c, lista, wierszPlanu(c, 3), komorkaKlasy(s.szk, 3, 1), 3, 1, 1, stanKomorki(c, 3, 2));
  shell::wstaw(s.plan.pulaKlas, lista, c.pozycjaKlasy + 3);
  EXPECT_EQ(s.klasa(3, 1), "==");
  EXPECT_FALSE(wypelnijKomorke(c, 4, 2));
  EXPECT_TRUE(wypelnijKomorke(c, 5, 2));
  EXPECT_EQ(s.klasa(5, 2), "ab");
  EXPECT_EQ(c.umieszczone, 1);
}

TEST_F(Grupy, AClassInTheSecondShiftGetsNoLessonBeforeItsFirstRowFromTheTeacherStep) {
  s.plan.planKlas[1][8] = '2';  // 1B, shift 2
  s.pule({{"1B", "AB", 2}});
  krokNauczyciela("AB", 5, 2);
  EXPECT_EQ(s.klasa(5, 3), "==");
  krokNauczyciela("AB", 6, 2);
  EXPECT_EQ(s.klasa(6, 3), "AB");
}

TEST(NauczycielKodu, ACodeCountsOnlyAtACodesPlace) {
  school_data::DaneSzkoly s;
  s.kodyNauczycieli = "AB10CD01";
  EXPECT_EQ(nauczycielKodu(s, "ab"), 1);
  EXPECT_EQ(nauczycielKodu(s, "CD"), 2);
  EXPECT_EQ(nauczycielKodu(s, "10"), 0);
  EXPECT_EQ(nauczycielKodu(s, "0C"), 0);
  EXPECT_EQ(nauczycielKodu(s, "A"), 0);
}

TEST(KodWTekscie, ACodeIsFoundInEitherCaseAnywhereInTheRowAlsoAcrossACellBoundary) {
  struct Przypadek {
    const char* tekst;
    const char* kod;
    bool jest;
  };
  const Przypadek przypadki[] = {
      {"==\tAB\t==\t", "ab", true}, {"==\tcd\t", "CD", true}, {"==\tAC\t", "AB", false},
      {"XAQBZ.", "AQ", true},       {"B A\t", "A", false},    {"", "AB", false},
  };
  for (const auto& p : przypadki)
    if (std::string_view(p.kod).size() == 2) EXPECT_EQ(kodWTekscie(p.tekst, p.kod), p.jest) << p.tekst << " " << p.kod;
}

TEST(KodWTekscie, ALongRowIsReadToItsLastPlaceAndAMixedCaseIsNoMatch) {
  // 40 cells, read many characters at a time: the code at every place,
  // including those that straddle a block of characters and the last one.
  const std::string wiersz = [] {
    std::string w;
    for (int i = 0; i < 40; ++i) w += "==\t";
    return w;
  }();
  EXPECT_FALSE(kodWTekscie(wiersz, "AB"));
  for (size_t p = 0; p + 2 <= wiersz.size(); ++p) {
    std::string w = wiersz;
    w.replace(p, 2, "ab");
    EXPECT_TRUE(kodWTekscie(w, "AB")) << p;
    w.replace(p, 2, "aB");
    EXPECT_FALSE(kodWTekscie(w, "AB")) << p;
    EXPECT_FALSE(kodWTekscie(w, "ab")) << p;
  }
}

TEST_F(JednaKlasa, AStepThatFailsLeavesTheClassPoolWhole) {
  // ZZ is no teacher's code: the step fails on it, and the class keeps all
  // its lessons to place.
  s.pule({{"1A", "AB", 1}});
  s.plan.pulaKlas.replace(3, 3, "ZZ.");
  const std::string przed = s.plan.pulaKlas;
  EXPECT_THROW(wypelnijKomorke(c, 3, 1), platform::RuntimeError);
  EXPECT_EQ(s.plan.pulaKlas, przed);
  auto4_bis(c, 2);  // the run ends at the failure, silently
  EXPECT_EQ(s.plan.pulaKlas, przed);
}
