/*
 * Presses the toolbar buttons and chooses the menu items of the main window, then checks what
 * opened, what was hidden and what was stored. googletest builds a new Menu for each test, so no
 * test sees the state another left, but the presses inside one test build on each other and their
 * order matters. Dialog answers and the result of opening a file are set beforehand, so nothing
 * waits for a user.
 */
#include <gtest/gtest.h>

#include "shell/ustawienia_kodek.h"
#include "support/ekrany.h"
#include "support/katalog_tymczasowy.h"

namespace {

// Inheriting Ekrany lets the test bodies use its members and helpers by their bare names.
struct Menu : ::testing::Test, Ekrany {};

TEST_F(Menu, TheClassButtonOpensTheClassDataOnlyWhileNothingIsPlaced) {
  o.pic(4).press();
  EXPECT_TRUE(o.Panel3D2.visible());
  EXPECT_EQ(o.Label9.caption(), "Dane klas");
  EXPECT_EQ(a.widok.trybWidoku, 2);
  klasa("1A");
  ok();

  a.plan.pulaKlas = "1A AB.*";
  a.plan.zajeteSale[0] = '1';
  a.szk.godzinyNauczycieli = " 1AB";
  // Enabling the button by hand makes sure the panel stays shut because of the data set above, not
  // because the press was lost on a disabled button.
  o.pic(4).setEnabled(true);
  o.pic(4).press();
  EXPECT_FALSE(o.Panel3D2.visible());
  // 3 * 1 + 2 * 2 is 7, the length of the text put in pulaKlas above.
  EXPECT_EQ(a.szk.pelnaDlugoscPuli, 3 * 1 + 2 * 2);
  EXPECT_TRUE(o.dane.enabled());
}

TEST_F(Menu, TeacherAndLessonButtonsOpenTheirScreens) {
  o.pic(4).press();
  klasa("1A");
  ok();
  o.pic(5).press();
  EXPECT_EQ(o.Label9.caption(), "Dane nauczycieli");
  sala("1");
  nauczyciel("Nowak", "AB");
  ok();
  o.pic(6).press();
  EXPECT_TRUE(o.grid.visible());
  EXPECT_EQ(a.widok.trybWidoku, 0);
  o.koniec_grid.press();
  // The planning buttons open the planning screen.
  ASSERT_TRUE(o.pic(7).enabled());
  // Set away from 0 first, so that the 0 checked below shows the press reset it.
  a.zaznaczenie.wolnyTekst = -1;
  o.pic(8).press();
  EXPECT_FALSE(o.grid.visible());
  EXPECT_EQ(a.zaznaczenie.wolnyTekst, 0);
  EXPECT_TRUE(o.klasa(1).visible());
}

TEST_F(Menu, NoteButtonsShareOneBox) {
  o.uwaga.press();  // hidden: no press reaches it
  EXPECT_FALSE(o.UwagaText.visible());
  o.uwaga.setVisible(true);
  o.uwaga2.setVisible(true);
  o.uwaga.press();
  ASSERT_TRUE(o.UwagaText.visible());
  // The note keeps its line on the tables and gives no advice to lower the
  // spreadsheet program's macro security.
  const std::string nota = platform::utf8(o.UwagaText.text());
  // rfind with position 0 can match only at the very start, so this is a prefix test.
  EXPECT_EQ(nota.rfind("Przed uruchomieniem makra(naciśnięcie CTRL+z)", 0), 0u);
  // The ending has 19 characters, all ASCII, so its byte count in UTF-8 is 19 too.
  EXPECT_EQ(nota.substr(nota.size() - 19), "wierszy lub kolumn.");
  EXPECT_EQ(nota.find("zabezpiecze"), std::string::npos);
  o.uwaga.press();
  EXPECT_FALSE(o.UwagaText.visible());
  EXPECT_EQ(o.UwagaText.text(), "");
  o.uwaga2.press();
  EXPECT_NE(o.UwagaText.text().find(cp("\r\n2) Przy wprowadzaniu lekcji")), std::string::npos);
  o.uwaga.press();  // the other's note is shown: the box goes
  EXPECT_FALSE(o.UwagaText.visible());
  // Every toolbar press hides the note button and its box.
  o.uwaga.press();
  o.pic(4).press();
  EXPECT_FALSE(o.uwaga.visible());
  EXPECT_FALSE(o.UwagaText.visible());
}

TEST_F(Menu, HelpOpensTheHelpFileAndFailsSilently) {
  t.fs.shell.result = false;
  o.pomoc.choose();
  EXPECT_EQ(t.fs.shell.opened, std::vector<std::string>{"pomoc.chm"});
  EXPECT_TRUE(komunikaty().empty());
  EXPECT_TRUE(t.fs.messageBox.shown.empty());
}

TEST_F(Menu, ColourItemsColourTheDayGridsAndTheSettingsFile) {
  KatalogTymczasowy k;
  a.widok.sciezka = k.sciezka.string();
  const std::string plik = a.widok.sciezka + "/param.dat";
  // Any byte that the save leaves alone still reads x afterwards.
  KatalogTymczasowy::zapisz(plik, std::string(200, 'x'));
  // With five days the sixth pair of grids lies outside the range and serves as the control, so
  // its colours are read before the change.
  a.szk.liczbaDni = 5;
  const platform::Colour szostyLiter = o.klasa(6).foreColor(), szostyTlo = o.naucz(6).backColor();
  const platform::Colour kolorTlaPrzed = a.ust.kolorTla;
  // The answers go out in order, the first to the letters and the second to the background. Both
  // are then spent, and the third Click further down counts as cancelled.
  t.fs.fileDialog.colors = {0x00123456, 0x00ABCDEF};
  o.litery.Click();
  o.tlo.Click();
  EXPECT_EQ(a.ust.kolorLiter, 0x00123456u);
  EXPECT_EQ(a.ust.kolorTla, 0x00ABCDEFu);
  for (int d = 1; d <= 5; ++d) {
    EXPECT_EQ(o.klasa(d).foreColor(), 0x00123456u) << d;
    EXPECT_EQ(o.naucz(d).foreColor(), 0x00123456u) << d;
    EXPECT_EQ(o.klasa(d).backColor(), 0x00ABCDEFu) << d;
    EXPECT_EQ(o.naucz(d).backColor(), 0x00ABCDEFu) << d;
  }
  EXPECT_EQ(o.klasa(6).foreColor(), szostyLiter);
  EXPECT_EQ(o.naucz(6).backColor(), szostyTlo);
  // The dialog opens on the colour in use.
  ASSERT_EQ(t.fs.fileDialog.seenColor.size(), 2u);
  EXPECT_EQ(t.fs.fileDialog.seenColor[1].color, kolorTlaPrzed);
  const std::string b = KatalogTymczasowy::czytaj(plik);
  const auto z = shell::param::zdekoduj(b);
  EXPECT_EQ(z.kolorLiter, 0x00123456u);
  EXPECT_EQ(z.kolorTla, 0x00ABCDEFu);
  // Bytes 140 to 199 of the 200.
  EXPECT_EQ(b.substr(140), std::string(60, 'x'));  // the subject area stays
  EXPECT_EQ(b.substr(6, 14), std::string(14, 'x'));  // so do the fields between

  // A cancelled dialog changes nothing.
  o.litery.Click();
  EXPECT_EQ(a.ust.kolorLiter, 0x00123456u);
  EXPECT_EQ(KatalogTymczasowy::czytaj(plik), b);
  // A skipped step raises nothing by itself, so the count is checked to catch one.
  EXPECT_EQ(t.pominieteKroki(), 0);
}

TEST_F(Menu, MenuBarAsAtStart) {
  std::vector<std::string> pasek;
  for (platform::MenuItem* m : o.menuBar()) pasek.push_back(platform::utf8(m->caption()));
  EXPECT_EQ(pasek, (std::vector<std::string>{"&Plik", "&Wprowadzanie danych", "&Układanie planu", "W&idok",
                                             "&Blokada (brak)", "&Pomoc", "&Usunięcie blokady", "&Nadgodziny",
                                             "W&yjście"}));
  EXPECT_EQ(o.plan.items().size(), 9u);
  EXPECT_FALSE(o.widok.visible());
  EXPECT_FALSE(o.danenaucz.enabled());
  EXPECT_FALSE(o.ukladplan.enabled());
  EXPECT_TRUE(o.daneklas.enabled());
}

TEST_F(Menu, EveryItemHasItsCommand) {
  // Only the presence of a handler is tested and none is called, so hidden and disabled items can
  // stand in the list.
  for (platform::MenuItem* m : {&o.plan, &o.odklas, &o.zapklas, &o.wydruklisty, &o.drukowanie, &o.wydruki,
                                &o.export_do_exela, &o.nazwyprzed, &o.dane, &o.daneklas, &o.danenaucz,
                                &o.danelekcje, &o.ukladplan, &o.ukladrecz, &o.przedmioty, &o.tlo, &o.litery,
                                &o.blokada, &o.pomoc, &o.blokada_usun, &o.nadgodziny, &o.wyj})
    EXPECT_TRUE(m->Click) << m->name();
  // The printing and subject items as the program starts: the teacher list
  // waits for teachers, the hidden items stay hidden.
  EXPECT_FALSE(o.wydruklisty.enabled());
  EXPECT_TRUE(o.druki.enabled());
  EXPECT_TRUE(o.wydruki.enabled());
  EXPECT_FALSE(o.drukowanie.visible());
  EXPECT_FALSE(o.export_do_exela.visible());
  EXPECT_FALSE(o.export_do_exela.enabled());
  EXPECT_TRUE(o.nazwyprzed.enabled());
  // The toolbar's buttons all act.
  for (int i = 2; i <= 8; ++i) EXPECT_TRUE(o.pic(i).Click) << i;
}

}  // namespace
