// Positions in the plan strings and the edits of the pools of lessons still
// to place.
//
// A pool is a row of records "code items*": the code (2 characters), a
// blank, the items and "*". An item is a code and one character; the items
// of one code that follow each other form a run whose last item ends in "."
// and whose others end in a blank: "1A AB AB AB.CD.ef ef.*".
// All positions are 1-based; 0 means "not found".
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "school_data/dane_szkoly.h"
#include "timetable/plan.h"

namespace timetable {

// liczbaLekcji x liczbaDni zeros: the room counters of an empty plan.
void zerujLicznikiSal(const school_data::DaneSzkoly& s, Plan& p);

// Length of one row of planKlas: 3 characters a class column.
long dlugoscWiersza(const school_data::DaneSzkoly& s);
// Index of the slot of day d and row r (r >= 1) in zajeteSale and lekcjeBezSali.
long indeksSlotu(const school_data::DaneSzkoly& s, int d, int r);

// --- Records ---------------------------------------------------------------

// Position of the record of `kod` in a pool: the code at the start of the
// pool or right after a "*", followed by its blank. Case counts.
long znajdzRekord(std::string_view pula, std::string_view kod);
// The class record of a class column code in pulaKlas.
long rekordKlasy(const Plan& p, std::string_view kodKlasy);
// The teacher record in pulaNauczycieli, in the case of the lesson: an
// upper-case code finds the whole-class record, a lower-case one the group
// record.
long rekordNauczyciela(const Plan& p, std::string_view kodLekcji);
// Position of the "*" that closes the record at `rekord`, 0 when none.
long koniecRekordu(std::string_view pula, long rekord);
// The items of the record at `rekord` (after its code and blank, up to and
// not including its "*").
std::string pozycjeRekordu(std::string_view pula, long rekord);

// Where the records of a pool start, kept up to date by the edits of the
// automatic placement (its steps and its clearing of a day) so that a record
// is found without searching the pool. It describes
// the pool it was built from; a pool of another length, or a record that is
// not where it says, makes it build itself again from the pool.
class IndeksPuli {
 public:
  // The record of `kod` as the first record of that code in the pool.
  long znajdz(std::string_view pula, std::string_view kod);
  // The pool changed by o characters at 1-based position x, inside the
  // record starting before it: every later record moves by o.
  void przesun(long x, long o);
  void uniewaznij() { gotowy_ = false; }

 private:
  void zbuduj(std::string_view pula);
  bool gotowy_ = false;
  size_t dlugosc_ = 0;
  std::vector<std::int32_t> poczatki_;
  size_t ostatni_ = 0;  // the record znajdz found last
  std::vector<int> numer_;  // by the code's two bytes: record number + 1, 0 none
};

// The number of lessons still to place of the teacher whose code (either
// case) is given: his whole-class and his group record together.
long lekcjeNauczyciela(const Plan& p, const std::string& kod);

// --- Items -----------------------------------------------------------------

// Position of the first item of `kod` in the record at `rekord`, 0 when the
// record holds none.
long pierwszaLekcja(std::string_view pula, long rekord, std::string_view kod);
// Takes one lesson of `kod` out of the record at `rekord`: its first item
// (3 characters), which leaves the run well formed. False when the record
// holds no such item (nothing changes).
bool zdejmijLekcje(std::string& pula, long rekord, std::string_view kod);
// The automatic steps' form, on a list of items: cuts the last item of the
// run whose "." stands at f and, when f > 3, writes "." at f - 3 (closing the
// shortened run, or rewriting the previous run's ".").
void zdejmijOstatniaZSerii(std::string& lista, long f);

// Gives one lesson of teacher `kodNauczyciela` back to the class record at
// `rekord`: "code " goes in front of the code's first item; when the code has
// no item left, "code." goes to the end of the record for an upper-case code
// and to its front for a lower-case one.
void oddajLekcjeKlasie(std::string& pulaKlas, long rekord, std::string_view kodNauczyciela);
// Gives one lesson of class column `kodKlasy` back to the teacher record at
// `rekord`: "class " goes in front of the class's first item, or "class."
// right after the record's code and blank when there is none.
void oddajLekcjeNauczycielowi(std::string& pulaNauczycieli, long rekord, std::string_view kodKlasy);

// --- Cells -----------------------------------------------------------------

// Position of the class cell of row r and class column k in planKlas(d).
long komorkaKlasy(const school_data::DaneSzkoly& s, int r, int k);
// Position of the same cell in planKlasPrzedmiotow(d) (7 characters a cell).
long komorkaPrzedmiotu(const school_data::DaneSzkoly& s, int r, int k);
// The subjects cell that belongs to class cell position P of planKlas(d).
long pozycjaPrzedmiotuKomorki(long P);
// Position of teacher t's cell of row r in planNauczycieli(d).
long komorkaNauczyciela(const school_data::DaneSzkoly& s, int t, int r);
// Position of the room part (3 characters) of that cell.
long salaKomorkiNauczyciela(const school_data::DaneSzkoly& s, int t, int r);
// Teacher t's name for messages: his entry of nazwiskaNauczycieli cut
// before the first "_".
std::string nazwiskoNauczyciela(const school_data::DaneSzkoly& s, int t);

// --- Free rooms ------------------------------------------------------------

// Where the free-room list of day d and row r lies in wolneSale: from
// `poczatek` (just after "g" + r + ".") up to, not including, the "*" at
// `koniec`. Both 0 when the day or the row is missing.
struct Zakres {
  long poczatek = 0;
  long koniec = 0;
  bool znaleziony() const { return poczatek > 0; }
  long dlugosc() const { return koniec - poczatek; }
};
Zakres wolneSaleSlotu(std::string_view wolneSale, int d, int r);
// The free-room list itself ("  3_ 12_" ...), empty when it is missing.
std::string listaWolnychSal(std::string_view wolneSale, int d, int r);

}  // namespace timetable
