// Rooms in the subjects view on the small plan: the room exchange by the
// tail of the typed text, a taken room refused with nothing changed, rooms
// and subject texts typed into teacher cells and a lesson's room removed.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "shell/sloty.h"
#include "support/katalog_tymczasowy.h"
#include "support/planowanie_testowe.h"
#include "timetable/pule.h"
#include "timetable/sale.h"
#include "timetable/sale_nauczyciela.h"

namespace {

// AB teaches 1B at day 1, row 3: a lesson in a general room, placed in the
// codes view; then the subjects view opens (grid columns 1A 1, 1B 2; teacher
// columns AB 1, CD 2, EF 3).
struct Sale : ::testing::Test {
  PlanMaly p;
  app::Aplikacja& a = p.a;

  Sale() {
    p.wpisz(3, 3, "AB");
    a.okno.ukladplan.choose();
    a.okno.przedmioty.choose();
    a.szk.lekcjeZmienione = false;
  }
  std::string lista(int d = 1, int r = 3) const { return timetable::listaWolnychSal(a.plan.wolneSale, d, r); }
  void ustawListe(const std::string& l, int d = 1, int r = 3) {
    const timetable::Zakres z = timetable::wolneSaleSlotu(a.plan.wolneSale, d, r);
    a.plan.wolneSale.replace(static_cast<size_t>(z.poczatek - 1), static_cast<size_t>(z.dlugosc()), l);
  }
  // The subjects cell of 1B at row 3, first 6 characters.
  std::string przedmiot() const { return p.komorkaPrzedmiotu(3, 3).substr(0, 6); }
  // The lesson's text and, as a lesson given it holds it, its room in AB's cell.
  void ustawPrzedmiot(const std::string& t) {
    a.plan.planKlasPrzedmiotow[1].replace(static_cast<size_t>(7 * (3 * 3 + 2)), 6, shell::wLewo(t, 6));
    a.plan.planNauczycieli[1].replace(static_cast<size_t>(timetable::komorkaNauczyciela(a.szk, 1, 3) + 1), 3,
                                      timetable::salaZTekstu(t));
  }
  // The user types into a teacher cell and releases Enter.
  void wpiszNauczycielowi(int r, int t, const std::string& tekst, bool enter = true) {
    platform::Grid& n = p.naucz();
    n.selectCell(r, t);
    n.raiseGotFocus();
    for (char c : tekst) n.raiseKeyPress(static_cast<unsigned char>(c));
    if (!enter) return;
    n.raiseKeyPress(platform::vk::Return);
    n.raiseKeyUp(platform::vk::Return);
  }
};

struct Wymiana {
  const char* opis;
  const char* ogolne;   // the general rooms
  const char* stary;    // the lesson's subjects cell before
  const char* przed;    // the row's free list before
  const char* wpis;     // the typed text
  const char* po;       // the free list after
  int zajeta;           // salaZajeta
  const char* wpisPo;   // wpis after
};

class WymianaSal : public Sale, public ::testing::WithParamInterface<Wymiana> {};

TEST_P(WymianaSal, TailOfTheTextDecidesTheRoomBookedAndReturned) {
  const Wymiana& w = GetParam();
  a.szk.saleOgolne = w.ogolne;
  ustawListe(w.przed);
  ustawPrzedmiot(w.stary);
  const std::string inne = a.plan.wolneSale;
  a.zaznaczenie.wpis = w.wpis;
  a.zaznaczenie.pozycjaKlasy = 3;
  a.zaznaczenie.pozycjaPrzedmiotu = timetable::komorkaPrzedmiotu(a.szk, 3, 3);
  timetable::zmianaSali(a, 1);
  EXPECT_EQ(lista(), w.po);
  EXPECT_EQ(a.zaznaczenie.salaZajeta, w.zajeta);
  EXPECT_EQ(a.zaznaczenie.wpis, w.wpisPo);
  if (w.zajeta) {
    EXPECT_EQ(p.t.dialog.teksty(), std::vector<std::string>{"Sala zajęta."});
    EXPECT_EQ(a.plan.wolneSale, inne);  // byte for byte
  } else {
    EXPECT_TRUE(p.t.dialog.teksty().empty());
    EXPECT_EQ(a.zaznaczenie.wolneSaleLekcji, w.po);
  }
  // Only this row's list changes.
  for (int r : {2, 4}) EXPECT_EQ(lista(1, r), "101_102_");
  EXPECT_EQ(p.t.pominieteKroki(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, WymianaSal,
    ::testing::Values(
        Wymiana{"general room taken from the list", "101_102_", "AB    ", "101_102_", "mat101", "102_", 0, "mat101"},
        Wymiana{"the same room again", "101_102_", "mat101", "102_", "mat101", "102_", 0, "mat101"},
        Wymiana{"another general room", "101_102_", "mat101", "102_", "mat102", "101_", 0, "mat102"},
        Wymiana{"a room not for general use is not booked", "101_102_", "mat101", "102_", "mat 12", "102_101_", 0,
                "mat 12"},
        Wymiana{"an old room not for general use is not returned", "101_102_", "mat 12", "101_102_", "mat101", "102_",
                0, "mat101"},
        Wymiana{"no room at the end returns the old one", "101_102_", "mat101", "102_", "wf    ", "102_101_", 0,
                "wf    "},
        Wymiana{"two digits after a letter", "101_ 15_", "AB    ", "101_ 15_", "wf15", "101_", 0, "wf15"},
        Wymiana{"one digit after two blanks", "101_  7_ 15_", "wf 15", "101_  7_", "wf  7", "101_ 15_", 0, "wf  7"},
        Wymiana{"a first dot at the third place becomes a blank", "101_102_", "AB    ", "101_102_", "ma.101", "102_",
                0, "ma 101"},
        Wymiana{"a dot before the third place stays", "101_102_", "AB    ", "101_102_", "m.t101", "102_", 0,
                "m.t101"},
        Wymiana{"a taken general room is refused", "101_102_", "mat101", "", "mat102", "", 1, "mat102"}),
    [](const auto& i) {
      std::string n;
      for (const char* c = i.param.opis; *c; ++c) n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      return n;
    });

TEST_F(Sale, ExchangeOnAMissingRowOrAFailureChangesNothing) {
  const std::string przed = a.plan.wolneSale;
  a.zaznaczenie.wpis = "mat101";
  a.zaznaczenie.pozycjaKlasy = 12;
  a.zaznaczenie.pozycjaPrzedmiotu = timetable::komorkaPrzedmiotu(a.szk, 3, 3);
  timetable::zmianaSali(a, 1);
  EXPECT_EQ(a.plan.wolneSale, przed);
  EXPECT_EQ(a.zaznaczenie.salaZajeta, 0);
  EXPECT_TRUE(p.t.dialog.teksty().empty());
  // A lesson cell outside the day plan: the exchange fails after the list
  // was cut out, and the list is where it was.
  a.zaznaczenie.pozycjaKlasy = 3;
  a.zaznaczenie.pozycjaPrzedmiotu = 100000;
  timetable::zmianaSali(a, 1);
  EXPECT_EQ(a.plan.wolneSale, przed);
  EXPECT_TRUE(p.t.dialog.teksty().empty());
  EXPECT_EQ(p.t.pominieteKroki(), 1);
}

TEST_F(Sale, SubjectTextTypedIntoATeacherCellBooksItsRoomAndShowsInBothGrids) {
  wpiszNauczycielowi(3, 1, "Mat1", false);
  EXPECT_EQ(p.klasa().textMatrix(3, 2), "mat1");  // shown as typed from the second key
  for (char c : std::string("01")) p.naucz().raiseKeyPress(c);
  p.naucz().raiseKeyPress(platform::vk::Return);
  p.naucz().raiseKeyUp(platform::vk::Return);
  EXPECT_EQ(p.komorkaNauczyciela(1, 3), "1B101");
  EXPECT_EQ(p.naucz().textMatrix(3, 1), "1B101");
  EXPECT_EQ(przedmiot(), "mat101");
  EXPECT_EQ(p.klasa().textMatrix(3, 2), "mat101");
  EXPECT_EQ(lista(), "102_");
  EXPECT_EQ(a.okno.Text3.text(), "102_");
  EXPECT_TRUE(a.szk.lekcjeZmienione);
  EXPECT_TRUE(p.t.dialog.teksty().empty());
  EXPECT_EQ(p.naucz().row(), 3);
  EXPECT_EQ(p.naucz().col(), 1);

  // Another room: the old one goes back.
  wpiszNauczycielowi(3, 1, "wf 102");
  EXPECT_EQ(p.komorkaNauczyciela(1, 3), "1B102");
  EXPECT_EQ(przedmiot(), "wf 102");
  EXPECT_EQ(lista(), "101_");

  // Saved as shown.
  KatalogTymczasowy k;
  files_output::zapiszPlan(a, k / "plan.kln");
  std::ifstream f(k / "plan.kln", std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  EXPECT_NE(s.str().find("wf 102"), std::string::npos);
  EXPECT_NE(s.str().find("1B102"), std::string::npos);
  EXPECT_NE(s.str().find("g3.101_*"), std::string::npos);
}

TEST_F(Sale, TakenRoomShowsQuestionMarksAndChangesNothing) {
  ustawListe("");
  const Migawka przed = migawka(a);
  wpiszNauczycielowi(3, 1, "mat101");
  EXPECT_EQ(p.t.dialog.teksty(), std::vector<std::string>{"Sala zajęta."});
  EXPECT_EQ(p.naucz().textMatrix(3, 1), "??????");
  EXPECT_EQ(migawka(a), przed);
  EXPECT_EQ(a.zaznaczenie.salaZajeta, 0);
  EXPECT_TRUE(a.zaznaczenie.wpis.empty());
}

TEST_F(Sale, RoomTypedAfterTheClassCodeGoesIntoTheTeacherCellUnchecked) {
  const std::string wolne = a.plan.wolneSale;
  wpiszNauczycielowi(3, 1, "1b 12");
  EXPECT_EQ(p.klasa().textMatrix(3, 2), "AB    ");  // the class grid never shows it
  EXPECT_EQ(p.komorkaNauczyciela(1, 3), "1B 12");
  EXPECT_EQ(p.naucz().textMatrix(3, 1), "1B 12");
  EXPECT_EQ(przedmiot(), "AB    ");
  EXPECT_EQ(a.plan.wolneSale, wolne);
  EXPECT_TRUE(p.t.dialog.teksty().empty());
}

TEST_F(Sale, ARoomTypedAfterTheClassCodeGivesTheBookedRoomBackAndTakesAGeneralOne) {
  wpiszNauczycielowi(3, 1, "mat101");
  ASSERT_EQ(lista(), "102_");
  wpiszNauczycielowi(3, 1, "1b 12");  // the class's own room, no booking
  EXPECT_EQ(p.komorkaNauczyciela(1, 3), "1B 12");
  EXPECT_EQ(przedmiot(), "mat101");  // the class cell keeps its text
  EXPECT_EQ(lista(), "102_101_");
  // A general room of two digits is taken from the free rooms...
  a.szk.saleOgolne = "101_102_ 15_";
  ustawListe("102_101_ 15_");
  wpiszNauczycielowi(3, 1, "1b 15");
  EXPECT_EQ(p.komorkaNauczyciela(1, 3), "1B 15");
  EXPECT_EQ(lista(), "102_101_");
  // ...and refused when another lesson of that slot holds it.
  wpiszNauczycielowi(3, 1, "1b 12");
  ustawListe("102_101_");
  const Migawka przed = migawka(a);
  wpiszNauczycielowi(3, 1, "1b 15");
  EXPECT_EQ(p.t.dialog.teksty(), std::vector<std::string>{"Sala zajęta."});
  EXPECT_EQ(p.naucz().textMatrix(3, 1), "??????");
  EXPECT_EQ(migawka(a), przed);
  EXPECT_EQ(a.zaznaczenie.salaZajeta, 0);
}

TEST(SaleLekcji, PlacingBookingRetypingAfterTheClassCodeAndTakingOutLeavesThePlanAsItWas) {
  PlanMaly p;
  auto& a = p.a;
  const Migawka przed = migawka(a);
  p.wpisz(3, 3, "AB");  // AB in 1B, day 1, lesson 2, room 101 or 102
  a.okno.ukladplan.choose();
  a.okno.przedmioty.choose();
  auto wpiszNauczycielowi = [&](const std::string& tekst) {
    platform::Grid& n = p.naucz();
    n.selectCell(3, 1);
    for (char c : tekst) n.raiseKeyPress(static_cast<unsigned char>(c));
    n.raiseKeyPress(platform::vk::Return);
    n.raiseKeyUp(platform::vk::Return);
  };
  wpiszNauczycielowi("mat101");
  wpiszNauczycielowi("1b 12");
  EXPECT_EQ(timetable::listaWolnychSal(a.plan.wolneSale, 1, 3), "102_101_");
  a.okno.ukladplan.choose();
  a.okno.ukladrecz.choose();
  p.wybierz(3, 3);
  p.klasa().raiseKeyDown(platform::vk::Delete);
  // Both rooms are free again; a room given back goes to the end of its list.
  EXPECT_EQ(timetable::listaWolnychSal(a.plan.wolneSale, 1, 3), "102_101_");
  EXPECT_EQ(migawkaBezKolejnosciSal(a), migawkaBezKolejnosciSal(przed));
  EXPECT_TRUE(p.t.dialog.teksty().empty());
  EXPECT_EQ(p.t.pominieteKroki(), 0);
}

TEST_F(Sale, AFreeCellsTextBooksNothingAndGivesNoRoomBack) {
  wpiszNauczycielowi(3, 1, "mat101");  // AB's lesson in 1B holds 101
  ASSERT_EQ(lista(), "102_");
  // 1A has no lesson at that slot: its text is stored without a booking.
  platform::Grid& k = p.klasa();
  k.selectCell(3, 1);
  for (char c : std::string("wf 101")) k.raiseKeyPress(static_cast<unsigned char>(c));
  k.raiseKeyUp(platform::vk::Return);
  EXPECT_EQ(p.komorkaPrzedmiotu(3, 1).substr(0, 6), "wf 101");
  EXPECT_EQ(lista(), "102_");
  // Its double click clears the text and gives nothing back.
  k.raiseDblClick();
  EXPECT_EQ(lista(), "102_");
  // So the room stays taken for every other lesson of that slot.
  wpiszNauczycielowi(3, 1, "mat102");
  EXPECT_EQ(lista(), "101_");
  wpiszNauczycielowi(3, 1, "mat101");
  EXPECT_EQ(lista(), "102_");
  EXPECT_TRUE(p.t.dialog.teksty().empty());
  EXPECT_EQ(p.t.pominieteKroki(), 0);
}

TEST_F(Sale, ShortTextsAndADigitInTheThirdPlaceAreRefused) {
  const std::string komunikat =
      "Nazwa przedmiotu musi mieć co najmniej trzy znaki (może być spacja). \n\rPopraw.";
  for (const char* tekst : {"wf", "ab1", "x"}) {
    const Migawka przed = migawka(a);
    p.t.dialog.pokazane.clear();
    wpiszNauczycielowi(3, 1, tekst);
    EXPECT_EQ(p.t.dialog.teksty(), std::vector<std::string>{komunikat}) << tekst;
    EXPECT_EQ(p.naucz().textMatrix(3, 1), "") << tekst;
    EXPECT_EQ(migawka(a), przed) << tekst;
  }
  for (const char* tekst : {"ab 7", "ab0"}) {
    p.t.dialog.pokazane.clear();
    wpiszNauczycielowi(3, 1, tekst);
    EXPECT_TRUE(p.t.dialog.teksty().empty()) << tekst;
  }
  EXPECT_EQ(przedmiot(), "ab0   ");
}

TEST_F(Sale, KeysOnAFreeOrUnavailableTeacherCellAreIgnoredAndALoneBlankIsDropped) {
  a.plan.planNauczycieli[1].replace(static_cast<size_t>(60 * 1 + 5 * 5), 5, "..   ");
  for (auto [r, t] : {std::pair{4, 1}, {5, 2}}) {
    const std::string przed = p.naucz().textMatrix(r, t);
    wpiszNauczycielowi(r, t, "mat", false);
    EXPECT_EQ(p.naucz().textMatrix(r, t), przed);
    EXPECT_TRUE(a.zaznaczenie.wpis.empty());
  }
  wpiszNauczycielowi(3, 1, " w", false);
  EXPECT_EQ(a.zaznaczenie.wpis, "w");
}

TEST_F(Sale, TextLeftInOneCellDoesNotGoIntoAnotherAndAnEmptyEnterKeepsTheCell) {
  wpiszNauczycielowi(3, 1, "mat1", false);
  // Another lesson: AB in 1A at row 2.
  p.naucz().selectCell(2, 1);
  p.naucz().raiseKeyPress(platform::vk::Return);
  p.naucz().raiseKeyUp(platform::vk::Return);
  EXPECT_EQ(p.naucz().textMatrix(2, 1), "1A 12");
  EXPECT_EQ(p.komorkaNauczyciela(1, 2), "1A 12");
  EXPECT_EQ(p.komorkaNauczyciela(1, 3), "1B   ");
  EXPECT_TRUE(p.t.dialog.teksty().empty());
  for (char c : std::string("wf")) p.naucz().raiseKeyPress(c);
  EXPECT_EQ(a.zaznaczenie.wpis, "wf");
}

TEST_F(Sale, TextOfAGroupLessonShowsInNoClassColumn) {
  // Day 2, row 3: ef in the twin column 1a, which the subjects view does not show.
  a.okno.Option3d(2).userClick();
  const auto komorki = [&] {
    std::vector<std::string> v;
    for (int r = 0; r < p.klasa(2).rows(); ++r)
      for (int c = 0; c < p.klasa(2).cols(); ++c) v.push_back(p.klasa(2).textMatrix(r, c));
    return v;
  };
  const auto przed = komorki();
  platform::Grid& n = p.naucz(2);
  n.selectCell(3, 3);
  n.raiseGotFocus();
  for (char c : std::string("mat")) n.raiseKeyPress(c);
  EXPECT_EQ(n.textMatrix(3, 3), "mat");
  EXPECT_EQ(komorki(), przed);
}

TEST_F(Sale, DeleteOrDoubleClickTakesTheRoomOutOfTheLessonAndFreesIt) {
  wpiszNauczycielowi(3, 1, "mat101");
  ASSERT_EQ(lista(), "102_");
  a.szk.lekcjeZmienione = false;
  p.naucz().raiseKeyDown(platform::vk::Delete);
  EXPECT_EQ(p.komorkaNauczyciela(1, 3), "1B   ");
  EXPECT_EQ(p.naucz().textMatrix(3, 1), "1B   ");
  EXPECT_EQ(przedmiot(), "AB    ");
  EXPECT_EQ(p.klasa().textMatrix(3, 2), "AB    ");
  EXPECT_EQ(lista(), "102_101_");
  EXPECT_EQ(a.okno.Text3.text(), "102_101_");
  EXPECT_TRUE(a.szk.lekcjeZmienione);
  EXPECT_TRUE(a.zaznaczenie.wpis.empty());

  // A subject text with a "-" keeps its text; the room is freed all the same.
  wpiszNauczycielowi(3, 1, "mat101");
  ustawPrzedmiot("m-t101");
  p.naucz().raiseDblClick();
  EXPECT_EQ(p.komorkaNauczyciela(1, 3), "1B   ");
  EXPECT_EQ(przedmiot(), "m-t101");
  EXPECT_EQ(lista(), "102_101_");

  // On a free cell nothing happens.
  const Migawka przed = migawka(a);
  p.naucz().selectCell(4, 1);
  p.naucz().raiseKeyDown(platform::vk::Delete);
  p.naucz().raiseDblClick();
  EXPECT_EQ(migawka(a), przed);
  EXPECT_EQ(p.t.pominieteKroki(), 0);
}

}  // namespace

namespace {

TEST(SalaZTekstu, TheTeacherCellTakesTheRoomTheBookingTook) {
  const std::vector<std::pair<const char*, const char*>> przypadki = {
      {"mat101", "101"}, {"wf15", " 15"}, {"wf  7", "  7"}, {"fiz", "   "},
      {"bio 12  ", " 12"}, {"mat100", "100"}, {"his200", "200"}, {"a00", "   "},
  };
  for (const auto& [tekst, sala] : przypadki) EXPECT_EQ(timetable::salaZTekstu(tekst), sala) << tekst;
}

}  // namespace
