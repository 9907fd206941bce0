// The day plans of classes and teachers, the lessons still to place, the
// rooms in use, the grid maps and locks, and the selection state of the
// planning screen.
#pragma once
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace timetable {

// A table indexed by (column, day) that grows as it is written; a read past
// its end gives 0.
template <class T>
class TabelaDni {
 public:
  T get(int j, int d) const {
    if (j < 0 || d < 0 || d > 6 || static_cast<size_t>(j) >= v_.size()) return T{};
    return v_[static_cast<size_t>(j)][static_cast<size_t>(d)];
  }
  T& at(int j, int d) {
    if (j < 0 || d < 0 || d > 6) throw std::out_of_range("TabelaDni");
    if (static_cast<size_t>(j) >= v_.size()) v_.resize(static_cast<size_t>(j) + 1, std::array<T, 7>{});
    return v_[static_cast<size_t>(j)][static_cast<size_t>(d)];
  }
  void clear() { v_.clear(); }
  size_t size() const { return v_.size(); }

 private:
  std::vector<std::array<T, 7>> v_;
};

// Lock flags by (grid column, row, day); grows as it is written.
class Blokady {
 public:
  bool get(int j, int r, int d) const {
    if (j < 0 || r < 0 || d < 0 || d > 6 || static_cast<size_t>(j) >= v_.size()) return false;
    const auto& col = v_[static_cast<size_t>(j)][static_cast<size_t>(d)];
    return static_cast<size_t>(r) < col.size() && col[static_cast<size_t>(r)];
  }
  void set(int j, int r, int d, bool v) {
    if (j < 0 || r < 0 || d < 0 || d > 6) throw std::out_of_range("Blokady");
    if (static_cast<size_t>(j) >= v_.size()) v_.resize(static_cast<size_t>(j) + 1);
    auto& col = v_[static_cast<size_t>(j)][static_cast<size_t>(d)];
    if (static_cast<size_t>(r) >= col.size()) col.resize(static_cast<size_t>(r) + 1, false);
    col[static_cast<size_t>(r)] = v;
  }
  void clear() { v_.clear(); }
  size_t columns() const { return v_.size(); }

 private:
  std::vector<std::array<std::vector<bool>, 7>> v_;
};

struct Plan {
  // Day plans, index 1 .. liczbaDni (0 unused).
  std::array<std::string, 7> planKlas;
  std::array<std::string, 7> planKlasPrzedmiotow;
  std::array<std::string, 7> planNauczycieli;

  // Lessons still to place.
  std::string pulaKlas;
  std::string pulaNauczycieli;

  // Rooms and counters per slot liczbaLekcji x (d - 1) + r.
  std::string zajeteSale;
  std::string lekcjeBezSali;
  std::string wolneSale;
  std::string wolneSaleLekcji;

  // Grid maps and locks.
  TabelaDni<int> klasaKolumny;
  TabelaDni<int> kolumnaKlasy;
  TabelaDni<int> klasaWWidokuPrzedmiotow;
  std::array<int, 7> liczbaKolumn{};
  Blokady blokadyLekcji;
  std::array<int, 7> blokadaDnia{};

  // Grid-filled flags per day: -1 once the day's grid was filled in that
  // view, 0 = fill it when next shown.
  std::array<int, 7> siatkaKlasGotowa{};
  std::array<int, 7> siatkaNauczycieliGotowa{};
  std::array<int, 7> siatkaKlasPrzedmiotowGotowa{};
  std::array<int, 7> siatkaNauczycieliPrzedmiotowGotowa{};

  // Selection and typing state of the planning screen.
  int biezacyDzien = 1;
  int biezacyWiersz = 1;
  std::string wpis;
  std::string staryKod;
  std::string wpisTekst;
  int wpisKolumna = 0;
  int wpisWiersz = 0;
  std::string pulaBiezacejKlasy;
  long pozycjaKlasy = 0;
  int nrKlasy = 0;
  long pozycjaPrzedmiotu = 0;
  int indeksKolumny = 0;
  long pozycjaNauczyciela = 0;
  int indeksNauczyciela = 0;
  int wolnyTekst = 0;
  int edycjaKomorkiKlasy = 0;
  int usuwanieSeryjne = 0;
  int okienkoGora = 0;
  int okienkoDol = 0;
  std::string slowoOkienko;
  std::string wybranyKod;
  std::string kodKlasy;
  int salaZajeta = 0;
};

}  // namespace timetable
