#include "app/wyjscie.h"

#include "files_output/komendy_plikow.h"
#include "platform/cp1250.h"
#include "platform/errors.h"
#include "app/aplikacja.h"

namespace app {

namespace {

// The exit's question over unsaved work. "Tak" saves, and a save that
// succeeds ends the program inside it; "Nie" gives true: end without
// saving. Otherwise (Anuluj, or a save cancelled or failed) the program goes
// on, with the clipboard cleared.
bool koniecBezZapisu(Aplikacja& s) {
  const int odpowiedz = s.zapytaj(platform::cp1250("Czy przed wyjściem zapisać plan na dysk ?"), -1);
  if (odpowiedz == 0) return true;
  if (odpowiedz == -1) {
    // This stays set for the next save when this one is cancelled or fails.
    s.widok.wyjsciePoZapisie = -1;
    files_output::zapklas(s);
  }
  if (s.sv.clipboard) s.sv.clipboard->clear();
  return false;
}

}  // namespace

void zamknijIZakoncz(Aplikacja& s) {
  if (s.sv.programEnd) s.sv.programEnd->unloadAndEnd();
  throw platform::ProgramEnded{};
}

void wyjscie(Aplikacja& s) {
  // Whichever screen is open: the lesson-hours screen and the data panel
  // disable the save button while they are up, and their work is no less
  // unsaved for it.
  if (!files_output::zmianyDoZapisu(s) || koniecBezZapisu(s)) zamknijIZakoncz(s);
}

void zamykanieOkna(Aplikacja& s, int& anuluj) {
  if (files_output::zmianyDoZapisu(s) && !koniecBezZapisu(s)) anuluj = 1;
}

}  // namespace app
