#include "timetable/lekcja.h"

#include <optional>
#include <vector>

#include "platform/cp1250.h"
#include "platform/errors.h"
#include "shell/sloty.h"
#include "timetable/blokady.h"
#include "timetable/komorki_planu.h"
#include "timetable/pule.h"
#include "timetable/sale.h"
#include "timetable/ulozone_lekcje.h"

namespace timetable {

using platform::kod48;
using platform::znak48;
using school_data::numerNauczyciela;
using shell::szukaj;
using shell::wstaw;
using shell::wytnij;

namespace {

bool maleLitery(std::string_view s) { return platform::lower(s) == s; }
bool wielkaLitera(std::string_view s) { return platform::lower(s) != s; }

// The room flag of teacher t: the third character of the teacher's entry.
char flagaSali(const school_data::DaneSzkoly& s, int t) { return s.kodyNauczycieli[static_cast<size_t>(4 * (t - 1) + 2)]; }

// The strings of the plan that a change of day d writes.
struct Kopie {
  std::string planKlas, planPrzedmiotow, planNauczycieli, pulaKlas, pulaNauczycieli, zajeteSale, lekcjeBezSali,
      wolneSale;

  static Kopie z(const Plan& p, size_t D) {
    return {p.planKlas[D], p.planKlasPrzedmiotow[D], p.planNauczycieli[D], p.pulaKlas, p.pulaNauczycieli,
            p.zajeteSale, p.lekcjeBezSali, p.wolneSale};
  }
  void przejmij(Plan& p, size_t D) {
    p.planKlas[D] = std::move(planKlas);
    p.planKlasPrzedmiotow[D] = std::move(planPrzedmiotow);
    p.planNauczycieli[D] = std::move(planNauczycieli);
    p.pulaKlas = std::move(pulaKlas);
    p.pulaNauczycieli = std::move(pulaNauczycieli);
    p.zajeteSale = std::move(zajeteSale);
    p.lekcjeBezSali = std::move(lekcjeBezSali);
    p.wolneSale = std::move(wolneSale);
  }
};

// The strings a change works on: its own copies, taken over whole when the
// change has worked out, or the plan's strings themselves when the caller
// keeps a copy of its own to come back to.
struct Cel {
  std::string &planKlas, &planPrzedmiotow, &planNauczycieli, &pulaKlas, &pulaNauczycieli, &zajeteSale,
      &lekcjeBezSali, &wolneSale;

  static Cel planu(Plan& p, size_t D) {
    return {p.planKlas[D], p.planKlasPrzedmiotow[D], p.planNauczycieli[D], p.pulaKlas, p.pulaNauczycieli,
            p.zajeteSale, p.lekcjeBezSali, p.wolneSale};
  }
  static Cel kopii(Kopie& k) {
    return {k.planKlas,   k.planPrzedmiotow, k.planNauczycieli, k.pulaKlas, k.pulaNauczycieli,
            k.zajeteSale, k.lekcjeBezSali,   k.wolneSale};
  }
};

}  // namespace

bool zwrocKlaseNauczycielowi(std::string& pulaNauczycieli, std::string_view kodNauczyciela, std::string_view C) {
  const long rekord = znajdzRekord(pulaNauczycieli, kodNauczyciela);
  if (rekord == 0 || koniecRekordu(pulaNauczycieli, rekord) == 0) return false;
  oddajLekcjeNauczycielowi(pulaNauczycieli, rekord, C);
  return true;
}

MiejsceWpisu znajdzMiejsce(const Dokument& dok, int d, int R, int kolumna, std::string_view kod) {
  const auto& s = dok.szk;
  const auto& p = dok.plan;
  const size_t D = static_cast<size_t>(d);
  MiejsceWpisu m;
  m.K = p.klasaKolumny.get(kolumna, d);
  if (m.K < 1 || m.K > s.liczbaKolumnKlas()) throw platform::RuntimeError(platform::err::SubscriptRange);
  m.C = wez(s.kodyKlas, 2L * m.K - 1, 2);
  m.P = komorkaKlasy(s, R, m.K);
  m.pozycjaPrzedmiotu = pozycjaPrzedmiotuKomorki(m.P);
  // The cell's old code and the class's lessons left come from the plan
  // and the pools as they stand now.
  const std::string stary = wez(p.planKlas[D], m.P, 2);
  m.staryKod = (stary == "==" || stary == "  ") ? std::string() : stary;
  m.pozycjaKlasy = rekordKlasy(p, m.C);
  if (m.pozycjaKlasy == 0) throw platform::RuntimeError(platform::err::InvalidCall);
  m.pulaKlasy = pozycjeRekordu(p.pulaKlas, m.pozycjaKlasy);

  m.t = kod.size() == 2 ? numerNauczyciela(s, kod) : 0;
  m.f = m.t > 0 ? 4L * (m.t - 1) + 1 : 0;
  if (m.t > 0) {
    m.S = komorkaNauczyciela(s, m.t, R);
    m.T = wez(p.planNauczycieli[D], m.S, 2);
    m.N = nazwiskoNauczyciela(s, m.t);
    m.flaga = flagaSali(s, m.t);
  }
  m.O = szukaj(s.saleKlas, m.C);
  m.Q = indeksSlotu(s, d, R);

  if (!m.staryKod.empty()) {
    m.tStary = numerNauczyciela(s, m.staryKod);
    if (m.tStary == 0) {
      m.staryNieznany = true;
    } else {
      m.SStary = komorkaNauczyciela(s, m.tStary, R);
      m.flagaStara = flagaSali(s, m.tStary);
    }
  }
  return m;
}

bool grupaZajetegoNauczyciela(const MiejsceWpisu& m, std::string_view kod) {
  return m.t > 0 && maleLitery(kod) && kod != "  " && m.T != ".." && m.T != "  ";
}

bool klasaMaLekcje(const Dokument& dok, int d, const MiejsceWpisu& m, std::string_view kod) {
  const auto& s = dok.szk;
  const std::string& plan = dok.plan.planKlas[static_cast<size_t>(d)];
  const bool grupa = maleLitery(kod);
  if (grupa && m.K > 1 && platform::upper(m.C) == wez(s.kodyKlas, 2L * m.K - 3, 2)) {
    const std::string lewa = wez(plan, m.P - 3, 2);
    if (lewa != "==" && wielkaLitera(lewa)) return true;
  }
  if (!grupa && m.K < s.liczbaKolumnKlas()) {
    const std::string blizniak = wez(s.kodyKlas, 2L * m.K + 1, 2);
    const std::string prawa = wez(plan, m.P + 3, 2);
    if (maleLitery(blizniak) && prawa != "==" && prawa != "  ") return true;
  }
  return false;
}

Okienka okienka(const Dokument& dok, int d, int r, long S, int k) {
  const std::string& plN = dok.plan.planNauczycieli[static_cast<size_t>(d)];
  const int L = dok.szk.liczbaLekcji;
  Okienka o;
  const auto zajety = [&](int j) {
    const std::string c = wez(plN, S - 5L * r + 5L * j, 2);
    return c != "  " && c != "..";
  };
  for (int j = r - 1; j >= 1; --j)
    if (zajety(j)) {
      o.gora = r - j - k;
      break;
    }
  for (int i = r + 1; i <= L; ++i)
    if (zajety(i)) {
      o.dol = i - r - k;
      break;
    }
  return o;
}

namespace {

ZmianaWpisu zmienWpis(Dokument& dok, int d, int R, int kolumna, std::string_view kod, bool naMiejscu) {
  const auto& s = dok.szk;
  auto& p = dok.plan;
  const size_t D = static_cast<size_t>(d);
  std::string wpis(kod);
  MiejsceWpisu m = znajdzMiejsce(dok, d, R, kolumna, wpis);
  if (grupaZajetegoNauczyciela(m, wpis)) wpis = "==";

  ZmianaWpisu z;
  z.R = R;
  z.kolumna = kolumna;
  z.C = m.C;
  z.pozycjaPrzedmiotu = m.pozycjaPrzedmiotu;
  z.pulaKlasy = m.pulaKlasy;
  const std::string B = m.staryKod.empty() ? "==" : m.staryKod;
  const auto odmowa = [&](Odmowa o, const std::string& tekst) {
    z.odmowa = o;
    z.tekstKlasy = tekst;
    return z;
  };

  // A teacher who is busy or does not work at this row.
  if (!m.T.empty() && wpis != "==" && m.T != "  ")
    return odmowa(m.T == ".." ? Odmowa::NauczycielMaWolne : Odmowa::NauczycielMaLekcje, B);
  // The class and its groups, for a teacher free at this row.
  if (wpis != "==" && m.t > 0 && m.T == "  " && klasaMaLekcje(dok, d, m, wpis))
    return odmowa(Odmowa::KlasaMaLekcje, B);
  // The cell's lesson belongs to no teacher: the cell is emptied, nothing
  // else changes.
  if (m.staryNieznany) return odmowa(Odmowa::NieznanyNauczyciel, "  ");

  // Work out the whole change on copies (or in place, see Cel).
  std::optional<Kopie> kopie;
  if (!naMiejscu) kopie = Kopie::z(p, D);
  const Cel k = kopie ? Cel::kopii(*kopie) : Cel::planu(p, D);
  std::string pulaKlasy = m.pulaKlasy;
  const long Q = m.Q;
  const long p0 = m.staryKod.empty() ? 0 : szukaj(m.pulaKlasy, m.staryKod);
  int gStara = 0, gNowa = 0;
  // The old lesson leaves its teacher: the no-room counter, the room back
  // to the free rooms of the slot, the teacher's cell.
  if (m.tStary > 0) {
    if (m.flagaStara == '0' && wez(k.planNauczycieli, m.SStary, 5) != "     ")
      pisz(k.lekcjeBezSali, std::string(1, znak48(kod48(wez(k.lekcjeBezSali, Q, 1)[0]) - 1)), Q);
    const std::string sala = shell::przytnij(wez(k.planNauczycieli, m.SStary + 2, 3));
    const std::string wpisSali = shell::wPrawo(sala, 3) + "_";
    if (shell::wartosc(sala) > 0 && szukaj(s.saleOgolne, wpisSali) > 0) {
      const Zakres zk = wolneSaleSlotu(k.wolneSale, d, R);
      if (!zk.znaleziony()) throw platform::RuntimeError(platform::err::InvalidCall);
      // A room goes back to the free list only once.
      if (!maSale(shell::srodek(k.wolneSale, zk.poczatek, zk.dlugosc()), wpisSali))
        wstaw(k.wolneSale, wpisSali, zk.koniec);
    }
    pisz(k.planNauczycieli, "     ", m.SStary);
  }
  // The old lesson back into the class's list.
  std::string& L = pulaKlasy;
  if (!m.staryKod.empty()) {
    if (p0 > 0)
      wstaw(L, m.staryKod + " ", p0);
    else if (wielkaLitera(m.staryKod))
      L += m.staryKod + ".";
    else
      L.insert(0, m.staryKod + ".");
    gStara = (m.flagaStara == '1' && m.O == 0) ? 1 : 0;
  }
  const long pw = szukaj(L, wpis);
  const auto zastapPozycje = [&] {
    const long rekord = znajdzRekord(k.pulaKlas, m.C);
    const long koniec = koniecRekordu(k.pulaKlas, rekord);
    if (rekord == 0 || koniec == 0) throw platform::RuntimeError(platform::err::InvalidCall);
    k.pulaKlas.replace(static_cast<size_t>(rekord + 2), static_cast<size_t>(koniec - rekord - 3), L);
  };
  // Place or take out.
  const bool umiesc = pw > 0 && m.t > 0;
  std::string sala = "   ";
  if (umiesc) {
    z.tekstKlasy = wpis;
    wytnij(L, 3, pw);
    const long rn = znajdzRekord(k.pulaNauczycieli, wpis);
    const long kn = koniecRekordu(k.pulaNauczycieli, rn);
    const long pc = rn > 0 ? szukaj(k.pulaNauczycieli, m.C, rn) : 0;
    if (pc == 0 || pc > kn) throw platform::RuntimeError(platform::err::InvalidCall);
    wytnij(k.pulaNauczycieli, 3, pc);
    if (!m.staryKod.empty() && !zwrocKlaseNauczycielowi(k.pulaNauczycieli, m.staryKod, m.C))
      throw platform::RuntimeError(platform::err::InvalidCall);
    zastapPozycje();
    if (m.O > 0) sala = wez(s.saleKlas, m.O + 2, 3);
    if (m.flaga == '0' && wez(k.planNauczycieli, m.S, 5) == "     ")
      pisz(k.lekcjeBezSali, std::string(1, znak48(kod48(wez(k.lekcjeBezSali, Q, 1)[0]) + 1)), Q);
    pisz(k.planNauczycieli, m.C + sala, m.S);
    pisz(k.planKlas, z.tekstKlasy, m.P);
    pisz(k.planPrzedmiotow, z.tekstKlasy + " " + sala, m.pozycjaPrzedmiotu);
    gNowa = (m.flaga == '1' && m.O == 0) ? 1 : 0;
  } else {
    z.tekstKlasy = "==";
    if (!m.staryKod.empty() && !L.empty() && !zwrocKlaseNauczycielowi(k.pulaNauczycieli, m.staryKod, m.C))
      throw platform::RuntimeError(platform::err::InvalidCall);
    zastapPozycje();
    pisz(k.planKlas, "==", m.P);
    pisz(k.planPrzedmiotow, "==    ", m.pozycjaPrzedmiotu);
  }
  pisz(k.zajeteSale, std::string(1, znak48(kod48(wez(k.zajeteSale, Q, 1)[0]) - gStara + gNowa)), Q);

  // Everything worked out: the structures change together.
  if (kopie) kopie->przejmij(p, D);
  const int indeks = overtime::RozliczenieNauczyciela::indeks(1, d);
  if (m.tStary > 0) dok.ndg.rekord(m.tStary).lekcjeZPlanu[static_cast<size_t>(indeks)] -= 1;
  if (umiesc) dok.ndg.rekord(m.t).lekcjeZPlanu[static_cast<size_t>(indeks)] += 1;

  z.pulaKlasy = std::move(L);
  z.kolumnaStara = m.tStary;
  z.kolumnaNowa = umiesc ? m.t : 0;
  z.nicNieUlozone = planPusty(s, p, FormaPlanuPustego::PulePelne);
  return z;
}

// One cell of the day's clearing: its unlocked lesson goes out.
void wyczyscKomorke(Dokument& dok, int d, int r, int j, bool naMiejscu, CzyszczenieDnia& c) {
  const auto& s = dok.szk;
  const auto& p = dok.plan;
  const long P = komorkaKlasy(s, r, p.klasaKolumny.get(j, d));
  if (wolnaLubZamknieta(wez(p.planKlas[static_cast<size_t>(d)], P, 2))) return;
  c.lekcjaWDniu = true;
  const int kolumna = kolumnaBlokady(dok, d, j);
  if (kolumna >= 1 && p.blokadyLekcji.get(kolumna, r, d)) return;
  c.zmiany.push_back(zmienWpis(dok, d, r, j, "  ", naMiejscu));
}

}  // namespace

ZmianaWpisu wpiszLekcje(Dokument& dok, int d, int R, int kolumna, std::string_view kod) {
  return zmienWpis(dok, d, R, kolumna, kod, false);
}

CzyszczenieDnia wyczyscDzien(Dokument& dok, int d) {
  const auto& s = dok.szk;
  auto& p = dok.plan;
  const size_t D = static_cast<size_t>(d);
  // The automatic placement clears a day dozens of times a press, and a copy
  // of the day's plans and both pools for every lesson taken out costs more
  // than the placement itself. So the lessons go out in place, with one copy
  // of the day kept for the whole clearing. A lesson that fails leaves its
  // strings half-changed: the day then comes back from that copy and is
  // cleared again lesson by lesson on copies, where a lesson that fails is
  // passed over and the rest go out.
  const Kopie dzien = Kopie::z(p, D);
  const size_t indeks = static_cast<size_t>(overtime::RozliczenieNauczyciela::indeks(1, d));
  std::vector<float> lekcje;
  lekcje.reserve(dok.ndg.rozliczenia.size());
  for (const auto& r : dok.ndg.rozliczenia) lekcje.push_back(r.lekcjeZPlanu[indeks]);
  CzyszczenieDnia c;
  try {
    for (int r = 1; r <= s.liczbaLekcji; ++r)
      for (int j = 1; j <= p.liczbaKolumn[D]; ++j) wyczyscKomorke(dok, d, r, j, true, c);
    return c;
  } catch (...) {
  }
  Kopie(dzien).przejmij(p, D);
  dok.ndg.rozliczenia.resize(lekcje.size());
  for (size_t t = 0; t < lekcje.size(); ++t) dok.ndg.rozliczenia[t].lekcjeZPlanu[indeks] = lekcje[t];
  c = CzyszczenieDnia();
  for (int r = 1; r <= s.liczbaLekcji; ++r)
    for (int j = 1; j <= p.liczbaKolumn[D]; ++j) platform::step([&] { wyczyscKomorke(dok, d, r, j, false, c); });
  return c;
}

}  // namespace timetable
