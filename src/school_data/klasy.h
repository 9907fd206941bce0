// Class list operations: the class strings, the hours-matrix rows, the pools
// and the empty class plans follow the sorted class list. The list's records
// come in as strings; refusals come back as the message to show.
#pragma once
#include <string>
#include <vector>

#include "timetable/dokument.h"

namespace school_data {

void dodajKlase(timetable::Dokument& dok, const std::string& nazwa, int indeks, int podzial,
                const std::string& poprzednia);
// A class with lessons stays: ok false and odmowa the message.
void usunKlase(timetable::Dokument& dok, const std::string& nazwa, bool& ok, int podzial,
               std::string& odmowa);
// A split class with group lessons stays split: ok false, v 1 and odmowa the message.
void zmienPodzialKlasy(timetable::Dokument& dok, const std::string& nazwa, bool& ok, int& v,
                       std::string& odmowa);
// The empty class plans of every day from the class records (the list klasy).
void budujPlanKlas(timetable::Dokument& dok, const std::vector<std::string>& klasy);
// The teacher plans follow a changed number of lessons, then the teachers are
// counted again from their records and the rooms (przeliczNauczycieli). False
// when nothing had to change.
bool zmienLiczbeLekcji(timetable::Dokument& dok, const std::vector<std::string>& nauczyciele,
                       const std::vector<std::string>& sale);

}  // namespace school_data
