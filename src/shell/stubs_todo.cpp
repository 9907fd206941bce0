// Placeholders until the settings file lands.
#include "shell/ustawienia.h"

namespace shell {
std::string plikUstawien(const Aplikacja&) { return "param.dat"; }
void wczytajUstawienia(Aplikacja&) {}
void utworzUstawienia(Aplikacja&) {}
void zapiszGeometrie(Aplikacja&) {}
void zapiszParametryWydruku(Aplikacja&) {}
void zapiszKolory(Aplikacja&) {}
void zapiszWymiarDomyslny(Aplikacja&) {}
void zapiszPrzedmioty(Aplikacja&) {}
}  // namespace shell
