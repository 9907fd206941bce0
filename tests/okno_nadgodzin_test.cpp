// The overtime window driven headless: its opening over the main window and
// the statement built at its load, teacher navigation, the header boxes, the
// grid's entry rules, closing, and the statement file through the dialog.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "overtime/godziny.h"
#include "overtime/okno_nadgodzin.h"
#include "overtime/plik_zestawienia.h"
#include "shell/ustawienia_kodek.h"
#include "support/aplikacja_testowa.h"
#include "support/czytnik_skoroszytu.h"
#include "support/katalog_tymczasowy.h"
#include "support/nadgodziny_testowe.h"
#include "support/szkola_testowa.h"

namespace {

using overtime::Godziny;
using overtime::RozliczenieNauczyciela;
namespace kol = overtime::kolumna;

// Takes the blanks off both ends, since record fields are padded to a fixed width. A text of
// blanks alone returns early: find_first_not_of gives npos there, and substr would throw on it as
// a start.
std::string przytnij(const std::string& t) {
  const size_t a = t.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return t.substr(a, t.find_last_not_of(' ') - a + 1);
}

// Sets up a small school directly in the data strings, without going through the class and teacher
// commands, and opens the window through the main window's menu as a user would. The references g
// and n look into the application owned by t, so t has to be declared before them. Tests compare
// three views of one entry: the grid cell, the teacher's record and the totals.
struct OknoNadgodzin : ::testing::Test {
  AplikacjaTestowa t;
  app::Aplikacja& a = t.a;
  Godziny& g = t.a.godziny;
  overtime::Nadgodziny& n = t.a.ndg;

  // Three teachers: AB teaches Monday 8, Tuesday 7 and Thursday 5 lessons
  // (20 a week), CD 4 lessons every day of the week, EF nothing.
  OknoNadgodzin() {
    // Set before any opening: the window builds its statement at load and takes this default into
    // the records.
    a.ust.wymiarDomyslny = 18;
    t.fs.clock.shortText = "01.01.2027";
    auto& s = a.szk;
    // The three lists name the same teachers. kodyNauczycieli gives their numbers 1 to 3, and
    // godzinyNauczycieli has a two-character hour count in front of each code, " 0" for EF.
    s.kodyNauczycieli = "AB10CD10EF10";
    s.rekordyNauczycieli = szkola::rekordNauczyciela("AB", "Kowalski") + szkola::rekordNauczyciela("CD", "Nowak") +
                           szkola::rekordNauczyciela("EF", cp("Wiśniewska"));
    s.godzinyNauczycieli = "20AB20CD 0EF";
    // Fills week 1, the first index of ix; the load copies it into weeks 2 to 6. The parameter t
    // hides the fixture's t inside the lambda.
    auto lekcje = [&](int t, std::initializer_list<std::pair<int, float>> dni) {
      for (auto [d, v] : dni) n.rekord(t).lekcjeZPlanu[ix(1, d)] = v;
    };
    lekcje(1, {{1, 8}, {2, 7}, {4, 5}});
    lekcje(2, {{1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}});
  }

  // Chooses "&Nadgodziny"; `f` plays the user while the window is open.
  void otworz(std::function<void()> f = {}) {
    // The fake dialog runs this entry in place of the user while the window is open; when it
    // returns, the window is hidden again and choose comes back. Each opening gets its own entry,
    // and an empty f plays a user who does nothing.
    t.dialog.inneOkna.push_back([f](platform::Form&) {
      if (f) f();
    });
    a.okno.nadgodziny.choose();
  }
  // The window stays open for the rest of the test: the user works in it.
  void otworzIZostaw() {
    // The load and the activation need a real opening through the menu, which ends with the window
    // hidden. Showing it by hand lets a test send keys one after another without a callback.
    otworz();
    g.setVisible(true);
  }

  // The cell is selected anew at each call, yet "1-5" and a later Enter on the same cell still
  // make one entry. The cast keeps character codes above 127 positive.
  void wpisz(int r, int c, const std::string& znaki) {
    g.grid1.selectCell(r, c);
    for (char z : znaki) g.grid1.userKeyPress(static_cast<unsigned char>(z));
  }
  // Ends in Enter, which confirms the date. Entries in the other columns need this first, because
  // keys in an undated week are ignored.
  void datuj(int w, const std::string& daty = "1-5") { wpisz(w, 0, daty + "\r"); }
  // A double click on a filled cell takes its entry out, like the Delete key.
  void usun(int r, int c) {
    g.grid1.selectCell(r, c);
    g.grid1.userDblClick(platform::mouse::Left, 0, 10, 10, r, c);
  }
  std::string komorka(int r, int c) { return g.grid1.textMatrix(r, c); }
  RozliczenieNauczyciela& rek(int t) { return n.rekord(t); }
};

// ---------------------------------------------------------------- opening and load

TEST_F(OknoNadgodzin, OpensOverTheMainWindowWithItsScreensHiddenAndBuildsTheStatementAtItsLoad) {
  a.okno.grid.setVisible(true);
  a.okno.Text3.setVisible(true);
  // Visibility has to be caught while the user's part runs, as the window is hidden again when
  // otworz returns.
  bool widoczne = false;
  otworz([&] { widoczne = g.visible(); });
  EXPECT_TRUE(widoczne);
  EXPECT_FALSE(g.visible());  // "Zamknij" or not, it is hidden, never unloaded
  EXPECT_FALSE(a.okno.grid.visible());
  EXPECT_FALSE(a.okno.Text3.visible());
  EXPECT_EQ(a.widok.liczbaNauczycieli, 3);
  EXPECT_EQ(t.fs.clipboard.clears, 1);

  EXPECT_EQ(n.liczbaWZestawieniu, 3);
  EXPECT_EQ(n.listaKodow, "AB=CD=EF=");
  EXPECT_EQ(przytnij(rek(1).nazwisko), "Kowalski");
  EXPECT_EQ(przytnij(rek(3).nazwisko), cp("Wiśniewska"));
  EXPECT_EQ(rek(2).kodNauczyciela, "CD");
  // Work days from the timetable; etat from the weekly hours, 0 without work days.
  EXPECT_EQ(rek(1).dniPracy, 3);
  EXPECT_EQ(rek(2).dniPracy, 5);
  EXPECT_EQ(rek(3).dniPracy, 0);
  EXPECT_EQ(rek(1).etat, 20);
  EXPECT_EQ(rek(3).etat, 0);
  EXPECT_EQ(rek(1).wymiar, 18);
  EXPECT_EQ(przytnij(rek(1).dataZestawienia), "01.01.2027");
  // Monday's 8 and Thursday's 5 were given for week 1 alone; the load spreads them over the other
  // weeks and into the planned lessons.
  for (int w = 2; w <= 6; ++w) {
    EXPECT_EQ(rek(1).lekcjeZPlanu[ix(w, 1)], 8) << w;
    EXPECT_EQ(rek(1).lekcjePlanowane[ix(w, 4)], 5) << w;
  }

  EXPECT_EQ(komorka(0, kol::zw(1)), "zw");
  EXPECT_EQ(komorka(0, kol::pl(6)), "pl");
  EXPECT_EQ(komorka(0, kol::k(3)), "k");
  EXPECT_EQ(komorka(0, kol::z(2)), "z");
  EXPECT_EQ(komorka(0, 25), "pl+k");
  EXPECT_EQ(komorka(0, 30), "razem");
  // One heading row and six weeks. Column 0 is the date, 1 to 24 are zw, pl, k and z for six days,
  // and 25 to 30 are the week's totals.
  EXPECT_EQ(g.grid1.rows(), 7);
  EXPECT_EQ(g.grid1.cols(), 31);
  EXPECT_EQ(g.grid1.colWidth(0), 910);
  EXPECT_EQ(g.grid1.colWidth(24), 320);
  EXPECT_EQ(g.grid1.colWidth(27), 360);
  EXPECT_EQ(g.grid1.colWidth(29), 570);
  EXPECT_EQ(g.grid1.colWidth(30), 700);
  EXPECT_FALSE(g.Panel3D3.visible());

  // Activation showed teacher 1 and locked the weekly hours.
  EXPECT_EQ(g.Text1(1).text(), "AB");
  EXPECT_EQ(g.label.text(), "Kowalski");
  EXPECT_EQ(g.Text1(4).text(), "20");
  EXPECT_EQ(g.Text1(5).text(), "3");
  EXPECT_EQ(g.Text1(6).text(), "01.01.2027");
  EXPECT_TRUE(g.Text1(3).locked());
  EXPECT_EQ(t.pominieteKroki(), 0);
}

TEST_F(OknoNadgodzin, TheStatementIsBuiltOnceARunAndEachOpeningShowsTeacherOne) {
  // Leaves the first opening at teacher 3, so that the second one has something to reset.
  otworz([&] {
    g.strzalka(1).press();
    g.strzalka(1).press();
    EXPECT_EQ(g.Text1(1).text(), "EF");
    g.Command3D1.press();
  });
  a.szk.kodyNauczycieli += "GH10";
  otworz();
  // GH joined the code list after the load. The window is hidden between openings and not loaded
  // again, so the later change does not reach the statement and the count stays 3.
  EXPECT_EQ(n.liczbaWZestawieniu, 3);
  EXPECT_EQ(g.Text1(1).text(), "AB");
  EXPECT_EQ(n.biezacyNauczyciel, 1);
}

TEST_F(OknoNadgodzin, AWindowOpenedWithoutTeachersKeepsAnEmptyStatementAndAnOpenWymiarBox) {
  a.szk.kodyNauczycieli.clear();
  otworz();
  EXPECT_EQ(n.liczbaWZestawieniu, 0);
  EXPECT_EQ(g.Text1(1).text(), "");
  EXPECT_FALSE(g.Text1(3).locked());
  // Keys in the grid of an empty statement do nothing.
  g.setVisible(true);
  wpisz(1, 0, "1-5\r");
  EXPECT_EQ(komorka(1, 0), "");
}

TEST_F(OknoNadgodzin, MoreThanSeventyTeachersShowTheRangePanelAndKeepARecordEach) {
  std::string kody, rekordy, godziny;
  for (int i = 0; i < 75; ++i) {
    // Codes run from AA to CW: i = 74 is 2 * 26 + 22, the letters C and W, teacher 75.
    std::string k = {static_cast<char>('A' + i / 26), static_cast<char>('A' + i % 26)};
    kody += k + "10";
    rekordy += szkola::rekordNauczyciela(k, "N" + k);
    godziny += "10" + k;
  }
  a.szk.kodyNauczycieli = kody;
  a.szk.rekordyNauczycieli = rekordy;
  a.szk.godzinyNauczycieli = godziny;
  otworzIZostaw();
  EXPECT_EQ(n.liczbaWZestawieniu, 75);
  EXPECT_TRUE(g.Panel3D3.visible());
  EXPECT_EQ(g.Option3d2.caption(), "od 71 do 75");
  // Going back from teacher 1 wraps to the last, which reaches number 75 without the range
  // buttons.
  g.strzalka(0).press();
  EXPECT_EQ(g.Text1(1).text(), "CW");
  EXPECT_EQ(n.biezacyNauczyciel, 75);
  EXPECT_EQ(przytnij(rek(75).nazwisko), "NCW");
}

// ---------------------------------------------------------------- closing, menus, hint

TEST_F(OknoNadgodzin, ZamknijStoresTheDefaultWeeklyHoursOnlyInAWindowWithoutTeachers) {
  KatalogTymczasowy kat;
  a.widok.sciezka = kat.sciezka.string();
  const std::string plik = kat / "param.dat";

  otworz([&] {
    EXPECT_TRUE(g.Text1(3).locked());
    // setText gets past the lock that stops a user, so this shows that closing ignores the box
    // when there are teachers: no param.dat, and the default is still 18.
    g.Text1(3).setText("22");
    g.Command3D1.press();
  });
  EXPECT_FALSE(KatalogTymczasowy::istnieje(plik));
  EXPECT_EQ(a.ust.wymiarDomyslny, 18);

  AplikacjaTestowa pusta;
  pusta.a.widok.sciezka = kat.sciezka.string();
  pusta.a.ust.wymiarDomyslny = 18;
  pusta.dialog.inneOkna.push_back([&](platform::Form&) {
    auto& w = pusta.a.godziny;
    w.Text1(3).setText("");
    w.Text1(3).typeText("20");
    w.Command3D1.press();
  });
  pusta.a.okno.nadgodziny.choose();
  EXPECT_EQ(pusta.a.ust.wymiarDomyslny, 20);
  // Decoded from the file that the first half proved absent, so the value can come from this
  // closing alone.
  EXPECT_EQ(shell::param::zdekoduj(KatalogTymczasowy::czytaj(plik)).wymiarDomyslny, 20);
}

TEST_F(OknoNadgodzin, MenusToggleTheLegendAndTheModeAndTheHintShowsOnceARun) {
  otworzIZostaw();
  g.legenda.choose();
  EXPECT_TRUE(g.Panel3d4.visible());
  g.Label2(0).userMouseUp(platform::mouse::Left, 0, 5, 5);
  EXPECT_FALSE(g.Panel3d4.visible());
  g.automat.choose();
  EXPECT_EQ(g.automat.caption(), cp("&Wprowadzanie ręczne"));
  EXPECT_FALSE(g.automatyka());
  g.automat.choose();
  EXPECT_TRUE(g.automatyka());

  g.info.choose();
  ASSERT_EQ(t.fs.messageBox.shown.size(), 1u);
  EXPECT_EQ(t.fs.messageBox.shown[0].substr(0, 19), "Wymiar zatrudnienia");

  // The hint needs a click in week 1's date cell; row 2 does not bring it up. Dating the week
  // hides it, and the same click afterwards no longer shows it.
  g.grid1.userMouseDown(platform::mouse::Left, 0, 10, 10, 2, 0);
  g.grid1.userMouseUp(platform::mouse::Left, 0, 10, 10, 2, 0);
  EXPECT_FALSE(g.Panel3D2.visible());
  g.grid1.userMouseDown(platform::mouse::Left, 0, 10, 10, 1, 0);
  g.grid1.userMouseUp(platform::mouse::Left, 0, 10, 10, 1, 0);
  EXPECT_TRUE(g.Panel3D2.visible());
  datuj(1);
  EXPECT_FALSE(g.Panel3D2.visible());
  g.grid1.userMouseDown(platform::mouse::Left, 0, 10, 10, 1, 0);
  g.grid1.userMouseUp(platform::mouse::Left, 0, 10, 10, 1, 0);
  EXPECT_FALSE(g.Panel3D2.visible());
}

TEST_F(OknoNadgodzin, TheWindowIsDraggedByItsBackgroundWithTheLeftButton) {
  otworzIZostaw();
  const double x = g.left(), y = g.top();
  g.userMouseDown(platform::mouse::Left, 0, 100, 100);
  g.userMouseMove(platform::mouse::Left, 0, 400, 250);
  EXPECT_EQ(g.left(), x + 300);
  EXPECT_EQ(g.top(), y + 150);
  g.userMouseMove(platform::mouse::Right, 0, 900, 900);
  EXPECT_EQ(g.left(), x + 300);
}

// ---------------------------------------------------------------- navigation and header boxes

TEST_F(OknoNadgodzin, ArrowsAndTheCodeBoxMoveBetweenTeachersRoundTheList) {
  otworzIZostaw();
  // The steps run in order, and each starts from the teacher the previous one left. The unknown
  // code xy changes the text in the box while the current teacher stays 2.
  struct Krok { std::function<void()> ruch; const char* kod; int t; } kroki[] = {
      {[&] { g.strzalka(1).press(); }, "CD", 2},
      {[&] { g.strzalka(1).press(); }, "EF", 3},
      {[&] { g.strzalka(1).press(); }, "AB", 1},  // next on the last is the first
      {[&] { g.strzalka(0).press(); }, "EF", 3},  // previous on the first is the last
      {[&] { EXPECT_EQ(g.Text1(1).userKeyDown(platform::vk::Right, 0), platform::KeyUse::Swallowed); }, "AB", 1},
      {[&] { g.Text1(1).userKeyDown(platform::vk::Left, 0); }, "EF", 3},
      {[&] { g.Text1(1).setText(""); g.Text1(1).typeText("cd"); }, "CD", 2},  // shown in capitals
      {[&] { g.Text1(1).setText(""); g.Text1(1).typeText("xy"); }, "XY", 2},  // not in the statement
  };
  for (auto& k : kroki) {
    k.ruch();
    EXPECT_EQ(g.Text1(1).text(), k.kod);
    EXPECT_EQ(n.biezacyNauczyciel, k.t) << k.kod;
  }
  g.Text1(1).setText("EF");
  EXPECT_EQ(przytnij(g.label.text()), cp("Wiśniewska"));
  EXPECT_EQ(g.Text1(4).text(), "0");
  EXPECT_TRUE(g.grid1.visible());
}

TEST_F(OknoNadgodzin, HeaderBoxesKeepWhatIsTypedInThemAsTheModeAllows) {
  otworzIZostaw();
  // The boxes are stored when they lose the focus, so a test of the record has to raise that event
  // after setting the text.
  auto opusc = [&](platform::TextBox& b, const std::string& tekst) {
    b.setText(tekst);
    b.raiseLostFocus();
  };
  // Automatic mode: etat, work days and the name stay the record's.
  opusc(g.Text1(4), "25");
  EXPECT_EQ(g.Text1(4).text(), "20");
  EXPECT_EQ(rek(1).etat, 20);
  opusc(g.Text1(5), "4");
  EXPECT_EQ(rek(1).dniPracy, 3);
  opusc(g.label, "Inny");
  EXPECT_EQ(przytnij(rek(1).nazwisko), "Kowalski");
  // Manual mode: they go into the shown teacher's record.
  g.automat.choose();
  opusc(g.Text1(4), "25");
  EXPECT_EQ(rek(1).etat, 25);
  opusc(g.Text1(5), "4");
  EXPECT_EQ(rek(1).dniPracy, 4);
  opusc(g.label, "  Inny  ");
  // Trimmed, then padded to the field's 20 characters: 4 letters and 16 blanks.
  EXPECT_EQ(rek(1).nazwisko, "Inny" + std::string(16, ' '));
  // An empty wymiar box takes the default back.
  opusc(g.Text1(3), "");
  EXPECT_EQ(g.Text1(3).text(), "18");
  EXPECT_EQ(rek(1).wymiar, 18);
  opusc(g.Text1(3), "16");
  EXPECT_EQ(rek(1).wymiar, 16);
  // Unlike month and date, wymiar belongs to one teacher: AB's 16 leaves CD at 18.
  EXPECT_EQ(rek(2).wymiar, 18);
  // Month and date belong to every teacher.
  opusc(g.Text1(2), cp("styczeń"));
  opusc(g.Text1(6), " 31.01.2027 ");
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(przytnij(rek(i).miesiac), cp("styczeń")) << i;
    EXPECT_EQ(rek(i).dataZestawienia, "31.01.2027") << i;
  }
}

// ---------------------------------------------------------------- entry rules

TEST_F(OknoNadgodzin, AConfirmedDateDatesTheWeekForEveryTeacherAndFillsItsRow) {
  otworzIZostaw();
  wpisz(1, 0, "1-5");
  EXPECT_EQ(komorka(1, 0), "1-5");
  EXPECT_EQ(przytnij(rek(1).odDo[0]), "1-5");
  EXPECT_EQ(przytnij(rek(2).odDo[0]), "");  // only the shown teacher and teacher 1 until Enter
  wpisz(1, 0, "\r");
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(przytnij(rek(i).odDo[0]), "1-5") << i;
  EXPECT_EQ(komorka(1, kol::pl(1)), "8");
  EXPECT_EQ(komorka(1, kol::pl(2)), "7");
  EXPECT_EQ(komorka(1, kol::pl(3)), "");
  // 8 + 7 + 5 = 20 planned lessons against a wymiar of 18 leave 2 hours of overtime; without
  // substitutions the week's total is 2 as well.
  EXPECT_EQ(komorka(1, 25), "20");
  EXPECT_EQ(komorka(1, 28), "2");
  EXPECT_EQ(komorka(1, 30), "2");
  EXPECT_EQ(g.razem(1).caption(), "2");
  EXPECT_EQ(g.grid1.col(), 0);

  // A date that begins with 0 leaves the week undated; Backspace only
  // shortens the text shown.
  wpisz(2, 0, "0-5\r");
  EXPECT_EQ(przytnij(rek(2).odDo[1]), "");
  EXPECT_EQ(komorka(2, 25), "");
  g.grid1.selectCell(2, 0);
  g.grid1.userKey(platform::vk::Back, 0);
  EXPECT_EQ(komorka(2, 0), "0-");
  EXPECT_EQ(przytnij(rek(1).odDo[1]), "0-5");
}

TEST_F(OknoNadgodzin, WeeklyClubHoursGoIntoEveryDatedWeekAndRaiseEtatOnce) {
  otworzIZostaw();
  for (int w = 1; w <= 4; ++w) datuj(w);
  const int etat = rek(1).etat;
  // Typed in week 3, the hours appear in the dated weeks 1 to 4 and go into the records of all
  // six, so week 5 holds them without showing them. etat is a weekly figure and rises by 2 once,
  // not once a week.
  wpisz(3, kol::k(1), "2");
  for (int w = 1; w <= 4; ++w) EXPECT_EQ(komorka(w, kol::k(1)), "2") << w;
  EXPECT_EQ(komorka(5, kol::k(1)), "");
  EXPECT_EQ(rek(1).etat, etat + 2);
  EXPECT_EQ(g.Text1(4).text(), std::to_string(etat + 2));
  for (int w = 1; w <= 6; ++w) EXPECT_EQ(rek(1).kolkaWpisane[ix(w, 1)], "2 ") << w;
  EXPECT_EQ(komorka(1, 26), "2");
  EXPECT_EQ(g.grid1.row(), 3);

  // Removing them takes etat back and empties every week.
  usun(2, kol::k(1));
  EXPECT_EQ(rek(1).etat, etat);
  for (int w = 1; w <= 6; ++w) EXPECT_EQ(rek(1).kolkaWpisane[ix(w, 1)], "  ") << w;
  EXPECT_EQ(komorka(1, kol::k(1)), "");
  EXPECT_EQ(komorka(1, 26), "");
}

TEST_F(OknoNadgodzin, ClubHoursOfLaterWeeksLeaveTheEarlierWeeksTypedClubsBlank) {
  otworzIZostaw();
  datuj(2);
  datuj(3);
  // Weeks 2 and 3 are dated and week 1 is not. The entry reaches weeks 2 to 6, the undated 4 to 6
  // included, but does not go back to week 1.
  wpisz(2, kol::k(2), "1");
  EXPECT_EQ(rek(1).kolkaWpisane[ix(1, 2)], "  ");
  for (int w = 2; w <= 6; ++w) EXPECT_EQ(rek(1).kolkaWpisane[ix(w, 2)], "1 ") << w;
  EXPECT_EQ(komorka(1, kol::k(2)), "");
}

TEST_F(OknoNadgodzin, AClubThatDidNotTakePlaceCountsItsHoursAsPlannedLessons) {
  otworzIZostaw();
  datuj(1);
  wpisz(1, kol::k(2), "2");
  // The n turns Tuesday's 2 club hours into lessons, 7 + 2 = 9, and takes their place in kolka.
  // What was typed has a field of its own, kolkaWpisane, and the double click below gets back 2
  // and 7.
  wpisz(1, kol::k(2), "N");
  EXPECT_EQ(komorka(1, kol::k(2)), "n");
  EXPECT_EQ(komorka(1, kol::pl(2)), "9");
  EXPECT_EQ(rek(1).kolka[ix(1, 2)], "n ");
  EXPECT_EQ(rek(1).lekcjePlanowane[ix(1, 2)], 9);
  // The weekday is marked: no new club hours; the double click brings the club back.
  wpisz(1, kol::k(2), "3");
  EXPECT_EQ(komorka(1, kol::k(2)), "n");
  usun(1, kol::k(2));
  EXPECT_EQ(komorka(1, kol::k(2)), "2");
  EXPECT_EQ(komorka(1, kol::pl(2)), "7");
}

TEST_F(OknoNadgodzin, ASickDayCreditsTheDaysLessonsUpToTheDailyCap) {
  // The cap is the smaller of etat and wymiar divided by the work days: 18 / 5 = 3.6 or 12 / 4 =
  // 3. The credit is the day's lessons plus club hours, held to that cap: 5 + 1 = 6 gives 3.6,
  // while 2 + 1 = 3 stays 3. The grid writes the fraction with a comma.
  struct Przypadek { float plan; const char* kolka; int etat, wymiar, dni; const char* pl; float liczba; } przypadki[] = {
      {5, "1 ", 20, 18, 5, "3,6", 3.6f},  // wymiar / dni
      {2, "1 ", 20, 18, 5, "3", 3},       // below the cap: what the day holds
      {5, "  ", 12, 18, 4, "3", 3},       // etat below wymiar: etat / dni
      {3, "  ", 12, 18, 4, "3", 3},       // reaching the cap credits the cap
      {2, "  ", 12, 18, 4, "2", 2},
      {0, "  ", 20, 18, 5, "", 0},
  };
  for (const auto& p : przypadki) {
    AplikacjaTestowa u;
    u.a.ust.wymiarDomyslny = 18;
    u.a.szk.kodyNauczycieli = "AB10";
    u.a.szk.rekordyNauczycieli = szkola::rekordNauczyciela("AB", "Kowalski");
    u.a.szk.godzinyNauczycieli = "20AB";
    u.dialog.inneOkna.push_back([](platform::Form&) {});
    u.a.okno.nadgodziny.choose();
    auto& w = u.a.godziny;
    w.setVisible(true);
    w.grid1.selectCell(1, 0);
    for (char z : std::string("1-5\r")) w.grid1.userKeyPress(z);
    auto& r = u.a.ndg.rekord(1);
    // Written straight into the record after the opening and the dating, since the load builds the
    // record and would replace values set earlier.
    r.lekcjeZPlanu[ix(1, 3)] = p.plan;
    r.kolkaWpisane[ix(1, 3)] = p.kolka;
    r.kolka[ix(1, 3)] = p.kolka;
    // Club and substitution are there to be cleared: a sick day must blank both.
    r.zastepstwa[ix(1, 3)] = "2 ";
    r.etat = static_cast<int16_t>(p.etat);
    r.wymiar = static_cast<int16_t>(p.wymiar);
    r.dniPracy = static_cast<int16_t>(p.dni);
    w.grid1.selectCell(1, kol::zw(3));
    w.grid1.userKeyPress('Z');
    EXPECT_EQ(w.grid1.textMatrix(1, kol::zw(3)), "zw") << p.pl;
    EXPECT_EQ(w.grid1.textMatrix(1, kol::pl(3)), p.pl);
    EXPECT_FLOAT_EQ(r.lekcjePlanowane[ix(1, 3)], p.liczba) << p.pl;
    EXPECT_EQ(r.kolka[ix(1, 3)], "  ");
    EXPECT_EQ(r.zastepstwa[ix(1, 3)], "  ");
    EXPECT_TRUE(u.fs.messageBox.shown.empty());
  }
}

TEST_F(OknoNadgodzin, ASickDayOfATeacherWithoutWorkDaysIsRefusedBeforeAnythingIsStored) {
  otworzIZostaw();
  datuj(1);
  g.Text1(1).setText("EF");
  // EF has no work days, so the daily cap would be a division by zero. A substitution is entered
  // first, giving the refused sick day something it could wrongly clear.
  wpisz(1, kol::z(2), "3");
  // A copy of the whole record; comparing both in packed form covers more than the cells shown.
  const RozliczenieNauczyciela przed = rek(3);
  wpisz(1, kol::zw(2), "z");
  ASSERT_EQ(t.fs.messageBox.shown.size(), 1u);
  EXPECT_EQ(t.fs.messageBox.shown[0], cp("Błędne dane.Popraw."));
  EXPECT_EQ(overtime::zapakuj(rek(3)), overtime::zapakuj(przed));
  EXPECT_EQ(przytnij(komorka(1, kol::zw(2))), "");
  EXPECT_EQ(komorka(1, kol::z(2)), "3");
}

TEST_F(OknoNadgodzin, SubstitutionsCountInFullAndAreRefusedOnASickDay) {
  otworzIZostaw();
  datuj(1);
  wpisz(1, kol::z(1), "2");
  wpisz(1, kol::z(5), "3");
  EXPECT_EQ(komorka(1, 27), "5");
  EXPECT_EQ(komorka(1, 29), "5");
  EXPECT_EQ(komorka(1, 30), "7");  // 2 from pl+k and 5
  EXPECT_EQ(g.razem(2).caption(), "5");
  EXPECT_EQ(g.razem(3).caption(), "7");
  wpisz(1, kol::zw(2), "z");
  wpisz(1, kol::z(2), "4");
  EXPECT_EQ(komorka(1, kol::z(2)), "");
  EXPECT_EQ(komorka(1, 27), "5");
  usun(1, kol::z(5));
  EXPECT_EQ(komorka(1, 27), "2");
  EXPECT_EQ(rek(1).zastepstwa[ix(1, 5)], "  ");
  // Keys in an undated week do nothing.
  wpisz(2, kol::z(1), "2");
  EXPECT_EQ(komorka(2, kol::z(1)), "");
}

TEST_F(OknoNadgodzin, RemovingASickDayRestoresThePlanAndTheClubsButNotTheSubstitution) {
  otworzIZostaw();
  datuj(1);
  wpisz(1, kol::k(1), "1");
  wpisz(1, kol::z(1), "2");
  // Clears the club and the substitution entered before. Beside the day's values the record has
  // lekcjeZPlanu and kolkaWpisane for the plan and the typed clubs, so these two can come back;
  // the substitution is lost.
  wpisz(1, kol::zw(1), "z");
  EXPECT_EQ(komorka(1, kol::k(1)), "");
  g.grid1.selectCell(1, kol::zw(1));
  g.grid1.userKey(platform::vk::Delete, 0);
  EXPECT_EQ(komorka(1, kol::zw(1)), "");
  EXPECT_EQ(komorka(1, kol::pl(1)), "8");
  EXPECT_EQ(komorka(1, kol::k(1)), "1");
  EXPECT_EQ(komorka(1, kol::z(1)), "");
  EXPECT_EQ(rek(1).lekcjePlanowane[ix(1, 1)], 8);
  EXPECT_EQ(rek(1).kolka[ix(1, 1)], "1 ");
  EXPECT_EQ(g.grid1.col(), kol::zw(1));
}

TEST_F(OknoNadgodzin, PlannedLessonsAreTypedOnlyInManualModeAndChangeEtatByTheDifference) {
  otworzIZostaw();
  datuj(1);
  datuj(2);
  const int etat = rek(1).etat;
  wpisz(1, kol::pl(3), "4");
  EXPECT_EQ(komorka(1, kol::pl(3)), "");
  EXPECT_EQ(rek(1).etat, etat);

  g.automat.choose();
  // Typed in week 2, shown in both dated weeks and stored for six. etat follows the change in the
  // value, not the number of weeks: up 4, then down 4 and up 2 when it becomes 2, then down 2 on
  // removal.
  wpisz(2, kol::pl(3), "4");
  EXPECT_EQ(komorka(1, kol::pl(3)), "4");
  EXPECT_EQ(komorka(2, kol::pl(3)), "4");
  EXPECT_EQ(rek(1).etat, etat + 4);
  for (int w = 1; w <= 6; ++w) EXPECT_EQ(rek(1).lekcjeZPlanu[ix(w, 3)], 4) << w;
  wpisz(1, kol::pl(3), "2");  // 4 taken off, 2 added
  EXPECT_EQ(rek(1).etat, etat + 2);
  usun(1, kol::pl(3));
  EXPECT_EQ(rek(1).etat, etat);
  EXPECT_EQ(komorka(2, kol::pl(3)), "");
  for (int w = 1; w <= 6; ++w) EXPECT_EQ(rek(1).lekcjeZPlanu[ix(w, 3)], 0) << w;
}

// ---------------------------------------------------------------- clipboard and activation

TEST_F(OknoNadgodzin, AltTabAndLeavingTheProgramPutTheStatementsOnTheClipboard) {
  otworzIZostaw();
  datuj(1);
  t.fs.clipboard.content.clear();
  // 4 is the Alt state: letting go of Tab with Alt held means the user is switching programs. The
  // clipboard is emptied before, so the text can come from this key alone.
  g.grid1.userKeyUp(platform::vk::Tab, 4);
  EXPECT_EQ(std::count(t.fs.clipboard.content.begin(), t.fs.clipboard.content.end(), '\r'), 27);
  EXPECT_EQ(t.fs.clipboard.content.substr(0, 8), "Kowalski");
  t.fs.clipboard.content.clear();
  overtime::programNieaktywny(a);
  EXPECT_FALSE(t.fs.clipboard.content.empty());
  // A hidden window puts nothing there.
  g.setVisible(false);
  t.fs.clipboard.content = "x";
  overtime::programNieaktywny(a);
  EXPECT_EQ(t.fs.clipboard.content, "x");
}

TEST_F(OknoNadgodzin, WhileTheMainWindowsWorkbookIsOpenTheNoteStandsInPlaceOfTheWorkbook) {
  otworz();
  EXPECT_TRUE(g.OLE1.visible());
  EXPECT_FALSE(g.infoOle.visible());
  // Set while the overtime window is hidden. The flag is looked at on each opening, so the note
  // and the workbook change places again when it goes back to 0.
  a.wydruk.excelOtwarty = -1;
  t.fs.clipboard.content.clear();
  otworz();
  EXPECT_FALSE(g.OLE1.visible());
  EXPECT_TRUE(g.infoOle.visible());
  EXPECT_EQ(t.fs.clipboard.content.substr(0, 8), "Kowalski");
  a.wydruk.excelOtwarty = 0;
  otworz();
  EXPECT_TRUE(g.OLE1.visible());
  EXPECT_FALSE(g.infoOle.visible());
}

TEST_F(OknoNadgodzin, OpeningTheWorkbookWritesTheOvertimeSheetsAndShowsThem) {
  KatalogTymczasowy kat;
  a.widok.sciezka = kat.sciezka.string();
  otworzIZostaw();
  datuj(1);
  g.OLE1.userActivate(t.fs.workbook);
  ASSERT_EQ(t.fs.workbook.shown.size(), 1u);
  // Activating the object writes godziny.xlsx into sciezka and then shows it, so the file can be
  // read back here.
  EXPECT_EQ(t.fs.workbook.shown[0], kat / "godziny.xlsx");
  const auto s = odczytajSkoroszyt(kat / "godziny.xlsx");
  ASSERT_TRUE(s.arkusz("godziny"));
  EXPECT_EQ((*s.arkusz("godziny"))["A1"], "Kowalski");
  EXPECT_TRUE(s.arkusz("godziny(wydruk)"));
  // Later reports of the spreadsheet program refresh the clipboard only.
  t.fs.clipboard.content.clear();
  t.fs.workbook.report(platform::ole::Saved);
  EXPECT_EQ(t.fs.clipboard.content.substr(0, 8), "Kowalski");
  EXPECT_EQ(t.fs.workbook.shown.size(), 1u);
  EXPECT_TRUE(t.dialog.pokazane.empty());
}

TEST_F(OknoNadgodzin, TheWindowIsActivatedAgainWhenTheProgramsMessageDialogClosesOverIt) {
  otworzIZostaw();
  g.strzalka(1).press();
  EXPECT_EQ(g.Text1(1).text(), "CD");
  a.kom.komunikat = "x";
  a.kom.rodzajKomunikatu = 0;
  // The answer is queued first because pokazKomunikat waits for the dialog to close. That closing
  // activates the window again, and activation shows teacher 1.
  t.dialog.ok();
  overtime::pokazKomunikat(a);
  EXPECT_EQ(g.Text1(1).text(), "AB");
  EXPECT_EQ(a.informa.top(), g.top());
  // The system message box is no window of the program.
  g.strzalka(1).press();
  g.info.choose();
  EXPECT_EQ(g.Text1(1).text(), "CD");
}

// ---------------------------------------------------------------- statement file

struct PlikNadgodzin : OknoNadgodzin {
  KatalogTymczasowy kat;
  // The answer is queued before the menu runs, as the dialog opens inside the command. A wynik of
  // 0 means a file was chosen; another value is the dialog's error, such as Cancel.
  void zapisz(const std::string& nazwa, int wynik = 0) {
    t.fs.fileDialog.answers.push_back({wynik, kat / nazwa});
    g.od_zap[1].choose();
  }
  void odczytaj(const std::string& nazwa, int wynik = 0) {
    t.fs.fileDialog.answers.push_back({wynik, kat / nazwa});
    g.od_zap[0].choose();
  }
};

TEST_F(PlikNadgodzin, SavedNamesKeepTheirCaseAndTakeTheExtensionFromTheirLastDot) {
  otworzIZostaw();
  // The letters after the last dot are replaced one for one by those of gdz, so TXT gives gdz and
  // the single b gives g; a name without a dot gets the whole .gdz.
  struct Nazwa { const char* wybrana; const char* plik; } nazwy[] = {
      {"Plan.TXT", "Plan.gdz"}, {"plan", "plan.gdz"}, {"a.b", "a.g"}, {"Zestaw.gdz", "Zestaw.gdz"}};
  for (const auto& x : nazwy) {
    zapisz(x.wybrana);
    EXPECT_TRUE(KatalogTymczasowy::istnieje(kat / x.plik)) << x.wybrana;
    // A teacher takes 797 bytes in the file, so three make 2391.
    EXPECT_EQ(KatalogTymczasowy::czytaj(kat / x.plik).size(), 3 * 797u) << x.wybrana;
  }
  // The dialog was asked about the name with its extension.
  EXPECT_EQ(t.fs.fileDialog.asked[1], kat / "plan.gdz");
  EXPECT_EQ(t.fs.fileDialog.seen[0].dialogTitle, "Zapis pliku danych.");
  EXPECT_EQ(t.fs.fileDialog.seen[0].filter, "dane (*.gdz)|*.gdz|");
  EXPECT_EQ(t.fs.fileDialog.seen[0].flags, 2);
  EXPECT_EQ(kat.pliki(), 4u);
}

TEST_F(PlikNadgodzin, TheImageButtonsShowTheirPressedFaceAndRunTheCommandOnRelease) {
  otworzIZostaw();
  t.fs.fileDialog.answers.push_back({0, kat / "obraz"});
  // The right button must leave the picture alone. The left one swaps in pik2, and no dialog may
  // open before the release.
  g.pic(1).userMouseDown(platform::mouse::Right, 0, 5, 5);
  EXPECT_TRUE(g.pic(1).visible());
  g.pic(1).userMouseDown(platform::mouse::Left, 0, 5, 5);
  EXPECT_TRUE(g.pik2(1).visible());
  EXPECT_TRUE(t.fs.fileDialog.seen.empty());
  g.pic(1).userMouseUp(platform::mouse::Left, 0, 5, 5);
  EXPECT_TRUE(g.pic(1).visible());
  EXPECT_FALSE(g.pik2(1).visible());
  ASSERT_EQ(t.fs.fileDialog.seenSave, std::vector<bool>{true});
  EXPECT_TRUE(KatalogTymczasowy::istnieje(kat / "obraz.gdz"));
}

TEST_F(PlikNadgodzin, TheGridComesBackAfterACancelledOrFailedSave) {
  otworzIZostaw();
  zapisz("x", platform::err::Cancel);
  EXPECT_TRUE(g.grid1.visible());
  EXPECT_TRUE(t.dialog.pokazane.empty());
  // Here the dialog succeeds and the write fails, since the folder does not exist. Both ways out
  // of the command have to leave the grid visible.
  t.fs.fileDialog.answers.push_back({0, kat / "brak/folder/plik"});
  g.od_zap[1].choose();
  EXPECT_TRUE(g.grid1.visible());
  EXPECT_TRUE(t.dialog.pokazane.empty());  // a path that is not there ends silently
}

TEST_F(PlikNadgodzin, AStatementReadBackShowsItsTeachersAndTheSameTotals) {
  otworzIZostaw();
  datuj(1);
  wpisz(1, kol::k(1), "2");
  wpisz(1, kol::z(2), "3");
  wpisz(1, kol::zw(4), "z");
  g.Text1(2).setText(cp("styczeń"));
  g.Text1(2).raiseLostFocus();
  // Joined into one string so that four totals can be compared at once with those the second
  // program shows after reading.
  const std::string sumy = komorka(1, 25) + "|" + komorka(1, 28) + "|" + komorka(1, 30) + "|" + g.razem(3).caption();
  zapisz("styczen");

  // The program started again, without teachers of its own.
  AplikacjaTestowa druga;
  druga.a.ust.wymiarDomyslny = 18;
  druga.dialog.inneOkna.push_back([](platform::Form&) {});
  druga.a.okno.nadgodziny.choose();
  auto& w = druga.a.godziny;
  w.setVisible(true);
  druga.fs.fileDialog.answers.push_back({0, kat / "styczen.gdz"});
  w.od_zap[0].choose();
  // druga was set up without teachers, so these three records can come from the file alone.
  EXPECT_EQ(druga.a.ndg.liczbaWZestawieniu, 3);
  EXPECT_EQ(w.Text1(1).text(), "AB");
  EXPECT_EQ(w.label.text(), "Kowalski");
  EXPECT_EQ(w.Text1(2).text(), cp("styczeń"));
  EXPECT_EQ(w.grid1.textMatrix(1, 0), "1-5");
  EXPECT_EQ(w.grid1.textMatrix(1, kol::zw(4)), "zw");
  EXPECT_EQ(w.grid1.textMatrix(1, 25) + "|" + w.grid1.textMatrix(1, 28) + "|" + w.grid1.textMatrix(1, 30) + "|" +
                w.razem(3).caption(),
            sumy);
  EXPECT_TRUE(w.grid1.visible());
  EXPECT_FALSE(druga.fs.clipboard.content.empty());
  w.strzalka(1).press();
  EXPECT_EQ(w.Text1(1).text(), "CD");
}

TEST_F(PlikNadgodzin, ADamagedStatementFileLeavesTheShownStatementAsItWas) {
  otworzIZostaw();
  datuj(1);
  wpisz(1, kol::z(2), "3");
  // 100 bytes are less than one 797-byte record, so the read must fail before the shown statement
  // is touched.
  KatalogTymczasowy::zapisz(kat / "zly.gdz", std::string(100, 'x'));
  const std::string przed = overtime::zapakuj(rek(1));
  odczytaj("zly.gdz");
  EXPECT_EQ(t.dialog.teksty(), std::vector<std::string>{"Błąd odczytu.Ponów próbę."});
  EXPECT_EQ(overtime::zapakuj(rek(1)), przed);
  EXPECT_EQ(n.liczbaWZestawieniu, 3);
  EXPECT_EQ(komorka(1, 0), "1-5");
  EXPECT_EQ(komorka(1, kol::z(2)), "3");
  EXPECT_TRUE(g.grid1.visible());
  // A file that is not there ends silently, and so does a cancelled dialog.
  odczytaj("brak.gdz");
  odczytaj("brak.gdz", platform::err::Cancel);
  // Still one message, the one from the damaged file: neither later attempt added another.
  EXPECT_EQ(t.dialog.pokazane.size(), 1u);
  EXPECT_EQ(komorka(1, kol::z(2)), "3");
}

TEST_F(PlikNadgodzin, OnlyRegularFilesAreReadOrWritten) {
  otworzIZostaw();
  datuj(1);
  // A folder with the right extension is there but is no regular file, so unlike a missing path it
  // has to be reported by both commands, and saving must not replace it.
  std::filesystem::create_directory(kat / "folder.gdz");
  odczytaj("folder.gdz");
  zapisz("folder.gdz");
  EXPECT_EQ(t.dialog.teksty(), (std::vector<std::string>{"Błąd odczytu.Ponów próbę.", "Błąd zapisu.Ponów próbę."}));
  EXPECT_TRUE(std::filesystem::is_directory(kat / "folder.gdz"));
  EXPECT_EQ(n.liczbaWZestawieniu, 3);
  EXPECT_EQ(komorka(1, 0), "1-5");
  EXPECT_TRUE(g.grid1.visible());
}

}  // namespace
