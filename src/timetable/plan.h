// The saved plan: the day plans of classes and teachers, the lessons still
// to place, the rooms in use, the grid maps and the locks. The planning
// screen's typing and selection state is apart (zaznaczenie.h).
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

  // Grid maps and locks.
  TabelaDni<int> klasaKolumny;
  TabelaDni<int> kolumnaKlasy;
  TabelaDni<int> klasaWWidokuPrzedmiotow;
  std::array<int, 7> liczbaKolumn{};
  Blokady blokadyLekcji;
  std::array<int, 7> blokadaDnia{};
};

}  // namespace timetable
