// Class list operations: the class strings, the hours-matrix rows, the pools
// and the empty class plans follow the sorted class list.
#pragma once
#include <string>

namespace shell { struct Aplikacja; }

namespace school_data {

void dolaczKlase(shell::Aplikacja& a, const std::string& nazwa);
void dodajKlase(shell::Aplikacja& a, const std::string& nazwa, int indeks, int podzial,
                const std::string& poprzednia);
void usunKlase(shell::Aplikacja& a, const std::string& nazwa, bool& ok, int podzial);
void zmienPodzialKlasy(shell::Aplikacja& a, const std::string& nazwa, bool& ok, int& v);
void budujPlanKlas(shell::Aplikacja& a);
void zmienLiczbeLekcji(shell::Aplikacja& a);

}  // namespace school_data
