// The statement grid's entry rules: week dates, sick days, weekly clubs and
// the clubs that did not take place, substitutions, planned lessons typed in
// manual mode, and their removal. Each entry changes the shown teacher's
// record, shows it in the grid, and has the settlement module recompute the
// week.
#include <algorithm>
#include <cstdint>
#include <string>

#include "app/aplikacja.h"
#include "overtime/godziny.h"
#include "overtime/okno_nadgodzin.h"
#include "overtime/pola.h"
#include "overtime/przeliczenia.h"
#include "platform/errors.h"

namespace overtime {

namespace {

using R_ = RozliczenieNauczyciela;

size_t ix(int w, int d) { return static_cast<size_t>(R_::indeks(w, d)); }

const std::string kPuste2 = "  ";

bool datowany(const R_& r, int w) { return tydzienDatowany(r, w); }

// A weekday is marked when a week holds a sick day or a club that did not
// take place on it: it takes no weekly clubs and no typed planned lessons.
bool oznaczony(const R_& r, int d) {
  for (int w = 1; w <= 6; ++w)
    if (pokazPole(r.zwolnienia[ix(w, d)]) == "zw" || pokazPole(r.kolka[ix(w, d)]) == "n") return true;
  return false;
}

std::string pole2(const std::string& t) {
  std::string r = t.substr(0, std::min<size_t>(t.size(), 2));
  r.resize(2, ' ');
  return r;
}

int16_t etatZ(long v) { return static_cast<int16_t>(std::clamp<long>(v, INT16_MIN, INT16_MAX)); }

// A whole number of lessons as the grid shows it after a change: rounded,
// empty for 0.
std::string calkowita(float v) {
  const long n = najblizsza(static_cast<double>(v));
  return n == 0 ? std::string() : std::to_string(n);
}

void pokazEtat(app::Aplikacja& a) { a.godziny.Text1(4).setText(std::to_string(biezacy(a).etat)); }

void pokazWynik(app::Aplikacja& a, const Przeliczenie& p, int kolumnaPrzed) {
  Godziny& g = a.godziny;
  for (const Komorka& k : p.komorki) g.grid1.setTextMatrix(k.wiersz, k.kolumna, k.tekst);
  for (int i = 1; i <= 3; ++i)
    if (p.razem[static_cast<size_t>(i)]) g.razem(i).setCaption(*p.razem[static_cast<size_t>(i)]);
  if (p.etat) g.Text1(4).setText(std::to_string(*p.etat));
  g.grid1.setCol(p.kolumnaZero ? 0 : kolumnaPrzed);
}

// Column 0: the week's dates.
void wpiszDate(app::Aplikacja& a, int R, int znak) {
  Godziny& g = a.godziny;
  Nadgodziny& n = a.ndg;
  platform::Grid& s = g.grid1;
  if (znak == platform::vk::Back) return;
  if (znak != platform::vk::Return) {
    const std::string t = s.textMatrix(R, 0) + static_cast<char>(znak);
    s.setTextMatrix(R, 0, t);
    std::string data = t.substr(0, std::min<size_t>(t.size(), 10));
    data.resize(10, ' ');
    biezacy(a).odDo[static_cast<size_t>(R - 1)] = data;
    n.rekord(1).odDo[static_cast<size_t>(R - 1)] = data;
    return;
  }
  g.Panel3D2.setVisible(false);
  const std::string tekst = s.textMatrix(R, 0);
  if (wartoscPola(tekst) <= 0) return;
  std::string data = pokazPole(tekst).substr(0, 10);
  data.resize(10, ' ');
  for (int t = 1; t <= n.liczbaWZestawieniu; ++t) {
    R_& r = n.rekord(t);
    r.odDo[static_cast<size_t>(R - 1)] = data;
    r.lekcjePlanowane = r.lekcjeZPlanu;
    r.kolka = r.kolkaWpisane;
  }
  przeliczWszystkichOkna(a, R);
  const R_& r = biezacy(a);
  for (int d = 1; d <= 6; ++d) {
    s.setTextMatrix(R, kolumna::pl(d), calkowita(r.lekcjeZPlanu[ix(R, d)]));
    s.setTextMatrix(R, kolumna::k(d), pokazPole(r.kolkaWpisane[ix(R, d)]));
  }
  s.setCol(0);
}

// A digit typed into a k column (kolka) or, in manual mode, a pl column
// (planowane): the weekday's value in every dated week, and etat follows.
void wpiszTygodniowo(app::Aplikacja& a, int R, int d, int cyfra, bool planowane) {
  Godziny& g = a.godziny;
  platform::Grid& s = g.grid1;
  R_& r = biezacy(a);
  const int c = planowane ? kolumna::pl(d) : kolumna::k(d);
  r.etat = etatZ(najblizsza(r.etat - static_cast<double>(wartoscPola(s.textMatrix(R, c)))));
  const std::string t(1, static_cast<char>('0' + cyfra));
  bool pierwszy = true, bylDatowany = false;
  for (int j = 1; j <= 6; ++j) {
    if (datowany(r, j)) {
      bylDatowany = true;
      s.setTextMatrix(j, c, t);
      if (planowane) r.lekcjePlanowane[ix(j, d)] = static_cast<float>(cyfra);
      else r.kolka[ix(j, d)] = pole2(t);
      if (pierwszy) {
        r.etat = etatZ(najblizsza(static_cast<double>(r.etat) + cyfra));
        pokazEtat(a);
        pierwszy = false;
      }
      s.setRow(j);
      przeliczTydzienOkna(a, j);
    }
    if (planowane) r.lekcjeZPlanu[ix(j, d)] = bylDatowany ? static_cast<float>(cyfra) : 0.0f;
    else r.kolkaWpisane[ix(j, d)] = bylDatowany ? pole2(t) : kPuste2;
  }
  s.setRow(R);
}

// "n" in a k column: the club of that day did not take place; its hours
// count as planned lessons.
void kolkoNieOdbylo(app::Aplikacja& a, int R, int d) {
  platform::Grid& s = a.godziny.grid1;
  R_& r = biezacy(a);
  const int c = s.col();
  r.lekcjePlanowane[ix(R, d)] += static_cast<float>(wartoscPola(r.kolka[ix(R, d)]));
  r.kolka[ix(R, d)] = "n ";
  s.setTextMatrix(R, kolumna::k(d), "n");
  s.setTextMatrix(R, kolumna::pl(d), tekstPl(r.lekcjePlanowane[ix(R, d)]));
  przeliczTydzienOkna(a, R);
  s.setRow(R);
  s.setCol(c);
}

// "z" in a zw column: a sick day. The credit is worked out first, so that a
// teacher without work days is refused before anything is stored.
void zwolnienie(app::Aplikacja& a, int R, int d) {
  platform::Grid& s = a.godziny.grid1;
  R_& r = biezacy(a);
  const double v = static_cast<double>(r.lekcjeZPlanu[ix(R, d)]) + static_cast<double>(wartoscPola(r.kolkaWpisane[ix(R, d)]));
  const std::string kredyt = kredytZwolnienia(r.etat, r.wymiar, r.dniPracy, v);
  s.setTextMatrix(R, kolumna::zw(d), "zw");
  r.zwolnienia[ix(R, d)] = "zw";
  r.kolka[ix(R, d)] = kPuste2;
  r.zastepstwa[ix(R, d)] = kPuste2;
  s.setTextMatrix(R, kolumna::k(d), "");
  s.setTextMatrix(R, kolumna::z(d), "");
  r.lekcjePlanowane[ix(R, d)] = liczbaKredytu(kredyt);
  s.setTextMatrix(R, kolumna::pl(d), kredyt == "0" ? std::string() : kredyt);
  przeliczTydzienOkna(a, R);
  przeliczZastepstwaOkna(a, R);
}

void zastepstwo(app::Aplikacja& a, int R, int d, int cyfra) {
  R_& r = biezacy(a);
  if (pokazPole(r.zwolnienia[ix(R, d)]) == "zw") return;
  const std::string t(1, static_cast<char>('0' + cyfra));
  a.godziny.grid1.setTextMatrix(R, kolumna::z(d), t);
  r.zastepstwa[ix(R, d)] = pole2(t);
  przeliczZastepstwaOkna(a, R);
}

void wpisz(app::Aplikacja& a, int znak) {
  Godziny& g = a.godziny;
  platform::Grid& s = g.grid1;
  const int R = s.row(), c = s.col();
  if (R < 1 || R > 6) return;
  if (c == kolumna::Daty) {
    wpiszDate(a, R, znak);
    return;
  }
  if (c < 1 || c > 24) return;
  R_& r = biezacy(a);
  if (!datowany(r, R)) return;
  const int d = (c + 3) / 4;
  const bool cyfra = znak >= '1' && znak <= '9';
  const char maly = static_cast<char>(znak >= 'A' && znak <= 'Z' ? znak - 'A' + 'a' : znak);
  if (c == kolumna::k(d)) {
    if (cyfra && !oznaczony(r, d)) wpiszTygodniowo(a, R, d, znak - '0', false);
    else if ((maly == 'n' || maly == 'z') && wartoscPola(r.kolka[ix(R, d)]) > 0) kolkoNieOdbylo(a, R, d);
  } else if (c == kolumna::z(d)) {
    if (cyfra) zastepstwo(a, R, d, znak - '0');
  } else if (c == kolumna::zw(d)) {
    if (maly == 'z') zwolnienie(a, R, d);
  } else if (c == kolumna::pl(d)) {
    if (cyfra && !g.automatyka() && !oznaczony(r, d)) wpiszTygodniowo(a, R, d, znak - '0', true);
  }
}

}  // namespace

// ---------------------------------------------------------------- recomputation

void przeliczTydzienOkna(app::Aplikacja& a, int R) {
  const int c = a.godziny.grid1.col();
  pokazWynik(a, przeliczTydzien(biezacy(a), R), c);
}

void przeliczZastepstwaOkna(app::Aplikacja& a, int R) {
  const int c = a.godziny.grid1.col();
  pokazWynik(a, przeliczZastepstwa(biezacy(a), R), c);
}

void przeliczWszystkichOkna(app::Aplikacja& a, int R) {
  platform::Grid& s = a.godziny.grid1;
  const int c = s.col();
  s.setCol(1);
  const Przeliczenie p = przeliczWszystkich(a.ndg, R);
  pokazWynik(a, p, c);
  s.setRow(R);
  s.setCol(0);
}

// ---------------------------------------------------------------- keys

void klawiszSiatki(app::Aplikacja& a, int& znak) {
  if (a.ndg.liczbaWZestawieniu == 0) return;
  try {
    wpisz(a, znak);
  } catch (...) {
    platform::currentErrorNumber();
    bledneDane(a);
  }
}

void usunWpis(app::Aplikacja& a) {
  if (a.ndg.liczbaWZestawieniu == 0) return;
  Godziny& g = a.godziny;
  platform::Grid& s = g.grid1;
  const int R = s.row(), c = s.col();
  if (R < 1 || R > 6 || c < 0 || c > 24) return;
  platform::step([&] {
    if (c == kolumna::Daty) {
      s.setTextMatrix(R, 0, "");
      return;
    }
    R_& r = biezacy(a);
    const int d = (c + 3) / 4;
    const size_t i = ix(R, d);
    // The circles' or the planned lessons' column of the day emptied: its
    // value leaves the rate, the dated rows lose what they show (`widoczne`)
    // and every row what was entered or planned (`wpisane`).
    const auto usunKolumne = [&](auto&& widoczne, auto&& wpisane) {
      const long v = wartoscPola(s.textMatrix(R, c));
      if (v > 0) {
        r.etat = etatZ(std::max<long>(0, najblizsza(static_cast<double>(r.etat) - static_cast<double>(v))));
        pokazEtat(a);
      }
      for (int j = 1; j <= 6; ++j) {
        if (datowany(r, j)) {
          s.setTextMatrix(j, c, "");
          widoczne(ix(j, d));
          s.setRow(j);
          przeliczTydzienOkna(a, j);
        }
        wpisane(ix(j, d));
      }
      s.setRow(R);
    };
    if (c == kolumna::zw(d)) {
      s.setTextMatrix(R, c, "");
      r.zwolnienia[i] = kPuste2;
      r.kolka[i] = r.kolkaWpisane[i];
      r.lekcjePlanowane[i] = r.lekcjeZPlanu[i];
      const std::string k = pokazPole(r.kolkaWpisane[i]);
      s.setTextMatrix(R, kolumna::k(d), k == "0" ? std::string() : k);
      s.setTextMatrix(R, kolumna::pl(d), calkowita(r.lekcjePlanowane[i]));
      przeliczTydzienOkna(a, R);
      przeliczZastepstwaOkna(a, R);
    } else if (c == kolumna::k(d)) {
      if (oznaczony(r, d)) {
        if (pokazPole(r.kolka[i]) != "n") return;
        r.kolka[i] = r.kolkaWpisane[i];
        s.setTextMatrix(R, c, pokazPole(r.kolkaWpisane[i]));
        r.lekcjePlanowane[i] -= static_cast<float>(wartoscPola(r.kolkaWpisane[i]));
        const std::string pl = tekstPl(r.lekcjePlanowane[i]);
        s.setTextMatrix(R, kolumna::pl(d), pl.empty() ? std::string("0") : pl);
        przeliczTydzienOkna(a, R);
        return;
      }
      usunKolumne([&](size_t j) { r.kolka[j] = kPuste2; }, [&](size_t j) { r.kolkaWpisane[j] = kPuste2; });
    } else if (c == kolumna::z(d)) {
      s.setTextMatrix(R, c, "");
      r.zastepstwa[i] = kPuste2;
      przeliczZastepstwaOkna(a, R);
    } else if (c == kolumna::pl(d)) {
      if (g.automatyka() || oznaczony(r, d)) return;
      usunKolumne([&](size_t j) { r.lekcjePlanowane[j] = 0; }, [&](size_t j) { r.lekcjeZPlanu[j] = 0; });
    }
  });
  s.setCol(c);
}

void klawiszWDolSiatki(app::Aplikacja& a, int kod) {
  if (a.ndg.liczbaWZestawieniu == 0) return;
  platform::Grid& s = a.godziny.grid1;
  if (kod == platform::vk::Delete) {
    usunWpis(a);
  } else if (kod == platform::vk::Back && s.col() == kolumna::Daty && s.row() >= 1) {
    std::string t = s.textMatrix(s.row(), 0);
    if (!t.empty()) t.pop_back();
    s.setTextMatrix(s.row(), 0, t);
  }
}

}  // namespace overtime
