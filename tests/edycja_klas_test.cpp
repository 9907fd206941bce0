// Editing in the class grids on the small plan: the selection change's
// information, the "=" toggle, a code left half typed, Delete and the double
// click with locks, the pick mode, subject texts and rooms in the subjects
// view, taking a whole day out, and grid edits kept by a save.
#include <gtest/gtest.h>

#include "files_output/plik_planu.h"
#include "support/katalog_tymczasowy.h"
#include "support/planowanie_testowe.h"
#include "timetable/edycja_klas.h"
#include "timetable/kolory.h"
#include "timetable/ulozone_lekcje.h"
#include "timetable/pule.h"

namespace {

using timetable::kolor::Blokada;
using timetable::kolor::Bialy;

// ---------------------------------------------------------------- codes view

TEST(EdycjaKlas, SelectingACellShowsTheClassListFreeRoomsAndTheTeachersLessonsLeft) {
  PlanMaly p;
  auto& o = p.a.okno;
  // The view opens on this cell and the grid's focus hides the free-room
  // label; a move brings it.
  EXPECT_FALSE(o.text_sale.visible());
  p.wybierz(3, 1);
  p.wybierz(2, 1);  // AB in 1A
  EXPECT_EQ(p.a.zaznaczenie.staryKod, "AB");
  EXPECT_EQ(p.a.zaznaczenie.nrKlasy, 1);
  EXPECT_EQ(p.a.zaznaczenie.pulaBiezacejKlasy, "AB AB AB.ef ef.");
  EXPECT_EQ(o.Text3.text(), "AB AB AB.ef ef.");
  EXPECT_EQ(o.text_sale.caption(), "wolnych sal : 2");
  EXPECT_TRUE(o.text_sale.visible());
  EXPECT_EQ(o.Panel3D5text.caption(), "( 5 )    Kowalski_____________AB");
  // A free cell: no old code, an empty status line.
  p.wybierz(3, 3);
  EXPECT_EQ(p.a.zaznaczenie.staryKod, "");
  EXPECT_EQ(o.Text3.text(), "AB AB.CD CD.");
  EXPECT_EQ(o.Panel3D5text.caption(), "");
  // A group code counts the teacher's whole-class and group lessons, as his
  // upper-case code does; one general room of two is in use at that slot.
  p.wybierz(3, 2, 2);
  EXPECT_EQ(p.a.zaznaczenie.staryKod, "ef");
  EXPECT_EQ(o.Panel3D5text.caption(), cp("( 3 )    Wiśniewska___________EF"));
  EXPECT_EQ(o.text_sale.caption(), "wolnych sal : 1");
  EXPECT_EQ(p.t.pominieteKroki(), 0);
}

struct Przelacznik {
  const char* opis;
  int wiersz, kolumna;
  const char* przed;
  const char* po;         // the cell's text
  const char* planKlas;   // its planKlas(1) cell
  const char* przedmiot;  // its planKlasPrzedmiotow(1) cell
};

class Rownasie : public ::testing::TestWithParam<Przelacznik> {};

TEST_P(Rownasie, TogglesAFreeOrClosedSlotAndSwallowsTheKey) {
  const Przelacznik& q = GetParam();
  PlanMaly p;
  p.wybierz(q.wiersz, q.kolumna);
  ASSERT_EQ(p.klasa().text(), q.przed);
  EXPECT_EQ(p.klasa().raiseKeyPress('='), 0);
  const int k = p.a.plan.klasaKolumny.get(q.kolumna, 1);
  EXPECT_EQ(p.klasa().textMatrix(q.wiersz, q.kolumna), q.po);
  EXPECT_EQ(p.komorkaPlanu(q.wiersz, k), q.planKlas);
  EXPECT_EQ(p.komorkaPrzedmiotu(q.wiersz, k), q.przedmiot);
  EXPECT_TRUE(p.a.zaznaczenie.wpis.empty());
  // The plan changed, not the class records.
  EXPECT_TRUE(p.a.szk.lekcjeZmienione);
  EXPECT_FALSE(p.a.szk.klasyZmienione);
}

INSTANTIATE_TEST_SUITE_P(
    Komorki, Rownasie,
    ::testing::Values(Przelacznik{"free closes", 3, 1, "==", "  ", "   ", "       "},
                      Przelacznik{"closed opens", 1, 3, "  ", "==", "== ", "==     "},
                      Przelacznik{"closed twin column opens", 1, 2, "  ", "==", "== ", "==     "}),
    [](const auto& i) {
      std::string n;
      for (const char* c = i.param.opis; *c; ++c) n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      return n;
    });

TEST(EdycjaKlas, EqualsOnALessonAndKeysOnAClosedCellChangeNothing) {
  PlanMaly p;
  const Migawka przed = migawka(p.a);
  p.wpisz(2, 1, "=");
  EXPECT_EQ(p.klasa().textMatrix(2, 1), "AB");
  p.wpisz(1, 1, "AB");
  EXPECT_EQ(p.klasa().textMatrix(1, 1), "  ");
  EXPECT_TRUE(migawka(p.a) == przed);
  EXPECT_TRUE(p.a.zaznaczenie.wpis.empty());
  EXPECT_TRUE(p.t.dialog.teksty().empty());
}

TEST(EdycjaKlas, ACodeLeftHalfTypedIsUndoneByTheNextSelection) {
  PlanMaly p;
  p.wpisz(2, 1, "e");
  EXPECT_EQ(p.klasa().textMatrix(2, 1), "e");
  p.wybierz(4, 3);
  EXPECT_EQ(p.klasa().textMatrix(2, 1), "AB");
  EXPECT_EQ(p.klasa().row(), 2);
  EXPECT_EQ(p.klasa().col(), 1);
  EXPECT_EQ(p.a.zaznaczenie.staryKod, "AB");
  EXPECT_TRUE(p.a.zaznaczenie.wpis.empty());
  // Digits and signs are no part of a code.
  p.wpisz(3, 1, "1");
  EXPECT_EQ(p.klasa().textMatrix(3, 1), "==");
  EXPECT_TRUE(p.a.zaznaczenie.wpis.empty());
}

TEST(EdycjaKlas, DeleteBlankAndDoubleClickTakeTheLessonOutAndUnlockTheCell) {
  enum Sposob { Delete, Spacja, Dwuklik };
  for (Sposob s : {Delete, Spacja, Dwuklik}) {
    PlanMaly p;
    auto& pl = p.a.plan;
    ASSERT_TRUE(pl.blokadyLekcji.get(1, 2, 1));
    ASSERT_EQ(p.klasa().cellBackColorAt(2, 1), Blokada);
    p.wybierz(2, 1);
    if (s == Delete) p.klasa().raiseKeyDown(platform::vk::Delete);
    if (s == Spacja) p.klasa().raiseKeyPress(' ');
    if (s == Dwuklik) p.klasa().raiseDblClick();
    EXPECT_EQ(p.klasa().textMatrix(2, 1), "==") << s;
    EXPECT_EQ(p.komorkaPlanu(2, 1), "==\t") << s;
    EXPECT_EQ(p.rekordKlasy("1A"), "1A AB AB AB AB.ef ef.*") << s;
    EXPECT_EQ(p.komorkaNauczyciela(1, 2), "     ") << s;
    EXPECT_EQ(p.naucz().textMatrix(2, 1), "  ") << s;
    EXPECT_FALSE(pl.blokadyLekcji.get(1, 2, 1)) << s;
    EXPECT_EQ(p.klasa().cellBackColorAt(2, 1), Bialy) << s;
    EXPECT_TRUE(pl.blokadyLekcji.get(3, 2, 1)) << s;
    EXPECT_TRUE(p.a.szk.lekcjeZmienione) << s;
    EXPECT_FALSE(p.a.szk.klasyZmienione) << s;
    EXPECT_EQ(p.a.okno.Text3.text(), "AB AB AB AB.ef ef.") << s;
  }
  // On a free cell the double click and Delete change nothing.
  PlanMaly p;
  const Migawka przed = migawka(p.a);
  p.wybierz(3, 1);
  p.klasa().raiseDblClick();
  p.wybierz(1, 1);
  p.klasa().raiseKeyDown(platform::vk::Delete);
  EXPECT_TRUE(migawka(p.a) == przed);
  EXPECT_EQ(p.klasa().textMatrix(1, 1), "  ");
}

// Pick mode: the code picked in the teacher grid, entered with a click.
struct Wskazanie {
  const char* opis;
  const char* wybrany;
  int przycisk;
  int wiersz, kolumna;
  const char* komorka;  // the cell afterwards
};

class Wskazywanie : public ::testing::TestWithParam<Wskazanie> {};

TEST_P(Wskazywanie, TheCaseComesFromTheClassListAndTheButton) {
  const Wskazanie& q = GetParam();
  PlanMaly p;
  p.t.dialog.tak().tak();
  p.wybierz(q.wiersz, q.kolumna);
  p.a.okno.setMousePointer(platform::pointer::Cross);
  p.a.zaznaczenie.wybranyKod = q.wybrany;
  p.a.okno.text3_bis.setVisible(true);
  p.klasa().raiseMouseDown(q.przycisk, 0, 0, 0);
  EXPECT_EQ(p.klasa().textMatrix(q.wiersz, q.kolumna), q.komorka);
  EXPECT_EQ(p.komorkaPlanu(q.wiersz, p.a.plan.klasaKolumny.get(q.kolumna, 1)).substr(0, 2), q.komorka);
  EXPECT_TRUE(p.a.okno.Text3.visible());
  EXPECT_FALSE(p.a.okno.text3_bis.visible());
  EXPECT_TRUE(p.a.zaznaczenie.wpis.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Przyciski, Wskazywanie,
    ::testing::Values(
        Wskazanie{"left button whole class", "AB", platform::mouse::Left, 3, 1, "AB"},
        // Only whole-class lessons of AB are left: the right button enters them too.
        Wskazanie{"right button without group lessons", "ab", platform::mouse::Right, 3, 1, "AB"},
        Wskazanie{"right button a group lesson", "EF", platform::mouse::Right, 3, 1, "ef"},
        Wskazanie{"left button only group lessons left", "EF", platform::mouse::Left, 3, 1, "ef"},
        Wskazanie{"no lesson of the teacher left", "CD", platform::mouse::Left, 3, 1, "=="},
        Wskazanie{"the code the cell already shows", "AB", platform::mouse::Left, 2, 1, "AB"}),
    [](const auto& i) {
      std::string n;
      for (const char* c = i.param.opis; *c; ++c) n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      return n;
    });

TEST(EdycjaKlas, PickModeActsOnlyWithTheCross) {
  PlanMaly p;
  p.wybierz(3, 1);
  p.a.zaznaczenie.wybranyKod = "AB";
  const Migawka przed = migawka(p.a);
  p.klasa().raiseMouseDown(platform::mouse::Left, 0, 0, 0);
  EXPECT_TRUE(migawka(p.a) == przed);
  EXPECT_EQ(p.klasa().textMatrix(3, 1), "==");
}

TEST(EdycjaKlas, TakingADayOutKeepsLockedLessonsAndAsksNothing) {
  PlanMaly p;
  p.t.dialog.tak().tak();
  p.wpisz(4, 1, "AB");  // a gap question, answered Tak
  p.wpisz(6, 1, "AB");
  ASSERT_EQ(p.klasa().textMatrix(6, 1), "AB");
  p.t.dialog.pokazane.clear();
  p.a.okno.Panel3D5text.setCaption("x");
  timetable::UsuwanieDanych(p.a);
  EXPECT_TRUE(p.t.dialog.teksty().empty());
  EXPECT_EQ(p.klasa().textMatrix(4, 1), "==");
  EXPECT_EQ(p.klasa().textMatrix(6, 1), "==");
  EXPECT_EQ(p.klasa().textMatrix(2, 1), "AB");
  EXPECT_EQ(p.klasa().textMatrix(2, 3), "CD");
  EXPECT_EQ(p.rekordKlasy("1A"), "1A AB AB AB.ef ef.*");
  EXPECT_EQ(p.komorkaNauczyciela(1, 4), "     ");
  EXPECT_EQ(p.komorkaNauczyciela(1, 2), "1A 12");
  EXPECT_FALSE(p.klasa().visible());
  EXPECT_FALSE(p.naucz().visible());
  EXPECT_EQ(p.klasa().row(), 2);
  EXPECT_EQ(p.klasa().col(), 1);
  EXPECT_EQ(p.a.zaznaczenie.usuwanieSeryjne, 0);
  EXPECT_EQ(p.a.okno.Panel3D5text.caption(), "");
  EXPECT_TRUE(p.a.zaznaczenie.wpis.empty());
  EXPECT_EQ(p.t.pominieteKroki(), 0);
}

TEST(EdycjaKlas, GridEditsAreKeptByASave) {
  KatalogTymczasowy k;
  PlanMaly p;
  // Every lesson out: nothing is placed, the save would build empty class plans.
  p.wybierz(2, 1);
  p.klasa().raiseKeyDown(platform::vk::Delete);
  p.wybierz(2, 3);
  p.klasa().raiseKeyDown(platform::vk::Delete);
  p.wybierz(3, 2, 2);
  p.klasa(2).raiseKeyDown(platform::vk::Delete);
  ASSERT_TRUE(timetable::planPusty(p.a.szk, p.a.plan));
  p.wpisz(3, 1, "=");
  p.wpisz(1, 3, "=", 2);
  const Migawka po = migawka(p.a);
  files_output::zapiszPlan(p.a, k / "plan.kln");
  // Every plan string as it was (the writer fills the other weeks' counts).
  EXPECT_EQ(migawka(p.a).teksty, po.teksty);
  EXPECT_FALSE(p.a.szk.planKlasPrzebudowany);
  EXPECT_EQ(p.komorkaPlanu(3, 1), "   ");
  PlanMaly q;
  files_output::odczytajPlan(q.a, k / "plan.kln");
  EXPECT_EQ(q.a.plan.planKlas[1], p.a.plan.planKlas[1]);
  EXPECT_EQ(q.a.plan.planKlas[2], p.a.plan.planKlas[2]);
  EXPECT_EQ(q.komorkaPrzedmiotu(1, 3, 2), "==     ");
}

// ---------------------------------------------------------------- subjects view

// Types a text into a subjects-view cell and commits it with Enter.
void wpiszPrzedmiot(PlanMaly& p, int r, int kolumna, const std::string& tekst, int d = 1) {
  p.wybierz(r, kolumna, d);
  for (char c : tekst) {
    p.klasa(d).raiseKeyPress(static_cast<unsigned char>(c));
    p.klasa(d).raiseKeyUp(std::toupper(static_cast<unsigned char>(c)));
  }
  p.klasa(d).raiseKeyDown(platform::vk::Return);
  p.klasa(d).raiseKeyPress(platform::vk::Return);
  p.klasa(d).raiseKeyUp(platform::vk::Return);
}

struct Przedmiot {
  const char* opis;
  int wiersz, kolumna;   // subjects-view grid: 1A column 1, 1B column 2
  const char* tekst;
  const char* komorka;   // the cell's text afterwards
  const char* zapis;     // its planKlasPrzedmiotow(1) cell, 6 characters
  int nauczyciel;        // teacher of the lesson (0: a free cell)
  const char* komorkaN;  // his teacher cell at the row
  const char* wolne;     // the slot's free rooms afterwards
};

class Przedmioty : public ::testing::TestWithParam<Przedmiot> {};

TEST_P(Przedmioty, CommitRules) {
  const Przedmiot& q = GetParam();
  PlanMaly p(true);
  wpiszPrzedmiot(p, q.wiersz, q.kolumna, q.tekst);
  const int k = p.a.plan.klasaKolumny.get(q.kolumna, 1);
  EXPECT_EQ(p.klasa().textMatrix(q.wiersz, q.kolumna), q.komorka);
  EXPECT_EQ(p.komorkaPrzedmiotu(q.wiersz, k).substr(0, 6), q.zapis);
  if (q.nauczyciel) {
    EXPECT_EQ(p.komorkaNauczyciela(q.nauczyciel, q.wiersz), q.komorkaN);
    EXPECT_EQ(p.naucz().textMatrix(q.wiersz, q.nauczyciel), q.komorkaN);
  }
  EXPECT_EQ(timetable::listaWolnychSal(p.a.plan.wolneSale, 1, q.wiersz), q.wolne);
  EXPECT_TRUE(p.t.dialog.teksty().empty());
  EXPECT_TRUE(p.a.zaznaczenie.wpis.empty() || std::string(q.tekst) == "12ab");
}

INSTANTIATE_TEST_SUITE_P(
    Teksty, Przedmioty,
    ::testing::Values(
        Przedmiot{"a letter and two digits", 2, 1, "MAT12", "mat12 ", "mat12 ", 1, "1A 12", "101_102_"},
        Przedmiot{"a letter and one digit", 2, 1, "mat5", "mat5  ", "mat5  ", 1, "1A  5", "101_102_"},
        Przedmiot{"no number at the end", 2, 1, "geo", "geo   ", "geo   ", 1, "1A   ", "101_102_"},
        Przedmiot{"a general room is taken from the free list", 2, 2, "fiz101", "fiz101", "fiz101", 2, "1B101",
                  "102_"},
        Przedmiot{"free text in a free slot", 3, 1, "WF", "wf    ", "wf    ", 0, "", "101_102_"},
        // A text that begins with a number is not committed.
        Przedmiot{"beginning with a number", 2, 1, "12ab", "12ab", "AB  12", 1, "1A 12", "101_102_"}),
    [](const auto& i) {
      std::string n;
      for (const char* c = i.param.opis; *c; ++c) n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      return n;
    });

TEST(EdycjaPrzedmiotow, ATakenRoomLeavesQuestionMarksInTheEditedCell) {
  PlanMaly p(true);
  wpiszPrzedmiot(p, 2, 2, "fiz101");
  p.t.dialog.ok();
  const Migawka przed = migawka(p.a);
  wpiszPrzedmiot(p, 2, 1, "mat101");
  EXPECT_EQ(p.t.dialog.teksty(), std::vector<std::string>{"Sala zajęta."});
  EXPECT_EQ(p.klasa().textMatrix(2, 1), "??????");
  EXPECT_EQ(p.klasa().row(), 2);
  EXPECT_EQ(p.klasa().col(), 1);
  EXPECT_TRUE(migawka(p.a) == przed);
  EXPECT_EQ(p.a.zaznaczenie.salaZajeta, 0);
}

TEST(EdycjaPrzedmiotow, ATextIsStoredInTheCellWhereItsFirstKeyWasTyped) {
  PlanMaly p(true);
  wpiszPrzedmiot(p, 2, 1, "mat12");
  // One key is an entry of its own, in its own cell.
  wpiszPrzedmiot(p, 2, 2, "x");
  EXPECT_EQ(p.komorkaPrzedmiotu(2, 3).substr(0, 6), "x     ");
  EXPECT_EQ(p.komorkaPrzedmiotu(2, 1).substr(0, 6), "mat12 ");
  EXPECT_EQ(p.komorkaNauczyciela(2, 2), "1B   ");
  EXPECT_EQ(p.komorkaNauczyciela(1, 2), "1A 12");
  // An arrow commits the text to the cell it was typed in, not the next one.
  p.wybierz(2, 1);
  for (char c : std::string("bio")) p.klasa().raiseKeyPress(c);
  p.klasa().selectCell(3, 1);
  p.klasa().raiseKeyUp(platform::vk::Down);
  EXPECT_EQ(p.komorkaPrzedmiotu(2, 1).substr(0, 6), "bio   ");
  EXPECT_EQ(p.komorkaPrzedmiotu(3, 1).substr(0, 6), "==    ");
  EXPECT_EQ(p.komorkaNauczyciela(1, 2), "1A   ");
}

TEST(EdycjaPrzedmiotow, DoubleClickAndDeleteClearTheRoomOfTheSelectedCell) {
  for (bool dwuklik : {true, false}) {
    PlanMaly p(true);
    wpiszPrzedmiot(p, 2, 2, "fiz101");
    // Another cell was edited last.
    wpiszPrzedmiot(p, 2, 1, "mat12");
    p.wybierz(2, 2);
    if (dwuklik)
      p.klasa().raiseDblClick();
    else
      p.klasa().raiseKeyDown(platform::vk::Delete);
    EXPECT_EQ(p.klasa().textMatrix(2, 2), "CD    ");
    EXPECT_EQ(p.komorkaPrzedmiotu(2, 3).substr(0, 6), "CD    ");
    EXPECT_EQ(p.komorkaPrzedmiotu(2, 1).substr(0, 6), "mat12 ");
    EXPECT_EQ(timetable::listaWolnychSal(p.a.plan.wolneSale, 1, 2), "102_101_");
    EXPECT_EQ(p.komorkaNauczyciela(2, 2), "1B   ");
    EXPECT_EQ(p.naucz().textMatrix(2, 2), "1B   ");
    EXPECT_EQ(p.komorkaNauczyciela(1, 2), "1A 12");
    EXPECT_EQ(p.a.okno.Text3.text(), "102_101_");
    EXPECT_EQ(p.t.pominieteKroki(), 0);
  }
}

}  // namespace
