/*
 * Checks the table of subject names and abbreviations from typing to param.dat and back. Typed
 * text stays in the table until Zapisz writes it, and a restart, done by calling start() again
 * over the same folder, shows what the file really kept. The fixture's constructor has already
 * made one start, so a second start() reads the file that the first one left. The last test covers
 * dragging the panel with the mouse.
 */
#include <gtest/gtest.h>

#include <memory>

#include "school_data/panel_przedmiotow.h"
#include "shell/ustawienia.h"
#include "support/aplikacja_testowa.h"
#include "support/katalog_tymczasowy.h"

namespace {

struct PanelPrzedmiotow : ::testing::Test {
  KatalogTymczasowy k;
  std::unique_ptr<AplikacjaTestowa> t;

  PanelPrzedmiotow() { start(); }
  // A start of the program over the folder: param.dat read, or made.
  void start() {
    // The new application is built before the assignment destroys the old one; what passes between
    // them is what is on disk.
    t = std::make_unique<AplikacjaTestowa>();
    t->a.widok.sciezka = k.sciezka.string();
    t->a.okno.move(1200, 900, 14700, 8115);
    shell::wczytajUstawienia(t->a);
  }
  app::PLANY& o() { return t->a.okno; }
  platform::Grid& tabela() { return o().tabelaprzed; }
  // The menu item toggles the panel, so choosing it while the panel is open would close it.
  void otworz() {
    if (!o().PanelPrzed.visible()) o().nazwyprzed.choose();
  }
  void wpisz(int r, int c, const std::string& tekst) {
    tabela().setRow(r);
    tabela().setCol(c);
    // The cast keeps letters above 127 from arriving as negative key codes where char is signed.
    for (char z : tekst) tabela().userKeyPress(static_cast<unsigned char>(z));
  }
  std::string param() { return KatalogTymczasowy::czytaj(k / "param.dat"); }
};

}  // namespace

TEST_F(PanelPrzedmiotow, TheMenuItemShowsAndHidesThePanel) {
  EXPECT_FALSE(o().PanelPrzed.visible());
  o().nazwyprzed.choose();
  EXPECT_TRUE(o().PanelPrzed.visible());
  o().nazwyprzed.choose();
  EXPECT_FALSE(o().PanelPrzed.visible());
  otworz();
  o().Command3D1.press();
  EXPECT_FALSE(o().PanelPrzed.visible());
}

TEST_F(PanelPrzedmiotow, ZapiszWithNothingTypedDoesNothing) {
  start();  // the settings file exists now
  const std::string przed = param();
  otworz();
  o().zamprzed.press();
  // The panel staying open shows that Zapisz did not run at all; a real save closes it.
  EXPECT_TRUE(o().PanelPrzed.visible());
  EXPECT_EQ(param(), przed);
}

TEST_F(PanelPrzedmiotow, TypedRowsComeBackAfterARestartWithoutControlCharacters) {
  start();
  otworz();
  // A new row with a name and no abbreviation; Enter, Backspace and TAB are not kept.
  wpisz(18, 0, cp("Łacina") + "\r\b\t");
  EXPECT_EQ(tabela().textMatrix(18, 0), cp("Łacina"));
  // Moving to another cell and typing replaces its text.
  wpisz(2, 1, "MAT");
  EXPECT_EQ(tabela().textMatrix(2, 1), "MAT");
  // No cell takes more than its 30 bytes in the file.
  wpisz(19, 0, std::string(40, 'x'));
  EXPECT_EQ(tabela().textMatrix(19, 0), std::string(30, 'x'));
  o().zamprzed.press();
  EXPECT_FALSE(o().PanelPrzed.visible());
  EXPECT_EQ(t->a.ust.nazwyPrzedmiotow[18].first, cp("Łacina"));
  // The 17 rows from the start and the two new ones take 60 bytes apiece, 30 for the name and 30
  // for the abbreviation: 140 + 1140 = 1280.
  EXPECT_EQ(param().size(), 140u + 19 * 60);

  start();
  // Reading turns the names into lower case, Polish letters included, while the running program
  // still had the capitals.
  EXPECT_EQ(tabela().textMatrix(18, 0), cp("łacina"));
  // A row with one empty cell is kept; the next test shows that a row goes once both are empty.
  EXPECT_EQ(tabela().textMatrix(18, 1), "");
  EXPECT_EQ(tabela().textMatrix(2, 1), "mat");
  EXPECT_EQ(tabela().textMatrix(1, 0), "j. polski");
  EXPECT_EQ(tabela().textMatrix(17, 1), "inf-wf");
  EXPECT_EQ(tabela().textMatrix(19, 0), std::string(30, 'x'));
}

TEST_F(PanelPrzedmiotow, AnEmptiedRowDisappearsAndTheRowsBelowMoveUp) {
  start();
  otworz();
  // Delete empties the current cell, a double click too.
  tabela().setRow(3);
  tabela().setCol(0);
  tabela().userKeyUp(46, 0);
  tabela().setCol(1);
  tabela().raiseDblClick();
  EXPECT_EQ(tabela().textMatrix(3, 0), "");
  EXPECT_EQ(tabela().textMatrix(3, 1), "");
  o().zamprzed.press();
  start();
  EXPECT_EQ(tabela().textMatrix(3, 0), "historia");
  EXPECT_EQ(tabela().textMatrix(16, 1), "inf-wf");
  // The abbreviation of row 17 is now in row 16, so the last old row must be blank and not a
  // second copy.
  EXPECT_EQ(tabela().textMatrix(17, 0), "");
}

TEST_F(PanelPrzedmiotow, AnulujKeepsWhatWasTypedForALaterZapisz) {
  start();
  otworz();
  wpisz(20, 0, "etyka");
  // Cancel hides the panel and leaves the table alone, so the typed text is still waiting for a
  // save.
  o().Command3D1.press();
  EXPECT_EQ(tabela().textMatrix(20, 0), "etyka");
  otworz();
  o().zamprzed.press();
  start();
  EXPECT_EQ(tabela().textMatrix(18, 0), "etyka");  // written without the gap above it
}

TEST_F(PanelPrzedmiotow, ThePanelIsDraggedInsideTheWindow) {
  otworz();
  auto& p = o().PanelPrzed;
  const double lewo = p.left(), gora = p.top();
  p.raiseMouseDown(1, 0, 100, 100);
  p.raiseMouseMove(1, 0, 400, 700);
  p.raiseMouseUp(1, 0, 400, 700);
  // The panel moves by the distance from the point where the button went down: 400 - 100 and 700 -
  // 100.
  EXPECT_EQ(p.left(), lewo + 300);
  EXPECT_EQ(p.top(), gora + 600);
  // After the button is released a move must not drag the panel, even though the event still names
  // the button.
  p.raiseMouseMove(1, 0, 900, 900);
  EXPECT_EQ(p.left(), lewo + 300);
}
