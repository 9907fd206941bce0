// The teacher arrangement of the data-entry panel: surnames, codes, working
// days, the needs-a-room flag, the general-use rooms and the count of
// lessons allowed at one hour without a room.
#include <cstdlib>

#include "platform/cp1250.h"
#include "school_data/nauczyciele.h"
#include "school_data/panel_danych_wewn.h"
#include "shell/sloty.h"
#include "timetable/ulozone_lekcje.h"
#include "timetable/pule.h"

namespace school_data {

using platform::cp1250;
using shell::srodek;
using shell::szukaj;

namespace panel {

namespace {

constexpr int kNajwiecejNauczycieli = 70;  // the overtime records hold teachers 1 to 70

// Trims and lower-cases the surname, then raises the first letter and the one after the first
// space: "AB CD ef" becomes "Ab Cd ef". The search for a double space covers two blanks between
// the parts, where the character after the first blank is itself a blank. A third part stays in
// lower case.
std::string nazwiskoZPola(const std::string& tekst) {
  std::string t = platform::lower(shell::przytnij(tekst));
  if (t.empty()) return t;
  auto duza = [&t](size_t i) {
    if (i < t.size()) t[i] = static_cast<char>(platform::upper(static_cast<unsigned char>(t[i])));
  };
  duza(0);
  if (const size_t p = t.find(' '); p != std::string::npos) duza(p + 1);
  if (const size_t p = t.find("  "); p != std::string::npos) duza(p + 2);
  return t;
}

// Teacher number of a code, 0 when he has none (or the code is blank).
long numerNauczyciela(const app::Aplikacja& a, const std::string& kodN) {
  if (kodN == "  ") return 0;
  return school_data::numerNauczyciela(a.szk, kodN);
}

// Shows the selected teacher in the shared boxes. A row of nau has the code in characters 1 and 2,
// a separator, the surname in 4 to 23, blanks up to 72, six day flags in 73 to 78, a star, and the
// needs-a-room flag in 80.
void pokazNauczyciela(app::Aplikacja& a) {
  auto& o = a.okno;
  const int i = o.nau.listIndex();
  if (i < 0) return;
  o.List1.setListIndex(-1);
  o.wyborKlasy(1).setEnabled(true);
  const std::string r = o.nau.list(i);
  o.Check3d1.setEnabled(true);
  // The needs-a-room flag is locked once the teacher has lessons in the plan.
  if (nauczycielMaLekcje(a, srodek(r, 1, 2))) o.Check3d1.setEnabled(false);
  for (int d = 1; d <= std::min(a.szk.liczbaDni, 6); ++d) {
    o.dni(d).setEnabled(true);
    o.dni(d).setValue(srodek(r, 72 + d, 1) == "1" ? 1 : 0);
  }
  o.Check3d1.setValue(srodek(r, 80, 1) == "1" ? 1 : 0);
}

// Drops leading blanks on each key press. On Enter it either renames the entry opened by a double
// click or adds a new teacher without a code. A text of blanks alone ends up empty and adds
// nothing.
void wpisNazwiska(app::Aplikacja& a, int& k) {
  auto& o = a.okno;
  size_t poczatek = 0;
  const std::string& t = o.Text2.text();
  while (poczatek < t.size() && t[poczatek] == ' ') ++poczatek;
  if (poczatek > 0) o.Text2.setText(t.substr(poczatek));
  if (k != 13) return;
  k = 0;
  if (o.Text2.text().empty()) return;
  const std::string nazwisko = shell::wLewo(nazwiskoZPola(o.Text2.text()), 20);
  // The edited row is known by indeksEdycji, because focusing the surname box has cleared the
  // selection in nau. The range is tested since the list may have become shorter meanwhile.
  if (o.edycjaNauczyciela && o.indeksEdycji >= 0 && o.indeksEdycji < o.nau.listCount()) {
    const std::string r = o.nau.list(o.indeksEdycji);
    // The surname must be 20 characters wide so that, with 3 before it and 49 blanks after it, the
    // flags start at character 73. A rename carries over the code in front and the eight
    // characters of flags behind.
    o.nau.setList(o.indeksEdycji, srodek(r, 1, 3) + nazwisko + std::string(49, ' ') + srodek(r, 73, 8));
    o.wyborKlasy(1).setEnabled(true);
  } else {
    // A new teacher has three blanks in place of a code, six working days and the needs-a-room
    // flag set. He gets a number only when nadajKod gives him a code.
    o.nau.addItem("   " + nazwisko + std::string(49, ' ') + "111111*1");
    o.kod.setEnabled(true);
  }
  o.Text2.setText("");
  a.szk.nauczycieleZmienieni = true;
  o.edycjaNauczyciela = false;
}

// Enter in the code box with a teacher selected.
void nadajKod(app::Aplikacja& a) {
  auto& o = a.okno;
  auto& s = a.szk;
  const std::string kodN = platform::upper(o.kod.text());
  const int i = o.nau.listIndex();
  std::string r = o.nau.list(i);
  const std::string stary = srodek(r, 1, 2);
  // The three refusals come before the first change, so a refused code leaves the row and the
  // teacher's data as they were. Only the code box is emptied.
  if (szukaj(s.kodyNauczycieli, kodN) > 0) {
    o.kod.setText("");
    a.zapytaj(cp1250("Taki kod już istnieje."), 0);
    return;
  }
  // The limit concerns a teacher who has no code yet. Replacing a code does not raise the number
  // of teachers.
  if (stary == "  " && s.liczbaNauczycieliT() >= kNajwiecejNauczycieli) {
    o.kod.setText("");
    a.zapytaj(cp1250("Za dużo nauczycieli (najwyżej 70).Popraw."), 0);
    return;
  }
  if (stary != "  ") {
    if (nauczycielMaLekcje(a, stary)) {
      o.kod.setText("");
      a.zapytaj(komunikatMaLekcje(), 0);
      return;
    }
    // A changed code is a removal followed by a new entry: the data under the old code goes here
    // and wstawKodNauczyciela adds the new one below.
    usunNauczyciela(a, stary);
  }
  // For a two-letter code this rewrites characters 1 to 3, for example "   " to "AB-", and the
  // surname stays at character 4.
  r.replace(0, kodN.size() + 1, kodN + "-");
  o.nau.removeItem(i);
  o.nau.addItem(r);
  // The entries moved and the surname box is emptied below: a surname edit
  // ends here, so that the next surname typed is a new teacher and not a
  // rename of whatever entry now stands at the edited index.
  o.edycjaNauczyciela = false;
  o.kod.setText("");
  const std::string nowy = srodek(r, 1, 2);
  // The row may stand elsewhere after addItem, so it is found again by its code, which the check
  // above has shown to be unused until now.
  int j = 0;
  while (j < o.nau.listCount() && srodek(o.nau.list(j), 1, 2) != nowy) ++j;
  if (j == o.nau.listCount()) return;
  o.nau.setListIndex(j);
  // The entry is four characters: code, needs-a-room flag and "0", for example "AB10". The readers
  // of kodyNauczycieli step through it by four.
  wstawKodNauczyciela(a, nowy + srodek(r, 80, 1) + "0", j);
  // His blocks follow his working days, also the days ticked off before he
  // had a code.
  const long t = numerNauczyciela(a, nowy);
  for (int d = 1; d <= std::min(s.liczbaDni, 6); ++d)
    if (srodek(r, 72 + d, 1) == "0") ustawDzien(a.dokument(), t, d, false);
  o.Text2.setText("");
}

void wpisKodu(app::Aplikacja& a, int& k) {
  auto& o = a.okno;
  if (k > 0 && k < 256) k = platform::upper(static_cast<unsigned char>(k));
  // Letters A to Z only; anything else empties the box as a digit does.
  if (k != 13 && (k < 'A' || k > 'Z')) {
    o.kod.setText("");
    k = 0;
  }
  // A code needs a row to go to, so the first teacher is taken when none is selected.
  if (o.nau.listIndex() < 0 && o.nau.listCount() > 0) o.nau.setListIndex(0);
  const int wybrany = o.nau.listIndex();
  if (k == 13) {
    k = 0;
    const std::string& t = o.kod.text();
    // A double click on a teacher without a code puts two blanks into the box. The test of the
    // first character keeps Enter from storing them as a code.
    if (!t.empty() && t[0] != ' ' && wybrany >= 0) nadajKod(a);
  }
  // The row is read from the list again, because nadajKod may have moved another teacher to this
  // index. If that one has no code, the selection goes to the first row.
  if (wybrany >= 0 && wybrany < o.nau.listCount() && srodek(o.nau.list(wybrany), 1, 2) == "  ")
    o.nau.setListIndex(0);
}

void dodajSale(app::Aplikacja& a) {
  auto& o = a.okno;
  auto& s = a.szk;
  std::string t = o.Text4.text();
  if (t.empty()) return;
  // Rooms are compared and stored three characters wide. A longer text loses what follows its
  // third character.
  t = t.size() < 3 ? shell::wPrawo(t, 3) : t.substr(0, 3);
  // A room reserved for a class cannot also be a general-use room; rezerwujSale holds the same
  // rule from the other side.
  if (!s.saleKlas.empty() && szukaj(s.saleKlas, t + ".") > 0) {
    o.Text4.setText("");
    return;
  }
  s.nauczycieleZmienieni = true;
  // A positive value alone would let "12a" through, since its leading digits count as 12. The last
  // character must be a digit too.
  const bool cyfraNaKoncu = t.back() >= '0' && t.back() <= '9';
  if (szukaj(s.saleOgolne, t + "_") == 0 && shell::wartosc(t) > 0 && cyfraNaKoncu) {
    o.List1.addItem(t);
    s.saleOgolne += t + "_";
    o.Text4.setText("");
    // Moves the selection one row down unless it is on the last row. With nothing selected, -1
    // becomes 0 when the first room is added.
    if (o.List1.listIndex() != o.List1.listCount() - 1) o.List1.setListIndex(o.List1.listIndex() + 1);
  } else {
    o.Text4.setText("");
  }
}

}  // namespace

// Takes over a click on a day box for the selected teacher. If he has blocks on that day, they
// must be free of lessons before the day may change; otherwise the message appears and the box
// goes back to its former state.
void dzienNauczyciela(app::Aplikacja& a, int d) {
  auto& o = a.okno;
  const int i = o.nau.listIndex();
  if (i < 0) return;
  const std::string r = o.nau.list(i);
  const char flaga = o.dni(d).value() == 1 ? '1' : '0';
  const bool zmiana = srodek(r, 72 + d, 1) != std::string(1, flaga);
  const long t = numerNauczyciela(a, srodek(r, 1, 2));
  std::string komorki;
  if (zmiana && komorkiDnia(a, t, d, &komorki) > 0) {
    if (!dzienBezLekcji(komorki, a.szk.liczbaLekcji)) {
      a.zapytaj(komunikatMaLekcje(), 0);
      o.dni(d).setValue(flaga == '1' ? 0 : 1);
      return;
    }
    ustawDzien(a.dokument(), t, d, flaga == '1');
  }
  // A teacher without a code has just his row flag changed here. nadajKod reads these flags later
  // and sets his blocks from them.
  if (zmiana) {
    a.szk.nauczycieleZmienieni = true;
    zmienZnak(o.nau, 72 + d, flaga);
  }
}

void polaczNauczycieli(PanelDanych& p, app::Aplikacja& a) {
  using platform::podlacz;
  podlacz(p.nau.Click, [&a] { pokazNauczyciela(a); });
  podlacz(p.nau.DblClick, [&a, &p] {
    const int i = p.nau.listIndex();
    if (i < 0) return;
    p.wyborKlasy(1).setEnabled(false);
    const std::string r = p.nau.list(i);
    // The surname ends at the first pair of blanks. For a five-letter surname in characters 4 to 8
    // the pair is found at 9, and 9 - 4 gives its length of 5.
    const long koniec = szukaj(r, "  ", 5);
    p.Text2.setText(koniec > 0 ? srodek(r, 4, koniec - 4) : srodek(r, 4));
    p.edycjaNauczyciela = true;
    p.indeksEdycji = i;
    p.kod.setText(srodek(r, 1, 2));
    p.kod.setSelStart(0);
    p.kod.setSelLength(static_cast<int>(p.kod.text().size()));
    // The focus goes to the code box and not to Text2, whose GotFocus handler would clear the
    // teacher's selection that nadajKod needs.
    p.kod.setFocus();
  });
  podlacz(p.nau.KeyDown, [&a](int& k, int) {
    if (k == platform::vk::Delete) usun(a);
  });

  podlacz(p.Text2.KeyPress, [&a](int& k) { wpisNazwiska(a, k); });
  podlacz(p.Text2.Change, [&a, &p] {
    p.wyborKlasy(1).setEnabled(false);
    a.szk.nauczycieleZmienieni = true;
  });
  podlacz(p.Text2.GotFocus, [&p] {
    p.List1.setListIndex(-1);
    p.nau.setListIndex(-1);
    p.wyborKlasy(1).setEnabled(false);
  });

  podlacz(p.kod.KeyPress, [&a](int& k) { wpisKodu(a, k); });
  podlacz(p.kod.KeyUp, [&p](int& k, int) {
    if (k == platform::vk::Delete || (k < 64 && k != platform::vk::Return)) p.kod.setText("");
  });

  podlacz(p.List1.Click, [&p] {
    // Selecting in one list clears the other, so that usun finds one selection. The index tests
    // here and in pokazNauczyciela stop a cleared list from clearing its partner in return.
    if (p.List1.listIndex() < 0) return;
    p.nau.setListIndex(-1);
    p.wyborKlasy(1).setEnabled(true);
  });
  // The selected room stays selected while the focus goes to "usuń", which
  // deletes it (cleared as the list loses the focus, it would leave the
  // button nothing to delete). Starting another entry clears it, as does
  // selecting a teacher.
  for (platform::TextBox* t : {&p.kod, &p.Text5})
    podlacz(t->GotFocus, [&p] { p.List1.setListIndex(-1); });
  podlacz(p.List1.KeyDown, [&a](int& k, int) {
    if (k == platform::vk::Delete) usun(a);
  });

  podlacz(p.Text4.GotFocus, [&p] {
    p.nau.setListIndex(-1);
    p.List1.setListIndex(-1);
    p.wyborKlasy(1).setEnabled(false);
  });
  podlacz(p.Text4.Change, [&p] { p.wyborKlasy(1).setEnabled(false); });
  podlacz(p.Text4.Click, [&p] { p.wyborKlasy(1).setEnabled(false); });
  podlacz(p.Text4.KeyDown, [&a, &p](int& k, int) {
    if (k == platform::vk::Delete) {
      k = 0;
      p.Text4.setText("");
    } else if (k == platform::vk::Return) {
      k = 0;
      dodajSale(a);
    }
  });
  podlacz(p.Text4.KeyPress, [](int& k) {
    if (k == 13) k = 0;
  });

  // Shared by Enter and by leaving the box; a minus sign is ignored. The handler below captures it
  // by value, because this local is gone once polaczNauczycieli returns.
  auto limit = [&a, &p] {
    a.szk.limitBezSali = static_cast<int>(std::labs(shell::wartosc(p.Text5.text())));
    a.szk.nauczycieleZmienieni = true;
  };
  podlacz(p.Text5.KeyDown, [limit](int& k, int) {
    if (k == platform::vk::Return) {
      k = 0;
      limit();
    }
  });
  podlacz(p.Text5.KeyPress, [](int& k) {
    if (k == 13) k = 0;
  });
  podlacz(p.Text5.LostFocus, limit);
}

}  // namespace panel

using namespace panel;

void otworzDaneNauczycieli(app::Aplikacja& a) {
  auto& o = a.okno;
  auto& s = a.szk;
  o.Panel3D2.setWidth(7120);
  o.Panel3D2.setHeight(5500);
  o.Label9.setCaption(kTytulNauczycieli);
  o.Label9.move(315, 105, 2535, 225);
  // Hiding wyborKlasy(0) has a second effect: the Click handler of klasy takes it as the sign that
  // the class panel is not shown.
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &o.klasy, &o.Text1, &o.dan(0), &o.dan(1), &o.label(0), &o.label(1), &o.wyborKlasy(0), &o.Label6,
           &o.Text6, &o.infoKlas, &o.Label4})
    c->setVisible(false);
  umiesc(o.Label5, 210, 400, 3900, 255);
  umiesc(o.Text5, 4110, 400, 200, 195);
  umiesc(o.Label2, 210, 700, 1100, 255);
  o.Text4.move(2520, 720, 425, 195);
  o.label(2).setCaption("Nazwisko nauczyciela :");
  o.label(3).setCaption("Kod nauczyciela :");
  umiesc(o.label(2), 210, 990, 2235, 225);
  umiesc(o.Text2, 2490, 990, 3200, 195);
  umiesc(o.label(3), 210, 1290, 1905, 255);
  umiesc(o.kod, 2490, 1290, 425, 195);
  umiesc(o.Label7, 3065, 1290, 2500, 240);
  umiesc(o.Check3d1, 5500, 1260, 780, 255);
  umiesc(o.Panel3D3, 150, 1575, 1695, 2325);
  o.Label1.setVisible(true);
  ulozDni(a, false);
  umiesc(o.nau, 1890, 1575, 2900, 3535);
  umiesc(o.List1, 6000, 1650, 900, 3150);
  umiesc(o.wyborKlasy(1), o.wyborKlasy(2).left(), 3900, 1170, 315);
  umiesc(o.wyborKlasy(2), 210, 4305, 1170, 315);
  o.Text5.setText(std::to_string(s.limitBezSali));

  zablokujMenu(a);
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &o.grid, &o.koniec_grid, &o.Command1, &o.klawisz_druk, &o.wydruk_plik, &o.export_exel})
    c->setVisible(false);
  for (int d = 1; d <= std::min(s.liczbaDni, 6); ++d) o.Option3d(d).setValue(false);

  o.nau.setListIndex(-1);
  // The day boxes wait for a teacher to be selected; pokazNauczyciela enables them.
  for (int d = 1; d <= std::min(s.liczbaDni, 6); ++d) o.dni(d).setEnabled(false);
  o.wyborKlasy(1).setEnabled(false);
  o.Check3d1.setValue(1);
  // Without teachers there is nobody to give a code to. wpisNazwiska enables the box when the
  // first surname is added.
  o.kod.setEnabled(o.nau.listCount() > 0);

  // The general-use rooms and the limit of lessons without a room can be edited only while the
  // plan is empty. Otherwise the controls are disabled and the two colours of the list and the
  // limit box change places.
  const bool pusty = timetable::planPusty(s, a.plan);
  if (pusty) o.Text4.setVisible(true);
  for (platform::Control* c : std::initializer_list<platform::Control*>{&o.Text4, &o.Text5, &o.List1})
    c->setEnabled(pusty);
  for (platform::Control* c : std::initializer_list<platform::Control*>{&o.List1, &o.Text5}) {
    c->setBackColor(pusty ? shell::kolor::Granat : platform::colour::White);
    c->setForeColor(pusty ? platform::colour::White : shell::kolor::Granat);
  }
  o.Panel3D2.setVisible(true);
  o.Text2.setFocus();
}

}  // namespace school_data
