/*
 * Reacts to selection, keys and the mouse in a teacher day grid, where each column is a teacher.
 * In the codes view it shows the lessons a teacher has left, marks hours with dots and passes
 * codes to the class grid, either through pick mode, which myszKlasy completes, or by a double
 * click that calls wpisLekcji. In the subjects view typing gathers in wpis and changes the grids
 * alone, until the release of Enter calls zatwierdzWpisNauczyciela.
 */
#include "timetable/edycja_nauczycieli.h"

#include "platform/cp1250.h"
#include "platform/errors.h"
#include "app/aplikacja.h"
#include "shell/sloty.h"
#include "timetable/edycja_klas.h"
#include "timetable/pule.h"
#include "timetable/sale_nauczyciela.h"
#include "timetable/komorki_planu.h"
#include "timetable/ulozone_lekcje.h"
#include "timetable/wpis_lekcji.h"

namespace timetable {

using platform::step;
using shell::szukaj;

namespace {

// Works on the five-character plan cell, not the two characters of the codes view: blanks are a
// free hour, two dots an unavailable one, and other contents count as a lesson.
bool komorkaLekcji(const std::string& t) { return t != "     " && t != "..   "; }

// The window's own pointer value doubles as the pick mode state that myszKlasy and myszNauczyciela
// test, so it is set even when there is no pointer service.
void wskaznik(app::Aplikacja& a, int ksztalt) {
  a.okno.setMousePointer(ksztalt);
  if (a.sv.pointer) a.sv.pointer->set(ksztalt);
}

// Codes view: the lessons the teacher of the current column still has to place.
void liniaKodow(app::Aplikacja& a, int d) {
  auto& o = a.okno;
  const auto& s = a.szk;
  const std::string& pula = a.plan.pulaNauczycieli;
  platform::Grid& g = o.naucz(d);
  const int c = g.col();
  // Four characters a teacher, so column 3 reads its code at 4 * 3 - 3 = 9.
  const std::string kod = wez(s.kodyNauczycieli, 4L * c - 3, 2);
  const long p = znajdzRekord(pula, kod);
  if (p == 0) throw platform::RuntimeError(platform::err::InvalidCall, "no teacher record");
  const long p2 = szukaj(pula, "*", p + 1);
  const long p3 = szukaj(pula, "*", p2 + 1);
  if (p2 == 0 || p3 == 0) throw platform::RuntimeError(platform::err::InvalidCall, "teacher record unclosed");
  // With p = 10, p2 = 19 and p3 = 29, the whole-class lessons are the 6 characters from 13 and the
  // group lessons the 6 from 23. At three characters a lesson, the caption counts 12 / 3 = 4.
  const std::string calaKlasa = wez(pula, p + 3, p2 - p - 3);
  const std::string grupy = wez(pula, p2 + 4, p3 - p2 - 4);
  std::string czescGrup = "  w grupach { " + grupy + " }";
  // The wording around the groups is 16 characters by itself, so a shorter result than 17 means no
  // group lessons and the part is dropped.
  if (czescGrup.size() < 17) czescGrup.clear();
  // From row 2 down the teacher's lessons take the place of Text3; on row 1 Text3 comes back. With
  // the grid hidden, just the caption changes.
  if (g.row() > 1 && g.visible()) {
    o.text3_bis.setText(calaKlasa + czescGrup);
    o.Text3.setVisible(false);
    o.text3_bis.setVisible(true);
  } else if (g.visible()) {
    o.Text3.setVisible(true);
    o.text3_bis.setVisible(false);
  }
  const size_t n = (calaKlasa.size() + grupy.size()) / 3;
  o.Panel3D5text.setCaption("( " + std::to_string(n) + " )    " + school_data::wpisNazwiska(s, kod));
}

// Subjects view: the free rooms of the current row and the teacher's name.
void liniaPrzedmiotow(app::Aplikacja& a, int d) {
  auto& o = a.okno;
  platform::Grid& g = o.naucz(d);
  const int r = g.row(), c = g.col();
  if (r < 1 || c < 1 || !(o.klawisz_druk.visible() || o.Command1.visible())) return;
  o.Text3.setText(listaWolnychSal(a.plan.wolneSale, d, r));
  o.Panel3D5text.setCaption(school_data::wpisNazwiska(a.szk, komorkaPlanuNauczycieli(a, d, 0, c).substr(0, 2)));
}

// "." marks the hour unavailable, or available again.
void kropka(app::Aplikacja& a, int d, int klawisz) {
  platform::Grid& g = a.okno.naucz(d);
  const int r = g.row(), c = g.col();
  if (klawisz != '.' || r < 1 || c < 1) return;
  const std::string t = g.text();
  if (t != "  " && t != "..") return;
  const bool wolna = t == "  ";
  // The plan cell needs all five characters, the form komorkaLekcji compares with, while the grid
  // shows two.
  pisz(a.plan.planNauczycieli[static_cast<size_t>(d)], wolna ? "..   " : "     ", komorkaNauczyciela(a.szk, c, r));
  g.setText(wolna ? ".." : "  ");
  planZmieniony(a);
}

// Typing a subject text or a room into a lesson cell of the subjects view.
void pisanie(app::Aplikacja& a, int d, int klawisz) {
  auto& o = a.okno;
  auto& w = a.zaznaczenie;
  const auto& s = a.szk;
  auto& p = a.plan;
  platform::Grid& g = o.naucz(d);
  const int r = g.row(), c = g.col();
  if (r < 1 || c < 1 || !komorkaLekcji(komorkaPlanuNauczycieli(a, d, r, c))) return;
  // A text typed into another cell and left there does not carry over, and
  // Enter with nothing typed leaves the cell as it shows.
  if (!w.wpis.empty() && (w.pozycjaKlasy != r || w.indeksKolumny != c)) w.wpis.clear();
  if (klawisz == platform::vk::Return && w.wpis.empty()) return;
  // A full entry starts anew.
  if (klawisz != platform::vk::Return && w.wpis.size() >= 6) w.wpis.clear();
  // The cell being typed in.
  w.pozycjaKlasy = r;
  // Here the field is a teacher's column, whereas klawiszPrzedmiotow keeps a class number in it.
  w.indeksKolumny = c;
  // The key, in lower case.
  if (klawisz != platform::vk::Return) w.wpis += static_cast<char>(platform::lower(static_cast<unsigned char>(klawisz)));
  if (w.wpis == " ") w.wpis.clear();
  // The typed text in the cell.
  g.setText(w.wpis.substr(0, 6));
  // From the second character on: a subject text shows in the class cell too.
  if (w.wpis.size() < 2) return;
  w.pozycjaNauczyciela = 3L * (c - 1) + 1;
  const std::string kodKlasy = komorkaPlanuNauczycieli(a, d, r, c).substr(0, 2);
  // A text that begins with the class's own code, in either case, is not copied to the class grid.
  if (platform::upper(w.wpis.substr(0, 2)) == platform::upper(kodKlasy)) return;
  const int k = school_data::numerKlasy(s, kodKlasy);
  if (k == 0) return;
  // Seven characters a cell, with row 0 counted: for 30 class columns, row 2 and class 3 this is 7
  // * 60 + 21 - 6 = 435.
  w.pozycjaPrzedmiotu = 7L * (static_cast<long>(r) * s.liczbaKolumnKlas()) + 7L * k - 6;
  if (p.klasaWWidokuPrzedmiotow.get(k, d) == -1)
    o.klasa(d).setTextMatrix(r, p.kolumnaKlasy.get(k, d), w.wpis.substr(0, 6));
}

}  // namespace

void zmianaKomorkiNauczyciela(app::Aplikacja& a, int d) {
  const auto& w = a.zaznaczenie;
  if (a.widok.trybWidoku == 0) {
    // Class entries and whole-day removals move this grid's row themselves; reacting would put the
    // teacher's lessons over the class's.
    if (w.edycjaKomorkiKlasy == -1 || w.usuwanieSeryjne == -1) return;
    step([&] { liniaKodow(a, d); });
  } else if (a.widok.trybWidoku == 1) {
    step([&] { liniaPrzedmiotow(a, d); });
  }
}

void klawiszNauczyciela(app::Aplikacja& a, int d, int& klawisz) {
  if (a.widok.trybWidoku == 0)
    step([&] { kropka(a, d, klawisz); });
  else if (a.widok.trybWidoku == 1 && klawisz != platform::vk::Back)
    step([&] { pisanie(a, d, klawisz); });
}

void klawiszWDolNauczyciela(app::Aplikacja& a, int d, int& kod) {
  if (a.widok.trybWidoku != 1 || kod != platform::vk::Delete) return;
  platform::Grid& g = a.okno.naucz(d);
  bool lekcja = false;
  // lekcja stays false if the cell cannot be read, and then nothing is deleted.
  step([&] { lekcja = g.row() > 0 && g.col() > 0 && komorkaLekcji(komorkaPlanuNauczycieli(a, d, g.row(), g.col())); });
  if (lekcja) usunSaleNauczyciela(a, d);
}

void klawiszWGoreNauczyciela(app::Aplikacja& a, int d, int& kod) {
  if (a.widok.trybWidoku != 1 || kod != platform::vk::Return || a.zaznaczenie.wpis.empty()) return;
  zatwierdzWpisNauczyciela(a, d);
}

void myszNauczyciela(app::Aplikacja& a, int d, int przycisk) {
  if (a.widok.trybWidoku != 0) return;
  auto& o = a.okno;
  auto& w = a.zaznaczenie;
  platform::Grid& g = o.naucz(d);
  const bool krzyz = o.mousePointer() == platform::pointer::Cross;
  // A right click starts pick mode, a left click during it picks another teacher, and a second
  // right click ends it.
  const bool wybor = (przycisk == platform::mouse::Right && !krzyz && g.col() > 0) ||
                     (przycisk == platform::mouse::Left && krzyz);
  if (wybor) {
    step([&] {
      w.wpis = platform::lower(w.wpis);
      wskaznik(a, platform::pointer::Cross);
      w.wybranyKod = g.textMatrix(0, g.col());
    });
  } else if (przycisk == platform::mouse::Right && krzyz) {
    wskaznik(a, platform::pointer::Default);
  }
}

void dwuklikNauczyciela(app::Aplikacja& a, int d) {
  auto& o = a.okno;
  auto& w = a.zaznaczenie;
  platform::Grid& n = o.naucz(d);
  platform::Grid& k = o.klasa(d);
  if (a.widok.trybWidoku == 1) {
    bool lekcja = false;
    step([&] { lekcja = n.row() > 0 && n.col() > 0 && komorkaLekcji(komorkaPlanuNauczycieli(a, d, n.row(), n.col())); });
    if (lekcja) usunSaleNauczyciela(a, d);
    return;
  }
  if (a.widok.trybWidoku != 0 || !k.visible()) return;
  step([&] {
    // The class cell selected in the class grid.
    if (k.row() < 1 || k.col() < 1 || k.text() == "  ") return;
    w.wpis = platform::lower(n.textMatrix(0, n.col()));
    w.wpisKolumna = k.col();
    w.wpisWiersz = k.row();
    w.wpisTekst = k.text();
    // The teacher's group lesson, when the class has one left.
    if (w.wpis.size() == 2 && szukaj(o.Text3.text(), w.wpis) > 0) {
      // wpisLekcji may refuse the entry, so the day's plan is compared with this copy and marked
      // changed just when it differs.
      const std::string przed = a.plan.planKlas[static_cast<size_t>(d)];
      k.setText(w.wpis);
      wpisLekcji(a, d);
      if (a.plan.planKlas[static_cast<size_t>(d)] != przed) planZmieniony(a);
      zmianaKomorkiKlasy(a, d);
    }
  });
  // Back to the class grid.
  w.wpis.clear();
  k.setFocus();
}

}  // namespace timetable
