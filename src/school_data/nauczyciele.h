// Teacher list operations.
#pragma once
#include <string>

namespace shell { struct Aplikacja; }

namespace school_data {

void dodajNauczyciela(shell::Aplikacja& a, const std::string& wpis, long po);
void usunNauczyciela(shell::Aplikacja& a, const std::string& kod);
void wstawKodNauczyciela(shell::Aplikacja& a, const std::string& wpis, int indeks);
void przeliczNauczycieli(shell::Aplikacja& a);
void uporzadkujNauczycieli(shell::Aplikacja& a);
bool nauczycielMaLekcje(const shell::Aplikacja& a, const std::string& kod);
// 3 x the hours in godzinyNauczycieli + 2 x the length of kodyKlas.
long pelnaDlugoscPuli(const shell::Aplikacja& a);

}  // namespace school_data
