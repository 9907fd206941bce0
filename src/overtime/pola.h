// The field rules of the overtime record: how a number is read from a text
// field and written back, the rounding of the statement, and the texts the
// statement shows for its values. Every number the overtime window shows or
// exports goes through these helpers.
#pragma once
#include <string>
#include <string_view>

#include "overtime/rozliczenie.h"

namespace overtime {

// The leading number of a text field: 0 for blanks, for "n" and for any text
// that does not begin with a number.
long wartoscPola(std::string_view pole);
// x rounded to the nearest integer, halves to the even one.
long najblizsza(double x);
// Writes n as plain decimal text, left-aligned and blank-padded to the field's
// width. A number wider than the field is kept whole in memory: the record's
// file form cuts it (zapakuj), the statement shows and exports it in full.
void wpiszLiczbe(std::string& pole, long n, size_t szerokosc);
// Blanks a field whose trimmed text is "0".
void wyczyscZero(std::string& pole);
// The field as the statement shows it: without leading and trailing blanks.
std::string pokazPole(std::string_view pole);
// Week w (1..6) is dated when the leading number of its date range is above 0.
bool tydzienDatowany(const RozliczenieNauczyciela& r, int w);
// A lesson count as decimal text with a decimal comma ("3,6", "4"); "" for 0.
std::string tekstPl(float v);
// The lessons credited for a sick day: v is the day's lessons and clubs.
// Below the obligatory hours the cap is etat / dniPracy and reaching it
// credits the cap; otherwise the cap is wymiar / dniPracy and exceeding it
// credits the cap. The text has at most one decimal place, a decimal comma
// and no trailing ","; "0" for no credit. A teacher without work days
// (dniPracy 0) has no credit: platform::RuntimeError (division by zero, 11).
std::string kredytZwolnienia(int etat, int wymiar, int dniPracy, double v);
// The number of a credit text ("3,6" -> 3.6).
float liczbaKredytu(std::string_view tekst);

}  // namespace overtime
