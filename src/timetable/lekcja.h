// One lesson put into, replaced in or taken out of a class cell of a day
// plan, over the document alone: what the cell and the typed code find there,
// and the change itself, which asks nothing and changes every string, pool
// and counter together. The planning screen asks its questions first and
// then brings its grids up to date from the change's report.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "timetable/dokument.h"

namespace timetable {

struct KontekstUkladania;

// Gives one lesson of class column C back to the pool record of teacher
// `kodNauczyciela` (in that case). False when the teacher has no record.
bool zwrocKlaseNauczycielowi(std::string& pulaNauczycieli, std::string_view kodNauczyciela, std::string_view C);

// What the typed code finds at (day d, row R, grid column `kolumna`).
struct MiejsceWpisu {
  int K = 0;                   // the class column
  std::string C;               // its code
  long P = 0;                  // the class cell in planKlas(d)
  long pozycjaPrzedmiotu = 0;  // the cell in planKlasPrzedmiotow(d)
  std::string staryKod;        // the cell's lesson, empty when free or closed
  long pozycjaKlasy = 0;       // the class's record in pulaKlas
  std::string pulaKlasy;       // the class's lessons still to place
  // The typed code's teacher (f 0: the code is no teacher's).
  long f = 0;
  int t = 0;
  long S = 0;         // the teacher's cell of row R in planNauczycieli(d)
  std::string T;      // its code: "  " free, ".." unavailable, else busy
  std::string N;      // the teacher's name
  char flaga = ' ';   // '1' needs a room, '0' teaches without one
  long O = 0;         // the class's own room in saleKlas (0: none)
  long Q = 0;         // the slot in zajeteSale and lekcjeBezSali
  // The old lesson's teacher (tStary 0: none; staryNieznany: its code is no
  // teacher's).
  bool staryNieznany = false;
  int tStary = 0;
  long SStary = 0;
  char flagaStara = ' ';
};
// Throws platform::RuntimeError when the column holds no class or the class
// has no record.
MiejsceWpisu znajdzMiejsce(const Dokument& dok, int d, int R, int kolumna, std::string_view kod);

// A typed group code whose teacher is busy at this row takes the cell's
// lesson out (the screen says so first).
bool grupaZajetegoNauczyciela(const MiejsceWpisu& m, std::string_view kod);

// A whole-class code while the class's group has a lesson at this row, or a
// group code while the whole class has one.
bool klasaMaLekcje(const Dokument& dok, int d, const MiejsceWpisu& m, std::string_view kod);

// The free periods (k 1) or distances (k 0) from row r to the teacher's
// nearest lessons above and below; S is the teacher's cell of row r in
// planNauczycieli(d), and an unavailable hour counts as free.
struct Okienka {
  int gora = 0;
  int dol = 0;
};
Okienka okienka(const Dokument& dok, int d, int r, long S, int k);

// Why a change did not happen.
enum class Odmowa {
  Brak,
  NauczycielMaLekcje,  // the typed teacher teaches at this row
  NauczycielMaWolne,   // ... or does not work then
  KlasaMaLekcje,       // the class, or its group, has a lesson then
  NieznanyNauczyciel,  // the cell's lesson belongs to no teacher: the cell is emptied
};

// What the change did, for the grids: the class cell's text, the teacher
// grid's columns of row R that lost or got the lesson (the class code C), the
// class's lessons left, and whether the plan holds no placed lesson any more.
struct ZmianaWpisu {
  Odmowa odmowa = Odmowa::Brak;
  int R = 0;
  int kolumna = 0;
  std::string tekstKlasy;
  int kolumnaStara = 0;
  int kolumnaNowa = 0;
  std::string C;
  std::string pulaKlasy;
  long pozycjaPrzedmiotu = 0;
  bool nicNieUlozone = false;
};

// Places the teacher of `kod` (2 characters, the case choosing the group)
// at (d, R, kolumna), in place of the cell's lesson; "==" or a code of no
// teacher takes the lesson out. Asks nothing: a refusal changes nothing, a
// failure throws and leaves the document as it was.
ZmianaWpisu wpiszLekcje(Dokument& dok, int d, int R, int kolumna, std::string_view kod);

// Takes every unlocked lesson of day d out through wpiszLekcje, row by row
// and grid column by column, asking nothing; a cell that fails is passed
// over. `zmiany` are the changes in their order, `usuniete` the lessons
// taken out; `lekcjaWDniu` tells whether the day held any lesson, locked or
// not.
struct CzyszczenieDnia {
  std::vector<ZmianaWpisu> zmiany;
  long usuniete = 0;
  bool lekcjaWDniu = false;
};
CzyszczenieDnia wyczyscDzien(Dokument& dok, int d);
// The same for the automatic placement, which shows no change: `zmiany`
// stays empty. The pool records and the teacher numbers come from the
// context's indexes, which the clearing keeps up to date (or drops, when it
// had to fall back on the lesson-by-lesson road).
CzyszczenieDnia wyczyscDzien(KontekstUkladania& c, int d);

}  // namespace timetable
