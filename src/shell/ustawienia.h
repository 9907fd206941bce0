// The settings file param.dat: fixed byte positions, little-endian numbers,
// the subject table from byte 141.
#pragma once
#include <string>

namespace shell {

struct Aplikacja;

// Full name of param.dat: the program's folder, or the user's data folder
// when the program's folder cannot be written.
std::string plikUstawien(const Aplikacja& a);
// Load step: reads the file when it exists and is longer than 0 bytes, else
// creates it with the defaults.
void wczytajUstawienia(Aplikacja& a);
// The writers; each leaves every byte it does not write as it was (the
// subject writer ends the file after its last cell) and fails silently,
// leaving the file whole.
void utworzUstawienia(Aplikacja& a);           // creation at start
void zapiszGeometrie(Aplikacja& a);            // unload of the main window
void zapiszParametryWydruku(Aplikacja& a);     // print parameters
void zapiszKolory(Aplikacja& a);               // colour items of the hidden menu
void zapiszWymiarDomyslny(Aplikacja& a);       // "Zamknij" of the overtime window
void zapiszPrzedmioty(Aplikacja& a);           // "Zapisz" of the subject panel

}  // namespace shell
