// A small school built in code for the placement tests: class columns and
// teachers as given, empty day plans, and pools made from a list of runs.
#pragma once
#include <string>
#include <tuple>
#include <vector>

#include "overtime/rozliczenie.h"
#include "platform/cp1250.h"
#include "school_data/dane_szkoly.h"
#include "timetable/kolumny_dnia.h"
#include "timetable/kontekst_ukladania.h"
#include "timetable/plan.h"
#include "timetable/pule.h"

// The school is itself the Dokument, so a test reaches szk, plan and ndg on it directly. The
// constructor lays out the text fields and empty pools; pule() then puts in the test's runs and
// may be called again. Contexts from kontekst() work on this object, so it must outlive them.
struct Szkolka : timetable::Dokument {
  timetable::StanUkladania stan;

  // kolumny: class column codes (a twin in lower case right after its
  // class); nauczyciele: code and needs-room flag.
  Szkolka(const std::vector<std::string>& kolumny, const std::vector<std::pair<std::string, char>>& nauczyciele,
          int L = 11, int D = 5) {
    auto& s = szk;
    s.liczbaDni = D;
    s.liczbaLekcji = L;
    s.liczbaSal = 2;
    s.limitBezSali = 2;
    for (const auto& k : kolumny) s.kodyKlas += k;
    for (const auto& [kod, flaga] : nauczyciele) {
      s.kodyNauczycieli += kod + std::string(1, flaga) + "0";
      std::string n = "N" + kod;
      n.resize(21, '_');
      s.nazwiskaNauczycieli += n + kod;
      std::string r = kod + "-N" + kod;
      r.resize(72, ' ');
      // A record takes 80 characters: 72 of text, six day flags, the star and the needs-room flag.
      // The day flags of teacher 1 start at offset 72 and those of teacher 2 at 152, which is
      // where tests overwrite them.
      s.rekordyNauczycieli += r + "111111*" + std::string(1, flaga);
      s.godzinyNauczycieli += " 0" + kod;
    }
    s.saleOgolne = "101_102_";
    for (const auto& k : kolumny)
      if (platform::upper(k) == k) s.wierszeGodzin += k + " ";
    for (int d = 1; d <= D; ++d) {
      auto& pk = plan.planKlas[static_cast<size_t>(d)];
      auto& pp = plan.planKlasPrzedmiotow[static_cast<size_t>(d)];
      // The third character of a class code cell is its day flag: '1' here, while tests write '0'
      // for an absent class and '2' for the second shift. Header cells are as wide as lesson
      // cells, 3 and 7 characters, so the flag of column 2 is at index 3 * 1 + 2 = 5.
      for (const auto& k : kolumny) pk += k + "1", pp += k + "     ";
      for (int r = 1; r <= L; ++r)
        for (size_t k = 0; k < kolumny.size(); ++k) pk += r == 1 ? "  \t" : "==\t", pp += r == 1 ? "      \t" : "==    \t";
      auto& pn = plan.planNauczycieli[static_cast<size_t>(d)];
      for (const auto& n : nauczyciele) {
        pn += n.first + "   ";
        for (int r = 1; r <= L; ++r) pn += "     ";
      }
      plan.wolneSale += "d" + std::to_string(d) + ".";
      for (int r = 1; r <= L; ++r) plan.wolneSale += "g" + std::to_string(r) + "." + s.saleOgolne + "*";
      // Comes after the header is written; a test that changes a header flag later has to call
      // this again to bring the columns up to date.
      timetable::ustawKolumnyKodow(s, plan, d);
    }
    plan.zajeteSale = std::string(static_cast<size_t>(L * D), '0');
    plan.lekcjeBezSali = plan.zajeteSale;
    pule({});
  }

  // Pools from runs (class column, teacher code in the lesson's case, n),
  // in the order given in each record.
  void pule(const std::vector<std::tuple<std::string, std::string, int>>& serie) {
    plan.pulaKlas.clear();
    plan.pulaNauczycieli.clear();
    const auto run = [](const std::string& kod, int n) {
      std::string s;
      // Three lessons of AB become "AB AB AB." and n = 0 gives no text at all.
      for (int i = 0; i < n; ++i) s += kod + (i + 1 < n ? " " : ".");
      return s;
    };
    for (int k = 1; k <= szk.liczbaKolumnKlas(); ++k) {
      const std::string kod = szk.kodyKlas.substr(static_cast<size_t>(2 * (k - 1)), 2);
      plan.pulaKlas += kod + " ";
      for (const auto& [kl, n, ile] : serie)
        if (kl == kod) plan.pulaKlas += run(n, ile);
      plan.pulaKlas += "*";
    }
    for (int t = 1; t <= szk.liczbaNauczycieliT(); ++t) {
      const std::string kod = szk.kodyNauczycieli.substr(static_cast<size_t>(4 * (t - 1)), 2);
      // A teacher has two records, capitals for whole-class lessons and lower case for group
      // lessons. The match is by exact case, so {"1a", "ab", 1} gives "1a ab.*" in one pool and
      // "ab 1a.*" in the other, and the AB record gets no run.
      for (const std::string& k : {kod, platform::lower(kod)}) {
        plan.pulaNauczycieli += k + " ";
        for (const auto& [kl, n, ile] : serie)
          if (n == k) plan.pulaNauczycieli += run(kl, ile);
        plan.pulaNauczycieli += "*";
      }
    }
    szk.pelnaDlugoscPuli = static_cast<long>(plan.pulaKlas.size());
  }

  timetable::KontekstUkladania kontekst(int d = 1) {
    timetable::KontekstUkladania c(*this, stan, d);
    return c;
  }

  // Cells, 2 characters.
  std::string klasa(int r, int k, int d = 1) const {
    return plan.planKlas[static_cast<size_t>(d)].substr(static_cast<size_t>(timetable::komorkaKlasy(szk, r, k) - 1), 2);
  }
  // x must be exactly two characters: a shorter or longer one would shift the cells after it.
  void ustawKlase(int r, int k, const std::string& x, int d = 1) {
    plan.planKlas[static_cast<size_t>(d)].replace(static_cast<size_t>(timetable::komorkaKlasy(szk, r, k) - 1), 2, x);
  }
  std::string nauczyciel(int t, int r, int d = 1) const {
    return plan.planNauczycieli[static_cast<size_t>(d)].substr(static_cast<size_t>(timetable::komorkaNauczyciela(szk, t, r) - 1), 5);
  }
  void ustawNauczyciela(int t, int r, const std::string& x, int d = 1) {
    plan.planNauczycieli[static_cast<size_t>(d)].replace(static_cast<size_t>(timetable::komorkaNauczyciela(szk, t, r) - 1), 5, x);
  }
  std::string rekord(const std::string& pula, const std::string& kod) const {
    const long r = timetable::znajdzRekord(pula, kod);
    return r == 0 ? std::string() : timetable::pozycjeRekordu(pula, r);
  }
  // Slots run day after day: with 11 rows, row 3 of day 2 is at 11 * 1 + 3 - 1 = 13.
  char slot(const std::string& s, int r, int d = 1) const { return s[static_cast<size_t>(szk.liczbaLekcji * (d - 1) + r - 1)]; }
  float lekcje(int t, int d = 1) { return ndg.rekord(t).lekcjeZPlanu[static_cast<size_t>(d - 1)]; }
};
