#include "timetable/wpis_lekcji.h"

#include "platform/cp1250.h"
#include "platform/errors.h"
#include "app/aplikacja.h"
#include "shell/sloty.h"
#include "timetable/ulozone_lekcje.h"
#include "timetable/pule.h"
#include "timetable/sale.h"
#include "timetable/komorki_planu.h"

namespace timetable {

using platform::kod48;
using platform::znak48;
using shell::liczba;
using shell::szukaj;
using shell::wstaw;
using shell::wytnij;

void okienkaNauczyciela(app::Aplikacja& a, int d, int r, long S, int k) {
  const std::string& plN = a.plan.planNauczycieli[static_cast<size_t>(d)];
  const int L = a.szk.liczbaLekcji;
  auto& w = a.zaznaczenie;
  w.okienkoGora = 0;
  w.okienkoDol = 0;
  const auto zajety = [&](int j) {
    const std::string c = wez(plN, S - 5L * r + 5L * j, 2);
    return c != "  " && c != "..";
  };
  for (int j = r - 1; j >= 1; --j)
    if (zajety(j)) {
      w.okienkoGora = r - j - k;
      break;
    }
  for (int i = r + 1; i <= L; ++i)
    if (zajety(i)) {
      w.okienkoDol = i - r - k;
      break;
    }
}

std::string slowoOkienka(int n) {
  if (n == 1) return " okienko";
  if (n > 1 && n < 5) return " okienka";
  return " okienek";
}

void odmianaOkienka(app::Aplikacja& a, int n) { a.zaznaczenie.slowoOkienko = slowoOkienka(n); }

bool zwrocKlaseNauczycielowi(std::string& pulaNauczycieli, std::string_view kodNauczyciela, std::string_view C) {
  const long rekord = znajdzRekord(pulaNauczycieli, kodNauczyciela);
  if (rekord == 0 || koniecRekordu(pulaNauczycieli, rekord) == 0) return false;
  oddajLekcjeNauczycielowi(pulaNauczycieli, rekord, C);
  return true;
}

namespace {

const std::string CRLF = "\r\n";

bool maleLitery(std::string_view s) { return platform::lower(s) == s; }
bool wielkaLitera(std::string_view s) { return platform::lower(s) != s; }

// What an entry changes, worked out on copies and taken over whole.
struct Zmiana {
  std::string planKlas, planPrzedmiotow, planNauczycieli, pulaKlas, pulaNauczycieli, zajeteSale, lekcjeBezSali,
      wolneSale, pulaBiezacejKlasy;
};

}  // namespace

void wpisLekcji(app::Aplikacja& a, int d) {
  platform::step([&] {
    auto& o = a.okno;
    const auto& s = a.szk;
    auto& p = a.plan;
    auto& w = a.zaznaczenie;
    platform::Grid& kl = o.klasa(d);
    platform::Grid& na = o.naucz(d);
    const size_t D = static_cast<size_t>(d);

    // The cell, the class and the new teacher.
    const int R = kl.row();
    na.setRow(R);
    const int kolumna = kl.col();
    const int K = p.klasaKolumny.get(kolumna, w.biezacyDzien);
    if (K < 1 || K > s.liczbaKolumnKlas()) throw platform::RuntimeError(platform::err::SubscriptRange);
    const std::string C = wez(s.kodyKlas, 2L * K - 1, 2);
    const long P = komorkaKlasy(s, R, K);
    w.pozycjaPrzedmiotu = pozycjaPrzedmiotuKomorki(P);
    // The cell's old code and the class's lessons left come from the plan
    // and the pools as they stand now.
    const std::string stary = wez(p.planKlas[D], P, 2);
    w.staryKod = (stary == "==" || stary == "  ") ? std::string() : stary;
    w.pozycjaKlasy = rekordKlasy(p, C);
    if (w.pozycjaKlasy == 0) throw platform::RuntimeError(platform::err::InvalidCall);
    w.pulaBiezacejKlasy = pozycjeRekordu(p.pulaKlas, w.pozycjaKlasy);
    const long p0 = w.staryKod.empty() ? 0 : szukaj(w.pulaBiezacejKlasy, w.staryKod);

    long f = w.wpis.size() == 2 ? szukaj(s.kodyNauczycieli, platform::upper(w.wpis)) : 0;
    if (f > 0 && (f - 1) % 4 != 0) f = 0;
    const int t = f > 0 ? static_cast<int>((f - 1) / 4 + 1) : 0;
    const long S = f > 0 ? komorkaNauczyciela(s, t, R) : 0;
    const std::string T = f > 0 ? wez(p.planNauczycieli[D], S, 2) : std::string();
    const std::string N = f > 0 ? nazwiskoNauczyciela(s, t) : std::string();
    const auto tekst = [&](const std::string& x) { kl.setTextMatrix(R, kolumna, x); };

    // A group code of a teacher busy at this row takes the cell's lesson out.
    if (f > 0 && maleLitery(w.wpis) && w.wpis != "  " && T != ".." && T != "  ") {
      a.zapytaj(N + CRLF + platform::cp1250("ma już lekcję ."), 0);
      w.wpis = "==";
    }

    // Busy or unavailable teacher (12).
    const long O = szukaj(s.saleKlas, C);
    if (!T.empty() && w.wpis != "==" && T != "  ") {
      tekst(w.staryKod.empty() ? "==" : w.staryKod);
      na.setEnabled(false);
      w.wpis.clear();
      a.zapytaj(N + CRLF + (T == ".." ? std::string("        ma wolne.") : platform::cp1250("        ma lekcję.")), 0);
      na.setEnabled(true);
      return;
    }

    const long Q = indeksSlotu(s, d, R);
    const char flaga = f > 0 ? s.kodyNauczycieli[static_cast<size_t>(f + 1)] : ' ';
    const std::string B = w.staryKod.empty() ? "==" : w.staryKod;
    const auto odmowa = [&](const std::string& x) {
      tekst(x);
      w.wpis.clear();
    };

    // The checks for a real teacher free at this row.
    if (w.wpis != "==" && f > 0 && T == "  ") {
      // Lessons without a room.
      const int bezSali = kod48(wez(p.lekcjeBezSali, Q, 1)[0]);
      if (flaga == '0' && bezSali >= s.limitBezSali &&
          a.zapytaj(liczba(bezSali + 1) + " nauczyciel bez sali." + CRLF + platform::cp1250("       Czy wprowadzić ?"), -1) == 0) {
        tekst(B);
        kl.setRow(R);
        w.wpis.clear();
        return;
      }
      // Rooms.
      if (flaga == '1' && kod48(wez(p.zajeteSale, Q, 1)[0]) >= s.liczbaSal && O == 0 &&
          a.zapytaj("      Brak sali." + CRLF + platform::cp1250("Czy wprowadzić ?"), -1) == 0) {
        tekst(B);
        kl.setRow(R == s.liczbaLekcji ? 1 : R + 1);
        w.wpis.clear();
        return;
      }
      // The class and its groups.
      const int nK = s.liczbaKolumnKlas();
      const bool grupa = maleLitery(w.wpis);
      if (grupa && K > 1 && platform::upper(C) == wez(s.kodyKlas, 2L * K - 3, 2)) {
        const std::string lewa = wez(p.planKlas[D], P - 3, 2);
        if (lewa != "==" && wielkaLitera(lewa)) {
          tekst(B);
          a.zapytaj(platform::cp1250(" Klasa ma lekcję."), 0);
          w.wpis.clear();
          return;
        }
      }
      if (!grupa && K < nK) {
        const std::string blizniak = wez(s.kodyKlas, 2L * K + 1, 2);
        const std::string prawa = wez(p.planKlas[D], P + 3, 2);
        if (maleLitery(blizniak) && prawa != "==" && prawa != "  ") {
          tekst(B);
          a.zapytaj(platform::cp1250(" Klasa ma lekcję."), 0);
          w.wpis.clear();
          return;
        }
      }
      // Gaps of the new teacher.
      if (szukaj(w.pulaBiezacejKlasy, w.wpis) > 0) {
        okienkaNauczyciela(a, d, R, S, 1);
        if ((w.okienkoGora > 0 || w.okienkoDol > 0) && w.usuwanieSeryjne != -1) {
          std::string dol, gora;
          if (w.okienkoDol > 0) dol = liczba(w.okienkoDol) + slowoOkienka(w.okienkoDol) + platform::cp1250(" w dół.");
          if (w.okienkoGora > 0) gora = liczba(w.okienkoGora) + slowoOkienka(w.okienkoGora) + platform::cp1250(" w górę.");
          if (a.zapytaj(gora + CRLF + dol, -1) == 0) {
            odmowa(B);
            return;
          }
        }
      }
    }

    // The old lesson: its teacher and the gap its removal leaves.
    int tStary = 0;
    long SStary = 0;
    char flagaStara = ' ';
    if (!w.staryKod.empty()) {
      long fs = szukaj(s.kodyNauczycieli, platform::upper(w.staryKod));
      if (fs > 0 && (fs - 1) % 4 != 0) fs = 0;
      if (fs == 0) {
        w.staryKod.clear();
        tekst("  ");
        w.wpis.clear();
        return;
      }
      tStary = static_cast<int>((fs - 1) / 4 + 1);
      SStary = komorkaNauczyciela(s, tStary, R);
      flagaStara = s.kodyNauczycieli[static_cast<size_t>(fs + 1)];
      okienkaNauczyciela(a, d, R, SStary, 0);
      if (w.okienkoGora > 0 && w.okienkoDol > 0 && w.usuwanieSeryjne != -1) {
        const int g = w.okienkoGora + w.okienkoDol - 1;
        odmianaOkienka(a, g);
        if (a.zapytaj(liczba(g) + w.slowoOkienko + ".", -1) == 0) {
          odmowa(w.staryKod);
          return;
        }
      }
    }

    // Every question is answered: work out the whole change on copies.
    Zmiana z{p.planKlas[D], p.planKlasPrzedmiotow[D], p.planNauczycieli[D], p.pulaKlas, p.pulaNauczycieli,
             p.zajeteSale, p.lekcjeBezSali, p.wolneSale, w.pulaBiezacejKlasy};
    int gStara = 0, gNowa = 0;
    if (tStary > 0) {
      // 9.3 - 9.5
      if (flagaStara == '0' && wez(z.planNauczycieli, SStary, 5) != "     ")
        pisz(z.lekcjeBezSali, std::string(1, znak48(kod48(wez(z.lekcjeBezSali, Q, 1)[0]) - 1)), Q);
      const std::string sala = shell::przytnij(wez(z.planNauczycieli, SStary + 2, 3));
      const std::string wpisSali = shell::wPrawo(sala, 3) + "_";
      if (shell::wartosc(sala) > 0 && szukaj(s.saleOgolne, wpisSali) > 0) {
        const Zakres zk = wolneSaleSlotu(z.wolneSale, d, R);
        if (!zk.znaleziony()) throw platform::RuntimeError(platform::err::InvalidCall);
        // A room goes back to the free list only once.
        if (!maSale(shell::srodek(z.wolneSale, zk.poczatek, zk.dlugosc()), wpisSali))
          wstaw(z.wolneSale, wpisSali, zk.koniec);
      }
      pisz(z.planNauczycieli, "     ", SStary);
    }
    // The old lesson back into the class's list.
    std::string& L = z.pulaBiezacejKlasy;
    if (!w.staryKod.empty()) {
      if (p0 > 0)
        wstaw(L, w.staryKod + " ", p0);
      else if (wielkaLitera(w.staryKod))
        L += w.staryKod + ".";
      else
        L.insert(0, w.staryKod + ".");
      gStara = (flagaStara == '1' && O == 0) ? 1 : 0;
    }
    const long pw = szukaj(L, w.wpis);
    const auto zastapPozycje = [&] {
      const long rekord = znajdzRekord(z.pulaKlas, C);
      const long koniec = koniecRekordu(z.pulaKlas, rekord);
      if (rekord == 0 || koniec == 0) throw platform::RuntimeError(platform::err::InvalidCall);
      z.pulaKlas.replace(static_cast<size_t>(rekord + 2), static_cast<size_t>(koniec - rekord - 3), L);
    };
    // Place or take out.
    const bool umiesc = pw > 0 && f > 0;
    std::string tekstKomorki, sala = "   ";
    if (umiesc) {
      tekstKomorki = kl.textMatrix(R, kolumna);
      if (tekstKomorki.size() != 2) tekstKomorki = w.wpis;
      wytnij(L, 3, pw);
      const long rn = znajdzRekord(z.pulaNauczycieli, w.wpis);
      const long kn = koniecRekordu(z.pulaNauczycieli, rn);
      const long pc = rn > 0 ? szukaj(z.pulaNauczycieli, C, rn) : 0;
      if (pc == 0 || pc > kn) throw platform::RuntimeError(platform::err::InvalidCall);
      wytnij(z.pulaNauczycieli, 3, pc);
      if (!w.staryKod.empty() && !zwrocKlaseNauczycielowi(z.pulaNauczycieli, w.staryKod, C))
        throw platform::RuntimeError(platform::err::InvalidCall);
      zastapPozycje();
      if (O > 0) sala = wez(s.saleKlas, O + 2, 3);
      if (flaga == '0' && wez(z.planNauczycieli, S, 5) == "     ")
        pisz(z.lekcjeBezSali, std::string(1, znak48(kod48(wez(z.lekcjeBezSali, Q, 1)[0]) + 1)), Q);
      pisz(z.planNauczycieli, C + sala, S);
      pisz(z.planKlas, tekstKomorki, P);
      pisz(z.planPrzedmiotow, tekstKomorki + " " + sala, w.pozycjaPrzedmiotu);
      gNowa = (flaga == '1' && O == 0) ? 1 : 0;
    } else {
      tekstKomorki = "==";
      if (!w.staryKod.empty() && !L.empty() && !zwrocKlaseNauczycielowi(z.pulaNauczycieli, w.staryKod, C))
        throw platform::RuntimeError(platform::err::InvalidCall);
      zastapPozycje();
      pisz(z.planKlas, "==", P);
      pisz(z.planPrzedmiotow, "==    ", w.pozycjaPrzedmiotu);
    }
    pisz(z.zajeteSale, std::string(1, znak48(kod48(wez(z.zajeteSale, Q, 1)[0]) - gStara + gNowa)), Q);

    // Everything worked out: the structures change together.
    p.planKlas[D] = std::move(z.planKlas);
    p.planKlasPrzedmiotow[D] = std::move(z.planPrzedmiotow);
    p.planNauczycieli[D] = std::move(z.planNauczycieli);
    p.pulaKlas = std::move(z.pulaKlas);
    p.pulaNauczycieli = std::move(z.pulaNauczycieli);
    p.zajeteSale = std::move(z.zajeteSale);
    p.lekcjeBezSali = std::move(z.lekcjeBezSali);
    p.wolneSale = std::move(z.wolneSale);
    w.pulaBiezacejKlasy = L;
    const int indeks = overtime::RozliczenieNauczyciela::indeks(1, d);
    if (tStary > 0) a.ndg.rekord(tStary).lekcjeZPlanu[static_cast<size_t>(indeks)] -= 1;
    if (umiesc) a.ndg.rekord(t).lekcjeZPlanu[static_cast<size_t>(indeks)] += 1;
    w.staryKod.clear();

    // The grids follow, cell by cell.
    if (w.usuwanieSeryjne != -1) o.Text3.setText(L);
    if (tStary > 0 && tStary < na.cols()) {
      na.setCol(tStary);
      na.setTextMatrix(R, tStary, "  ");
    }
    if (umiesc && t < na.cols()) {
      na.setCol(t);
      na.setTextMatrix(R, t, C);
    }
    tekst(tekstKomorki);

    // Nothing placed any more: the class data may change again.
    if (p.pulaKlas.empty() || static_cast<long>(p.pulaKlas.size()) == s.pelnaDlugoscPuli) {
      o.pic(4).setEnabled(true);
      o.daneklas.setEnabled(true);
    }
  });
}

}  // namespace timetable
