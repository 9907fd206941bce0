// What the automatic placement works on: the school and the plan, the day,
// the class grid's current cell as plain numbers, the step variables and an
// optional observer that a window (or a benchmark) attaches. No window is
// needed: the steps, runs and presses read and write the plan strings only.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "overtime/rozliczenie.h"
#include "timetable/dokument.h"
#include "school_data/dane_szkoly.h"
#include "timetable/plan.h"
#include "timetable/pule.h"

namespace timetable {

// Told of what a placement does while it works; every method may be left
// empty. A press with no window shown has no observer at all.
class ObserwatorUkladania {
 public:
  virtual ~ObserwatorUkladania() = default;
  // A step placed a lesson: day d, row r, the class's grid column, teacher t
  // with the code in the case of the lesson, and the class column's code.
  virtual void lekcjaPokazana(int /*d*/, int /*r*/, int /*kolumna*/, int /*t*/, std::string_view /*kodNauczyciela*/,
                              std::string_view /*kodKlasy*/) {}
  // A run of a best-of-N press was scored (n from 1).
  virtual void poProbie(int /*n*/, long /*wynik*/) {}
  // The progress bar grows: after every run but the last of a press, with
  // the count of runs after the first.
  virtual void postepProby(int /*licznikProb*/) {}
  // The one-teacher run finished a row; m is its progress divisor.
  virtual void postepWiersza(int /*m*/) {}
  // The teacher-by-teacher band fill finished a teacher.
  virtual void postepNauczyciela() {}
};

// The copy of one day that a best-of-N press keeps of its best run.
struct MigawkaDnia {
  std::string zajeteSale, lekcjeBezSali, planKlas, planKlasPrzedmiotow, kodyNauczycieli, planNauczycieli, pulaKlas,
      pulaNauczycieli;
  std::vector<float> lekcjeZPlanu;  // week 1 of the day, teacher t at t - 1
};

// What lasts from one press to the next: the shift-2 mark of the row-wise
// run and the last snapshot.
struct StanUkladania {
  bool jestZmiana2 = false;
  MigawkaDnia migawka;
};

struct KontekstUkladania {
  KontekstUkladania(Dokument& dokument, StanUkladania& u, int d)
      : dok(dokument), szk(dokument.szk), plan(dokument.plan), ndg(dokument.ndg), stan(u), dzien(d) {}

  // The document, and the parts of it the steps work on.
  Dokument& dok;
  school_data::DaneSzkoly& szk;
  Plan& plan;
  overtime::Nadgodziny& ndg;
  StanUkladania& stan;

  // The planning figures (worked out as the planning menu opens).
  long sredniaLekcji = 0;
  std::array<int, 101> celDzienny{};

  int dzien;
  // The class grid's current cell: every placed lesson moves it.
  int wiersz = 2;
  int kolumna = 1;

  // Step variables.
  std::string kodKlasy;
  long pozycjaKlasy = 0;
  int nrKlasy = 0;
  int okienkoGora = 0;
  int okienkoDol = 0;

  // What the operations changed, counted as they go.
  long umieszczone = 0;
  long usuniete = 0;

  ObserwatorUkladania* obserwator = nullptr;

  // The daily target of every class column, worked out at its first use
  // from celDzienny and the hours matrix's row keys.
  mutable std::vector<int> celKolumn;
  // The records of both pools.
  IndeksPuli indeksKlas, indeksNauczycieli;
  // Teacher numbers by the two bytes of a code in either case, class
  // columns by their code, looked up once (0 none, -1 not yet looked up),
  // and the place of a class's reserved room in saleKlas the same way (for
  // the saleKlas it was looked up in).
  std::vector<int> nauczycielWgKodu, kolumnaWgKodu;
  std::vector<int> salaWgKodu;
  std::string saleKlasZnane;
  // The working copy of a class's items while a cell is filled.
  std::string lista;
};

}  // namespace timetable
