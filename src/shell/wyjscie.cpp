#include "shell/wyjscie.h"

#include "files_output/komendy_plikow.h"
#include "platform/cp1250.h"
#include "platform/errors.h"
#include "shell/aplikacja.h"

namespace shell {

void zamknijIZakoncz(Aplikacja& a) {
  if (a.sv.programEnd) a.sv.programEnd->unloadAndEnd();
  throw platform::ProgramEnded{};
}

void wyjscie(Aplikacja& a) {
  const auto& s = a.szk;
  const bool zmiany = s.klasyZmienione || s.nauczycieleZmienieni || s.lekcjeZmienione ||
                      s.planKlasPrzebudowany || s.nauczycielePrzebudowani;
  // Whichever screen is open: the lesson-hours screen and the data panel
  // disable the save button while they are up, and their work is no less
  // unsaved for it.
  if (a.okno.klasy.listCount() == 0 || !zmiany) zamknijIZakoncz(a);

  const int odpowiedz = a.zapytaj(platform::cp1250("Czy przed wyjściem zapisać plan na dysk ?"), -1);
  if (odpowiedz == -1) {
    // A save that succeeds ends the program; this stays set for the next
    // save when this one is cancelled or fails.
    a.widok.wyjsciePoZapisie = -1;
    files_output::zapklas(a);
  } else if (odpowiedz == 0) {
    zamknijIZakoncz(a);
  }
  // The program goes on.
  if (a.sv.clipboard) a.sv.clipboard->clear();
}

void polaczWyjscie(Aplikacja& a) {
  a.okno.wyj.Click = [&a] { wyjscie(a); };
}

}  // namespace shell
