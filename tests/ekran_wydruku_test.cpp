/*
 * Drives the print screen through its own controls on the small plan and checks what reaches the
 * workbook text, the text file, the printer and the clipboard. The two tick boxes choose the road,
 * and the class and teacher buttons then send the day's tables down it. The expected text comes
 * from the same files_output builders, so these tests check the routing, line ends, messages and
 * restored view more than the table layout. Dialog answers are queued before the press or menu
 * choice that asks for them.
 */
#include <gtest/gtest.h>

#include "files_output/ekran_wydruku.h"
#include "files_output/panel_eksportu.h"
#include "files_output/wydruki.h"
#include "shell/ustawienia.h"
#include "support/czytnik_skoroszytu.h"
#include "support/katalog_tymczasowy.h"
#include "support/planowanie_testowe.h"

namespace {

// The order of the members matters: a, o and fs are references into p, so p has to be built before
// them. The temporary directory k comes first and is therefore destroyed last.
struct EkranWydruku : ::testing::Test {
  KatalogTymczasowy k;
  PlanMaly p;
  app::Aplikacja& a = p.a;
  app::PLANY& o = a.okno;
  platform::FakeServices& fs = p.t.fs;

  // Points the program at the temporary directory, which is where the settings test later finds
  // param.dat.
  EkranWydruku() { a.widok.sciezka = k.sciezka.string(); }
  void otworz() { o.klawisz_druk.press(); }
  // The day's class tables as the builder makes them in view v.
  std::string tabele(files_output::Tabela t, int v, int n) {
    // The 1 is the day, whose button caption becomes the heading of the text; n is the number of
    // columns per block.
    return files_output::tabeleDnia(t, a.szk, a.plan, 1, v, n, o.dni(1).caption());
  }
  // Everything here has to be hidden while the print screen is open. It is not a list of what
  // returns on closing, since Command10 stays hidden in the codes view.
  std::vector<platform::Control*> planowanie() {
    return {&o.klawisz_druk, &o.koniec_grid, &o.Command2, &o.Command3, &o.Command6, &o.Command9,
            &o.Command10,    &o.Command11,   &o.uwaga2,   &o.blok,     &o.text_sale};
  }
};

}  // namespace

TEST_F(EkranWydruku, OpensOnTheWorkbookAndClosesBackToThePlanningScreen) {
  ASSERT_EQ(a.widok.trybWidoku, 0);
  ASSERT_TRUE(o.klawisz_druk.visible());
  otworz();
  EXPECT_TRUE(o.wydruk_plik.visible());
  EXPECT_TRUE(o.export_exel.visible());
  EXPECT_EQ(o.export_exel.value(), 1);
  // The caption is already set for the workbook although the button is still hidden; it only
  // appears once a box has been clicked.
  EXPECT_EQ(o.klasy_przed.caption(), "Plan(kopiuj)");
  EXPECT_FALSE(o.klasy_przed.visible());
  EXPECT_FALSE(o.naucz_przed.visible());
  EXPECT_TRUE(o.exel.visible());
  EXPECT_TRUE(o.uwaga.visible());
  EXPECT_TRUE(o.Command1.visible());
  for (platform::Control* c : planowanie()) EXPECT_FALSE(c->visible()) << c->name();

  o.Command1.press();
  for (platform::Control* c : std::initializer_list<platform::Control*>{&o.wydruk_plik, &o.export_exel, &o.exel, &o.uwaga, &o.Command1, &o.klasy_przed,
                               &o.naucz_przed, &o.Command10})
    EXPECT_FALSE(c->visible()) << c->name();
  for (platform::Control* c : std::initializer_list<platform::Control*>{&o.klawisz_druk, &o.Command2, &o.Command3, &o.Command6, &o.Command9, &o.Command11,
                               &o.uwaga2, &o.blok})
    EXPECT_TRUE(c->visible()) << c->name();
  EXPECT_EQ(p.t.pominieteKroki(), 0);
}

// Follows the pair (file, workbook) through four clicks: it opens at (0,1), then goes to (1,0),
// (0,1), (0,0) and (0,1). The two boxes are never both ticked, and both unticked means the
// printer.
TEST_F(EkranWydruku, TheBoxesChooseFileOrWorkbookOrPrinter) {
  otworz();
  // "wydruk do pliku": the file road, both buttons.
  o.wydruk_plik.userClick();
  EXPECT_EQ(o.export_exel.value(), 0);
  EXPECT_FALSE(o.exel.visible());
  EXPECT_FALSE(o.uwaga.visible());
  EXPECT_EQ(o.klasy_przed.caption(), "Klasy");
  EXPECT_EQ(o.naucz_przed.caption(), "Naucz.");
  EXPECT_TRUE(o.klasy_przed.visible());
  EXPECT_TRUE(o.naucz_przed.visible());
  // Unticking it goes back to the workbook: the codes-view text is built.
  o.wydruk_plik.userClick();
  EXPECT_EQ(o.export_exel.value(), 1);
  EXPECT_TRUE(o.exel.visible());
  EXPECT_EQ(o.klasy_przed.caption(), "Plan(kopiuj)");
  EXPECT_TRUE(o.klasy_przed.visible());
  EXPECT_FALSE(o.naucz_przed.visible());
  // These eight characters are two lines ending in LF CR, the reverse of the CR LF used in the
  // text file.
  EXPECT_EQ(a.wydruk.excelKlasy.substr(0, 8), "3\t2\n\r3\n\r");
  // Unticking "export-excel" leaves both unticked: the printer.
  o.export_exel.userClick();
  EXPECT_EQ(o.wydruk_plik.value(), 0);
  EXPECT_FALSE(o.exel.visible());
  EXPECT_TRUE(o.klasy_przed.visible());
  EXPECT_TRUE(o.naucz_przed.visible());
  EXPECT_EQ(o.klasy_przed.caption(), "Klasy");
  // Ticking it again hides the buttons in favour of the workbook.
  o.export_exel.userClick();
  EXPECT_EQ(o.wydruk_plik.value(), 0);
  EXPECT_FALSE(o.klasy_przed.visible());
  EXPECT_TRUE(o.exel.visible());
}

// Unlike the codes view, which offers a single copy button, this view offers one for classes and
// one for teachers after the file box is unticked.
TEST_F(EkranWydruku, TheSubjectsViewShowsBothButtonsAsCopiesForTheWorkbook) {
  o.przedmioty.choose();
  ASSERT_EQ(a.widok.trybWidoku, 1);
  otworz();
  EXPECT_FALSE(o.klasy_przed.visible());
  EXPECT_TRUE(o.exel.visible());
  o.wydruk_plik.userClick();
  EXPECT_EQ(o.klasy_przed.caption(), "Klasy");
  EXPECT_TRUE(o.naucz_przed.visible());
  o.wydruk_plik.userClick();
  EXPECT_EQ(o.klasy_przed.caption(), "Klasy(kopiuj)");
  EXPECT_EQ(o.naucz_przed.caption(), "Naucz.(kopiuj)");
  EXPECT_FALSE(a.wydruk.excelKlasyPrzedmioty.empty());
  o.Command1.press();
  // These controls belong to the codes view, so closing the print screen here must leave them
  // hidden rather than show the whole planning set.
  for (platform::Control* c : std::initializer_list<platform::Control*>{&o.Command2, &o.Command3, &o.Command6, &o.uwaga2, &o.blok})
    EXPECT_FALSE(c->visible()) << c->name();
  EXPECT_TRUE(o.klawisz_druk.visible());
}

TEST_F(EkranWydruku, KlasyWritesTheDaysTablesToTheChosenFile) {
  otworz();
  o.wydruk_plik.userClick();
  fs.fileDialog.answers.push_back({0, k / "plan.txt"});
  o.klasy_przed.press();
  // 22 is the columns-per-block preset of the codes view, so no setting has to be made first.
  const std::string tabeleKlas = tabele(files_output::Tabela::Klasy, 0, 22);
  EXPECT_EQ(a.wydruk.tekstWydruku, tabeleKlas);
  // The file gets one more line end than the text kept in tekstWydruku.
  EXPECT_EQ(KatalogTymczasowy::czytaj(k / "plan.txt"), tabeleKlas + "\r\n");
  EXPECT_EQ(tabeleKlas.substr(0, 10), platform::cp1250("Poniedz.\r\n"));
  EXPECT_EQ(o.Panel3D5text.caption(), platform::cp1250("Zakończyłem wydruk."));
  EXPECT_EQ(a.widok.trybWidoku, 0);
  EXPECT_TRUE(fs.printer.lines.empty());

  fs.fileDialog.answers.push_back({0, k / "nauczyciele.txt"});
  o.naucz_przed.press();
  EXPECT_EQ(KatalogTymczasowy::czytaj(k / "nauczyciele.txt"), tabele(files_output::Tabela::Nauczyciele, 0, 22) + "\r\n");
}

TEST_F(EkranWydruku, KlasyPrintsOneJobInCourierOnThePrinterRoad) {
  otworz();
  o.export_exel.userClick();
  o.klasy_przed.press();
  ASSERT_EQ(fs.printer.docs, 1);
  EXPECT_EQ(fs.printer.fontName, "courier");
  const std::string t = tabele(files_output::Tabela::Klasy, 0, 22);
  std::string wydruk;
  // The fake printer keeps lines without their ends, so CR LF is put back to compare with the
  // builder's text.
  for (const auto& l : fs.printer.lines) wydruk += l + "\r\n";
  EXPECT_EQ(wydruk, t + "\r\n");  // the text and one more line end
  // Success is silent on the printer road, whereas the file road reports that it has finished.
  EXPECT_EQ(o.Panel3D5text.caption(), "");
  EXPECT_EQ(a.widok.trybWidoku, 0);
}

TEST_F(EkranWydruku, APrintoutThatFailsSaysBladWydrukuAndRestoresTheView) {
  otworz();
  o.export_exel.userClick();
  // No printer installed.
  fs.printer.noPrinter = true;
  o.klasy_przed.press();
  EXPECT_EQ(o.Panel3D5text.caption(), platform::cp1250("Błąd wydruku."));
  EXPECT_EQ(a.widok.trybWidoku, 0);
  EXPECT_TRUE(o.Option3d(1).value());
  // A column count of 0 or below from a damaged settings file.
  fs.printer.noPrinter = false;
  for (int n : {0, -5}) {
    // Clears the message of the previous failure, which would otherwise satisfy the check below
    // without a new one.
    o.Panel3D5text.setCaption("");
    a.ust.kolumnyWydruku = n;
    o.naucz_przed.press();
    EXPECT_EQ(o.Panel3D5text.caption(), platform::cp1250("Błąd wydruku.")) << n;
  }
  EXPECT_TRUE(fs.printer.lines.empty());  // the job is ended with nothing in it
  EXPECT_EQ(a.widok.trybWidoku, 0);
}

// One question decides the road: Tak prints, Nie writes the file and also fills the clipboard with
// a different text, the names and hours.
TEST_F(EkranWydruku, TheTeacherListPrintsOrGoesToAFileAndTheClipboard) {
  p.t.dialog.tak();
  o.wydruklisty.choose();
  EXPECT_EQ(p.t.dialog.pokazane.back().komunikat, platform::cp1250(" Czy wydruk na drukarkę ?"));
  EXPECT_EQ(p.t.dialog.pokazane.back().przyciski, (std::vector<std::string>{"Tak", "Nie"}));
  ASSERT_EQ(fs.printer.docs, 1);
  // The comparison is case-sensitive: the list asks for "Courier", the day's tables for "courier".
  EXPECT_EQ(fs.printer.fontName, "Courier");
  ASSERT_EQ(fs.printer.lines.size(), 3u);
  EXPECT_EQ(fs.printer.lines[0].substr(0, 5), "   1 ");
  EXPECT_EQ(a.wydruk.tekstWydruku, files_output::listaNauczycieli(a.szk));

  p.t.dialog.nie();
  fs.fileDialog.answers.push_back({0, k / "lista.txt"});
  o.wydruklisty.choose();
  // Still 1 from the first round, so answering Nie started no second job.
  EXPECT_EQ(fs.printer.docs, 1);
  EXPECT_EQ(KatalogTymczasowy::czytaj(k / "lista.txt"), files_output::listaNauczycieli(a.szk) + "\r\n");
  EXPECT_EQ(fs.clipboard.content, files_output::wierszeNazwiskIGodzin(a.szk));
  EXPECT_EQ(fs.clipboard.content.back(), '\r');
}

TEST_F(EkranWydruku, ColumnsPerBlockAreAskedAndSavedOnlyAfterAnAnswer) {
  // The file must exist before the first reading, because the later readings are compared with it
  // for size and content.
  shell::utworzUstawienia(a);
  const std::string przed = KatalogTymczasowy::czytaj(k / "param.dat");
  // Codes view: one question, preset 22.
  p.t.dialog.wpisz("7");
  o.wydruki.choose();
  EXPECT_EQ(p.t.dialog.pokazane.back().pole, "22");
  EXPECT_EQ(a.ust.kolumnyWydruku, 7);
  const std::string po = KatalogTymczasowy::czytaj(k / "param.dat");
  // The length 4 is needed because the text holds zero bytes; without it the string would end
  // after the first byte. The answer 7 is stored as two bytes, low byte first, at offset 52.
  EXPECT_EQ(po.substr(50, 4), std::string("\x02\x00\x07\x00", 4));
  EXPECT_EQ(po.size(), przed.size());
  // Subjects view: two questions; Opuść at the last one keeps the file.
  o.przedmioty.choose();
  p.t.dialog.wpisz("9").nie();
  o.wydruki.choose();
  EXPECT_EQ(p.t.dialog.pokazane[p.t.dialog.pokazane.size() - 2].pole, "10");
  EXPECT_EQ(p.t.dialog.pokazane.back().komunikat, platform::cp1250("Podaj liczbę kolumn na wydruku danych nauczycieli:"));
  EXPECT_EQ(p.t.dialog.pokazane.back().pole, "12");
  // The first answer stays in memory although the second question was dismissed; only the file is
  // left as it was.
  EXPECT_EQ(a.ust.kolumnyWydrukuKlas, 9);
  EXPECT_EQ(a.ust.kolumnyWydrukuNauczycieli, 12);
  EXPECT_EQ(KatalogTymczasowy::czytaj(k / "param.dat"), po);
}
