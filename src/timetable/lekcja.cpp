#include "timetable/lekcja.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/cp1250.h"
#include "platform/errors.h"
#include "shell/sloty.h"
#include "timetable/blokady.h"
#include "timetable/komorki_planu.h"
#include "timetable/kontekst_ukladania.h"
#include "timetable/kroki_ukladania.h"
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

// Where a change finds pool records and teacher numbers: in the strings
// themselves, or through the placement context's indexes, which then hear
// of every pool edit. The indexes describe the plan's own pools, so they
// serve only a change that works in place.
struct Wyszukiwanie {
  KontekstUkladania* c = nullptr;

  long rekordKlasy(const Plan& p, std::string_view kod) const {
    return c ? c->indeksKlas.znajdz(p.pulaKlas, kod) : znajdzRekord(p.pulaKlas, kod);
  }
  long rekordNauczyciela(std::string_view pula, std::string_view kod) const {
    return c ? c->indeksNauczycieli.znajdz(pula, kod) : znajdzRekord(pula, kod);
  }
  int nauczyciel(const school_data::DaneSzkoly& s, std::string_view kod) const {
    return c ? nauczycielKodu(*c, kod) : numerNauczyciela(s, kod);
  }
  long salaKlasy(const school_data::DaneSzkoly& s, std::string_view kod) const {
    return c ? salaKodu(*c, kod) : szukaj(s.saleKlas, kod);
  }
  void klasyZmienione(long rekord, long o) const {
    if (c && o != 0) c->indeksKlas.przesun(rekord, o);
  }
  void nauczycieleZmienieni(long rekord, long o) const {
    if (c && o != 0) c->indeksNauczycieli.przesun(rekord, o);
  }
};

bool zwrocKlase(std::string& pulaNauczycieli, std::string_view kodNauczyciela, std::string_view C,
                const Wyszukiwanie& w) {
  const long rekord = w.rekordNauczyciela(pulaNauczycieli, kodNauczyciela);
  if (rekord == 0 || koniecRekordu(pulaNauczycieli, rekord) == 0) return false;
  const size_t przed = pulaNauczycieli.size();
  oddajLekcjeNauczycielowi(pulaNauczycieli, rekord, C);
  w.nauczycieleZmienieni(rekord, static_cast<long>(pulaNauczycieli.size()) - static_cast<long>(przed));
  return true;
}

MiejsceWpisu znajdzMiejsce(const Dokument& dok, int d, int R, int kolumna, std::string_view kod,
                           const Wyszukiwanie& w);

}  // namespace

bool zwrocKlaseNauczycielowi(std::string& pulaNauczycieli, std::string_view kodNauczyciela, std::string_view C) {
  return zwrocKlase(pulaNauczycieli, kodNauczyciela, C, {});
}

MiejsceWpisu znajdzMiejsce(const Dokument& dok, int d, int R, int kolumna, std::string_view kod) {
  return znajdzMiejsce(dok, d, R, kolumna, kod, {});
}

namespace {

MiejsceWpisu znajdzMiejsce(const Dokument& dok, int d, int R, int kolumna, std::string_view kod,
                           const Wyszukiwanie& w) {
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
  m.pozycjaKlasy = w.rekordKlasy(p, m.C);
  if (m.pozycjaKlasy == 0) throw platform::RuntimeError(platform::err::InvalidCall);
  m.pulaKlasy = pozycjeRekordu(p.pulaKlas, m.pozycjaKlasy);

  m.t = kod.size() == 2 ? w.nauczyciel(s, kod) : 0;
  m.f = m.t > 0 ? 4L * (m.t - 1) + 1 : 0;
  if (m.t > 0) {
    m.S = komorkaNauczyciela(s, m.t, R);
    m.T = wez(p.planNauczycieli[D], m.S, 2);
    m.N = nazwiskoNauczyciela(s, m.t);
    m.flaga = flagaSali(s, m.t);
  }
  m.O = w.salaKlasy(s, m.C);
  m.Q = indeksSlotu(s, d, R);

  if (!m.staryKod.empty()) {
    m.tStary = w.nauczyciel(s, m.staryKod);
    if (m.tStary == 0) {
      m.staryNieznany = true;
    } else {
      m.SStary = komorkaNauczyciela(s, m.tStary, R);
      m.flagaStara = flagaSali(s, m.tStary);
    }
  }
  return m;
}

}  // namespace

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

ZmianaWpisu zmienWpis(Dokument& dok, int d, int R, int kolumna, std::string_view kod, bool naMiejscu,
                      KontekstUkladania* kontekst = nullptr) {
  const auto& s = dok.szk;
  auto& p = dok.plan;
  const size_t D = static_cast<size_t>(d);
  std::string wpis(kod);
  const Wyszukiwanie w{naMiejscu ? kontekst : nullptr};
  MiejsceWpisu m = znajdzMiejsce(dok, d, R, kolumna, wpis, w);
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
      pisz(k.lekcjeBezSali, std::string(1, znak48(kod48(znak(k.lekcjeBezSali, Q)) - 1)), Q);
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
  // Only a code of a teacher is placed.
  const long pw = m.t > 0 ? szukaj(L, wpis) : 0;
  // The class pool has not changed since the class's record was found.
  const auto zastapPozycje = [&] {
    const long rekord = m.pozycjaKlasy;
    const long koniec = koniecRekordu(k.pulaKlas, rekord);
    if (rekord == 0 || koniec == 0) throw platform::RuntimeError(platform::err::InvalidCall);
    const long dawne = koniec - rekord - 3;
    k.pulaKlas.replace(static_cast<size_t>(rekord + 2), static_cast<size_t>(dawne), L);
    w.klasyZmienione(rekord, static_cast<long>(L.size()) - dawne);
  };
  // Place or take out.
  const bool umiesc = pw > 0 && m.t > 0;
  std::string sala = "   ";
  if (umiesc) {
    z.tekstKlasy = wpis;
    wytnij(L, 3, pw);
    const long rn = w.rekordNauczyciela(k.pulaNauczycieli, wpis);
    const long kn = koniecRekordu(k.pulaNauczycieli, rn);
    const long pc = rn > 0 ? szukaj(k.pulaNauczycieli, m.C, rn) : 0;
    if (pc == 0 || pc > kn) throw platform::RuntimeError(platform::err::InvalidCall);
    const size_t przed = k.pulaNauczycieli.size();
    wytnij(k.pulaNauczycieli, 3, pc);
    w.nauczycieleZmienieni(rn, static_cast<long>(k.pulaNauczycieli.size()) - static_cast<long>(przed));
    if (!m.staryKod.empty() && !zwrocKlase(k.pulaNauczycieli, m.staryKod, m.C, w))
      throw platform::RuntimeError(platform::err::InvalidCall);
    zastapPozycje();
    if (m.O > 0) sala = wez(s.saleKlas, m.O + 2, 3);
    if (m.flaga == '0' && wez(k.planNauczycieli, m.S, 5) == "     ")
      pisz(k.lekcjeBezSali, std::string(1, znak48(kod48(znak(k.lekcjeBezSali, Q)) + 1)), Q);
    pisz(k.planNauczycieli, m.C + sala, m.S);
    pisz(k.planKlas, z.tekstKlasy, m.P);
    pisz(k.planPrzedmiotow, z.tekstKlasy + " " + sala, m.pozycjaPrzedmiotu);
    gNowa = (m.flaga == '1' && m.O == 0) ? 1 : 0;
  } else {
    z.tekstKlasy = "==";
    if (!m.staryKod.empty() && !L.empty() && !zwrocKlase(k.pulaNauczycieli, m.staryKod, m.C, w))
      throw platform::RuntimeError(platform::err::InvalidCall);
    zastapPozycje();
    pisz(k.planKlas, "==", m.P);
    pisz(k.planPrzedmiotow, "==    ", m.pozycjaPrzedmiotu);
  }
  pisz(k.zajeteSale, std::string(1, znak48(kod48(znak(k.zajeteSale, Q)) - gStara + gNowa)), Q);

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

// The day's clearing: the cells in the order rows then grid columns. The
// lock column of every grid column is worked out once, as the clearing
// writes no header row and no column map.
class Czyszczenie {
 public:
  Czyszczenie(Dokument& dok, int d, KontekstUkladania* kontekst) : dok_(dok), d_(d), kontekst_(kontekst) {
    const std::vector<int> kolumny = kolumnyKodow(dok, d);
    const int n = dok.plan.liczbaKolumn[static_cast<size_t>(d)];
    blokady_.assign(static_cast<size_t>(std::max(n, 0)) + 1, 0);
    for (int j = 1; j <= n; ++j) blokady_[static_cast<size_t>(j)] = kolumnaBlokady(dok, d, j, kolumny);
  }

  // In place (one copy of the day kept by the caller) or on copies, where a
  // lesson that fails is passed over.
  CzyszczenieDnia wykonaj(bool naMiejscu) {
    const auto& s = dok_.szk;
    const int n = dok_.plan.liczbaKolumn[static_cast<size_t>(d_)];
    CzyszczenieDnia c;
    for (int r = 1; r <= s.liczbaLekcji; ++r)
      for (int j = 1; j <= n; ++j) {
        if (naMiejscu)
          komorka(r, j, true, c);
        else
          platform::step([&] { komorka(r, j, false, c); });
      }
    return c;
  }

 private:
  // One cell: its unlocked lesson goes out.
  void komorka(int r, int j, bool naMiejscu, CzyszczenieDnia& c) {
    const auto& p = dok_.plan;
    const long P = komorkaKlasy(dok_.szk, r, p.klasaKolumny.get(j, d_));
    if (wolnaLubZamknieta(wez(p.planKlas[static_cast<size_t>(d_)], P, 2))) return;
    c.lekcjaWDniu = true;
    const int kolumna = blokady_[static_cast<size_t>(j)];
    if (kolumna >= 1 && p.blokadyLekcji.get(kolumna, r, d_)) return;
    ZmianaWpisu z = zmienWpis(dok_, d_, r, j, "  ", naMiejscu, kontekst_);
    if (z.odmowa == Odmowa::Brak) ++c.usuniete;
    if (!kontekst_) c.zmiany.push_back(std::move(z));
  }

  Dokument& dok_;
  int d_;
  KontekstUkladania* kontekst_;
  std::vector<int> blokady_;
};

CzyszczenieDnia wyczyscDzien(Dokument& dok, int d, KontekstUkladania* kontekst) {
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
  Czyszczenie czyszczenie(dok, d, kontekst);
  try {
    return czyszczenie.wykonaj(true);
  } catch (...) {
  }
  Kopie(dzien).przejmij(p, D);
  dok.ndg.rozliczenia.resize(lekcje.size());
  for (size_t t = 0; t < lekcje.size(); ++t) dok.ndg.rozliczenia[t].lekcjeZPlanu[indeks] = lekcje[t];
  // The indexes followed the edits that were undone.
  if (kontekst) {
    kontekst->indeksKlas.uniewaznij();
    kontekst->indeksNauczycieli.uniewaznij();
  }
  return czyszczenie.wykonaj(false);
}

}  // namespace

ZmianaWpisu wpiszLekcje(Dokument& dok, int d, int R, int kolumna, std::string_view kod) {
  return zmienWpis(dok, d, R, kolumna, kod, false);
}

CzyszczenieDnia wyczyscDzien(Dokument& dok, int d) { return wyczyscDzien(dok, d, nullptr); }

CzyszczenieDnia wyczyscDzien(KontekstUkladania& c, int d) { return wyczyscDzien(c.dok, d, &c); }

}  // namespace timetable
