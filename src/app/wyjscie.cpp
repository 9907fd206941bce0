#include "app/wyjscie.h"

#include "files_output/komendy_plikow.h"
#include "platform/cp1250.h"
#include "platform/errors.h"
#include "app/aplikacja.h"

namespace app {

void zamknijIZakoncz(Aplikacja& s) {
  if (s.sv.programEnd) s.sv.programEnd->unloadAndEnd();
  throw platform::ProgramEnded{};
}

void wyjscie(Aplikacja& s) {
  // Whichever screen is open: the lesson-hours screen and the data panel
  // disable the save button while they are up, and their work is no less
  // unsaved for it.
  if (!files_output::zmianyDoZapisu(s)) zamknijIZakoncz(s);

  const int odpowiedz = s.zapytaj(platform::cp1250("Czy przed wyjściem zapisać plan na dysk ?"), -1);
  if (odpowiedz == -1) {
    // A save that succeeds ends the program; this stays set for the next
    // save when this one is cancelled or fails.
    s.widok.wyjsciePoZapisie = -1;
    files_output::zapklas(s);
  } else if (odpowiedz == 0) {
    zamknijIZakoncz(s);
  }
  // The program goes on.
  if (s.sv.clipboard) s.sv.clipboard->clear();
}

}  // namespace app
