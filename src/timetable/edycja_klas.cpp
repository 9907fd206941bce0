/*
 * Turns selection, keys, clicks and removals in a class day grid into changes of the plan strings,
 * the grids and the status texts. zmianaKomorkiKlasy takes the selection state afresh (class, row,
 * old code, lessons left), and the editing handlers call it again after a change. In the codes
 * view a code gathers in wpis and goes to wpisLekcji; in the subjects view key presses gather a
 * text there and the key release commits it. wpis is shared through a.zaznaczenie, so an entry has
 * to empty it when it ends, or its rest would join the next one.
 */
#include "timetable/edycja_klas.h"

#include "platform/cp1250.h"
#include "platform/errors.h"
#include "app/aplikacja.h"
#include "shell/sloty.h"
#include "timetable/blokady.h"
#include "timetable/kolory.h"
#include "timetable/ulozone_lekcje.h"
#include "timetable/pule.h"
#include "timetable/sale.h"
#include "timetable/sale_nauczyciela.h"
#include "timetable/komorki_planu.h"
#include "timetable/lekcja.h"
#include "timetable/wpis_lekcji.h"

namespace timetable {

using platform::step;
using shell::liczba;
using shell::szukaj;

// wyjscie reads this flag when it decides whether to ask about saving before the program ends.
void planZmieniony(app::Aplikacja& a) { a.szk.lekcjeZmienione = true; }

namespace {


// The cell turns white and loses its lock.
void odblokuj(app::Aplikacja& a, platform::Grid& g) {
  g.setCellBackColor(kolor::Bialy);
  const int d = a.zaznaczenie.biezacyDzien;
  const int kolumna = kolumnaBlokady(a, d, g.col());
  // kolumnaBlokady turns the grid column into the codes view's column, under which the lock is
  // kept; below 1 no flag is touched and the cell just turns white.
  if (kolumna >= 1) a.plan.blokadyLekcji.set(kolumna, g.row(), d, false);
}

}  // namespace

// The subjects view (1) gets the free rooms of the row, the codes view (0) runs the whole
// sequence, other views are ignored. Editing code also calls this directly, because a change
// inside the current cell moves no selection and so raises no event.
void zmianaKomorkiKlasy(app::Aplikacja& a, int d) {
  auto& o = a.okno;
  auto& w = a.zaznaczenie;
  const auto& s = a.szk;
  auto& p = a.plan;
  platform::Grid& g = o.klasa(d);
  const int tryb = a.widok.trybWidoku;
  if (tryb == 1) {
    step([&] {
      o.text_sale.setVisible(false);
      if (g.row() > 0 && g.col() > 0) o.Text3.setText(listaWolnychSal(p.wolneSale, d, g.row()));
    });
    return;
  }
  if (tryb != 0) return;
  step([&] {
    // The class and row of the cell.
    w.nrKlasy = p.klasaKolumny.get(g.col(), d);
    w.biezacyWiersz = g.row();
    // Emptied first, so that it stays empty on a free or closed slot; dwuklikKlasy takes an empty
    // staryKod to mean that there is no lesson to remove.
    w.staryKod.clear();
    // A code left half typed: back to its cell, which gets its text again.
    if (w.wpis.size() == 1) {
      // Must come before selectCell: the nested call then finds wpis empty, skips this branch and
      // refreshes fully for the old cell. With wpis still set, the nested call would select the
      // cell again.
      w.wpis.clear();
      if (w.wpisWiersz >= 1 && w.wpisWiersz < g.rows() && w.wpisKolumna >= 1 && w.wpisKolumna < g.cols()) {
        g.setTextMatrix(w.wpisWiersz, w.wpisKolumna, w.wpisTekst);
        g.selectCell(w.wpisWiersz, w.wpisKolumna);  // raises this handler for that cell
        return;
      }
    }
    // The class's lessons still to place.
    if (w.nrKlasy > 0 && (o.klawisz_druk.visible() || o.Command1.visible())) {
      // Class codes take two characters each, counted from 1: class 3 starts at 2 * 3 - 1 = 5.
      const std::string C = wez(s.kodyKlas, 2L * w.nrKlasy - 1, 2);
      w.pozycjaKlasy = rekordKlasy(p, C);
      const std::string t = g.text();
      w.staryKod = wolnaLubZamknieta(t) ? std::string() : t;
      w.pulaBiezacejKlasy = pozycjeRekordu(p.pulaKlas, w.pozycjaKlasy);
      // While a whole day is being removed (-1) the pool is still read, but the texts on screen
      // are left alone, here and by the return below.
      if (w.usuwanieSeryjne != -1) o.Text3.setText(w.pulaBiezacejKlasy);
    }
    if (w.usuwanieSeryjne == -1) return;
    // Free rooms at this slot.
    if (o.klawisz_druk.visible()) {
      step([&] {
        const int zajete = platform::kod48(wez(p.zajeteSale, indeksSlotu(s, d, g.row()), 1)[0]);
        o.text_sale.setCaption("wolnych sal :" + liczba(s.liczbaSal - zajete));
        o.text_sale.setVisible(true);
      });
    }
    // The status line: the teacher in the cell and his lessons left.
    step([&] {
      const std::string t = g.text();
      // The list holds the codes in capitals after an underscore; upper() lets a lower-case code
      // in the cell find the same teacher.
      const long pos = t.size() == 2 ? szukaj(s.nazwiskaNauczycieli, "_" + platform::upper(t)) : 0;
      if (pos == 0) {
        o.Panel3D5text.setCaption("");
        return;
      }
      // A name record is 23 characters long and ends in the underscore and the code. For the
      // second teacher the underscore is at 44, so (44 + 2) / 23 = 2 and the text starts at 23 * 1
      // + 1 = 24.
      const long nr = (pos + 2) / 23;
      o.Panel3D5text.setCaption("(" + liczba(lekcjeNauczyciela(a.plan, t)) + " )    " +
                                shell::srodek(s.nazwiskaNauczycieli, 23 * (nr - 1) + 1, 23));
    });
  });
}

namespace {

// Key press in the codes view (B); leaves at the first failure.
void klawiszKodow(app::Aplikacja& a, int d, int& klawisz) {
  auto& w = a.zaznaczenie;
  const auto& s = a.szk;
  auto& p = a.plan;
  platform::Grid& g = a.okno.klasa(d);
  const int r = g.row(), c = g.col();
  const std::string t = g.text();
  // "=" opens a closed slot and closes a free one.
  if (klawisz == '=' && wolnaLubZamknieta(t) && r >= 1 && r <= s.liczbaLekcji) {
    // "==" is a free slot, ready for a lesson; two blanks are a closed one, which the typing below
    // refuses.
    const std::string nowy = t == "==" ? "  " : "==";
    const int k = p.klasaKolumny.get(c, d);
    const long P = komorkaKlasy(s, r, k);
    // Both strings are edited as copies and moved in after both writes have succeeded. Written in
    // place, a failure in the second would leave codes and subjects disagreeing about the slot.
    std::string plan = p.planKlas[static_cast<size_t>(d)];
    std::string przedmioty = p.planKlasPrzedmiotow[static_cast<size_t>(d)];
    // A cell takes three characters in the codes plan and seven in the subjects plan, so the same
    // two-character mark gets one blank here and five below.
    pisz(plan, nowy + " ", P);
    pisz(przedmioty, nowy + "     ", pozycjaPrzedmiotuKomorki(P));
    p.planKlas[static_cast<size_t>(d)] = std::move(plan);
    p.planKlasPrzedmiotow[static_cast<size_t>(d)] = std::move(przedmioty);
    g.setText(nowy);
    klawisz = 0;
    w.wpis.clear();
    return;
  }
  // A letter or a blank goes into the code being typed.
  if (t == "  ") return;
  // Taken at the first key, while the cell still shows its old text. At the second key t is the
  // half-typed code, and wpisTekst would lose what zmianaKomorkiKlasy has to put back.
  if (w.wpis.empty()) {
    w.wpisKolumna = c;
    w.wpisWiersz = r;
    w.wpisTekst = t;
  }
  // Letters begin at 65, so digits, "=", Enter and Backspace add nothing. Typing "a" and "b" makes
  // wpis "a", then "ab", which is entered below.
  if (klawisz > 64 || klawisz == ' ') {
    w.wpis += static_cast<char>(klawisz);
    g.setText(w.wpis);
  }
  // A blank first takes the lesson out.
  if (w.wpis == " ") {
    // Two characters long, so the removal runs straight into the entry below without waiting for a
    // second key.
    w.wpis = "==";
    g.setText("==");
    odblokuj(a, g);
  }
  // Two characters: the entry.
  if (w.wpis.size() == 2) {
    wpisLekcji(a, d);
    w.wpis.clear();
    zmianaKomorkiKlasy(a, d);
  }
}

// Key press in the subjects view (F); failing steps are skipped.
void klawiszPrzedmiotow(app::Aplikacja& a, int d, int klawisz) {
  auto& w = a.zaznaczenie;
  const auto& s = a.szk;
  auto& p = a.plan;
  platform::Grid& g = a.okno.klasa(d);
  const std::string t = g.text();
  if (t == "      ") return;
  if (t == "==    ") {
    w.wolnyTekst = -1;
    w.wpis.clear();
  }
  // A text typed elsewhere and left does not carry over into this cell.
  if (!w.wpis.empty() && (w.wpisWiersz != g.row() || w.wpisKolumna != g.col())) w.wpis.clear();
  // The typing context is taken at the first key.
  if (w.wpis.empty()) {
    step([&] {
      w.wpisWiersz = g.row();
      w.wpisKolumna = g.col();
      // In this view the field keeps a row, while zmianaKomorkiKlasy keeps a position in the class
      // pool in it; klawiszWGoreKlasy reads it back as the row to write to.
      w.pozycjaKlasy = g.row();
      w.indeksKolumny = p.klasaKolumny.get(g.col(), d);
      const long P = komorkaKlasy(s, g.row(), w.indeksKolumny);
      w.pozycjaPrzedmiotu = pozycjaPrzedmiotuKomorki(P);
      const std::string kod = wez(p.planKlas[static_cast<size_t>(d)], P, 2);
      const int t = school_data::numerNauczyciela(s, kod);
      // Four characters a teacher: number 3 gives 4 * 2 + 1 = 9. Zero stands for a code that
      // matches no teacher.
      w.pozycjaNauczyciela = t > 0 ? 4L * (t - 1) + 1 : 0;
      if (t > 0) {
        w.indeksNauczyciela = t;
        w.wolnyTekst = 0;
      } else {
        // -1 marks a text with no teacher behind it: on commit it is stored as typed, with no room
        // exchange and no change to a teacher's plan.
        w.wolnyTekst = -1;
        w.indeksNauczyciela = 0;
      }
    });
  }
  step([&] {
    if (klawisz != platform::vk::Return) w.wpis += static_cast<char>(klawisz);
    if (w.wpis == " ") w.wpis.clear();
    if (!w.wpis.empty() && w.wpis.back() == '\r') w.wpis.pop_back();
    if (w.wpis.size() > 6) w.wpis.resize(6);
    g.setText(platform::lower(w.wpis));
  });
}

// Double click or Delete in the subjects view (G): the cell's room is cleared.
void usunSaleKlasy(app::Aplikacja& a, int d) {
  auto& o = a.okno;
  auto& w = a.zaznaczenie;
  const auto& s = a.szk;
  auto& p = a.plan;
  platform::Grid& g = o.klasa(d);
  const int r = g.row();
  std::string kod;
  step([&] {
    w.indeksKolumny = p.klasaKolumny.get(g.col(), d);
    const long P = komorkaKlasy(s, r, w.indeksKolumny);
    kod = wez(p.planKlas[static_cast<size_t>(d)], P, 2);
    // The code and four blanks fill the six characters of a subjects cell; the next step copies
    // the cell's text into the plan.
    g.setText(kod + "    ");
    w.pozycjaKlasy = r;
    // The exchange works on the selected cell.
    w.pozycjaPrzedmiotu = pozycjaPrzedmiotuKomorki(P);
    w.biezacyDzien = d;
    w.wpis.clear();
  });
  step([&] {
    zmianaSali(a, d);
    o.Text3.setText(w.wolneSaleLekcji);
    pisz(p.planKlasPrzedmiotow[static_cast<size_t>(d)], g.text(), w.pozycjaPrzedmiotu);
  });
  step([&] {
    const int t = kod.size() == 2 ? school_data::numerNauczyciela(s, kod) : 0;
    if (t == 0) {
      w.wolnyTekst = -1;
      return;
    }
    w.wolnyTekst = 0;
    w.indeksNauczyciela = t;
    const long S = komorkaNauczyciela(s, w.indeksNauczyciela, r);
    std::string& plN = p.planNauczycieli[static_cast<size_t>(d)];
    // A teacher cell has five characters, the class code and, from S + 2, three for the room. A
    // cell with a slash keeps its text in both the plan and the grid.
    if (wez(plN, S, 5).find('/') == std::string::npos) {
      pisz(plN, "   ", S + 2);
      platform::Grid& n = o.naucz(d);
      std::string t = n.textMatrix(r, w.indeksNauczyciela);
      if (t.size() < 3) t = "?????";
      n.setTextMatrix(r, w.indeksNauczyciela, t.substr(0, 2) + "   ");
    }
  });
  zmianaKomorkiKlasy(a, d);
}

}  // namespace

void klawiszKlasy(app::Aplikacja& a, int d, int& klawisz) {
  const int tryb = a.widok.trybWidoku;
  if (tryb != 0 && tryb != 1) return;
  planZmieniony(a);
  if (tryb == 0) {
    auto& w = a.zaznaczenie;
    // While this is -1, zmianaKomorkiNauczyciela does nothing in the codes view, so a teacher grid
    // row moved during the entry does not replace the class's texts. The reset stands outside the
    // step, so that it follows a failed entry too.
    w.edycjaKomorkiKlasy = -1;
    step([&] { klawiszKodow(a, d, klawisz); });
    w.edycjaKomorkiKlasy = 0;
  } else if (klawisz != platform::vk::Back) {
    klawiszPrzedmiotow(a, d, klawisz);
  }
}

void klawiszWDolKlasy(app::Aplikacja& a, int d, int& kod) {
  if (kod != platform::vk::Delete) return;
  platform::Grid& g = a.okno.klasa(d);
  if (a.widok.trybWidoku == 0) {
    if (g.text() == "  ") return;
    auto& w = a.zaznaczenie;
    w.wpis = "==";
    g.setText("==");
    odblokuj(a, g);
    wpisLekcji(a, d);
    w.wpis.clear();
    zmianaKomorkiKlasy(a, d);
    planZmieniony(a);
  } else if (a.widok.trybWidoku == 1) {
    planZmieniony(a);
    usunSaleKlasy(a, d);
  }
}

void dwuklikKlasy(app::Aplikacja& a, int d) {
  const int tryb = a.widok.trybWidoku;
  if (tryb != 0 && tryb != 1) return;
  planZmieniony(a);
  if (tryb == 1) {
    usunSaleKlasy(a, d);
    return;
  }
  auto& w = a.zaznaczenie;
  platform::Grid& g = a.okno.klasa(d);
  // staryKod dates from the last selection change, so a double click on a free or closed slot
  // removes nothing and just refreshes the state.
  if (!w.staryKod.empty() && g.text() != "  ") {
    w.wpis = "  ";
    wpisLekcji(a, d);
    w.wpis.clear();
    odblokuj(a, g);
  }
  zmianaKomorkiKlasy(a, d);
}

void myszKlasy(app::Aplikacja& a, int d, int przycisk) {
  if (a.widok.trybWidoku != 0) return;
  auto& o = a.okno;
  auto& w = a.zaznaczenie;
  if (o.mousePointer() != platform::pointer::Cross || w.wybranyKod.size() != 2) return;
  o.Text3.setVisible(true);
  o.text3_bis.setVisible(false);
  platform::Grid& g = o.klasa(d);
  if (g.text() == "  ") return;
  const std::string& lista = o.Text3.text();
  const std::string male = platform::lower(w.wybranyKod), wielkie = platform::upper(w.wybranyKod);
  std::string kod;
  // The button gives the preferred case and the list of lessons left decides. With just "AB"
  // listed, a right click looks for "ab", misses it and takes "AB"; when neither is listed, the
  // test below leaves.
  if (przycisk == platform::mouse::Right)
    kod = szukaj(lista, male) > 0 ? male : wielkie;
  else
    kod = szukaj(lista, wielkie) > 0 ? wielkie : male;
  w.wybranyKod = kod;
  if (szukaj(lista, kod) == 0 || g.text() == kod) return;
  g.setText(kod);
  // Replays the pick as typing: for "AB", wpis gets "A" and "B" is sent as the key, so
  // klawiszKodow reaches two characters and enters the lesson.
  w.wpis = kod.substr(0, 1);
  // The cast keeps letters above 127 positive; as negative numbers they would fail the test for
  // keys above 64.
  int drugi = static_cast<unsigned char>(kod[1]);
  klawiszKlasy(a, d, drugi);
}

void klawiszWGoreKlasy(app::Aplikacja& a, int d, int& kod) {
  if (a.widok.trybWidoku != 1 || kod == platform::vk::Back) return;
  auto& o = a.okno;
  auto& w = a.zaznaczenie;
  const auto& s = a.szk;
  auto& p = a.plan;
  platform::Grid& g = o.klasa(d);
  // Enter or an arrow commits. A text with a nonzero numeric value, such as "12", is not taken;
  // one beginning with 0 needs its own test, because "0" has the same value as a word.
  const bool zatwierdz = (kod == platform::vk::Return || (kod >= platform::vk::Left && kod <= platform::vk::Down)) &&
                         !w.wpis.empty() && shell::wartosc(w.wpis) == 0 && w.wpis[0] != '0';
  if (zatwierdz) {
    step([&] {
      if (!w.wpis.empty() && w.wpis.back() == '\r') w.wpis.pop_back();
      w.wpis = shell::wLewo(w.wpis, 6);
      // The cell where the typing started, wherever the selection is now.
      const int r = static_cast<int>(w.pozycjaKlasy);
      // Goes from class number to grid column, the reverse of klasaKolumny, since an arrow key may
      // have moved the selection before its release.
      const int kolumna = p.kolumnaKlasy.get(w.indeksKolumny, d);
      std::string& przedmioty = p.planKlasPrzedmiotow[static_cast<size_t>(d)];
      const std::string tekst = platform::lower(w.wpis);
      if (w.wolnyTekst == -1) {
        w.wolnyTekst = 0;
        pisz(przedmioty, tekst, w.pozycjaPrzedmiotu);
        g.setTextMatrix(r, kolumna, tekst);
        w.wpis.clear();
        return;
      }
      zmianaSali(a, d);
      // A refused room ends the entry before this handler writes to either plan; the cell shows
      // question marks in place of the text.
      if (w.salaZajeta == 1) {
        w.salaZajeta = 0;
        w.wpis.clear();
        g.selectCell(r, kolumna);
        g.setTextMatrix(r, kolumna, "??????");
        return;
      }
      // Taken from wpis again after the exchange, so that whatever zmianaSali changed there
      // reaches both the plan and the grid.
      const std::string zapis = platform::lower(w.wpis);
      pisz(przedmioty, zapis, w.pozycjaPrzedmiotu);
      // Text3 belongs to the selected row; after an arrow key to another row, the rooms of row r
      // would be wrong there.
      if (g.row() == r) o.Text3.setText(w.wolneSaleLekcji);
      g.setTextMatrix(r, kolumna, zapis);
      step([&] {
        const long S = komorkaNauczyciela(s, w.indeksNauczyciela, r);
        std::string& plN = p.planNauczycieli[static_cast<size_t>(d)];
        if (wez(plN, S, 5).find('/') == std::string::npos) pisz(plN, salaZTekstu(zapis), S + 2);
        o.naucz(d).setTextMatrix(r, w.indeksNauczyciela, wez(plN, S, 5));
      });
      zmianaKomorkiKlasy(a, d);
      w.wpis.clear();
    });
  }
  if (!planPusty(s, p, FormaPlanuPustego::SaleWolne)) o.pic(4).setEnabled(false);
}

namespace {

// Shows a lesson taken out: the teacher grid's current row follows, as it
// does for a typed code, then the change (or the refused cell's text).
void pokazWyjecie(app::Aplikacja& a, int d, const ZmianaWpisu& z) {
  a.okno.naucz(d).setRow(z.R);
  a.zaznaczenie.pozycjaPrzedmiotu = z.pozycjaPrzedmiotu;
  if (z.odmowa != Odmowa::Brak) {
    a.zaznaczenie.staryKod.clear();
    a.okno.klasa(d).setTextMatrix(z.R, z.kolumna, z.tekstKlasy);
    return;
  }
  pokazZmiane(a, d, z);
}

}  // namespace

void UsuwanieDanych(app::Aplikacja& a) {
  auto& o = a.okno;
  auto& w = a.zaznaczenie;
  const int d = w.biezacyDzien;
  platform::Grid& g = o.klasa(d);
  step([&] {
    w.usuwanieSeryjne = -1;
    planZmieniony(a);
    g.setVisible(false);
    o.naucz(d).setVisible(false);
    zmianaKomorkiKlasy(a, d);
  });
  // Every lesson of the day that is not locked, without selecting its cell;
  // the grids follow each change.
  const CzyszczenieDnia c = wyczyscDzien(a, d);
  // wyczyscDzien has already made the changes, and this replays them on screen. Each has its own
  // step, so one that cannot be shown does not hold up the rest.
  for (const ZmianaWpisu& z : c.zmiany) step([&] { pokazWyjecie(a, d, z); });
  // Row 2, column 1 selected, its selection state taken afresh (also when
  // it was the current cell already).
  step([&] {
    if (c.lekcjaWDniu && g.row() == 2 && g.col() == 1)
      zmianaKomorkiKlasy(a, d);
    else
      g.selectCell(2, 1);
  });
  o.Text3.setVisible(true);
  o.text3_bis.setVisible(false);
  // Reset after the selection above, which therefore still leaves the texts alone.
  w.usuwanieSeryjne = 0;
  o.Panel3D5text.setCaption("");
  w.wpis.clear();
}

// Forces the codes view for the removal and leaves the view at 2, whatever it was before. The
// early returns leave just the step, so the resets at the end still run.
void UsuwanieWpisu(app::Aplikacja& a, int wiersz, int kolumna) {
  auto& w = a.zaznaczenie;
  const auto& s = a.szk;
  auto& p = a.plan;
  const int d = w.biezacyDzien;
  platform::Grid& g = a.okno.klasa(d);
  w.edycjaKomorkiKlasy = -1;
  a.widok.trybWidoku = 0;
  step([&] {
    const long P = komorkaKlasy(s, wiersz, p.klasaKolumny.get(kolumna, d));
    if (wolnaLubZamknieta(wez(p.planKlas[static_cast<size_t>(d)], P, 2))) return;
    if (wolnaLubZamknieta(g.textMatrix(wiersz, kolumna))) return;
    pokazWyjecie(a, d, wpiszLekcje(a, d, wiersz, kolumna, "  "));
  });
  w.edycjaKomorkiKlasy = 0;
  a.widok.trybWidoku = 2;
  w.wpis.clear();
  w.staryKod.clear();
}

}  // namespace timetable
