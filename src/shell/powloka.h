// What subsystem 1 keeps for the whole run: the platform services, the
// settings, the dialog protocol, the main window's shared values and the
// message dialog, and the main window as the shell sees it. The application
// object is built on it and owns the main window itself, so the shell's
// handlers work on this part alone.
#pragma once
#include <string>

#include "platform/services.h"
#include "shell/informa.h"
#include "shell/rama_okna.h"
#include "shell/stan.h"

namespace shell {

struct Powloka {
  Powloka(platform::Services s, RamaOkna& okno);
  Powloka(const Powloka&) = delete;
  Powloka& operator=(const Powloka&) = delete;

  platform::Services sv;

  Ustawienia ust;
  Komunikat kom;
  StanOkna widok;

  RamaOkna& okno;
  Informa informa{kom};

  // Shows the message dialog modally over the main window and waits.
  void pytanie();
  // Sets the text and kind, shows the dialog, returns odpowiedz.
  int zapytaj(const std::string& komunikat, int rodzaj);
  // Ends the program at once: nothing after the call runs.
  [[noreturn]] void koniec();
};

}  // namespace shell
