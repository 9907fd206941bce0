// The class arrangement of the data-entry panel: class names, groups,
// school days and shifts, reserved rooms, the number of lesson rows and the
// start of shift 2.
#include <cstdlib>

#include "platform/cp1250.h"
#include "school_data/klasy.h"
#include "school_data/panel_danych_wewn.h"
#include "shell/sloty.h"

namespace school_data {

using platform::cp1250;
using shell::srodek;
using shell::szukaj;
using shell::wytnij;

namespace panel {

namespace {

bool cyfra(unsigned char c) { return c >= '0' && c <= '9'; }
// After upper-casing, a class letter and a teacher-code letter are A to Z:
// other characters have no case twin or fall outside the tests of the
// placement ("below code 91").
bool literaAZ(unsigned char c) {
  const unsigned char u = platform::upper(c);
  return u >= 'A' && u <= 'Z';
}

// A room number: one to three digits.
bool numerSali(const std::string& t) {
  if (t.empty() || t.size() > 3) return false;
  for (unsigned char c : t)
    if (!cyfra(c)) return false;
  return true;
}

const char* const kPomocGrup =
    "Jeżeli chcemy tworzyć podział na grupy, to zaleca się ich tworzenie tylko w przypadku gdy są to grupy "
    "samodzielnie mające lekcje.\r\n"
    "Przykład: Jezeli dzielimy klasę 1A na grupy, np: dziewcząt i chłopców i podobnie tworzymy takie grupy w "
    "klasie 1B, a następnie łączymy grupę dziewcząt z klasy 1A i 1B oraz podobnie robimy z chłopcami, to "
    "tworzenie grup w planie lekcji mija się z celem i tylko utrudnia układanie planu."
    "W takim przypadku nie dzielimy klasy na grupy, a jedynie przy wpisywaniu nazw przedmiotów piszemy, np: "
    "'wf-inf'.\r\n"
    "Tak okreslone godziny lekcyjne wprowadzamy do planu ręcznie.\r\n";

// The name box's filter: what its text becomes.
std::string filtrNazwy(std::string t) {
  if (t.empty()) return t;
  // The text is cut to two characters before it is judged, so "1ab" becomes "1A", while "a1" and
  // "15" become empty. A lone digit passes, being a name half typed. A filtered text comes through
  // a second time unchanged, which lets the Change handler in polaczKlasy settle.
  if (t.size() > 2) t.resize(2);
  if (!cyfra(static_cast<unsigned char>(t[0]))) return {};
  if (t.size() == 2 && (static_cast<unsigned char>(t[1]) <= 64 || !literaAZ(static_cast<unsigned char>(t[1]))))
    return {};
  return platform::upper(t);
}

// Takes the number typed in dan(0) and keeps one more than it in liczbaLekcji, held to 11 or 12.
// Typing 8 gives 9, which is raised to 11 with the box showing 10; typing 15 gives 16, which is
// lowered to 12 with the box showing 11.
void zatwierdzLiczbeLekcji(app::Aplikacja& a) {
  auto& s = a.szk;
  auto& o = a.okno;
  // Has to run before liczbaLekcji is overwritten. The 0 test keeps the count from before the
  // first change when the user confirms several times; otworzDaneKlas puts it back to 0.
  if (!a.plan.planNauczycieli[1].empty() && s.poprzedniaLiczbaLekcji == 0)
    s.poprzedniaLiczbaLekcji = s.liczbaLekcji;
  s.liczbaLekcji = static_cast<int>(std::labs(shell::wartosc(o.dan(0).text()))) + 1;
  if (s.liczbaLekcji < 11) {
    s.liczbaLekcji = 11;
    o.dan(0).setText("10");
  } else if (s.liczbaLekcji > 12) {
    s.liczbaLekcji = 12;
    o.dan(0).setText("11");
  }
  s.klasyZmienione = true;
}

// Gives the room typed in dan(1) to the selected class, both in its list row and in saleKlas. An
// empty box changes no reservation, and with no class selected the number stays in the box.
void rezerwujSale(app::Aplikacja& a) {
  auto& o = a.okno;
  auto& s = a.szk;
  platform::TextBox& box = o.dan(1);
  // Only a number of one to three digits is a room; anything else is
  // emptied as a 0 is, so that no look-up of saleKlas can match inside
  // another entry.
  if (shell::wartosc(box.text()) == 0 || !numerSali(shell::przytnij(box.text()))) box.setText("");
  if (!box.text().empty()) {
    const std::string sala = shell::wPrawo(shell::przytnij(box.text()), 3);
    // Entries of saleOgolne end in "_" and those of saleKlas in ".". Searching with the mark ties
    // the match to the end of an entry.
    if (szukaj(s.saleOgolne, sala + "_") > 0) {
      a.zapytaj(cp1250("Sala przeznaczona do ogólnego użytku.Zmień numer."), 0);
      box.setText("");
      return;
    }
    if (o.klasy.listIndex() >= 0) {
      s.klasyZmienione = true;
      const std::string nazwa = srodek(o.klasy.text(), 1, 2);
      std::string r = o.klasy.text();
      // The room takes characters 3 to 5 of the row, right after the class name. It must be three
      // characters wide, or the flags from character 20 on would shift.
      r.replace(2, 3, sala);
      o.klasy.setList(o.klasy.listIndex(), r);
      // An entry of saleKlas is six characters: class, room and a dot, such as "1A112.". The old
      // entry is cut out before the new one is appended, so a class keeps one room. A name is a
      // digit followed by a letter, which the room digits and dots cannot imitate.
      const long p = szukaj(s.saleKlas, nazwa);
      if (p > 0) wytnij(s.saleKlas, 6, p);
      s.saleKlas += nazwa + sala + ".";
      box.setText("");
    }
  }
  // Comes last because the GotFocus handler of Text1 clears the selection in klasy, which the
  // steps above still need.
  o.Text1.setFocus();
}

void zatwierdzZmiane2(app::Aplikacja& a, bool zModulem) {
  auto& s = a.szk;
  long v = shell::wartosc(a.okno.Text6.text()) + 1;
  if (zModulem) v = std::labs(v);
  s.zmiana2Od = static_cast<int>(v);
  // zmiana2Od is one more than the number shown. With liczbaLekcji at 11, typing 9 gives 10 and is
  // kept; typing 10 gives 11, which is too late, so the value becomes 7 and the box shows 6.
  if (s.zmiana2Od >= s.liczbaLekcji) {
    s.zmiana2Od = s.liczbaLekcji - 4;
    a.okno.Text6.setText(std::to_string(s.liczbaLekcji - 5));
  }
}

// A key in the shift box of day d.
void klawiszZmiany(app::Aplikacja& a, int d, int& klawisz) {
  auto& o = a.okno;
  const bool dozwolony = klawisz == '0' || klawisz == '1' || klawisz == '2' || klawisz == '.' ||
                         klawisz == 13 || klawisz == 8;
  // Setting the key to 0 swallows it. Without a selected class there is no row to write to, so
  // even a permitted key is dropped.
  if (!dozwolony || o.klasy.listIndex() < 0) {
    klawisz = 0;
    return;
  }
  a.szk.klasyZmienione = true;
  platform::TextBox& box = o.zmiany(d);
  const bool dzien = o.dni(d).value() == 1;
  const int D = std::min(a.szk.liczbaDni, 6);
  if (klawisz == 13) {
    klawisz = 0;
    if (box.text().empty()) box.setText(dzien ? "1" : "0");
    // The shift of day d is character 2d + 19 of the class row and its working-day flag is the
    // next one: 21 and 22 for day 1, 25 and 26 for day 3.
    zmienZnak(o.klasy, 2L * d + 19, box.text()[0]);
    // Enter walks through the shift boxes in a ring. With five days, day 3 leads to day 4 and day
    // 5 back to day 1.
    o.zmiany(d % D + 1).setFocus();
    return;
  }
  char wynik = 0;
  // Keeps the rule that a day off has shift 0 and a working day has 1 or 2. The day off is tested
  // first, so there any permitted key but Enter writes 0; on a working day a typed 0 turns into 1.
  if (!dzien) wynik = '0';
  else if (klawisz == '0') wynik = '1';
  else if (klawisz == '1' || klawisz == '2') wynik = static_cast<char>(klawisz);
  if (wynik == 0) return;  // "." and Backspace only edit the box
  klawisz = 0;
  box.setText(std::string(1, wynik));
  box.setSelStart(1);
  zmienZnak(o.klasy, 2L * d + 19, wynik);
}

// A click of the user on the day box of day d.
void kliknietyDzien(app::Aplikacja& a, int d) {
  auto& o = a.okno;
  if (o.klasy.listIndex() < 0) return;
  const std::string r = o.klasy.text();
  const bool zaznaczony = o.dni(d).value() == 1;
  const char flaga = zaznaczony ? '1' : '0';
  if (srodek(r, 2L * d + 20, 1) != std::string(1, flaga)) a.szk.klasyZmienione = true;
  // Unticking a day sets its shift to 0, and ticking it turns a missing or 0 shift into 1. A day
  // with shift 2 that is unticked and ticked again therefore comes back with shift 1.
  std::string zmiana = "0";
  if (zaznaczony) {
    zmiana = srodek(r, 2L * d + 19, 1);
    if (zmiana.empty() || zmiana == "0") zmiana = "1";
  }
  o.zmiany(d).setText(zmiana);
  zmienZnak(o.klasy, 2L * d + 19, zmiana[0]);
  zmienZnak(o.klasy, 2L * d + 20, flaga);
}

}  // namespace

// Builds the list row of a new class from the boxes and hands the name to dolaczKlase. A text that
// is not two characters long stays in the box; a name already in kodyKlas is wiped without a
// message.
void dodajKlaseZPola(app::Aplikacja& a) {
  auto& o = a.okno;
  const std::string nazwa = o.Text1.text();
  if (nazwa.size() != 2) return;
  if (szukaj(a.szk.kodyKlas, nazwa) > 0) {
    o.Text1.setText("");
    return;
  }
  // Name, 17 blanks and the groups flag fill characters 1 to 20, then two characters follow per
  // day. With five days the row has 30 characters. The other methods read it by these positions.
  std::string r = nazwa + std::string(17, ' ') + (o.Check3d1.value() == 1 ? "1" : "0");
  for (int d = 1; d <= a.szk.liczbaDni; ++d) {
    // There are boxes for six days at most, so a later day is written as "00", a day off.
    const bool dzien = d <= 6 && o.dni(d).value() == 1;
    const std::string z = d <= 6 ? o.zmiany(d).text() : std::string();
    r += z.empty() ? (dzien ? "1" : "0") : z.substr(0, 1);
    r += dzien ? "1" : "0";
  }
  o.klasy.addItem(r);
  dolaczKlase(a, nazwa);
  o.Text1.setText("");
  o.Text1.setFocus();
}

void polaczKlasy(PanelDanych& p, app::Aplikacja& a) {
  using platform::podlacz;
  podlacz(p.klasy.Click, [&a, &p] {
    // The groups box and the day boxes serve teachers as well. otworzDaneNauczycieli hides
    // wyborKlasy(0), so a hidden one means the boxes now belong to the teacher panel and must not
    // be filled from a class.
    if (!p.wyborKlasy(0).visible()) return;
    const int i = p.klasy.listIndex();
    const int D = std::min(a.szk.liczbaDni, 6);
    if (i >= 0)
      for (int d = 1; d <= D; ++d) p.dni(d).setEnabled(true);
    p.wyborKlasy(1).setEnabled(i >= 0);
    const std::string r = i >= 0 ? p.klasy.list(i) : std::string();
    p.Check3d1.setValue(srodek(r, 20, 1) == "1" ? 1 : 0);
    if (i < 0) return;
    for (int d = 1; d <= D; ++d) {
      p.dni(d).setValue(srodek(r, 2L * d + 20, 1) == "1" ? 1 : 0);
      p.zmiany(d).setText(srodek(r, 2L * d + 19, 1));
    }
  });
  podlacz(p.klasy.KeyDown, [&a](int& k, int) {
    if (k == platform::vk::Delete) usun(a);
  });

  podlacz(p.Text1.GotFocus, [&p] {
    p.Check3d1.setEnabled(true);
    p.klasy.setListIndex(-1);
  });
  podlacz(p.Text1.Change, [&p] {
    const std::string t = filtrNazwy(p.Text1.text());
    // Replacing the text ends this pass. The button is set on the pass that finds the text already
    // in its filtered form.
    if (t != p.Text1.text()) {
      p.Text1.setText(t);
      return;
    }
    p.wyborKlasy(0).setEnabled(!t.empty());
  });
  podlacz(p.Text1.KeyPress, [&a, &p](int& k) {
    if (k == 13) {
      k = 0;
      dodajKlaseZPola(a);
      return;
    }
    if (k == '.') {
      k = 0;
      p.Text1.setText("");
      return;
    }
    if (k > 0 && k < 256) k = platform::upper(static_cast<unsigned char>(k));
  });

  for (int i = 0; i <= 1; ++i) {
    podlacz(p.dan(i).KeyDown, [&a, &p, i](int& k, int) {
      if (k == platform::vk::Delete) {
        k = 0;
        p.dan(i).setText("");
      } else if (k == platform::vk::Return) {
        k = 0;
        if (i == 0) {
          zatwierdzLiczbeLekcji(a);
          p.Text1.setFocus();
        } else if (!trybNauczycieli(a)) {
          rezerwujSale(a);
        }
      }
    });
    podlacz(p.dan(i).KeyPress, [](int& k) {
      if (k == 13) k = 0;
    });
    // Leaving either box confirms the lesson count from dan(0). A room is reserved by Enter alone.
    podlacz(p.dan(i).LostFocus, [&a] { zatwierdzLiczbeLekcji(a); });
  }

  for (int d = 1; d <= 6; ++d) {
    podlacz(p.dni(d).Click, [&a, &p, d] {
      // The list handlers also set these boxes from code when a row is selected. Without this
      // test, showing a row would be taken for an edit of it.
      if (!p.dni(d).byUser()) return;
      if (trybNauczycieli(a)) dzienNauczyciela(a, d);
      else kliknietyDzien(a, d);
    });
    podlacz(p.zmiany(d).GotFocus, [&p, d] {
      platform::TextBox& z = p.zmiany(d);
      // Locked without a selected class. Selecting the whole text lets the next key replace the
      // old shift.
      z.setLocked(p.klasy.listIndex() < 0);
      z.setSelStart(0);
      z.setSelLength(static_cast<int>(z.text().size()));
    });
    podlacz(p.zmiany(d).KeyPress, [&a, d](int& k) { klawiszZmiany(a, d, k); });
  }

  podlacz(p.Text6.KeyDown, [&a, &p](int& k, int) {
    a.szk.klasyZmienione = true;
    if (k == platform::vk::Delete) {
      k = 0;
      p.Text6.setText("");
    } else if (k == platform::vk::Return) {
      k = 0;
      zatwierdzZmiane2(a, true);
      p.Text1.setFocus();
    }
  });
  podlacz(p.Text6.KeyPress, [](int& k) {
    if (k == 13) k = 0;
  });
  podlacz(p.Text6.LostFocus, [&a] { zatwierdzZmiane2(a, false); });

  podlacz(p.infoKlas.Click, [&a] {
    auto& u = a.okno.UwagaText;
    if (!u.visible()) {
      u.setText(cp1250(kPomocGrup));
      u.setVisible(true);
    } else {
      u.setText("");
      u.setVisible(false);
    }
  });
}

}  // namespace panel

using namespace panel;

void otworzDaneKlas(app::Aplikacja& a) {
  auto& o = a.okno;
  auto& s = a.szk;
  s.poprzedniaLiczbaLekcji = 0;
  o.Panel3D2.setWidth(3345);
  o.Panel3D2.setHeight(5500);
  o.Label9.setCaption(kTytulKlas);
  o.Label9.move(0, 105, o.Panel3D2.width(), 225);
  umiesc(o.label(0), 210, 420, 2400, 255);
  umiesc(o.label(2), 210, 700, 2235, 255);
  umiesc(o.label(1), 210, 980, 2400, 255);
  umiesc(o.label(3), 210, 1290, 2235, 255);
  o.label(2).setCaption("Nazwa klasy :");
  o.label(3).setCaption(cp1250("Czy podział na grupy:"));
  umiesc(o.dan(0), 2630, 450, 330, 195);
  umiesc(o.Text1, 2630, 720, 330, 195);
  umiesc(o.dan(1), 2630, 990, 330, 195);
  umiesc(o.Check3d1, 2460, 1260, 780, 255);
  umiesc(o.klasy, 210, 1575, 825, 2565);
  umiesc(o.Panel3D3, 1350, 1575, 1695, 550 + 300 * s.liczbaDni);
  o.Label1.setVisible(true);
  o.Label4.setVisible(true);
  umiesc(o.Label6, 240, 5100, 1950, 255);
  umiesc(o.Text6, 2200, 5100, 200, 195);
  umiesc(o.wyborKlasy(1), 1980, 3900, 1170, 315);
  umiesc(o.wyborKlasy(0), 1980, 4320, 1170, 315);
  umiesc(o.wyborKlasy(2), 210, 4305, 1170, 315);
  umiesc(o.infoKlas, 210, 4680, 1170, 315);
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &o.Text4, &o.Label2, &o.kod, &o.Text2, &o.nau, &o.Label7, &o.Label5, &o.Text5, &o.List1,
           &o.wydruk_plik, &o.export_exel, &o.grid, &o.Command1, &o.klawisz_druk, &o.koniec_grid})
    c->setVisible(false);
  o.Panel3D2.setVisible(true);

  // Both numbers are shown one lower than they are stored, matching the + 1 in
  // zatwierdzLiczbeLekcji and zatwierdzZmiane2.
  o.dan(0).setText(std::to_string(s.liczbaLekcji - 1));
  o.Text6.setText(std::to_string(s.zmiana2Od - 1));
  o.Text1.setText("");
  o.klasy.setListIndex(-1);
  // The groups box is shared with the teacher panel, which leaves it at its
  // needs-a-room "Tak": a class opens unsplit until the user ticks it.
  o.Check3d1.setValue(0);
  o.wyborKlasy(0).setEnabled(false);
  o.wyborKlasy(1).setEnabled(false);

  ulozDni(a, true);
  // A new class starts with its days ticked. The boxes stay disabled until a class is selected,
  // when the Click handler of klasy enables them.
  for (int d = 1; d <= std::min(s.liczbaDni, 6); ++d) {
    o.dni(d).setValue(1);
    o.dni(d).setEnabled(false);
    o.Option3d(d).setValue(false);
  }
  zablokujMenu(a);
  // The GotFocus handler of Text1 also enables the groups box, which pokazNauczyciela may have
  // left disabled.
  o.Text1.setFocus();
}

}  // namespace school_data
