/*
 * Gives the main window its starting state, lays it out again on each Resize and stores its
 * geometry on Unload. Load works in a fixed order: built-in defaults first, then the settings file
 * over them, then the stored window place and the texts. The layout computes positions from the
 * window's current size and from controls placed a moment earlier, so its order matters. The work
 * is cut into small steps, so that a failure in one leaves the following ones to run.
 */
#include "app/zdarzenia_okna.h"

#include <algorithm>
#include <vector>

#include "app/aplikacja.h"
#include "platform/cp1250.h"
#include "platform/errors.h"
#include "shell/pasek_narzedzi.h"
#include "shell/ustawienia.h"

namespace app {

namespace {

// How much of the window's caption must lie on a screen for the window to
// count as being on it: 100 x 30 pixels.
constexpr double kChwytSzerokosc = 1500, kChwytWysokosc = 450;

// A stored place and size kept on the desktop: the window stays on the
// screen that holds its caption (the primary screen when none does), no
// larger than that screen's work area and wholly inside it.
platform::ScreenArea naEkranie(platform::ScreenArea okno, const std::vector<platform::ScreenArea>& obszary) {
  // Stays null when the list is empty or holds no area with a positive size; the window then comes
  // back unchanged.
  const platform::ScreenArea* ekran = nullptr;
  for (const platform::ScreenArea& e : obszary) {
    if (e.width <= 0 || e.height <= 0) continue;
    if (!ekran) ekran = &e;  // the primary screen
    // Tests the caption's left end, not the whole window. With screens spanning 0 to 28800 and
    // 28800 to 57600, a window 9000 wide at left 30000 belongs to the second (31500 fits). At
    // 56500 the grip would reach 58000, no screen matches, and the first one is used, where the
    // clamp below gives left 19800.
    if (okno.left >= e.left && okno.left + std::min(okno.width, kChwytSzerokosc) <= e.right() &&
        okno.top >= e.top && okno.top + kChwytWysokosc <= e.bottom()) {
      ekran = &e;
      break;
    }
  }
  if (!ekran) return okno;
  // The size is cut before the place is clamped: std::clamp needs its lower bound not above its
  // upper one, which holds once the window is no larger than the screen.
  okno.width = std::min(okno.width, ekran->width);
  okno.height = std::min(okno.height, ekran->height);
  okno.left = std::clamp(okno.left, ekran->left, ekran->right() - okno.width);
  okno.top = std::clamp(okno.top, ekran->top, ekran->bottom() - okno.height);
  return okno;
}

}  // namespace

using platform::step;
using app::PLANY;
using shell::Ustawienia;
using shell::StanOkna;

void Main(Aplikacja& a) { a.okno.show(); }

void wczytajOkno(Aplikacja& a) {
  PLANY& o = a.okno;
  step([&] {
    for (int i : {5, 6, 7, 8, 3}) o.pic(i).setEnabled(false);
    o.zapklas.setEnabled(false);
  });
  step([&] {
    // These two are filled in where they are still zero, while the day and room counts below are
    // reset whatever they held.
    if (a.szk.limitBezSali == 0) a.szk.limitBezSali = 1;
    if (a.szk.zmiana2Od == 0) a.szk.zmiana2Od = 6;
    a.szk.liczbaDni = 5;
    a.szk.liczbaSal = 0;
  });
  step([&] { inicjuj(a); });
  step([&] {
    // Defaults go in before wczytajUstawienia; set after it, they would overwrite what it had
    // read. The colours come from the first class grid as designed.
    a.ust.kolorTla = o.klasa(1).backColor();
    a.ust.kolorLiter = o.klasa(1).foreColor();
    a.ust.kolumnyWydruku = 22;
    a.ust.kolumnyWydrukuKlas = 10;
    a.ust.kolumnyWydrukuNauczycieli = 12;
  });
  step([&] { shell::wczytajUstawienia(a); });
  step([&] {
    platform::Grid& t = o.tabelaprzed;
    t.setColWidth(0, 2500);
    t.setColWidth(1, 550);
    t.setTextMatrix(0, 0, "Przedmiot");
    t.setTextMatrix(0, 1, platform::cp1250("Skrót"));
    t.setFixedAlignment(0, 3);
    t.setFixedAlignment(1, 3);
    t.setColAlignment(0, 0);
    t.setColAlignment(1, 3);
  });
  step([&] {
    const Ustawienia& u = a.ust;
    // Both sizes must exceed 3000 and both coordinates must be above 0, otherwise the window keeps
    // its present place. A stored left of 0, for example, is not applied.
    if (u.oknoWysokosc > 3000 && u.oknoSzerokosc > 3000 && u.oknoLewo > 0 && u.oknoGora > 0) {
      platform::ScreenArea g{static_cast<double>(u.oknoLewo), static_cast<double>(u.oknoGora),
                             static_cast<double>(u.oknoSzerokosc), static_cast<double>(u.oknoWysokosc)};
      // Values read from the file are kept on the desktop; at the first start
      // they are the design values, which stay.
      if (a.sv.screen && a.ust.jezyk == 1) g = naEkranie(g, a.sv.screen->workAreas());
      o.move(g.left, g.top, g.width, g.height);
    }
  });
  step([&] { shell::teksty(a); });
}

void inicjuj(Aplikacja& a) {
  step([&] {
    a.szk.dniTygodniaAscii = shell::kDniTygodniaAscii;
    a.szk.dniTygodnia = platform::cp1250(shell::kDniTygodnia);
    a.szk.dniNauki = platform::cp1250(shell::kDniNauki);
    a.szk.dniNaukiAscii = shell::kDniNaukiAscii;
  });
  step([&] {
    a.zaznaczenie.biezacyDzien = 1;
    a.zaznaczenie.biezacyWiersz = 1;
  });
  // The program's folder becomes the current folder (the help file is
  // opened from it by name); a folder that cannot be entered leaves it.
  step([&] {
    if (!a.widok.folderProgramu.empty()) a.sv.currentFolder->change(a.widok.folderProgramu);
  });
  step([&] {
    std::string s = a.widok.folderProgramu;
    // Drops one trailing slash, so "/szkola/plan/" gives "/szkola/plan". The empty test comes
    // first because back() on an empty string is undefined.
    if (!s.empty() && s.back() == '/') s.pop_back();
    a.widok.sciezka = s;
  });
}

void rozmiescOkno(Aplikacja& a) {
  PLANY& o = a.okno;
  StanOkna& w = a.widok;
  w.czcionkaMala = 8.25;
  w.czcionkaDuza = 12;
  w.skalaX = 1;
  w.skalaY = 1;
  step([&] {
    o.Label8.setVisible(false);
    o.Text7.setVisible(false);
  });
  // Zero marks the first layout, which starts in mode 2; the flag then becomes -1, so later
  // resizes keep the mode the user's commands have set.
  if (w.rozmiarUstawiony == 0) w.trybWidoku = 2;
  w.rozmiarUstawiony = -1;
  step([&] { o.setFontSize(w.czcionkaDuza); });

  const double W = o.width();
  const double H = o.scaleHeight();
  // Reads the neighbour's right edge as it stands at the call, so the neighbour must already be in
  // place. With pic(2) at 100 and 600 wide, a gap of 100 puts pic(3) at 800.
  auto nastepny = [](platform::Control& c, const platform::Control& poprzedni, double odstep) {
    c.setLeft(poprzedni.right() + odstep);
  };
  step([&] {
    o.Image1.setLeft((W - o.Image1.width()) / 2);
    o.Image1.setTop((H - o.Image1.height()) / 2);
  });
  step([&] {
    o.Panel3D6.setWidth(W - 220);
    o.Panel3D6.setVisible(true);
  });
  // The anchor of the toolbar row: pic(3) to pic(8) each lean on the one before, and frame3d1 on
  // pic(8).
  step([&] { o.pic(2).setLeft(100); });
  for (int i = 3; i <= 8; ++i) step([&] { nastepny(o.pic(i), o.pic(i - 1), 100); });
  step([&] {
    o.frame3d1.setLeft(o.pic(8).left() + 2 * o.pic(8).width());
    o.frame3d1.setWidth(W - o.frame3d1.left() - 1300);
  });
  for (int d = 2; d <= 6; ++d) step([&] { nastepny(o.Option3d(d), o.Option3d(d - 1), 0); });
  step([&] { nastepny(o.text_sale, o.Option3d(6), 0); });
  step([&] {
    o.wydruk_plik.setLeft(o.text_sale.left());
    o.wydruk_plik.setWidth(o.text_sale.width());
  });
  step([&] {
    nastepny(o.export_exel, o.wydruk_plik, 200);
    o.export_exel.setTop(o.wydruk_plik.top());
  });
  // Text3 divides the planning screen: class grids start under the toolbar and teacher grids at
  // Text3's lower edge. It is therefore placed before text3_bis copies it and before the teacher
  // grids take their Top.
  step([&] {
    o.Text3.setTop((H - o.Text3.height()) / 2);
    o.Text3.setWidth(W - 200);
  });
  step([&] { o.text3_bis.move(o.Text3.left(), o.Text3.top(), o.Text3.width(), o.Text3.height()); });
  const double podPaskiem = o.Panel3D6.top() + o.Panel3D6.height();
  for (int d = 1; d <= 6; ++d) {
    step([&] { o.klasa(d).setTop(podPaskiem); });
    step([&] { o.naucz(d).setTop(o.Text3.top() + o.Text3.height()); });
  }
  // Tops were set for all six days, but widths only for the days in use; they follow Panel3D6,
  // already sized above.
  for (int d = 1; d <= a.szk.liczbaDni; ++d) {
    step([&] {
      for (platform::Grid* g : {&o.klasa(d), &o.naucz(d)}) {
        g->setWidth(o.Panel3D6.width());
        g->setFixedAlignment(0, 2);
      }
    });
  }
  step([&] {
    o.grid.setTop(podPaskiem);
    o.grid.setWidth(o.Panel3D6.width() - 50);
    o.grid.setColAlignment(0, 3);
  });
  step([&] {
    o.Panel3d5.setLeft((W - o.Panel3d5.width()) / 2);
    o.Panel3d5.setTop(H - o.Panel3d5.height() - 200);
  });
  // Command1 fixes the height of the bottom row. klawisz_druk and koniec_grid get its very spot,
  // and the other buttons copy its Top through wRzedzie.
  step([&] { o.Command1.setTop(H - o.Command1.height() - 200); });
  for (platform::Control* c : {&o.klawisz_druk, &o.koniec_grid})
    step([&] {
      c->setLeft(o.Command1.left());
      c->setTop(o.Command1.top());
    });
  auto wRzedzie = [&](platform::Control& c) { c.setTop(o.Command1.top()); };
  step([&] { nastepny(o.Command2, o.Command1, 100); wRzedzie(o.Command2); });
  step([&] { nastepny(o.Command3, o.Command2, 100); wRzedzie(o.Command3); });
  step([&] { nastepny(o.Command6, o.Command3, 100); wRzedzie(o.Command6); });
  step([&] { o.klasy_przed.setLeft(o.Command2.left()); wRzedzie(o.klasy_przed); });
  step([&] { nastepny(o.naucz_przed, o.klasy_przed, 100); wRzedzie(o.naucz_przed); });
  // The right-hand anchor of the bottom row, from which przed works leftwards. With usunac at
  // 12000, a Command11 of width 1000 lands at 10900.
  step([&] { o.usunac.setLeft(W - o.usunac.width() - 200); wRzedzie(o.usunac); });
  // Leftwards from usunac, each 100 twips before the next one's Left.
  auto przed = [](platform::Control& c, const platform::Control& nastepnik) {
    c.setLeft(nastepnik.left() - c.width() - 100);
  };
  step([&] { przed(o.Command11, o.usunac); o.Command11.setTop(o.usunac.top()); });
  step([&] { przed(o.Command9, o.Command11); wRzedzie(o.Command9); });
  step([&] { przed(o.Command10, o.Command9); wRzedzie(o.Command10); });
  // blok takes uwaga's Top as it stood before uwaga is placed.
  step([&] { przed(o.blok, o.Command9); o.blok.setTop(o.uwaga.top() + 50); });
  // Comes after blok because uwaga's Left is derived from blok's new one. uwaga is hidden again on
  // each Resize, and uwaga2 is then put on the same spot.
  step([&] {
    o.uwaga.setTop(o.usunac.top());
    przed(o.uwaga, o.blok);
    o.uwaga.setVisible(false);
  });
  step([&] {
    o.uwaga2.setLeft(o.uwaga.left());
    o.uwaga2.setTop(o.uwaga.top());
  });
  step([&] {
    o.UwagaText.setLeft(W - o.UwagaText.width() - 200);
    o.UwagaText.setTop(o.Panel3D2.top());
  });
  step([&] {
    przed(o.exel, o.usunac);
    o.exel.setTop(H - o.exel.height() - 100);
  });
  step([&] {
    o.PanelPrzed.setTop(podPaskiem);
    o.PanelPrzed.setLeft(W - o.PanelPrzed.width() - 100);
  });
  step([&] {
    o.Label9.setWidth(o.Panel3D2.width());
    o.Label9.setLeft(0);
  });
  step([&] { o.Check3d1.setFontSize(w.czcionkaMala); });

  step([&] { w.kolorNaglowka = o.Panel3d5.backColor(); });
  // Modes 0 and 1 leave the picture's visibility as it is; nothing here hides it.
  if (w.trybWidoku != 0 && w.trybWidoku != 1) o.Image1.setVisible(true);
}

void zamknijOkno(Aplikacja& a) { step([&] { shell::zapiszGeometrie(a); }); }

}  // namespace app
