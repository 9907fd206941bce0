#include "timetable/sale_nauczyciela.h"

#include "platform/cp1250.h"
#include "platform/errors.h"
#include "app/aplikacja.h"
#include "shell/sloty.h"
#include "timetable/edycja_klas.h"
#include "timetable/pule.h"
#include "timetable/sale.h"
#include "timetable/komorki_planu.h"

namespace timetable {

using school_data::numerKlasy;

using platform::step;

namespace {

std::string& dzien(std::array<std::string, 7>& plany, int d) { return plany.at(static_cast<size_t>(d)); }

// The room exchange with the selection state: salaZajeta 1 and "Sala zajęta."
// on a refusal, else wolneSaleLekcji receives the row's list.
void wymienSaleLekcji(app::Aplikacja& a, int d, int r, const std::string& stara, const std::string& nowa) {
  auto& w = a.zaznaczenie;
  w.salaZajeta = 0;
  const WymianaSali z = wymienSale(a.dokument(), d, r, stara, nowa);
  if (z.zajeta) {
    w.salaZajeta = 1;
    a.zapytaj(platform::cp1250("Sala zajęta."), 0);
    return;
  }
  if (z.wymieniona) w.wolneSaleLekcji = z.lista;
}

}  // namespace

void zmianaSali(app::Aplikacja& a, int d) {
  auto& w = a.zaznaczenie;
  step([&] {
    const size_t kropka = w.wpis.size() > 2 ? w.wpis.find('.', 2) : std::string::npos;
    if (kropka != std::string::npos) w.wpis[kropka] = ' ';
    w.salaZajeta = 0;
    const int r = static_cast<int>(w.pozycjaKlasy);
    (void)wez(a.plan.planKlasPrzedmiotow[static_cast<size_t>(d)], w.pozycjaPrzedmiotu, 6);  // the lesson's cell
    // The old room is the one the cell's lesson holds: a cell without a
    // lesson (a free cell given a text) booked nothing and gives nothing back.
    const std::string stara = salaLekcji(a, d, r, w.pozycjaPrzedmiotu);
    // The new room: the tail of the typed text.
    wymienSaleLekcji(a, d, r, stara, salaZWpisu(w.wpis));
  });
}

void usunSaleNauczyciela(app::Aplikacja& a, int d) {
  auto& o = a.okno;
  auto& w = a.zaznaczenie;
  const auto& s = a.szk;
  auto& p = a.plan;
  platform::Grid& n = o.naucz(d);
  const int r = n.row(), c = n.col();
  step([&] {
    // The lesson's cells.
    w.pozycjaKlasy = r;
    w.indeksKolumny = c;
    const long S = komorkaNauczyciela(s, c, r);
    std::string& planN = dzien(p.planNauczycieli, d);
    const int k = numerKlasy(s, wez(planN, S, 2));
    if (k == 0) throw platform::RuntimeError(platform::err::InvalidCall, "no class in the teacher cell");
    const int N = s.liczbaKolumnKlas();
    w.pozycjaPrzedmiotu = 7L * (static_cast<long>(r) * N + k - 1) + 1;
    const long P = static_cast<long>(r) * dlugoscWiersza(s) + 3L * k - 2;
    // The old room goes back; there is no new one.
    w.wpis = "     ";
    n.setText(w.wpis);
    zmianaSali(a, d);
    w.wpis.clear();
    if (n.row() == r) o.Text3.setText(w.wolneSaleLekcji);
    // The teacher cell without its room.
    pisz(planN, "   ", S + 2);
    n.setTextMatrix(r, c, wez(planN, S, 5));
    planZmieniony(a);
    // The class cell keeps the teacher's code only, unless its text holds a "-".
    std::string& przedmioty = dzien(p.planKlasPrzedmiotow, d);
    if (wez(przedmioty, w.pozycjaPrzedmiotu, 6).find('-') == std::string::npos) {
      const std::string tekst = wez(dzien(p.planKlas, d), P, 2) + "    ";
      pisz(przedmioty, tekst, w.pozycjaPrzedmiotu);
      if (p.klasaWWidokuPrzedmiotow.get(k, d) == -1)
        o.klasa(d).setTextMatrix(r, p.kolumnaKlasy.get(k, d), tekst);
    }
  });
  // The teacher grid shows the cell again.
  step([&] {
    n.setVisible(true);
    n.setFocus();
    if (n.row() != r || n.col() != c) n.selectCell(r, c);
  });
}

void zatwierdzWpisNauczyciela(app::Aplikacja& a, int d) {
  auto& o = a.okno;
  auto& w = a.zaznaczenie;
  const auto& s = a.szk;
  auto& p = a.plan;
  platform::Grid& n = o.naucz(d);
  const int wiersz = n.row(), kolumna = n.col();
  const int r = static_cast<int>(w.pozycjaKlasy), c = w.indeksKolumny;
  step([&] {
    // The typed text into the cell.
    if (!w.wpis.empty() && w.wpis.back() == '\r') w.wpis.pop_back();
    n.setTextMatrix(r, c, w.wpis);
    // A subject text has at least three characters, the third no digit 1 to 9.
    if (w.wpis.size() <= 2 || (w.wpis[2] >= '1' && w.wpis[2] <= '9')) {
      n.setTextMatrix(r, c, "");
      w.wpis.clear();
      a.zapytaj(platform::cp1250("Nazwa przedmiotu musi mieć co najmniej trzy znaki (może być spacja). ") +
                    "\n\r" + "Popraw.",
                0);
      return;
    }
    // The lesson's teacher cell and its class.
    w.wpis = shell::wLewo(w.wpis, 6);
    const long S = komorkaNauczyciela(s, c, r);
    std::string& planN = dzien(p.planNauczycieli, d);
    const std::string kodKlasy = wez(planN, S, 2);
    // A room right after the class code goes into the teacher cell as
    // typed, the class cell unchanged. The room the lesson held goes back to
    // the free rooms, and a general room typed here is taken as any booking
    // takes it (refused when it is in use), so that no room is lost or held
    // twice.
    if (platform::upper(w.wpis.substr(0, 2)) == platform::upper(kodKlasy)) {
      const std::string sala = platform::upper(w.wpis.substr(2, 3));
      wymienSaleLekcji(a, d, r, wpisSali(wez(planN, S + 2, 3)), wpisSali(sala));
      if (w.salaZajeta == 1) {
        w.salaZajeta = 0;
        w.wpis.clear();
        n.setTextMatrix(r, c, "??????");
        return;
      }
      if (n.row() == r) o.Text3.setText(w.wolneSaleLekcji);
      pisz(planN, sala, S + 2);
      n.setTextMatrix(r, c, platform::upper(wez(planN, S, 5)));
      planZmieniony(a);
      return;
    }
    // A subject text: its room is booked through the exchange.
    zmianaSali(a, d);
    if (w.salaZajeta == 1) {
      w.salaZajeta = 0;
      w.wpis.clear();
      n.setTextMatrix(r, c, "??????");
      return;
    }
    if (n.row() == r) o.Text3.setText(w.wolneSaleLekcji);
    const std::string sala = salaZTekstu(w.wpis);
    pisz(planN, sala, S + 2);
    if (n.row() != r || n.col() != c) n.selectCell(r, c);
    n.setTextMatrix(r, c, wez(planN, S, 5));
    planZmieniony(a);
    std::string& przedmioty = dzien(p.planKlasPrzedmiotow, d);
    if (wez(przedmioty, w.pozycjaPrzedmiotu, 6).find('-') == std::string::npos) {
      const int k = numerKlasy(s, kodKlasy);
      if (p.klasaWWidokuPrzedmiotow.get(k, d) == -1) {
        if (sala != "   ") w.wpis = w.wpis.substr(0, 3) + sala;
        o.klasa(d).setTextMatrix(r, p.kolumnaKlasy.get(k, d), platform::lower(w.wpis));
      }
      pisz(przedmioty, platform::lower(w.wpis), w.pozycjaPrzedmiotu);
    }
    w.wpis.clear();
  });
  // The grid as it was when Enter was released.
  step([&] {
    n.setVisible(true);
    if (n.row() != wiersz || n.col() != kolumna) n.selectCell(wiersz, kolumna);
  });
}

}  // namespace timetable
