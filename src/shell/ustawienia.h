// The settings file param.dat: fixed byte positions, little-endian numbers,
// the subject table from byte 141.
#pragma once
#include <string>

namespace shell {

struct Powloka;

// Full name of param.dat: the program's folder, or the user's data folder
// when the program's folder cannot be written.
std::string plikUstawien(const Powloka& a);
// Load step: reads the file when it exists and is longer than 0 bytes, else
// creates it with the defaults.
void wczytajUstawienia(Powloka& a);
// The writers; each leaves every byte it does not write as it was (the
// subject writer ends the file after its last cell) and fails silently,
// leaving the file whole.
void utworzUstawienia(Powloka& a);           // creation at start
void zapiszGeometrie(Powloka& a);            // unload of the main window
void zapiszParametryWydruku(Powloka& a);     // print parameters
void zapiszKolory(Powloka& a);               // colour items of the hidden menu
void zapiszWymiarDomyslny(Powloka& a);       // "Zamknij" of the overtime window
void zapiszPrzedmioty(Powloka& a);           // "Zapisz" of the subject panel

}  // namespace shell
