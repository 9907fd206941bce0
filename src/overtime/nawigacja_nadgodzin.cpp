// The overtime window's teachers: the code box and the arrows, the record
// shown in the header boxes, the grid and the month totals, what the header
// boxes keep, and the clearing before a statement is built anew.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "app/aplikacja.h"
#include "overtime/czyszczenie_zestawienia.h"
#include "overtime/godziny.h"
#include "overtime/okno_nadgodzin.h"
#include "overtime/pola.h"
#include "platform/cp1250.h"
#include "platform/errors.h"

namespace overtime {

using platform::step;

namespace {

// Text fields of a record are held at a fixed width: longer text is cut and shorter text filled
// with spaces, so "maj" at width 5 becomes "maj" and two spaces.
std::string naPole(const std::string& t, size_t szerokosc) {
  std::string r = t.substr(0, std::min(t.size(), szerokosc));
  r.resize(szerokosc, ' ');
  return r;
}

// The leading number of a box, rounded to the nearest integer and held to
// the record's 16-bit field.
int16_t liczbaPola(const std::string& t) {
  // A typed 40000 is stored as 32767: the clamp has to come before the cast, which alone would not
  // keep the nearest value.
  const long v = najblizsza(static_cast<double>(wartoscPola(t)));
  return static_cast<int16_t>(std::clamp<long>(v, INT16_MIN, INT16_MAX));
}

// Teachers count from 1, so an empty statement fails this test whatever biezacyNauczyciel holds.
bool wZestawieniu(const Nadgodziny& n) {
  return n.biezacyNauczyciel >= 1 && n.biezacyNauczyciel <= n.liczbaWZestawieniu;
}

}  // namespace

// Runs on Change of the code box, so other code switches the teacher by setting that box's text.
// The code is looked up in listaKodow, and the place found sets biezacyNauczyciel and with it the
// record. A text that is not two characters long, or a code not in the list, leaves the current
// teacher as it was.
void pokazNauczyciela(app::Aplikacja& a) {
  Godziny& g = a.godziny;
  Nadgodziny& n = a.ndg;
  platform::TextBox& kod = g.Text1(1);
  if (g.grid1.row() == 0) g.grid1.setRow(1);
  if (n.liczbaWZestawieniu == 0 || kod.text().size() != 2) return;
  const std::string duze = platform::upper(kod.text());
  if (duze != kod.text()) {
    // The box shows the code in capitals; its Change shows the teacher.
    kod.setText(duze);
    return;
  }
  // Both characters stay selected, so the next code typed replaces this one.
  kod.setSelStart(0);
  kod.setSelLength(2);
  const size_t p = n.listaKodow.find(duze);
  if (p == std::string::npos) return;
  // A teacher takes three characters in listaKodow, so position 6 gives 6 / 3 + 1 = 3, the third
  // teacher. zmienNauczyciela() goes the other way with 3t - 3.
  n.biezacyNauczyciel = static_cast<int>(najblizsza(static_cast<double>(p) / 3.0 + 1.0));
  RozliczenieNauczyciela& r = biezacy(a);

  g.Text1(4).setText(std::to_string(r.etat));
  g.label.setText(pokazPole(r.nazwisko));
  g.Text1(2).setText(pokazPole(r.miesiac));
  g.Text1(6).setText(pokazPole(r.dataZestawienia));
  g.Text1(3).setText(std::to_string(r.wymiar));
  g.Text1(5).setText(std::to_string(r.dniPracy));

  platform::Grid& s = g.grid1;
  for (int w = 1; w <= 6; ++w) {
    if (!tydzienDatowany(r, w)) continue;
    s.setTextMatrix(w, kolumna::Daty, pokazPole(r.odDo[static_cast<size_t>(w - 1)]));
    for (int d = 1; d <= 6; ++d) {
      const auto i = static_cast<size_t>(RozliczenieNauczyciela::indeks(w, d));
      s.setTextMatrix(w, kolumna::zw(d), r.zwolnienia[i]);
      s.setTextMatrix(w, kolumna::pl(d), tekstPl(r.lekcjePlanowane[i]));
      s.setTextMatrix(w, kolumna::k(d), pokazPole(r.kolka[i]));
      s.setTextMatrix(w, kolumna::z(d), pokazPole(r.zastepstwa[i]));
    }
    const auto t = static_cast<size_t>(w - 1);
    // r refers to the record itself, so wyczyscZero() works on the stored strings and has to run
    // before pokazPole() reads them below.
    wyczyscZero(r.nadgodzinyPlk[t]);
    wyczyscZero(r.nadgodzinyRazem[t]);
    s.setTextMatrix(w, kolumna::SumaPlk, pokazPole(r.sumaPlk[t]));
    s.setTextMatrix(w, kolumna::SumaK, pokazPole(r.sumaK[t]));
    s.setTextMatrix(w, kolumna::SumaZ, pokazPole(r.sumaZ[t]));
    s.setTextMatrix(w, kolumna::NadgodzinyPlk, pokazPole(r.nadgodzinyPlk[t]));
    s.setTextMatrix(w, kolumna::NadgodzinyZ, pokazPole(r.nadgodzinyZ[t]));
    s.setTextMatrix(w, kolumna::NadgodzinyRazem, pokazPole(r.nadgodzinyRazem[t]));
  }
  // Elements 0 to 5 hold the weeks and element 6 the month.
  for (std::string* f : {&r.nadgodzinyPlk[6], &r.nadgodzinyZ[6], &r.nadgodzinyRazem[6]}) wyczyscZero(*f);
  g.razem(1).setCaption(pokazPole(r.nadgodzinyPlk[6]));
  g.razem(2).setCaption(pokazPole(r.nadgodzinyZ[6]));
  g.razem(3).setCaption(pokazPole(r.nadgodzinyRazem[6]));
  kod.setFocus();
}

void zmienNauczyciela(app::Aplikacja& a, int kierunek) {
  Godziny& g = a.godziny;
  Nadgodziny& n = a.ndg;
  g.Panel3d4.setVisible(false);
  g.grid1.setVisible(false);
  // A return in this lambda leaves only the step, so the grid is shown again even when the list is
  // empty.
  step([&] {
    const int N = static_cast<int>(n.listaKodow.size() / 3);
    if (N == 0) return;
    int t;
    // With three teachers, next from 3 goes to 1 and previous from 1 goes to 3.
    if (kierunek > 0) t = n.biezacyNauczyciel >= N ? 1 : n.biezacyNauczyciel + 1;
    else t = n.biezacyNauczyciel < 2 ? N : n.biezacyNauczyciel - 1;
    if (t < 1 || t > N) t = 1;
    n.biezacyNauczyciel = t;
    g.Text1(1).setText(n.listaKodow.substr(static_cast<size_t>(3 * t - 3), 2));
  });
  g.grid1.setVisible(true);
}

void opuszczonoPole(app::Aplikacja& a, int i) {
  Godziny& g = a.godziny;
  Nadgodziny& n = a.ndg;
  // The date belongs to the whole statement, so it goes into every record, as the month does in
  // case 2.
  if (i == 6) {
    const std::string data = naPole(pokazPole(g.Text1(6).text()), 10);
    for (int t = 1; t <= n.liczbaWZestawieniu; ++t) n.rekord(t).dataZestawienia = data;
    return;
  }
  if (!wZestawieniu(n)) return;
  RozliczenieNauczyciela& r = biezacy(a);
  // Only in manual mode do the typed working days, etat and name reach the record; in automatic
  // mode the etat box is set back from it.
  const bool reczny = !g.automatyka();
  switch (i) {
    case 3: {
      platform::TextBox& t = g.Text1(3);
      // An empty box or a zero takes the default hours before the value is stored.
      if (t.text() == "0" || t.text().empty()) t.setText(std::to_string(a.ust.wymiarDomyslny));
      r.wymiar = liczbaPola(t.text());
      break;
    }
    case 5:
      if (reczny) r.dniPracy = liczbaPola(g.Text1(5).text());
      break;
    case 2: {
      const std::string miesiac = naPole(g.Text1(2).text(), 20);
      for (int t = 1; t <= n.liczbaWZestawieniu; ++t) n.rekord(t).miesiac = miesiac;
      break;
    }
    case 4:
      if (reczny) r.etat = liczbaPola(g.Text1(4).text());
      else g.Text1(4).setText(std::to_string(r.etat));
      break;
    case 0:
      if (reczny) r.nazwisko = naPole(pokazPole(g.label.text()), 20);
      break;
    default:
      break;
  }
}

void wyczyscOkno(app::Aplikacja& a) {
  Godziny& g = a.godziny;
  if (a.szk.kodyNauczycieli.empty() && a.ndg.listaKodow.empty()) return;
  const std::string dzis = dzisiaj(a);
  // Rows start at 1 because row 0 holds the column captions, which are written only at load.
  for (int i = 1; i <= 6; ++i) {
    g.grid1.setTextMatrix(i, kolumna::Daty, "");
    g.Text1(6).setText(dzis);
    for (int c = 1; c <= 30; ++c) g.grid1.setTextMatrix(i, c, "");
  }
  for (int i = 1; i <= 3; ++i) g.razem(i).setCaption("");
}

void noweZestawienie(app::Aplikacja& a) {
  const bool saNauczyciele = !a.szk.kodyNauczycieli.empty();
  // The statement is cleared before the window, since wyczyscOkno() tests the code list as it
  // stands afterwards.
  wyczyscZestawienie(a.ndg, dzisiaj(a), saNauczyciele);
  wyczyscOkno(a);
}

}  // namespace overtime
