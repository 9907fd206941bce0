// Teacher-grid editing in the codes view on the small plan: the info line,
// the "." availability toggle, the pick mode and the double-click group
// lesson; and the info line of the subjects view.
#include <gtest/gtest.h>

#include "files_output/komendy_plikow.h"
#include "support/planowanie_testowe.h"

namespace {

using platform::mouse::Left;
using platform::mouse::Right;
using platform::pointer::Cross;
using platform::pointer::Default;

// One row of the info-line table: the grid cell to select and the three things expected on the
// window afterwards. lista decides both visibility checks, since Text3 must be hidden exactly when
// text3_bis is shown.
struct Linia {
  const char* opis;
  int wiersz, kolumna;        // teacher grid cell: AB 1, CD 2, EF 3
  bool lista;                 // text3_bis shown in place of Text3
  const char* listaTekst;     // text3_bis
  const char* podpis;         // Panel3D5text (UTF-8)
};

class LiniaNauczyciela : public ::testing::TestWithParam<Linia> {};

TEST_P(LiniaNauczyciela, ShowsTheTeachersLessonsLeftAndHisName) {
  const Linia& w = GetParam();
  PlanMaly p;
  // The "?" is put in before the selection, so the row that expects "?" proves that selecting
  // lesson 0 leaves the hidden list's text alone instead of rewriting it.
  p.a.okno.text3_bis.setText("?");
  p.naucz().selectCell(w.wiersz, w.kolumna);
  const auto& o = p.a.okno;
  EXPECT_EQ(o.text3_bis.visible(), w.lista);
  EXPECT_EQ(o.Text3.visible(), !w.lista);
  EXPECT_EQ(o.text3_bis.text(), w.listaTekst);
  EXPECT_EQ(o.Panel3D5text.caption(), cp(w.podpis));
  EXPECT_EQ(p.t.pominieteKroki(), 0);
}

// The number in brackets counts the class codes in the list: "1A 1A 1A.1B 1B." holds five, "1A
// 1A.1a." in braces holds three and "1B 1B." holds two. For lesson 0 the caption still changes to
// Nowak with his 2, although the list isn't shown.
INSTANTIATE_TEST_SUITE_P(
    Tabela, LiniaNauczyciela,
    ::testing::Values(
        Linia{"whole class lessons only", 3, 1, true, "1A 1A 1A.1B 1B.", "( 5 )    Kowalski_____________AB"},
        Linia{"group lessons only", 5, 3, true, "  w grupach { 1A 1A.1a. }", "( 3 )    Wiśniewska___________EF"},
        Linia{"another teacher", 7, 2, true, "1B 1B.", "( 2 )    Nowak________________CD"},
        Linia{"lesson 0 keeps the class list", 1, 2, false, "?", "( 2 )    Nowak________________CD"}),
    [](const auto& i) {
      // Test names can't hold blanks, so every character that is not a letter or digit becomes
      // "_": "another teacher" gives "another_teacher". The descriptions must therefore still
      // differ after this replacement.
      std::string n;
      // The cast matters because std::isalnum is undefined for a negative char value.
      for (const char* c = i.param.opis; *c; ++c) n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      return n;
    });

TEST(SiatkaNauczycieli, InfoLineStaysWhileAClassCellIsEditedAndTheClickRefreshesIt) {
  PlanMaly p;
  p.naucz().selectCell(3, 1);
  // With -1 here the move to CD must not refresh the line, so the caption of AB is still expected
  // after column 2 has been selected.
  p.a.zaznaczenie.edycjaKomorkiKlasy = -1;
  p.naucz().selectCell(3, 2);
  EXPECT_EQ(p.a.okno.Panel3D5text.caption(), "( 5 )    Kowalski_____________AB");
  p.a.zaznaczenie.edycjaKomorkiKlasy = 0;
  // The caption is emptied first, so the text checked below can only have been written by the
  // click. The current cell is already (3, 2), and no further selection takes place.
  p.a.okno.Panel3D5text.setCaption("");
  p.naucz().raiseClick();
  EXPECT_EQ(p.a.okno.Panel3D5text.caption(), "( 2 )    Nowak________________CD");
}

// In this view Text3 lists the free rooms, each followed by "_", and the caption carries the name
// and code without the bracketed count of lessons left. Option3d(2) is clicked before grid 2 is
// used; the same row number there gives "102_" instead of "101_102_".
TEST(SiatkaNauczycieli, SubjectsViewInfoLineShowsTheRowsFreeRoomsAndTheName) {
  PlanMaly p(true);
  p.naucz().selectCell(3, 2);
  EXPECT_EQ(p.a.okno.Text3.text(), "101_102_");
  EXPECT_EQ(p.a.okno.Panel3D5text.caption(), "Nowak________________CD");
  p.a.okno.Option3d(2).userClick();
  p.naucz(2).selectCell(3, 3);
  EXPECT_EQ(p.a.okno.Text3.text(), "102_");
  EXPECT_EQ(p.a.okno.Panel3D5text.caption(), cp("Wiśniewska___________EF"));
}

TEST(SiatkaNauczycieli, DotMarksAFreeHourUnavailableAndBackAndMarksThePlanChanged) {
  PlanMaly p;
  platform::Grid& n = p.naucz();
  const Migawka przed = migawka(p.a);
  // Cleared so that the true value checked below can only come from the key press.
  p.a.szk.lekcjeZmienione = false;
  n.selectCell(4, 2);
  n.raiseKeyPress('.');
  EXPECT_EQ(n.textMatrix(4, 2), "..");
  // The stored cell is five characters wide while the grid shows its first two, so ".." on the
  // screen is ".." and three blanks in the plan. The arguments are teacher, then row, the reverse
  // of the grid's row, column order.
  EXPECT_EQ(p.komorkaNauczyciela(2, 4), "..   ");
  EXPECT_TRUE(p.a.szk.lekcjeZmienione);
  n.raiseKeyPress('.');
  EXPECT_EQ(n.textMatrix(4, 2), "  ");
  EXPECT_EQ(p.komorkaNauczyciela(2, 4), "     ");
  EXPECT_EQ(migawka(p.a), przed);  // pools and counters never move
  // Other keys, and "." on a lesson, do nothing.
  n.raiseKeyPress('x');
  // This cell holds the lesson "1B", which "." must not overwrite.
  n.selectCell(2, 2);
  n.raiseKeyPress('.');
  EXPECT_EQ(migawka(p.a), przed);
  EXPECT_EQ(n.textMatrix(2, 2), "1B");
}

TEST(SiatkaNauczycieli, TheExitOffersToSaveAnHourMarkedUnavailable) {
  PlanMaly p;
  auto& s = p.a.szk;
  // All five change flags start out false, which leaves the "." below as the one reason for
  // planDoZapisu to report unsaved work.
  s.klasyZmienione = s.nauczycieleZmienieni = s.lekcjeZmienione = s.planKlasPrzebudowany =
      s.nauczycielePrzebudowani = false;
  p.naucz().selectCell(4, 2);
  p.naucz().raiseKeyPress('.');
  ASSERT_TRUE(files_output::planDoZapisu(p.a));
  // The answer has to be ready before the exit is chosen, because the question is asked inside
  // choose(). Answering no still ends the program, seen here as the ProgramEnded exception.
  p.t.dialog.nie();
  EXPECT_THROW(p.a.okno.wyj.choose(), platform::ProgramEnded);
  EXPECT_EQ(p.t.dialog.teksty(), std::vector<std::string>{"Czy przed wyjściem zapisać plan na dysk ?"});
}

// One press on the teacher grid. The pointer shape stands for the mode: Cross while picking,
// Default otherwise, so the shape before and after tells whether the press entered, kept or left
// it.
struct Wskazanie {
  const char* opis;
  int wskaznikPrzed, przycisk, kolumna;
  int wskaznikPo;
  const char* kod;  // wybranyKod after ("" = as it was: "XX")
};

class TrybWskazania : public ::testing::TestWithParam<Wskazanie> {};

TEST_P(TrybWskazania, PressOnTheTeacherGridEntersRepicksOrLeaves) {
  const Wskazanie& w = GetParam();
  PlanMaly p;
  auto& o = p.a.okno;
  o.setMousePointer(w.wskaznikPrzed);
  // "XX" is no teacher's code, so finding it again after the press shows that nothing was picked,
  // as in the two rows that end with Default.
  p.a.zaznaczenie.wybranyKod = "XX";
  p.a.zaznaczenie.wpis = "Q";
  p.naucz().selectCell(3, w.kolumna);
  p.naucz().userMouseDown(w.przycisk, 0, 10, 10, 3, w.kolumna);
  EXPECT_EQ(o.mousePointer(), w.wskaznikPo);
  EXPECT_EQ(p.t.fs.pointer.shape, w.wskaznikPo);
  EXPECT_EQ(p.a.zaznaczenie.wybranyKod, w.kod);
  EXPECT_EQ(p.naucz().row(), 3);
}

// The right button switches the mode on or off, and only switching on takes the code of the
// pressed column. The left button picks only while the mode is on: column 3 then replaces "XX"
// with "EF", but without the mode column 1 leaves "XX".
INSTANTIATE_TEST_SUITE_P(
    Tabela, TrybWskazania,
    ::testing::Values(Wskazanie{"right button enters", Default, Right, 2, Cross, "CD"},
                      Wskazanie{"left button repicks", Cross, Left, 3, Cross, "EF"},
                      Wskazanie{"right button leaves", Cross, Right, 1, Default, "XX"},
                      Wskazanie{"left button without the mode", Default, Left, 1, Default, "XX"}),
    [](const auto& i) {
      std::string n;
      for (const char* c = i.param.opis; *c; ++c) n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      return n;
    });

TEST(SiatkaNauczycieli, PickedTeacherIsEnteredByAClickIntoAClassCell) {
  PlanMaly p;
  p.naucz().selectCell(3, 1);
  p.naucz().userMouseDown(Right, 0, 10, 10, 3, 1);
  ASSERT_EQ(p.a.okno.mousePointer(), Cross);
  p.klasa().userMouseDown(Left, 0, 10, 10, 3, 1);
  p.klasa().userMouseUp(Left, 0, 10, 10, 3, 1);
  // One click writes both sides of the plan: the teacher's code goes into the class cell, and the
  // class goes into that teacher's cell for the same row.
  EXPECT_EQ(p.komorkaPlanu(3, 1), "AB\t");
  EXPECT_EQ(p.komorkaNauczyciela(1, 3), "1A 12");
  // The mode stays on until the right button again; it acts only in the codes view.
  p.a.okno.ukladplan.choose();
  p.a.okno.przedmioty.choose();
  // Reset by hand, since the mode was still on; otherwise the right press below would switch it
  // off and give Default in either view.
  p.a.okno.setMousePointer(Default);
  p.naucz().userMouseDown(Right, 0, 10, 10, 3, 1);
  EXPECT_EQ(p.a.okno.mousePointer(), Default);
}

TEST(SiatkaNauczycieli, DoubleClickPutsTheTeachersGroupLessonIntoTheSelectedClassCell) {
  PlanMaly p;
  p.a.szk.lekcjeZmienione = false;
  p.wybierz(3, 1);  // 1A, row 3: "AB AB AB.ef ef." left
  platform::Grid& n = p.naucz();
  // A real double click arrives as press, release, double click, release, so the whole sequence is
  // played to catch a single-click handler that would disturb the entry.
  n.userMouseDown(Left, 0, 10, 10, 3, 3);
  n.userMouseUp(Left, 0, 10, 10, 3, 3);
  n.userDblClick(Left, 0, 10, 10, 3, 3);
  n.userMouseUp(Left, 0, 10, 10, 3, 3);
  EXPECT_EQ(p.klasa().textMatrix(3, 1), "ef");
  EXPECT_EQ(p.komorkaPlanu(3, 1), "ef\t");
  // One of the two "ef" lessons is used up: "AB AB AB.ef ef." becomes "AB AB AB.ef.", both in the
  // class record and in Text3. A group lesson is written with the teacher's code in small letters,
  // hence "ef" for column EF.
  EXPECT_EQ(p.rekordKlasy("1A"), "1A AB AB AB.ef.*");
  EXPECT_EQ(p.komorkaNauczyciela(3, 3), "1A 12");
  EXPECT_EQ(p.a.okno.Text3.text(), "AB AB AB.ef.");
  EXPECT_TRUE(p.a.szk.lekcjeZmienione);
  EXPECT_TRUE(p.a.zaznaczenie.wpis.empty());
  EXPECT_TRUE(p.klasa().hasFocus());
}

TEST(SiatkaNauczycieli, DoubleClickWithNoGroupLessonLeftChangesNothingButTheFocus) {
  PlanMaly p;
  p.a.szk.lekcjeZmienione = false;
  p.wybierz(3, 3);  // 1B: "AB AB.CD CD." left, no group lessons
  // The focus is moved to the teacher grid first, so that finding it on the class grid at the end
  // proves the double click moved it.
  p.naucz().userFocus();
  const Migawka przed = migawka(p.a);
  p.naucz().selectCell(3, 1);
  p.naucz().raiseDblClick();
  EXPECT_EQ(migawka(p.a), przed);
  EXPECT_EQ(p.klasa().textMatrix(3, 3), "==");
  EXPECT_FALSE(p.a.szk.lekcjeZmienione);
  EXPECT_TRUE(p.a.zaznaczenie.wpis.empty());
  EXPECT_TRUE(p.klasa().hasFocus());
}

}  // namespace
