// Manual lesson entry on the small plan: the outcome of a typed code, the
// questions and what "Nie" leaves, the twin columns and the rooms.
#include <gtest/gtest.h>

#include "support/planowanie_testowe.h"
#include "timetable/pule.h"
#include "timetable/wpis_lekcji.h"

namespace {

// One typed code on day 1 and everything it leaves behind.
struct Wynik {
  const char* opis;
  int wiersz, kolumna;       // grid row and column of klasa(1): 1A 1, 1a 2, 1B 3
  const char* kod;
  std::vector<const char*> pytania;  // the dialog's texts, in order (UTF-8)
  const char* komorka;       // the cell's text afterwards
  const char* planKlas;      // its planKlas(1) cell, separator included
  const char* przedmiot;     // its planKlasPrzedmiotow(1) cell, first 6 characters
  const char* pulaKlasy;     // the class's record of pulaKlas
  int nauczyciel;            // teacher whose cell and counter change (0: none)
  const char* komorkaN;      // his teacher cell at the row
  float lekcjeN;             // his lekcjeZPlanu of day 1
  char zajete, bezSali;      // the slot's counters
};

class WpisLekcji : public ::testing::TestWithParam<Wynik> {};

TEST_P(WpisLekcji, TypedCodeLeavesCellPoolsCountersAndMessages) {
  const Wynik& w = GetParam();
  PlanMaly p;
  p.t.dialog.tak().tak();
  p.wpisz(w.wiersz, w.kolumna, w.kod);
  std::vector<std::string> oczekiwane(w.pytania.begin(), w.pytania.end());
  EXPECT_EQ(p.t.dialog.teksty(), oczekiwane);
  EXPECT_EQ(p.klasa().textMatrix(w.wiersz, w.kolumna), w.komorka);
  const int k = p.a.plan.klasaKolumny.get(w.kolumna, 1);
  EXPECT_EQ(p.komorkaPlanu(w.wiersz, k), w.planKlas);
  EXPECT_EQ(p.komorkaPrzedmiotu(w.wiersz, k).substr(0, 6), w.przedmiot);
  EXPECT_EQ(p.rekordKlasy(p.a.szk.kodyKlas.substr(static_cast<size_t>(2 * (k - 1)), 2)), w.pulaKlasy);
  if (w.nauczyciel) {
    EXPECT_EQ(p.komorkaNauczyciela(w.nauczyciel, w.wiersz), w.komorkaN);
    EXPECT_EQ(p.lekcje(w.nauczyciel), w.lekcjeN);
  }
  EXPECT_EQ(p.slot(p.a.plan.zajeteSale, 1, w.wiersz), w.zajete);
  EXPECT_EQ(p.slot(p.a.plan.lekcjeBezSali, 1, w.wiersz), w.bezSali);
  EXPECT_TRUE(p.a.zaznaczenie.wpis.empty());
  EXPECT_TRUE(p.a.okno.naucz(1).enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, WpisLekcji,
    ::testing::Values(
        // Upper case, free teacher with lessons left, free cell; the class's own room.
        Wynik{"next to his lesson", 3, 1, "AB", {}, "AB", "AB\t", "AB  12", "1A AB AB.ef ef.*", 1, "1A 12", 2, '0', '0'},
        Wynik{"two rows below his lesson", 5, 1, "AB", {" 2 okienka w górę.\r\n"}, "AB", "AB\t", "AB  12",
              "1A AB AB.ef ef.*", 1, "1A 12", 2, '0', '0'},
        Wynik{"a general room", 3, 3, "AB", {}, "AB", "AB\t", "AB    ", "1B AB.CD CD.*", 1, "1B   ", 2, '1', '0'},
        Wynik{"a teacher without a room", 3, 3, "CD", {}, "CD", "CD\t", "CD    ", "1B AB AB.CD.*", 2, "1B   ", 2, '0',
              '1'},
        // Lower case: a group lesson in the twin column.
        Wynik{"group 2 in the twin column", 3, 2, "ef", {}, "ef", "ef\t", "ef    ", "1a *", 3, "1a   ", 1, '1', '0'},
        // No lesson of the teacher left for the class, or no such teacher: the cell is freed.
        Wynik{"no lesson left for the class", 3, 1, "CD", {}, "==", "==\t", "==    ", "1A AB AB AB.ef ef.*", 2, "     ", 1,
              '0', '0'},
        // Over another teacher's lesson: that lesson goes back, no gap question for the new one.
        Wynik{"no lesson left over another lesson", 2, 3, "EF", {}, "==", "==\t", "==    ", "1B AB AB.CD CD CD.*", 2,
              "     ", 0, '0', '0'},
        Wynik{"no such teacher", 3, 1, "XY", {}, "==", "==\t", "==    ", "1A AB AB AB.ef ef.*", 0, "", 0, '0', '0'},
        // Busy or away: refused with his name, the cell keeps its code.
        Wynik{"the teacher already in the cell", 2, 1, "AB", {"Kowalski\r\n        ma lekcję."}, "AB", "AB\t", "AB  12",
              "1A AB AB AB.ef ef.*", 1, "1A 12", 1, '0', '1'},
        Wynik{"a teacher busy elsewhere", 2, 1, "CD", {"Nowak\r\n        ma lekcję."}, "AB", "AB\t", "AB  12",
              "1A AB AB AB.ef ef.*", 2, "1B   ", 1, '0', '1'},
        // A group code of a busy teacher takes the cell's lesson out.
        Wynik{"group code of a busy teacher", 2, 3, "ab", {"Kowalski\r\nma już lekcję ."}, "==", "==\t", "==    ",
              "1B AB AB.CD CD CD.*", 2, "     ", 0, '0', '0'},
        // Replacing: the old lesson goes back to both pools, the new one comes out.
        Wynik{"replacing a lesson", 2, 1, "ef", {}, "ef", "ef\t", "ef  12", "1A AB AB AB AB.ef.*", 3, "1A 12", 1, '0', '1'},
        Wynik{"blank first takes the lesson out", 2, 1, " ", {}, "==", "==\t", "==    ", "1A AB AB AB AB.ef ef.*", 1,
              "     ", 0, '0', '1'}),
    [](const auto& i) {
      std::string n;
      for (const char* c = i.param.opis; *c; ++c) n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      return n;
    });

TEST(WpisLekcjiPools, ReplacingMovesTheLessonBetweenBothPools) {
  PlanMaly p;
  p.wpisz(2, 1, "ef");
  EXPECT_EQ(p.a.plan.pulaNauczycieli, "AB 1A 1A 1A 1A.1B 1B.*ab *CD 1B 1B.*cd *EF *ef 1A.1a.*");
  EXPECT_EQ(p.komorkaNauczyciela(1, 2), "     ");
  EXPECT_EQ(p.naucz().textMatrix(2, 1), "  ");
  EXPECT_EQ(p.naucz().textMatrix(2, 3), "1A");
  EXPECT_EQ(p.lekcje(1), 0);
  EXPECT_EQ(p.a.okno.Text3.text(), "AB AB AB AB.ef.");
}

TEST(WpisLekcjiDayOff, ATeachersDayOffIsRefused) {
  PlanMaly p;
  p.t.dialog.ok();
  p.wpisz(3, 1, "CD", 3);
  EXPECT_EQ(p.t.dialog.teksty(), std::vector<std::string>{"Nowak\r\n        ma wolne."});
  EXPECT_EQ(p.klasa(3).textMatrix(3, 1), "==");
}

// Every question answered "Nie" leaves the whole plan as it was.
struct Pytanie {
  const char* opis;
  void (*przygotuj)(PlanMaly&);
  int wiersz, kolumna;
  const char* kod;
  const char* tekst;
  int wierszPo;  // the selected row afterwards
};

class NieZostawia : public ::testing::TestWithParam<Pytanie> {};

TEST_P(NieZostawia, EveryStringAndCounter) {
  const Pytanie& q = GetParam();
  PlanMaly p;
  q.przygotuj(p);
  p.wybierz(q.wiersz, q.kolumna);
  p.t.dialog.pokazane.clear();
  const Migawka przed = migawka(p.a);
  const std::string komorka = p.klasa().textMatrix(q.wiersz, q.kolumna);
  p.t.dialog.nie();
  for (char c : std::string(q.kod)) p.klasa().raiseKeyPress(static_cast<unsigned char>(c));
  EXPECT_EQ(p.t.dialog.teksty(), std::vector<std::string>{q.tekst});
  EXPECT_TRUE(migawka(p.a) == przed);
  EXPECT_EQ(p.klasa().textMatrix(q.wiersz, q.kolumna), komorka);
  EXPECT_EQ(p.klasa().row(), q.wierszPo);
  EXPECT_TRUE(p.a.zaznaczenie.wpis.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Pytania, NieZostawia,
    ::testing::Values(
        Pytanie{"lessons without a room", [](PlanMaly& p) { p.a.plan.lekcjeBezSali[2] = '1'; }, 3, 3, "CD",
                " 2 nauczyciel bez sali.\r\n       Czy wprowadzić ?", 3},
        Pytanie{"no room left", [](PlanMaly& p) { p.a.plan.zajeteSale[2] = '2'; }, 3, 3, "AB",
                "      Brak sali.\r\nCzy wprowadzić ?", 4},
        Pytanie{"no room left on the last row", [](PlanMaly& p) { p.a.plan.zajeteSale[10] = '2'; }, 11, 3, "AB",
                "      Brak sali.\r\nCzy wprowadzić ?", 1},
        Pytanie{"a gap of the new teacher", [](PlanMaly&) {}, 6, 1, "AB", " 3 okienka w górę.\r\n", 6},
        Pytanie{"a gap the removal leaves",
                [](PlanMaly& p) {
                  p.t.dialog.tak().tak();
                  p.wpisz(4, 3, "AB");
                  p.wpisz(6, 1, "AB");
                },
                4, 3, " ", " 3 okienka.", 4}),
    [](const auto& i) {
      std::string n;
      for (const char* c = i.param.opis; *c; ++c) n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      return n;
    });

TEST(WpisLekcjiGaps, BothLinesAndTheirWords) {
  EXPECT_EQ(timetable::slowoOkienka(1), " okienko");
  EXPECT_EQ(timetable::slowoOkienka(2), " okienka");
  EXPECT_EQ(timetable::slowoOkienka(4), " okienka");
  EXPECT_EQ(timetable::slowoOkienka(5), " okienek");
  EXPECT_EQ(timetable::slowoOkienka(0), " okienek");
  // Lessons at rows 3 and 6, a new one at 4: only the line below.
  PlanMaly p;
  p.t.dialog.tak().tak().tak();
  p.wpisz(3, 3, "AB");  // next to row 2
  p.wpisz(6, 3, "AB");  // rows 4 and 5 free between
  p.t.dialog.pokazane.clear();
  p.wpisz(4, 1, "AB");
  EXPECT_EQ(p.t.dialog.teksty(), std::vector<std::string>{"\r\n 1 okienko w dół."});
}

TEST(WpisLekcjiTwins, AWholeClassLessonAndAGroupLessonNeverShareARow) {
  PlanMaly p;
  // The group-2 column beside a whole-class lesson.
  p.t.dialog.ok();
  p.wpisz(2, 2, "ef");
  EXPECT_EQ(p.t.dialog.teksty(), std::vector<std::string>{" Klasa ma lekcję."});
  EXPECT_EQ(p.klasa().textMatrix(2, 2), "==");
  EXPECT_EQ(p.komorkaPlanu(2, 2), "==\t");
  // A whole-class lesson beside a group-2 lesson.
  p.wpisz(3, 2, "ef");
  p.t.dialog.pokazane.clear();
  p.t.dialog.ok();
  const Migawka przed = migawka(p.a);
  p.wpisz(3, 1, "AB");
  EXPECT_EQ(p.t.dialog.teksty(), std::vector<std::string>{" Klasa ma lekcję."});
  EXPECT_EQ(p.klasa().textMatrix(3, 1), "==");
  EXPECT_TRUE(migawka(p.a) == przed);
}

TEST(WpisLekcjiRooms, AGeneralRoomComesBackToTheFreeListOnce) {
  for (bool juzWolna : {false, true}) {
    PlanMaly p;
    const std::string lista = juzWolna ? "101_102_" : "102_";
    // Day 2, row 3: ef in 1a with room 101; the free list of that slot.
    std::string& w = p.a.plan.wolneSale;
    const size_t d2 = w.find("d2.");
    const size_t g3 = w.find("g3.", d2) + 3;
    w.replace(g3, w.find('*', g3) - g3, lista);
    p.wybierz(3, 2, 2);
    p.klasa(2).raiseKeyDown(platform::vk::Delete);
    EXPECT_EQ(timetable::listaWolnychSal(p.a.plan.wolneSale, 2, 3), juzWolna ? "101_102_" : "102_101_");
    EXPECT_EQ(p.komorkaNauczyciela(3, 3, 2), "     ");
    EXPECT_EQ(p.slot(p.a.plan.zajeteSale, 2, 3), '0');
    EXPECT_EQ(p.klasa(2).textMatrix(3, 2), "==");
    EXPECT_EQ(p.komorkaPrzedmiotu(3, 2, 2).substr(0, 6), "==    ");
  }
}

TEST(WpisLekcjiState, StaleSelectionStateIsNeverUsed) {
  PlanMaly p;
  p.wybierz(2, 3);  // CD in 1B
  // Another caller left the selection state of some other cell.
  p.a.zaznaczenie.staryKod = "AB";
  p.a.zaznaczenie.pulaBiezacejKlasy = "XX.";
  p.a.zaznaczenie.pozycjaKlasy = 1;
  p.a.zaznaczenie.wpis = "  ";
  p.klasa().setText("==");
  timetable::wpisLekcji(p.a, 1);
  EXPECT_EQ(p.rekordKlasy("1B"), "1B AB AB.CD CD CD.*");
  EXPECT_EQ(p.rekordKlasy("1A"), "1A AB AB AB.ef ef.*");
  EXPECT_EQ(p.a.plan.pulaNauczycieli, "AB 1A 1A 1A.1B 1B.*ab *CD 1B 1B 1B.*cd *EF *ef 1A 1A.1a.*");
  EXPECT_EQ(p.komorkaNauczyciela(2, 2), "     ");
  EXPECT_EQ(p.komorkaNauczyciela(1, 2), "1A 12");
}

TEST(WpisLekcjiFailure, AFailureLeavesEveryStringAsItWas) {
  PlanMaly p;
  // The teacher's pool record lost its item for the class: the entry cannot
  // be completed, and nothing is half done.
  std::string& pn = p.a.plan.pulaNauczycieli;
  pn.replace(pn.find("AB 1A 1A 1A.1B"), 14, "AB 1B");
  const Migawka przed = migawka(p.a);
  p.wpisz(3, 1, "AB");
  EXPECT_TRUE(migawka(p.a) == przed);
}

TEST(WpisLekcjiEnd, TakingOutTheLastLessonOpensTheClassData) {
  PlanMaly p;
  p.a.okno.pic(4).setEnabled(false);
  p.a.okno.daneklas.setEnabled(false);
  p.t.dialog.ok();
  p.a.plan.pulaKlas += std::string(static_cast<size_t>(p.a.szk.pelnaDlugoscPuli) - p.a.plan.pulaKlas.size() - 3, 'x');
  p.wybierz(2, 1);
  p.klasa().raiseKeyDown(platform::vk::Delete);
  EXPECT_TRUE(p.a.okno.pic(4).enabled());
  EXPECT_TRUE(p.a.okno.daneklas.enabled());
}

}  // namespace
