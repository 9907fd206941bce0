// A plan laid out string by string, for the printout and export builders:
// the class columns, teachers and general rooms given, every slot free
// ("==" in the class plans), lesson row 1 closed, then the lessons placed
// with lekcja().
#pragma once
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/cp1250.h"
#include "school_data/dane_szkoly.h"
#include "shell/sloty.h"
#include "timetable/plan.h"

struct PlanWydruku {
  school_data::DaneSzkoly s;
  timetable::Plan p;

  // kolumny: class column codes ("1A", "1a" twin, ...); nauczyciele: (code,
  // surname, weekly hours); sale: general room numbers.
  PlanWydruku(int dni, int lekcje, const std::vector<std::string>& kolumny,
              const std::vector<std::tuple<std::string, std::string, int>>& nauczyciele,
              const std::vector<int>& sale = {}) {
    s.liczbaDni = dni;
    s.liczbaLekcji = lekcje;
    s.liczbaSal = static_cast<int>(sale.size());
    for (const auto& k : kolumny) s.kodyKlas += k;
    for (const auto& [kod, nazwisko, godziny] : nauczyciele) {
      s.kodyNauczycieli += kod + "10";
      std::string n = nazwisko;
      while (n.size() < 20) n += '_';
      s.nazwiskaNauczycieli += n.substr(0, 20) + "_" + kod;
      s.godzinyNauczycieli += shell::wPrawo(godziny, 2) + kod;
    }
    for (int sala : sale) s.saleOgolne += shell::wPrawo(sala, 3) + "_";
    const int C = static_cast<int>(kolumny.size()), T = static_cast<int>(nauczyciele.size());
    for (int d = 1; d <= dni; ++d) {
      std::string& k = p.planKlas[d];
      std::string& kp = p.planKlasPrzedmiotow[d];
      std::string& n = p.planNauczycieli[d];
      for (int r = 0; r <= lekcje; ++r)
        for (int c = 0; c < C; ++c) {
          if (r == 0) {
            k += kolumny[c] + "1";
            kp += kolumny[c] + "     ";
          } else if (r == 1) {
            k += "  \t";
            kp += "      \t";
          } else {
            k += "==\t";
            kp += "==    \t";
          }
        }
      for (int t = 0; t < T; ++t)
        for (int r = 0; r <= lekcje; ++r) n += r == 0 ? std::get<0>(nauczyciele[t]) + "   " : "     ";
      p.wolneSale += "d" + std::to_string(d) + ".";
      for (int r = 1; r <= lekcje; ++r) p.wolneSale += "g" + std::to_string(r) + "." + s.saleOgolne + "*";
      p.liczbaKolumn[d] = C;
      for (int j = 1; j <= C; ++j) p.klasaKolumny.at(j, d) = j;
    }
    p.zajeteSale.assign(static_cast<size_t>(lekcje * dni), '0');
  }

  int kolumna(const std::string& kod) const { return static_cast<int>(s.kodyKlas.find(kod) / 2) + 1; }
  int nauczyciel(const std::string& kod) const {
    return static_cast<int>(platform::upper(s.kodyNauczycieli).find(platform::upper(kod)) / 4) + 1;
  }

  // Teacher `kod` (lower case for a group lesson) teaches class column
  // `klasa` at row r of day d, in general room `sala` (0 none): all three
  // plans, the room counter and the free rooms.
  void lekcja(int d, int r, const std::string& klasa, const std::string& kod, int sala = 0) {
    const int C = s.liczbaKolumnKlas(), k = kolumna(klasa), t = nauczyciel(kod);
    p.planKlas[d].replace(static_cast<size_t>(r * 3 * C + 3 * (k - 1)), 2, kod);
    const std::string pokoj = sala > 0 ? shell::wPrawo(sala, 3) : "   ";
    p.planKlasPrzedmiotow[d].replace(static_cast<size_t>(7 * (r * C + k - 1)), 6, kod + " " + pokoj);
    p.planNauczycieli[d].replace(static_cast<size_t>((s.liczbaLekcji + 1) * 5 * (t - 1) + 5 * r), 5, klasa + pokoj);
    if (sala > 0) {
      char& z = p.zajeteSale[static_cast<size_t>(s.liczbaLekcji * (d - 1) + r - 1)];
      z = static_cast<char>(z + 1);
      const std::string znacznik = "d" + std::to_string(d) + ".";
      const size_t od = p.wolneSale.find(znacznik);
      const size_t g = p.wolneSale.find("g" + std::to_string(r) + ".", od);
      const size_t w = p.wolneSale.find(shell::wPrawo(sala, 3) + "_", g);
      p.wolneSale.erase(w, 4);
    }
  }
  // Text typed into a subjects-view cell (6 characters at most).
  void wpisPrzedmiotu(int d, int r, const std::string& klasa, const std::string& tekst) {
    const int C = s.liczbaKolumnKlas(), k = kolumna(klasa);
    p.planKlasPrzedmiotow[d].replace(static_cast<size_t>(7 * (r * C + k - 1)), 6, shell::wLewo(tekst, 6));
  }
  // The teacher is away on day d (every row after the header).
  void nieobecny(int d, const std::string& kod) {
    const int t = nauczyciel(kod);
    for (int r = 1; r <= s.liczbaLekcji; ++r)
      p.planNauczycieli[d].replace(static_cast<size_t>((s.liczbaLekcji + 1) * 5 * (t - 1) + 5 * r), 5, "..   ");
  }
};
