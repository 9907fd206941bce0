// Class list operations: the class strings, the hours-matrix rows, the pools
// and the empty class plans follow the sorted class list.
#pragma once
#include <string>

namespace app { struct Aplikacja; }

namespace school_data {

void dolaczKlase(app::Aplikacja& a, const std::string& nazwa);
void dodajKlase(app::Aplikacja& a, const std::string& nazwa, int indeks, int podzial,
                const std::string& poprzednia);
void usunKlase(app::Aplikacja& a, const std::string& nazwa, bool& ok, int podzial);
void zmienPodzialKlasy(app::Aplikacja& a, const std::string& nazwa, bool& ok, int& v);
void budujPlanKlas(app::Aplikacja& a);
void zmienLiczbeLekcji(app::Aplikacja& a);

}  // namespace school_data
