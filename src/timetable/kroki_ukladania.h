// The two steps of automatic placement, each putting at most one lesson into
// the plan of one day without asking anything, and the two helpers they
// use. A list is the items part of one pool record ("AB AB.CD.ef ef."); the
// run a lesson is taken from moves to the end of the list, so the next call
// tries the other codes first.
#pragma once
#include <string>
#include <string_view>

#include "timetable/kontekst_ukladania.h"

namespace timetable {

// Finds class column k's record in pulaKlas: sets kodKlasy and
// pozycjaKlasy, and returns the place of the "*" that ends its items.
// Throws when the record is missing or not closed.
long rekordKlasyKolumny(KontekstUkladania& c, int k);

// Hands class column k's items to the class-driven step: sets kodKlasy and
// pozycjaKlasy (the record's start in pulaKlas) and cuts the items out of
// the pool, leaving "code *". Put them back with
// wstaw(pulaKlas, list, pozycjaKlasy + 3).
std::string pobierzLekcjeKlasy(KontekstUkladania& c, int k);

// Gaps (k 1) or distances (k 0) from row r to the teacher's nearest lessons
// above and below, into okienkoGora and okienkoDol; S is his cell of row r
// in planNauczycieli(d). From row 5 on, an unavailable hour below counts as
// a lesson.
void okienkaNauczycielaAuto(KontekstUkladania& c, int d, int r, long S, int k);

// Fills the free cell at P (row r, class column k, day d) from the class's
// list, which it changes when it places a lesson. wiersz is the whole row r
// of planKlas(d); prawa the cell right of the target, empty for the last
// class of the day.
void wstawLekcjeKlasy(KontekstUkladania& c, std::string& lista, std::string_view wiersz, long P, int r, int k, int d,
                      std::string_view prawa);

// Places one lesson of the teacher whose entry in kodyNauczycieli starts at
// b, at row r (his free cell at S), into the first class that can take it.
// tryb 1 group-1 lessons (groups, own columns), 2 whole-class lessons,
// 3 group-2 lessons (groups, twin columns); kod is lower case in modes 1 and
// 3. The list scanned is changed in place.
void wstawLekcjeNauczyciela(KontekstUkladania& c, std::string& calaKlasa, std::string& grupy, std::string_view kod,
                            long S, int r, long b, int d, int tryb);

// --- Cells and figures the runs share ---------------------------------------

// A cell's state: "==" free, two blanks closed, anything else a lesson.
inline bool wolna(std::string_view k) { return k.size() == 2 && k[0] == '=' && k[1] == '='; }
inline bool zamknieta(std::string_view k) { return k.size() == 2 && k[0] == ' ' && k[1] == ' '; }
// A code holding an upper-case (whole-class) or a lower-case (group) letter.
bool kodWielki(std::string_view k);
bool kodMaly(std::string_view k);

// The 2-character state of cell (r, k) of planKlas(d); a row beyond the last
// gives an empty text, which is neither free nor closed.
std::string_view stanKomorki(const KontekstUkladania& c, int r, int k);
// Row r of planKlas(d), all class cells.
std::string_view wierszPlanu(const KontekstUkladania& c, int r);
// Class k's shift character in the header row of planKlas(d).
char zmianaKlasy(const KontekstUkladania& c, int k);
// The daily target of class column k: celDzienny under its whole-class row
// of the hours matrix, 0 for a group column.
int celKlasy(const KontekstUkladania& c, int k);
// The class shown in the last grid column of the day, 0 when none.
int ostatniaKlasaDnia(const KontekstUkladania& c);
// The record of `kod` in a pool, as znajdzRekord finds it, through the
// context's index of its pools (pula is plan.pulaKlas or
// plan.pulaNauczycieli), and the index told of an edit.
long rekordPuli(KontekstUkladania& c, const std::string& pula, std::string_view kod);
void zmianaPuli(KontekstUkladania& c, const std::string& pula, long x, long o);
// Whether a 2-character code stands anywhere in a text, in either case.
bool kodWTekscie(std::string_view tekst, std::string_view kod);

// Teacher number of a code in kodyNauczycieli (either case), 0 for none.
int nauczycielKodu(const school_data::DaneSzkoly& s, std::string_view kod);
// The same, remembered by the context (the codes do not change while a
// placement works; the entry found is checked all the same).
int nauczycielKodu(KontekstUkladania& c, std::string_view kod);
// The class column of a code in kodyKlas (2 characters a column), 0 none.
int kolumnaKodu(KontekstUkladania& c, std::string_view kod);
// Where a class's code stands in saleKlas (its reserved room follows it),
// 0 for none, remembered by the context like the two above.
long salaKodu(KontekstUkladania& c, std::string_view kod);

}  // namespace timetable
