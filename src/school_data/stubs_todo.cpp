// Placeholders until the class and teacher operations land.
#include "platform/errors.h"
#include "school_data/klasy.h"
#include "school_data/nauczyciele.h"

namespace school_data {
namespace {
// Each operation below calls this, so a caller gets runtime error 5 before any state changes, and
// reference arguments keep the values they came in with.
[[noreturn]] void brak() { throw platform::RuntimeError(5, "not built yet"); }
}  // namespace
void dolaczKlase(shell::Aplikacja&, const std::string&) { brak(); }
void dodajKlase(shell::Aplikacja&, const std::string&, int, int, const std::string&) { brak(); }
void usunKlase(shell::Aplikacja&, const std::string&, bool&, int) { brak(); }
void zmienPodzialKlasy(shell::Aplikacja&, const std::string&, bool&, int&) { brak(); }
void budujPlanKlas(shell::Aplikacja&) { brak(); }
void zmienLiczbeLekcji(shell::Aplikacja&) { brak(); }
void dodajNauczyciela(shell::Aplikacja&, const std::string&, long) { brak(); }
void usunNauczyciela(shell::Aplikacja&, const std::string&) { brak(); }
void wstawKodNauczyciela(shell::Aplikacja&, const std::string&, int) { brak(); }
void przeliczNauczycieli(shell::Aplikacja&) { brak(); }
void uporzadkujNauczycieli(shell::Aplikacja&) { brak(); }
// The body may lack a return statement, here and in pelnaDlugoscPuli, because brak is
// [[noreturn]]; without that attribute control could run off the end of a function that must give
// a value.
bool nauczycielMaLekcje(const shell::Aplikacja&, const std::string&) { brak(); }
long pelnaDlugoscPuli(const shell::Aplikacja&) { brak(); }
}  // namespace school_data
