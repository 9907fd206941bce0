#include "timetable/usuwanie_dnia.h"

#include "platform/cp1250.h"
#include "platform/errors.h"
#include "shell/sloty.h"
#include "timetable/kroki_ukladania.h"
#include "timetable/pule.h"
#include "timetable/sale.h"
#include "timetable/komorki_planu.h"

namespace timetable {

using platform::kod48;
using platform::znak48;
using shell::szukaj;
using shell::wstaw;

namespace {

void licznik(std::string& s, long Q, int o) {
  sprawdzZakres(s, Q, 1);
  s[static_cast<size_t>(Q - 1)] = znak48(kod48(s[static_cast<size_t>(Q - 1)]) + o);
}

}  // namespace

void usunLekcjeKomorki(KontekstUkladania& c, int r, int k) {
  const auto& s = c.szk;
  auto& p = c.plan;
  const int d = c.dzien;
  const size_t D = static_cast<size_t>(d);
  const std::string C = wez(s.kodyKlas, 2L * k - 1, 2);
  const long P = komorkaKlasy(s, r, k);
  const std::string stary = wez(p.planKlas[D], P, 2);
  const long rekord = rekordPuli(c, p.pulaKlas, C);
  if (rekord == 0) throw platform::RuntimeError(platform::err::InvalidCall, "class record missing");
  const int t = nauczycielKodu(c, stary);
  if (t == 0) return;  // no teacher's code: the grid only shows it blank
  const long S = komorkaNauczyciela(s, t, r);
  const char flaga = s.kodyNauczycieli[static_cast<size_t>(4 * (t - 1) + 2)];
  const long Q = indeksSlotu(s, d, r);
  const long O = szukaj(s.saleKlas, C);
  // Everything the removal needs is looked up before anything changes.
  const long rn = rekordPuli(c, p.pulaNauczycieli, stary);
  if (rn == 0 || koniecRekordu(p.pulaNauczycieli, rn) == 0)
    throw platform::RuntimeError(platform::err::InvalidCall, "teacher record missing");
  const long koniec = koniecRekordu(p.pulaKlas, rekord);
  if (koniec == 0) throw platform::RuntimeError(platform::err::InvalidCall, "class record unclosed");

  std::string& plN = p.planNauczycieli[D];
  const std::string sala = shell::przytnij(wez(plN, S + 2, 3));
  const std::string wpisSali = shell::wPrawo(sala, 3) + "_";
  if (shell::wartosc(sala) > 0 && szukaj(s.saleOgolne, wpisSali) > 0) {
    const Zakres zk = wolneSaleSlotu(p.wolneSale, d, r);
    if (!zk.znaleziony()) throw platform::RuntimeError(platform::err::InvalidCall, "free-room list missing");
    if (!maSale(std::string_view(p.wolneSale).substr(static_cast<size_t>(zk.poczatek - 1), static_cast<size_t>(zk.dlugosc())),
                wpisSali))
      wstaw(p.wolneSale, wpisSali, zk.koniec);
  }
  if (flaga == '0' && wez(plN, S, 5) != "     ") licznik(p.lekcjeBezSali, Q, -1);
  pisz(plN, "     ", S);

  // The lesson back into the class's items.
  const long od = rekord + 3;
  const std::string_view L(std::string_view(p.pulaKlas).substr(static_cast<size_t>(od - 1), static_cast<size_t>(koniec - od)));
  const long p0 = szukaj(L, stary);
  oddajLekcjeNauczycielowi(p.pulaNauczycieli, rn, C);
  zmianaPuli(c, p.pulaNauczycieli, rn, 3);
  if (p0 > 0)
    wstaw(p.pulaKlas, stary + " ", od + p0 - 1);
  else if (kodWielki(stary))
    wstaw(p.pulaKlas, stary + ".", koniec);
  else
    wstaw(p.pulaKlas, stary + ".", od);
  zmianaPuli(c, p.pulaKlas, rekord, 3);
  pisz(p.planKlas[D], "==", P);
  pisz(p.planKlasPrzedmiotow[D], "==    ", pozycjaPrzedmiotuKomorki(P));
  if (flaga == '1' && O == 0) licznik(p.zajeteSale, Q, -1);
  c.ndg.rekord(t).lekcjeZPlanu[static_cast<size_t>(overtime::RozliczenieNauczyciela::indeks(1, d))] -= 1;
  ++c.usuniete;
}

void wyczyscDzien(KontekstUkladania& c) {
  const auto& s = c.szk;
  auto& p = c.plan;
  const int d = c.dzien;
  // The clearing marks the plan changed, as a cleared cell does.
  c.szk.lekcjeZmienione = true;
  for (int r = 1; r <= s.liczbaLekcji; ++r)
    for (int j = 1; j <= p.liczbaKolumn[static_cast<size_t>(d)]; ++j)
      platform::step([&] {
        const int k = p.klasaKolumny.get(j, d);
        const std::string_view x = stanKomorki(c, r, k);
        if (x.size() != 2 || wolna(x) || zamknieta(x)) return;
        if (p.blokadyLekcji.get(j, r, d)) return;
        usunLekcjeKomorki(c, r, k);
      });
  c.wiersz = 2;
  c.kolumna = 1;
}

}  // namespace timetable
