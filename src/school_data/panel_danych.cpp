/*
 * Builds and runs the data-entry panel, in which classes and teachers share one frame and the
 * caption of Label9 holds the current mode. polacz ties the controls to their handlers. A button
 * handler first passes przedPrzyciskiem, then changes the lists and the school strings in a.szk,
 * and ends in poPrzycisku unless it was stopped. The wrappers at the end hand list records to the
 * document operations and then update the window: a refusal is shown, or the grids are cleared.
 * The lists and the strings describe the same classes, teachers and rooms, so they have to change
 * together.
 */
#include "school_data/panel_danych.h"

#include "files_output/komendy_plikow.h"
#include "platform/cp1250.h"
#include "platform/errors.h"
#include "shell/dni_tygodnia.h"
#include "school_data/klasy.h"
#include "school_data/nauczyciele.h"
#include "school_data/panel_danych_wewn.h"
#include "shell/sloty.h"
#include "timetable/ulozone_lekcje.h"

namespace school_data {

using platform::cp1250;
using shell::srodek;
using shell::szukaj;
using shell::wytnij;

namespace {

// The caption passes through cp1250, so callers give the literal as it stands in the source. The
// colours are set here too, so a label that needs another background must get it after this call,
// as Label8 does.
void wpisz(platform::Label& l, const char* napis, double lewo, double gora, double szer, double wys) {
  l.setCaption(cp1250(napis));
  l.move(lewo, gora, szer, wys);
  l.setBackColor(shell::kolor::Bladozolty);
  l.setForeColor(shell::kolor::Granat);
}

// Entry boxes and lists: white on navy.
void granatowe(platform::Control& c) {
  c.setBackColor(shell::kolor::Granat);
  c.setForeColor(platform::colour::White);
}

void przycisk(platform::Button& b, const char* napis, double lewo, double gora) {
  b.setCaption(cp1250(napis));
  b.move(lewo, gora, 1170, 315);
  b.setBackColor(shell::kolor::Pomaranczowy);
  b.setForeColor(shell::kolor::Granat);
  b.setHoverBackColor(shell::kolor::Zolty);
  b.setHoverForeColor(shell::kolor::Niebieski);
}

}  // namespace

// Sets up the panel's own controls without touching any school record. Handlers are connected
// later, in polacz.
PanelDanych::PanelDanych() {
  Panel3D2.move(105, 570, 3345, 5500);
  Panel3D2.setBackColor(shell::kolor::Bladozolty);
  Panel3D2.setVisible(false);

  Label9.move(0, 105, 3345, 225);
  Label9.setAlignment(2);
  Label9.setBackColor(shell::kolor::Pomaranczowy);
  Label9.setForeColor(shell::kolor::Granat);
  Label9.setCaption(kTytulKlas);
  Panel3D2.add(Label9);

  wpisz(label(0), "Maksymalna liczba lekcji :", 210, 420, 2400, 255);
  wpisz(label(2), "Nazwa klasy :", 210, 700, 2235, 255);
  wpisz(label(1), "Nr sali tylko do dysp. klasy :", 210, 980, 2400, 255);
  wpisz(label(3), "Czy podział na grupy:", 210, 1290, 2235, 255);
  for (int i = 0; i <= 3; ++i) Panel3D2.add(label(i));

  dan(0).move(2630, 450, 330, 195);
  dan(0).setMaxLength(2);
  dan(0).setToolTip(cp1250("Największa ilość godzin pracy szkoły."));
  dan(1).move(2630, 990, 330, 195);
  dan(1).setMaxLength(3);
  dan(1).setToolTip(cp1250("Liczbę tą wpisujemy tylko wówczas gdy inna klasa nie uczy się w tej sali."));
  Text1.move(2630, 720, 330, 195);
  Text1.setMaxLength(2);
  for (platform::TextBox* t : {&dan(0), &dan(1), &Text1}) {
    granatowe(*t);
    Panel3D2.add(*t);
  }

  Check3d1.move(2460, 1260, 780, 255);
  Check3d1.setCaption("Nie");
  Check3d1.setBackColor(shell::kolor::Pomaranczowy);
  Check3d1.setForeColor(shell::kolor::Granat);
  Panel3D2.add(Check3d1);

  // Sorting matters beyond display: dolaczKlase takes the preceding list record as the neighbour
  // after which a class is registered.
  klasy.setSorted(true);
  klasy.move(210, 1575, 825, 2565);
  granatowe(klasy);
  Panel3D2.add(klasy);

  // The height is 550 plus 300 for each day row, here 2050 for five days. Row d starts at 450 +
  // 300 * (d - 1), so row 5 starts at 1650 and still fits, while row 6 at 1950 needs the 2350 that
  // otworzMenuDane sets for a six-day week.
  Panel3D3.move(1350, 1575, 1695, 550 + 300 * 5);
  Panel3D3.setBackColor(shell::kolor::Bladozolty);
  Panel3D2.add(Panel3D3);
  wpisz(Label1, "dni nauki", 105, 150, 1000, 255);
  wpisz(Label4, "zmiana", 1100, 150, 590, 255);
  Panel3D3.add(Label1);
  Panel3D3.add(Label4);
  const std::string nazwy = cp1250(shell::kDniTygodnia);
  for (int d = 1; d <= 6; ++d) {
    platform::CheckBox& c = dni(d);
    c.move(105, 450 + 300 * (d - 1), 1100, 255);
    c.setCaption(shell::nazwaDnia(nazwy, d));
    c.setBackColor(shell::kolor::Bladozolty);
    c.setForeColor(shell::kolor::Granat);
    // All six rows exist from the start and the sixth is merely hidden, so a change in the number
    // of days needs no new controls.
    c.setVisible(d <= 5);
    Panel3D3.add(c);
    platform::TextBox& z = zmiany(d);
    z.move(1260, 450 + 300 * (d - 1), 200, 195);
    z.setMaxLength(1);
    granatowe(z);
    z.setVisible(d <= 5);
    Panel3D3.add(z);
  }

  wpisz(Label6, "Od której lekcji zmiana 2 :", 240, 5100, 1950, 255);
  Text6.move(2200, 5100, 200, 195);
  Text6.setMaxLength(1);
  granatowe(Text6);
  Panel3D2.add(Label6);
  Panel3D2.add(Text6);

  przycisk(wyborKlasy(1), "usuń", 1980, 3900);
  przycisk(wyborKlasy(0), "Dołącz", 1980, 4320);
  przycisk(wyborKlasy(2), "OK", 210, 4305);
  przycisk(infoKlas, "info", 210, 4680);
  for (int i = 0; i <= 2; ++i) Panel3D2.add(wyborKlasy(i));
  Panel3D2.add(infoKlas);

  wpisz(Label8, "Liczba dni pracy szkoły  :", 210, 5400, 2400, 255);
  Label8.setBackColor(shell::kolor::Pomaranczowy);
  Label8.setVisible(false);
  Text7.setVisible(false);
  Panel3D2.add(Label8);
  Panel3D2.add(Text7);

  // Teacher mode: hidden until its opening.
  wpisz(Label5, "Liczba lekcji jednocześnie bez sali lekcyjnej :", 210, 400, 3900, 255);
  Text5.move(4110, 400, 200, 195);
  Text5.setMaxLength(1);
  Text5.setToolTip(cp1250("Np. lekcje wf lub w innych przypadkach.(Lekcje religii poza terenem szkoły.) itd."));
  wpisz(Label2, "Numery sal :", 210, 700, 1100, 255);
  Text4.move(2520, 720, 425, 195);
  Text4.setMaxLength(5);
  Text2.move(2490, 990, 3200, 195);
  Text2.setMaxLength(20);
  kod.move(2490, 1290, 425, 195);
  kod.setMaxLength(2);
  wpisz(Label7, "Czy potrzebuje sali lekcyjnej :", 3065, 1290, 2500, 240);
  // The order of this list decides where wstawKodNauczyciela puts a new code, so it has to stay
  // sorted.
  nau.setSorted(true);
  nau.move(1890, 1575, 2900, 3535);
  List1.setSorted(true);
  List1.move(6000, 1650, 900, 3150);
  Lista_kody.setSorted(true);
  for (platform::Control* c : std::initializer_list<platform::Control*>{&Text5, &Text4, &Text2, &kod, &nau, &List1})
    granatowe(*c);
  // Lista_kody is missing from the colour loop above but is hidden here with the rest, because it
  // serves as a sorting aid for the ranking.
  for (platform::Control* c : std::initializer_list<platform::Control*>{&Label5, &Text5, &Label2, &Text4, &Text2,
                                                                          &kod, &Label7, &nau, &List1, &Lista_kody}) {
    c->setVisible(false);
    Panel3D2.add(*c);
  }
}

std::string komunikatMaLekcje() {
  return cp1250("Nauczyciel ma wprowadzone lekcje.\r\nUsuń je najpierw w planie klas.");
}

namespace panel {

// The title is the mode itself and not just a display of it: changing the caption of Label9
// switches the branch taken by the OK button and by Check3d1.
bool trybNauczycieli(const app::Aplikacja& a) { return a.okno.Label9.caption() == kTytulNauczycieli; }

std::string wybranaKlasa(const app::Aplikacja& a) { return a.okno.klasy.text(); }

// Does nothing without a selection or for a position below 1. A record that is too short is filled
// with blanks first: writing position 20 of a 2-character record makes it 20 characters long and
// sets index 19.
void zmienZnak(platform::ListBox& l, long pozycja, char znak) {
  const int i = l.listIndex();
  if (i < 0) return;
  std::string r = l.list(i);
  if (pozycja < 1) return;
  if (static_cast<long>(r.size()) < pozycja) r.resize(static_cast<size_t>(pozycja), ' ');
  r[static_cast<size_t>(pozycja - 1)] = znak;
  l.setList(i, r);
}

void umiesc(platform::Control& c, double l, double t, double w, double h) {
  c.move(l, t, w, h);
  c.setVisible(true);
}

// Goes through all six rows and not just the school days, so that rows left visible by a longer
// week disappear.
void ulozDni(app::Aplikacja& a, bool zeZmianami) {
  auto& o = a.okno;
  const int D = a.szk.liczbaDni;
  for (int d = 1; d <= 6; ++d) {
    o.dni(d).setVisible(d <= D);
    o.zmiany(d).setVisible(zeZmianami && d <= D);
  }
}

// The counterpart is zatwierdzDane, which turns these commands on again according to the data
// present. A path that reopens the panel must call this again.
void zablokujMenu(app::Aplikacja& a) {
  auto& o = a.okno;
  o.dane.setEnabled(false);
  o.plan.setEnabled(false);
  o.ukladplan.setEnabled(false);
  for (int i = 2; i <= 8; ++i) o.pic(i).setEnabled(false);
}

}  // namespace panel

using namespace panel;

void otworzMenuDane(app::Aplikacja& a) {
  auto& o = a.okno;
  auto& s = a.szk;
  for (platform::Control* c : std::initializer_list<platform::Control*>{&o.exel, &o.uwaga, &o.UwagaText, &o.PanelPrzed})
    c->setVisible(false);
  // Class data can be edited while the plan is empty; once it is not, access is closed here.
  if (timetable::planPusty(s, a.plan)) {
    o.dostepDoDanychKlas(true);
    if (o.klasy.listCount() > 0) {
      o.pic(3).setEnabled(true);
      o.zapklas.setEnabled(true);
    }
  } else {
    o.dostepDoDanychKlas(false);
  }
  // A failure in this block ends the block alone, so the defaults and day rows below are still
  // set.
  platform::step([&] {
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &o.Panel3d5, &o.Command1, &o.klawisz_druk, &o.koniec_grid, &o.Command2, &o.Command3, &o.Command6,
             &o.Command9, &o.Command10, &o.Command11, &o.uwaga2, &o.usunac, &o.blok, &o.Text3, &o.text3_bis})
      c->setVisible(false);
    for (int d = 1; d <= std::min(s.liczbaDni, 6); ++d) {
      o.klasa(d).setVisible(false);
      o.naucz(d).setVisible(false);
    }
    o.frame3d1.setEnabled(false);
    o.Text5.setVisible(false);
    o.Label5.setVisible(false);
    o.Label4.setVisible(false);
    o.Label6.setVisible(true);
    o.Text6.setVisible(true);
    o.Check3d1.setEnabled(true);
  });
  // The stored count is one more than the number in the box: 12 goes with "11". Setting it here
  // also keeps przedPrzyciskiem from stopping the buttons over a zero lesson count.
  if (s.liczbaLekcji == 0) {
    s.liczbaLekcji = 12;
    o.dan(0).setText("11");
  }
  // Only the display: the boxes are set from code, which changes no record.
  for (int d = 1; d <= 6; ++d) {
    const bool szkolny = d <= s.liczbaDni;
    o.dni(d).setVisible(szkolny);
    o.zmiany(d).setVisible(szkolny);
    if (szkolny) {
      o.dni(d).setValue(1);
      o.dni(d).setEnabled(false);
    }
  }
  o.Panel3D3.setHeight(550 + 300 * s.liczbaDni);
  // These two menu items copy the state of toolbar buttons 5 and 6, so code that enables or
  // disables those buttons also decides what the menu offers at its next opening.
  o.danenaucz.setEnabled(o.pic(5).enabled());
  o.danelekcje.setEnabled(o.pic(6).enabled());
}

namespace {

// What every button of the panel checks first; false when it stops there.
bool przedPrzyciskiem(app::Aplikacja& a) {
  auto& o = a.okno;
  o.UwagaText.setVisible(false);
  // Both counts must be nonzero before a button may act; otherwise the user gets the message and
  // the handler ends without reaching poPrzycisku.
  if (a.szk.liczbaLekcji == 0 || a.szk.liczbaDni == 0) {
    a.zapytaj(cp1250("Brak liczby dni nauki lub liczby lekcji.Popraw."), 0);
    o.Text3.setVisible(false);
    o.text3_bis.setVisible(false);
    return false;
  }
  return true;
}

// Ends any surname edit in progress. Handlers that stop early skip it, so the user's entry stays
// as it was.
void poPrzycisku(app::Aplikacja& a) {
  auto& o = a.okno;
  o.edycjaNauczyciela = false;
  o.Text2.setText("");
  o.Text3.setVisible(false);
  o.text3_bis.setVisible(false);
}

// Cuts the reservation of a class out of saleKlas; true when it had one.
bool usunRezerwacje(app::Aplikacja& a, const std::string& nazwa) {
  const long p = szukaj(a.szk.saleKlas, nazwa);
  if (p == 0) return false;
  // A reservation takes 6 characters of saleKlas, starting at the class name that was found.
  wytnij(a.szk.saleKlas, 6, p);
  return true;
}

// Returns false when the handler stopped early.
bool usunWybrane(app::Aplikacja& a) {
  auto& o = a.okno;
  auto& s = a.szk;
  // The visibility of nau, not the title, selects the branch here. In teacher mode a selected
  // teacher has priority, and a room is removed when no teacher is selected.
  if (o.nau.visible()) {
    const int n = o.nau.listIndex();
    if (n < 0) {
      if (o.List1.listIndex() < 0) return true;
      // Marks the teacher data as changed although a room is removed, because this flag is what
      // makes OK run przeliczNauczycieli, which receives the room list as well.
      s.nauczycieleZmienieni = true;
      // The "_" is searched together with the room text, so a room whose text is just the
      // beginning of another one is not taken for it. The entry cut is 4 characters long.
      wytnij(s.saleOgolne, 4, szukaj(s.saleOgolne, o.List1.text() + "_"));
      o.List1.removeItem(o.List1.listIndex());
      o.List1.setListIndex(-1);
      o.wyborKlasy(1).setEnabled(false);
      o.Text4.setFocus();
      return true;
    }
    const std::string kodN = srodek(o.nau.list(n), 1, 2);
    // The check comes before any removal, so a refusal leaves the list and the strings as they
    // were.
    if (nauczycielMaLekcje(a, kodN)) {
      a.zapytaj(komunikatMaLekcje(), 0);
      return false;
    }
    // The teacher leaves the list and the teacher strings together, before
    // the controls change: a failing step there (a focus that cannot move)
    // must not leave his code behind a list that no longer holds him.
    o.nau.removeItem(n);
    // Two blanks mean a record that has no code yet, so there is nothing to take out of the
    // teacher strings.
    if (kodN != "  ") usunNauczyciela(a, kodN);
    if (o.nau.listCount() == 0) o.kod.setEnabled(false);
    for (int d = 1; d <= std::min(s.liczbaDni, 6); ++d) o.dni(d).setEnabled(false);
    o.wyborKlasy(1).setEnabled(false);
    o.Text2.setFocus();
    o.nau.setListIndex(-1);
    return true;
  }
  const int k = o.klasy.listIndex();
  if (k >= 0) {
    const std::string nazwa = srodek(o.klasy.list(k), 1, 2);
    // usunKlase may turn ok to false. The reservation and the list record are then kept, so the
    // class remains whole in both places.
    bool ok = true;
    usunKlase(a, nazwa, ok, o.Check3d1.value() == 1 ? 1 : 0);
    if (ok) {
      if (usunRezerwacje(a, nazwa)) s.klasyZmienione = true;
      o.klasy.removeItem(k);
      o.Text1.setFocus();
    }
  }
  o.wyborKlasy(1).setEnabled(o.klasy.listIndex() >= 0);
  return true;
}

}  // namespace

void dolacz(app::Aplikacja& a) {
  if (!przedPrzyciskiem(a)) return;
  dodajKlaseZPola(a);
  poPrzycisku(a);
}

void usun(app::Aplikacja& a) {
  if (!przedPrzyciskiem(a)) return;
  // A false result means that the user was refused, and the fields and edit state are then left
  // alone.
  if (usunWybrane(a)) poPrzycisku(a);
}

// Closes the panel first and judges the data afterwards, so each check that fails in teacher mode
// has to show the panel again. The order counts: first a missing plan is built, then commands are
// enabled from the result, then changed data are recomputed, and at the end access to the class
// data is decided again.
void zatwierdzDane(app::Aplikacja& a) {
  if (!przedPrzyciskiem(a)) return;
  auto& o = a.okno;
  auto& s = a.szk;
  auto& p = a.plan;
  const bool sKlasy = o.klasy.listCount() > 0;
  const bool nauczyciele = trybNauczycieli(a);

  o.pic(2).setEnabled(true);
  o.Panel3D2.setVisible(false);
  o.plan.setEnabled(true);
  o.dane.setEnabled(true);
  // An empty zajeteSale is the sign that no class plans have been built yet. They are built before
  // zapklas is called.
  if (sKlasy && p.zajeteSale.empty()) {
    budujPlanKlas(a);
    files_output::zapklas(a);
  }
  if (sKlasy) {
    o.pic(3).setEnabled(true);
    o.pic(5).setEnabled(true);
    o.zapklas.setEnabled(true);
  } else {
    o.pic(5).setEnabled(false);
  }
  if (timetable::planPusty(s, p)) {
    o.pic(3).setEnabled(true);
    o.pic(4).setEnabled(true);
    o.zapklas.setEnabled(true);
  } else {
    o.dostepDoDanychKlas(false);
  }
  // Access is open while either pool string is empty, or when classes exist, the plan is empty in
  // the SaleWolne form and pulaKlas has its full length. With 100 weekly hours and a kodyKlas of
  // 20 characters that length is 3 * 100 + 2 * 20 = 340. It is a lambda because the answer is
  // needed twice, before and after pelnaDlugoscPuli is computed anew.
  const auto otworzKlasy = [&] {
    const bool klasyWolne = p.pulaKlas.empty() || p.zajeteSale.empty() ||
                            (static_cast<long>(p.pulaKlas.size()) == s.pelnaDlugoscPuli && sKlasy &&
                             timetable::planPusty(s, p, timetable::FormaPlanuPustego::SaleWolne));
    o.dostepDoDanychKlas(klasyWolne);
  };
  otworzKlasy();
  if (!s.kodyNauczycieli.empty()) {
    o.wydruklisty.setEnabled(true);
    o.pic(6).setEnabled(true);
  } else {
    for (int i : {7, 8}) o.pic(i).setEnabled(false);
    o.danelekcje.setEnabled(false);
    o.ukladplan.setEnabled(false);
    o.wydruklisty.setEnabled(false);
  }
  // Planning needs classes, teacher codes and a filled class pool together; if one is missing,
  // buttons 7 and 8 and the planning menu stay off.
  const bool planowanie = sKlasy && !s.kodyNauczycieli.empty() && !p.pulaKlas.empty();
  if (planowanie) {
    o.ukladplan.setEnabled(true);
    for (int i : {6, 7, 8}) o.pic(i).setEnabled(true);
  } else {
    for (int i : {7, 8}) o.pic(i).setEnabled(false);
    o.ukladplan.setEnabled(false);
  }
  if (!sKlasy) {
    o.pic(3).setEnabled(false);
    o.zapklas.setEnabled(false);
  }
  // In class mode a marked change rebuilds the plans first and then applies the lesson count to
  // them. In teacher mode this is skipped.
  if (!nauczyciele && sKlasy && s.klasyZmienione) {
    o.pic(3).setEnabled(true);
    o.zapklas.setEnabled(true);
    budujPlanKlas(a);
    zmienLiczbeLekcji(a);
  }
  if (nauczyciele) {
    // Taken from the list before the test, so rooms added or removed in the panel count at once.
    s.liczbaSal = o.List1.listCount();
    // A stop keeps the panel open, and OK stays the only way out of it:
    // every command that leaves it is disabled again, as the opening did.
    if (s.liczbaSal == 0) {
      a.zapytaj(cp1250("Brak numerów sal aby można bylo układać plan.Popraw."), 0);
      o.Panel3D2.setVisible(true);
      zablokujMenu(a);
      return;
    }
    if (s.nauczycieleZmienieni) {
      o.Text2.setText("");
      o.edycjaNauczyciela = false;
      // The number of list records must match the teacher count of the school data. The early
      // return leaves nauczycieleZmienieni set, so the next OK checks again.
      if (o.nau.listCount() != s.liczbaNauczycieliT()) {
        a.zapytaj(cp1250("   Brak wszystkich kodów nauczycieli.Popraw."), 0);
        o.Panel3D2.setVisible(true);
        zablokujMenu(a);
        return;
      }
      // The ranking first, so that the pool length and the room tables
      // are computed from the current hours, as the save does.
      if (!s.macierzGodzin.empty()) uporzadkujNauczycieli(a);
      przeliczNauczycieli(a);
    }
    // Asked again because the recalculation above may have changed the pool since planowanie was
    // computed.
    const bool gotowe = sKlasy && !s.kodyNauczycieli.empty() && !p.pulaKlas.empty();
    o.ukladplan.setEnabled(gotowe);
    o.pic(7).setEnabled(gotowe);
    o.pic(8).setEnabled(gotowe);
  }
  // A class added or taken out, or a teacher taken out with his weekly
  // hours, changed the length of the pools under the panel: the class data
  // are judged again against the full pool length as it now is.
  s.pelnaDlugoscPuli = pelnaDlugoscPuli(a.szk);
  otworzKlasy();
  poPrzycisku(a);
}

void polacz(PanelDanych& p, app::Aplikacja& a) {
  using platform::podlacz;
  // The handlers hold references to a and p, so both must outlive the connected controls.
  podlacz(a.okno.dane.Click, [&a] { otworzMenuDane(a); });
  podlacz(a.okno.daneklas.Click, [&a] { otworzDaneKlas(a); });
  podlacz(a.okno.danenaucz.Click, [&a] { otworzDaneNauczycieli(a); });
  // A failure inside a button ends its handling quietly; what was done
  // before it stays.
  podlacz(p.wyborKlasy(0).Click, [&a] { platform::step([&] { dolacz(a); }); });
  podlacz(p.wyborKlasy(1).Click, [&a] { platform::step([&] { usun(a); }); });
  podlacz(p.wyborKlasy(2).Click, [&a] { platform::step([&] { zatwierdzDane(a); }); });
  // One handler for the box in both modes.
  podlacz(p.Check3d1.Click, [&a, &p] {
    // The caption follows the box before any early return, so it is right even when no record is
    // selected.
    p.Check3d1.setCaption(p.Check3d1.value() == 1 ? "Tak" : "Nie");
    if (trybNauczycieli(a)) {
      if (!p.nau.visible() || p.nau.listIndex() < 0) return;
      const char znak = p.Check3d1.value() == 1 ? '1' : '0';
      const std::string r = p.nau.text();
      // r is the record before the change. Comparing its character 80 with the new one marks the
      // data as changed just when the answer differs.
      if (srodek(r, 80, 1) != std::string(1, znak)) a.szk.nauczycieleZmienieni = true;
      zmienZnak(p.nau, 80, znak);
      if (srodek(r, 1, 2) != "  ") {
        const long e = szukaj(a.szk.kodyNauczycieli, srodek(r, 1, 2));
        // e counts from 1 and the index from 0, so e + 1 is the third character of the entry: a
        // code found at position 5 has its flag at index 6. A record without a code has no entry,
        // and its flag stays in the list alone.
        if (e > 0) a.szk.kodyNauczycieli[static_cast<size_t>(e + 1)] = znak;
      }
      return;
    }
    if (!p.klasy.visible() || p.klasy.listIndex() < 0) return;
    const std::string r = p.klasy.text();
    const int v = p.Check3d1.value() == 1 ? 1 : 0;
    if (srodek(r, 20, 1) != (v == 1 ? "1" : "0")) {
      bool ok = true;
      // A copy is passed because the callee takes the value by reference; v must keep what the
      // user chose for the write at the end.
      int w = v;
      zmienPodzialKlasy(a, srodek(r, 1, 2), ok, w);
      if (!ok) {
        // After a refusal the record and the box both go to 1, so that they agree with each other.
        zmienZnak(p.klasy, 20, '1');
        p.Check3d1.setValue(1);
        return;
      }
    }
    zmienZnak(p.klasy, 20, v == 1 ? '1' : '0');
  });
  polaczKlasy(p, a);
  polaczNauczycieli(p, a);
}

// The record must already be in the sorted list, since its place there gives the index and the
// preceding class. For a list of 1a, 1b, 2a, the name 1b gives index 1 and predecessor 1a; the
// first class gets an empty predecessor.
void dolaczKlase(app::Aplikacja& a, const std::string& nazwa) {
  const auto& klasy = a.okno.klasy;
  int i = 0;
  while (i < klasy.listCount() && srodek(klasy.list(i), 1, 2) != nazwa) ++i;
  if (i == klasy.listCount()) return;  // not in the list: nothing to register
  const std::string poprzednia = i > 0 ? srodek(klasy.list(i - 1), 1, 2) : std::string();
  dodajKlase(a.dokument(), nazwa, i, a.okno.Check3d1.value() == 1 ? 1 : 0, poprzednia);
}

// The document operation returns its refusal as text and the window shows it here; an empty text
// means there is nothing to tell. The caller learns the outcome from ok.
void usunKlase(app::Aplikacja& a, const std::string& nazwa, bool& ok, int podzial) {
  std::string odmowa;
  usunKlase(a.dokument(), nazwa, ok, podzial, odmowa);
  if (!odmowa.empty()) a.zapytaj(odmowa, 0);
}

void zmienPodzialKlasy(app::Aplikacja& a, const std::string& nazwa, bool& ok, int& v) {
  std::string odmowa;
  zmienPodzialKlasy(a.dokument(), nazwa, ok, v, odmowa);
  if (!odmowa.empty()) a.zapytaj(odmowa, 0);
}

void budujPlanKlas(app::Aplikacja& a) {
  // New class plans: nothing of the automatic placement's lasting state
  // belongs to them.
  a.ukladanie = {};
  budujPlanKlas(a.dokument(), a.okno.klasy.items());
  a.siatki.wyczysc();
}

void zmienLiczbeLekcji(app::Aplikacja& a) {
  // The grids are cleared just when the document operation reports true.
  if (zmienLiczbeLekcji(a.dokument(), a.okno.nau.items(), a.okno.List1.items())) a.siatki.wyczysc();
}

void wstawKodNauczyciela(app::Aplikacja& a, const std::string& wpis, int indeks) {
  // The entry goes 4 characters after po, so -3 leads to position 1, the front. With index 2 the
  // code of list record 1 is looked up and its position used; if that code is not found, -3
  // remains and the entry goes first.
  long po = -3;
  if (indeks > 0 && indeks - 1 < a.okno.nau.listCount()) {
    const long p = shell::szukaj(a.szk.kodyNauczycieli, srodek(a.okno.nau.list(indeks - 1), 1, 2));
    if (p > 0) po = p;
  }
  dodajNauczyciela(a.dokument(), wpis, po);
}

void przeliczNauczycieli(app::Aplikacja& a) {
  // The grids are emptied before the records they were filled from are recalculated.
  a.siatki.wyczysc();
  przeliczNauczycieli(a.dokument(), a.okno.nau.items(), a.okno.List1.items());
}

void uporzadkujNauczycieli(app::Aplikacja& a) { uporzadkujNauczycieli(a.szk, a.okno.Lista_kody); }

}  // namespace school_data
