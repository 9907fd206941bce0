// Whole-day placement: the row-wise run auto4_bis, the class-wise run
// auto2_bis, their closing fill, the day's score, the day snapshot and the
// best-of-N press behind Command9 and Command11.
#pragma once
#include "timetable/kontekst_ukladania.h"

namespace timetable {

// Fills cell (r, k) of the context's day from class k's pool through the
// class-driven step; true when a lesson was placed.
bool wypelnijKomorke(KontekstUkladania& c, int r, int k);
// Whether class column k is passed over at row r because its parent column
// holds a whole-class lesson there (group columns only).
bool grupaZakryta(const KontekstUkladania& c, int r, int k);

// Rows upward from the start row, then the closing fill. `pierwszy` is the
// start row when the current row is 3 or more; the other three arguments
// change nothing when 0, which every caller passes.
void auto4_bis(KontekstUkladania& c, int pierwszy, int od1 = 0, int od2 = 0, int od3 = 0);
// Classes one by one, then the closing fill; the arguments are not used.
void auto2_bis(KontekstUkladania& c, int pierwszy, int od1 = 0, int od2 = 0, int od3 = 0);

// The day's score: for each class with lessons in at least two of the rows
// 1 to sredniaLekcji + 4, the number of its lessons there.
long wynikDnia(const KontekstUkladania& c);
// The number of free cells between each class's first and last lesson in
// rows 1 to 7 (the teacher-first loop's measure).
long okienkaKlas(const KontekstUkladania& c);

// Copies the current day into the snapshot, and back.
void zapamietaj(KontekstUkladania& c);
void odtworzPlan(KontekstUkladania& c);

// The best-of-N rule of a press, fed with each run's score: the first run
// is kept; after it a run is kept when it scores higher than every run
// before it; the loop goes on while fewer than 50 runs followed the first
// or the last run beat the best.
class PetlaProb {
 public:
  // The run's score; `zapamietaj` tells whether to keep a copy of the day.
  // False when the loop ends here.
  bool poWyniku(long wynik, bool& zapamietaj);
  // After the loop: whether the last run scored lower than the best, so
  // that the kept copy goes back.
  bool odtworzyc() const { return najlepszyWynik_ > wynikProby_; }
  int licznikProb() const { return licznikProb_; }
  long najlepszyWynik() const { return najlepszyWynik_; }
  long wynikProby() const { return wynikProby_; }

 private:
  bool pierwsza_ = true;
  long wynikProby_ = 0, najlepszyWynik_ = 0;
  int licznikProb_ = 0;
};

enum class RodzajUkladania { Wierszami = 9, Klasami = 11 };

struct WynikUkladania {
  int proby = 0;              // runs made
  long najlepszyWynik = 0;
  long ostatniWynik = 0;
  bool odtworzono = false;    // the best run was put back
};

// A press of Command9 (rows) or Command11 (classes): clears the day's
// unlocked lessons, makes at least 51 runs on the cleared day, keeps the
// best by the score (a tie keeps the last run). The context's current row
// is the row the user selected; the current cell ends on row 2, column 1.
WynikUkladania ukladajDzien(KontekstUkladania& c, RodzajUkladania rodzaj);

}  // namespace timetable
