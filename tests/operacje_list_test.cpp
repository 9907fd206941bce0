// The class and teacher list edits called on a bare document with the lists'
// records, beside the same edits through the screens.
#include <gtest/gtest.h>

#include <vector>

#include "platform/controls.h"
#include "support/szkola_testowa.h"
#include "timetable/dokument.h"

namespace {

// Runs one sequence of edits twice, once through the application and once on a copied document
// with plain lists, and expects equal results. The copy is taken after the classes, teachers,
// rooms and hours are entered, so both runs start from the same data. Each step is applied to both
// sides before the next one, and the comparison comes once at the end. Its checks are non-fatal,
// so one run reports every field that differs.
void porownaj(const timetable::Dokument& x, const timetable::Dokument& y) {
  EXPECT_EQ(x.szk.rekordyKlas, y.szk.rekordyKlas);
  EXPECT_EQ(x.szk.rekordyNauczycieli, y.szk.rekordyNauczycieli);
  EXPECT_EQ(x.szk.nazwiskaNauczycieli, y.szk.nazwiskaNauczycieli);
  EXPECT_EQ(x.szk.godzinyNauczycieli, y.szk.godzinyNauczycieli);
  EXPECT_EQ(x.szk.saleOgolne, y.szk.saleOgolne);
  EXPECT_EQ(x.szk.liczbaSal, y.szk.liczbaSal);
  EXPECT_EQ(x.szk.pelnaDlugoscPuli, y.szk.pelnaDlugoscPuli);
  EXPECT_EQ(x.szk.poprzedniaLiczbaLekcji, y.szk.poprzedniaLiczbaLekcji);
  EXPECT_EQ(x.szk.klasyZmienione, y.szk.klasyZmienione);
  EXPECT_EQ(x.szk.nauczycieleZmienieni, y.szk.nauczycieleZmienieni);
  EXPECT_EQ(x.szk.planKlasPrzebudowany, y.szk.planKlasPrzebudowany);
  EXPECT_EQ(x.szk.nauczycielePrzebudowani, y.szk.nauczycielePrzebudowani);
  // Indexes run from 1 to 6; element 0 is not compared. The streamed index shows which entry
  // differs.
  for (size_t d = 1; d <= 6; ++d) {
    EXPECT_EQ(x.plan.planKlas[d], y.plan.planKlas[d]) << d;
    EXPECT_EQ(x.plan.planKlasPrzedmiotow[d], y.plan.planKlasPrzedmiotow[d]) << d;
    EXPECT_EQ(x.plan.planNauczycieli[d], y.plan.planNauczycieli[d]) << d;
  }
  EXPECT_EQ(x.plan.wolneSale, y.plan.wolneSale);
  EXPECT_EQ(x.plan.zajeteSale, y.plan.zajeteSale);
  EXPECT_EQ(x.plan.lekcjeBezSali, y.plan.lekcjeBezSali);
}

TEST(OperacjeList, TheListEditsOnABareDocumentChangeWhatTheScreensChange) {
  AplikacjaTestowa t;
  app::Aplikacja& a = t.a;
  a.szk.liczbaLekcji = 8;
  // Equal to the current count, so the later change from 8 to 10 is the first difference between
  // the two.
  a.szk.poprzedniaLiczbaLekcji = 8;
  szkola::dodajKlase(a, "1A", true);
  szkola::dodajKlase(a, "2B");
  szkola::dodajNauczyciela(a, "AB", "Kowalski");
  szkola::dodajNauczyciela(a, "CD", "Nowak");
  a.okno.List1.addItem(" 12");
  a.okno.List1.addItem("  3");
  szkola::otworzDaneLekcyjne(a);
  szkola::ustawGodziny(a, 1, 1, 3);
  szkola::ustawGodziny(a, 4, 2, 5);

  // The bare document starts where the screens' one does; the lists are
  // plain records from here on.
  timetable::Dokument dok = a.dokument();
  // Copies, so later edits through the screens cannot reach the lists given to the document calls.
  const std::vector<std::string> klasy = a.okno.klasy.items(), nauczyciele = a.okno.nau.items(),
                                 sale = a.okno.List1.items();
  platform::ListBox ranking{"ranking"};
  // Set before the list is filled, because its order is compared item by item with Lista_kody.
  ranking.setSorted(true);

  school_data::budujPlanKlas(a);
  school_data::budujPlanKlas(dok, klasy);
  school_data::przeliczNauczycieli(a);
  school_data::przeliczNauczycieli(dok, nauczyciele, sale);
  school_data::uporzadkujNauczycieli(a);
  school_data::uporzadkujNauczycieli(dok.szk, ranking);
  // Both sides must get the new count before either call below.
  a.szk.liczbaLekcji = dok.szk.liczbaLekcji = 10;
  school_data::zmienLiczbeLekcji(a);
  EXPECT_TRUE(school_data::zmienLiczbeLekcji(dok, nauczyciele, sale));

  porownaj(dok, a.dokument());
  EXPECT_EQ(ranking.items(), a.okno.Lista_kody.items());
  // Something really happened.
  EXPECT_EQ(dok.szk.liczbaSal, 2);
  // Was 8 at the start, so 10 shows the change of row count was carried through.
  EXPECT_EQ(dok.szk.poprzedniaLiczbaLekcji, 10);
  EXPECT_FALSE(dok.plan.planKlas[1].empty());
  EXPECT_FALSE(dok.szk.godzinyNauczycieli.empty());
  EXPECT_NE(dok.szk.nazwiskaNauczycieli.find("Kowalski"), std::string::npos);
}

}  // namespace
