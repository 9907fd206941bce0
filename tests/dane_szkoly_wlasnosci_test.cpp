// Long random sequences of class and teacher operations: after each one the
// school-data strings, the pools and the day plans must agree with the lists
// and with each other, and an add followed by its removal must restore every
// string byte for byte.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <sstream>
#include <tuple>

#include "support/szkola_testowa.h"

namespace {

using platform::kod48;
using platform::lower;
using platform::upper;

struct Migawka {
  std::vector<std::string> teksty;
  bool operator==(const Migawka&) const = default;
};

// The first string that differs, for failure messages.
std::string roznica(const Migawka& x, const Migawka& y) {
  for (size_t i = 0; i < x.teksty.size(); ++i)
    if (x.teksty[i] != y.teksty[i]) return "string " + std::to_string(i) + ": " + x.teksty[i] + " | " + y.teksty[i];
  return "";
}

Migawka migawka(const app::Aplikacja& a) {
  const auto& s = a.szk;
  const auto& p = a.plan;
  Migawka m{{s.rekordyKlas, s.kodyKlas, s.wierszeGodzin, s.macierzGodzin, s.rekordyNauczycieli, s.kodyNauczycieli,
             s.nazwiskaNauczycieli, s.godzinyNauczycieli, s.saleOgolne, s.saleKlas, p.pulaKlas, p.pulaNauczycieli,
             p.zajeteSale, p.lekcjeBezSali, p.wolneSale}};
  for (int d = 1; d <= 6; ++d) {
    m.teksty.push_back(p.planKlas[d]);
    m.teksty.push_back(p.planKlasPrzedmiotow[d]);
    m.teksty.push_back(p.planNauczycieli[d]);
  }
  return m;
}

// Items of a pool as counts per (record code, item code); "" when well formed.
using Liczniki = std::map<std::pair<std::string, std::string>, int>;
std::string czytajPule(const std::string& pula, std::vector<std::string>& rekordy, Liczniki& l) {
  size_t i = 0;
  while (i < pula.size()) {
    if (i + 3 > pula.size() || pula[i + 2] != ' ') return "bad record head at " + std::to_string(i);
    const std::string kod = pula.substr(i, 2);
    rekordy.push_back(kod);
    i += 3;
    std::string poprzedni;
    bool otwarty = false;
    while (i < pula.size() && pula[i] != '*') {
      if (i + 3 > pula.size()) return "cut item";
      const std::string item = pula.substr(i, 2);
      const char koniec = pula[i + 2];
      if (koniec != ' ' && koniec != '.') return "bad item end";
      if (otwarty && item != poprzedni) return "run broken";
      if (!otwarty && l.count({kod, item})) return "second run of " + item + " in " + kod;
      ++l[{kod, item}];
      otwarty = koniec == ' ';
      poprzedni = item;
      i += 3;
    }
    if (otwarty || i == pula.size()) return "record " + kod + " not closed";
    ++i;
  }
  return "";
}

std::string sprawdz(app::Aplikacja& a, bool planKlasAktualny) {
  const auto& s = a.szk;
  const auto& p = a.plan;
  const int L = s.liczbaLekcji, D = s.liczbaDni;
  std::ostringstream e;

  // Class strings follow the class list.
  std::string kody, wiersze;
  for (const auto& r : a.okno.klasy.items()) {
    const std::string n = r.substr(0, 2);
    kody += n;
    wiersze += n + " ";
    if (r[19] == '1') {
      kody += lower(n);
      wiersze += lower(n) + "1" + lower(n) + "2";
    }
  }
  if (s.kodyKlas != kody) e << "kodyKlas " << s.kodyKlas << " != " << kody << "\n";
  if (s.wierszeGodzin != wiersze) e << "wierszeGodzin " << s.wierszeGodzin << " != " << wiersze << "\n";

  // Teacher entries and day plans follow the teacher list.
  std::string kodyN, planN;
  for (const auto& r : a.okno.nau.items()) {
    if (r.compare(0, 2, "  ") == 0) continue;
    kodyN += r.substr(0, 2) + r[79] + "0";
    planN += r.substr(0, 2) + std::string(3 + 5 * static_cast<size_t>(L), ' ');
  }
  if (s.kodyNauczycieli != kodyN) e << "kodyNauczycieli " << s.kodyNauczycieli << " != " << kodyN << "\n";
  for (int d = 1; d <= D; ++d)
    if (p.planNauczycieli[d] != planN) e << "planNauczycieli(" << d << ") differs\n";

  const long R = s.liczbaWierszy(), T = s.liczbaNauczycieliT();
  if (s.macierzGodzin.empty()) {
    if (!p.pulaKlas.empty() || !p.pulaNauczycieli.empty()) e << "pools without a matrix\n";
  } else {
    const std::string& m = s.macierzGodzin;
    if (static_cast<long>(m.size()) != (R + 1) * (T + 1)) {
      e << "matrix " << m.size() << " != " << (R + 1) * (T + 1) << "\n";
      return e.str();
    }
    const auto at = [&](long r, long c) { return kod48(m[static_cast<size_t>((r - 1) * (T + 1) + c - 1)]); };
    if (m.back() != '0') e << "corner\n";
    Liczniki oczekiwaneKlas, oczekiwaneNauczycieli;
    for (long r = 1; r <= R; ++r) {
      int suma = 0;
      for (long c = 1; c <= T; ++c) {
        const int n = at(r, c);
        suma += n;
        if (n == 0) continue;
        const std::string klucz = s.wierszeGodzin.substr(static_cast<size_t>(3 * (r - 1)), 3);
        const std::string kolumna = klucz[2] == '2' ? klucz.substr(0, 2) : upper(klucz.substr(0, 2));
        const std::string kodN = s.kodyNauczycieli.substr(static_cast<size_t>(4 * (c - 1)), 2);
        const std::string naucz = klucz[2] == ' ' ? kodN : lower(kodN);
        oczekiwaneKlas[{kolumna, naucz}] += n;
        oczekiwaneNauczycieli[{naucz, kolumna}] += n;
      }
      if (at(r, T + 1) != suma) e << "row total " << r << "\n";
    }
    for (long c = 1; c <= T; ++c) {
      int suma = 0;
      for (long r = 1; r <= R; ++r) suma += at(r, c);
      if (at(R + 1, c) != suma) e << "teacher total " << c << "\n";
    }

    std::vector<std::string> rekordyK, rekordyN;
    Liczniki klas, nauczycieli;
    const std::string bladK = czytajPule(p.pulaKlas, rekordyK, klas);
    const std::string bladN = czytajPule(p.pulaNauczycieli, rekordyN, nauczycieli);
    if (!bladK.empty() || !bladN.empty()) return e.str() + "pool: " + bladK + bladN + "\n";
    std::string porzadek;
    for (const auto& k : rekordyK) porzadek += k;
    if (porzadek != s.kodyKlas) e << "pulaKlas records " << porzadek << "\n";
    std::multiset<std::string> nauczycieleWPuli(rekordyN.begin(), rekordyN.end()), oczekiwani;
    for (long c = 1; c <= T; ++c) {
      const std::string k = s.kodyNauczycieli.substr(static_cast<size_t>(4 * (c - 1)), 2);
      oczekiwani.insert(k);
      oczekiwani.insert(lower(k));
    }
    if (nauczycieleWPuli != oczekiwani) e << "pulaNauczycieli records\n";
    if (klas != oczekiwaneKlas) e << "pulaKlas items\n";
    if (nauczycieli != oczekiwaneNauczycieli) e << "pulaNauczycieli items\n";

    school_data::uporzadkujNauczycieli(a);
    if (school_data::pelnaDlugoscPuli(a.szk) != static_cast<long>(p.pulaKlas.size())) e << "pelnaDlugoscPuli\n";
  }

  if (planKlasAktualny) {
    const size_t C = s.kodyKlas.size() / 2;
    for (int d = 1; d <= D; ++d) {
      if (p.planKlas[d].size() != (static_cast<size_t>(L) + 1) * 3 * C) e << "planKlas(" << d << ")\n";
      if (p.planKlasPrzedmiotow[d].size() != (static_cast<size_t>(L) + 1) * 7 * C) e << "planKlasPrzedmiotow\n";
      for (size_t k = 0; k < C; ++k)
        if (p.planKlas[d].compare(3 * k, 2, s.kodyKlas, 2 * k, 2) != 0) e << "planKlas header\n";
    }
    const std::string zera(static_cast<size_t>(L * D), '0');
    if (p.zajeteSale != zera || p.lekcjeBezSali != zera) e << "room counters\n";
  }
  return e.str();
}

class Przebieg {
 public:
  explicit Przebieg(unsigned ziarno) : los_(ziarno) {
    a.szk.liczbaLekcji = 12;
    for (const char* n : {"1A", "1B", "1C", "2A", "2B", "2\xA3", "3A", "3D", "4C", "0Z"}) klasy_.push_back(n);
    for (const char* k : {"AB", "BA", "CD", "DC", "EF", "AA", "X-", "\xAF" "A", "KL", "MN", "OP", "RS"})
      kody_.push_back(k);
  }

  AplikacjaTestowa t;
  app::Aplikacja& a = t.a;

  // One random operation; returns what it did.
  std::string krok() {
    switch (los(12)) {
      case 0: case 1: {
        const std::string n = wolnaKlasa();
        if (n.empty()) return "full";
        szkola::dodajKlase(a, n, los(3) == 0);
        planAktualny = false;
        return "add class " + n;
      }
      case 2: {
        const std::string n = jakasKlasa();
        if (n.empty()) return "none";
        const Migawka przed = migawka(a);
        const bool godziny = maGodziny(n, true);
        const bool ok = szkola::usunKlase(a, n);
        planAktualny = false;
        EXPECT_EQ(ok, !godziny) << n;
        if (!ok) {
          EXPECT_EQ(roznica(migawka(a), przed), "") << "refused delete changed data";
        }
        return "delete class " + n;
      }
      case 3: {
        const std::string n = jakasKlasa();
        if (n.empty()) return "none";
        const int i = szkola::indeksKlasy(a, n);
        const int v = a.okno.klasy.list(i)[19] == '1' ? 0 : 1;
        const Migawka przed = migawka(a);
        const bool godziny = v == 0 && maGodziny(n, false);
        const bool ok = szkola::zmienPodzial(a, n, v);
        planAktualny = false;
        EXPECT_EQ(ok, !godziny) << n;
        if (!ok) {
          EXPECT_EQ(roznica(migawka(a), przed), "") << "refused join changed data";
        }
        return (v ? "divide " : "join ") + n;
      }
      case 4: case 5: {
        if (los(4) == 0) {
          szkola::dodajNauczyciela(a, "  ", "Bez" + std::to_string(los(100)));
          return "teacher without code";
        }
        const std::string k = wolnyKod();
        if (k.empty()) return "full";
        szkola::dodajNauczyciela(a, k, "Nowak", los(2) ? '1' : '0');
        return "add teacher " + k;
      }
      case 6: {
        if (a.okno.nau.listCount() == 0) return "none";
        const int i = los(a.okno.nau.listCount());
        const std::string k = a.okno.nau.list(i).substr(0, 2);
        if (k == "  ") {
          a.okno.nau.removeItem(i);
        } else {
          szkola::usunNauczyciela(a, k);
        }
        return "delete teacher " + k;
      }
      case 7: {  // a new code for a teacher, with or without an old one
        if (a.okno.nau.listCount() == 0) return "none";
        const int i = los(a.okno.nau.listCount());
        std::string r = a.okno.nau.list(i);
        const std::string stary = r.substr(0, 2), nowy = wolnyKod();
        if (nowy.empty()) return "full";
        if (stary != "  ") school_data::usunNauczyciela(a, stary);
        a.okno.nau.removeItem(i);
        r.replace(0, 3, nowy + "-");
        a.okno.nau.addItem(r);
        school_data::wstawKodNauczyciela(a, nowy + r[79] + "0", a.okno.nau.newIndex());
        return "recode " + stary + " -> " + nowy;
      }
      case 8: case 9: {
        if (a.szk.macierzGodzin.empty() || los(3) == 0) {
          szkola::otworzDaneLekcyjne(a);
          return "open lesson data";
        }
        const long R = a.szk.liczbaWierszy(), T = a.szk.liczbaNauczycieliT();
        if (R == 0 || T == 0) return "no cells";
        const int r = 1 + los(static_cast<int>(R)), c = 1 + los(static_cast<int>(T));
        const int n = los(3) == 0 ? 0 : los(5);
        szkola::ustawGodziny(a, r, c, n);
        return "hours " + std::to_string(r) + "," + std::to_string(c) + "=" + std::to_string(n);
      }
      case 10: {  // OK of the class panel, sometimes with a new row count
        if (los(2)) zmienWiersze(a.szk.liczbaLekcji == 12 ? 11 : 12);
        else school_data::budujPlanKlas(a);
        planAktualny = true;
        return "class plans";
      }
      default:
        return wKoloNaPowrot();
    }
  }

  bool planAktualny = false;

 private:
  int los(int n) { return static_cast<int>(los_() % static_cast<unsigned>(n)); }

  void zmienWiersze(int L) {
    if (!a.plan.planNauczycieli[1].empty() && a.szk.poprzedniaLiczbaLekcji == 0)
      a.szk.poprzedniaLiczbaLekcji = a.szk.liczbaLekcji;
    a.szk.liczbaLekcji = L;
    school_data::budujPlanKlas(a);
    school_data::zmienLiczbeLekcji(a);
    a.szk.poprzedniaLiczbaLekcji = 0;
  }

  // Every change undone by its counterpart leaves every string as it was.
  std::string wKoloNaPowrot() {
    const int rodzaj = los(4);
    // The row change rebuilds the teacher tables: start from rebuilt ones.
    if (rodzaj == 3) school_data::przeliczNauczycieli(a);
    const Migawka przed = migawka(a);
    std::string co;
    switch (rodzaj) {
      case 0: {
        const std::string n = wolnaKlasa();
        if (n.empty()) return "full";
        szkola::dodajKlase(a, n, los(2) == 0);
        EXPECT_EQ(sprawdz(a, false), "") << "after adding " << n;
        EXPECT_TRUE(szkola::usunKlase(a, n));
        co = "class " + n;
        break;
      }
      case 1: {
        const std::string k = wolnyKod();
        if (k.empty()) return "full";
        szkola::dodajNauczyciela(a, k);
        EXPECT_EQ(sprawdz(a, planAktualny), "") << "after adding " << k;
        szkola::usunNauczyciela(a, k);
        if (!a.szk.macierzGodzin.empty()) school_data::uporzadkujNauczycieli(a);  // ranked again, as at OK
        co = "teacher " + k;
        break;
      }
      case 2: {
        const std::string n = jakasKlasa();
        if (n.empty() || a.okno.klasy.list(szkola::indeksKlasy(a, n))[19] == '1') return "none";
        EXPECT_TRUE(szkola::zmienPodzial(a, n, 1));
        EXPECT_TRUE(szkola::zmienPodzial(a, n, 0));
        co = "groups of " + n;
        break;
      }
      default: {
        if (!planAktualny) return "none";
        const int L = a.szk.liczbaLekcji;
        zmienWiersze(L == 12 ? 11 : 12);
        zmienWiersze(L);
        co = "rows";
        break;
      }
    }
    EXPECT_EQ(roznica(migawka(a), przed), "") << "round trip of " << co;
    return "round trip " + co;
  }

  // True when the class's rows hold hours (its group rows only, or all of them).
  bool maGodziny(const std::string& n, bool wszystkie) {
    const auto& s = a.szk;
    if (s.macierzGodzin.empty()) return false;
    const long T = s.liczbaNauczycieliT();
    const long q = shell::szukaj(s.wierszeGodzin, n);
    const long m = (q - 1) / 3 + 1;
    const bool dzielona = shell::szukaj(s.kodyKlas, lower(n)) > 0;
    const long od = wszystkie ? m : m + 1, ile = (wszystkie ? 1 : 0) + (dzielona ? 2 : 0);
    for (long r = od; r < od + ile; ++r)
      for (long c = 1; c <= T; ++c)
        if (s.macierzGodzin[static_cast<size_t>((r - 1) * (T + 1) + c - 1)] != '0') return true;
    return false;
  }

  std::string wolnaKlasa() {
    std::vector<std::string> wolne;
    for (const auto& n : klasy_)
      if (szkola::indeksKlasy(a, n) < 0) wolne.push_back(n);
    return wolne.empty() ? "" : wolne[static_cast<size_t>(los(static_cast<int>(wolne.size())))];
  }
  std::string jakasKlasa() {
    const int n = a.okno.klasy.listCount();
    return n == 0 ? "" : a.okno.klasy.list(los(n)).substr(0, 2);
  }
  std::string wolnyKod() {
    std::vector<std::string> wolne;
    for (const auto& k : kody_)
      if (szkola::indeksNauczyciela(a, k) < 0) wolne.push_back(k);
    return wolne.empty() ? "" : wolne[static_cast<size_t>(los(static_cast<int>(wolne.size())))];
  }

  std::mt19937 los_;
  std::vector<std::string> klasy_, kody_;
};

TEST(DaneSzkolyWlasnosci, RandomSequencesKeepEveryStringConsistent) {
  for (unsigned ziarno = 1; ziarno <= 40; ++ziarno) {
    Przebieg p(ziarno);
    std::vector<std::string> historia;
    for (int i = 0; i < 250; ++i) {
      historia.push_back(p.krok());
      const std::string blad = sprawdz(p.a, p.planAktualny);
      if (!blad.empty() || ::testing::Test::HasFailure()) {
        std::string h;
        for (size_t j = historia.size() > 12 ? historia.size() - 12 : 0; j < historia.size(); ++j)
          h += "  " + historia[j] + "\n";
        FAIL() << "seed " << ziarno << " step " << i << ":\n" << blad << "last steps:\n" << h;
      }
    }
  }
}

}  // namespace
