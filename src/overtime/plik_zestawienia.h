// The statement file (*.gdz): the statement's records one after another, 797
// bytes each, with no header. Written through the safe writer (a failed save
// leaves the old file as it was); read in full and checked before the
// statement changes.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "overtime/rozliczenie.h"

namespace overtime {

// The most teachers a statement file gives.
constexpr int kNajwiecejWPliku = 70;

// Saves the statement: every record first takes the month and the date shown
// and teacher 1's week dates; then records 1..liczbaWZestawieniu are written.
// 0, or the old error number of the failure (the old file then stays).
int zapiszZestawienie(const std::string& sciezka, Nadgodziny& n, const std::string& miesiac,
                      const std::string& data);

// A statement file read and checked, not yet taken over.
struct OdczytZestawienia {
  int blad = 0;  // 0, or the old error number; a file without a whole record is InputPastEnd
  std::vector<RozliczenieNauczyciela> rekordy;  // teachers 1..N, at most 70
};
// Reads the file's whole records (a trailing part of one is ignored). Values
// that cannot be the record's (a float that is no finite number, a number out
// of its field's range) read as 0. Changes nothing.
OdczytZestawienia odczytajZestawienie(const std::string& sciezka);
// The same over the file's bytes.
OdczytZestawienia zdekodujZestawienie(std::string_view bajty);

// The number ranges a record read from a file is held to.
void sprawdzWartosci(RozliczenieNauczyciela& r);

// Takes a sound read over: the statement is cleared as for a rebuild, then
// holds the file's teachers (records 1..N, their codes in listaKodow), and
// teacher 1 is the shown one.
void przejmijZestawienie(Nadgodziny& n, OdczytZestawienia&& o, const std::string& dzis, bool saNauczyciele);

}  // namespace overtime
