// What subsystem 1 keeps for the whole run: the platform services, the
// settings, the dialog protocol, the main window's shared values, the main
// window and the message dialog. The application object is built on it, so
// the shell's handlers work on this part alone and hand the whole
// application on when they call another subsystem's command.
#pragma once
#include <string>

#include "platform/services.h"
#include "shell/informa.h"
#include "shell/plany.h"
#include "shell/stan.h"

namespace app { struct Aplikacja; }

namespace shell {

struct Powloka {
  Powloka(platform::Services s, app::Aplikacja& calosc);
  Powloka(const Powloka&) = delete;
  Powloka& operator=(const Powloka&) = delete;

  // The application this part belongs to.
  app::Aplikacja& calosc;

  platform::Services sv;

  Ustawienia ust;
  Komunikat kom;
  Widok widok;

  PLANY okno;
  Informa informa{kom};

  // Shows the message dialog modally over the main window and waits.
  void pytanie();
  // Sets the text and kind, shows the dialog, returns odpowiedz.
  int zapytaj(const std::string& komunikat, int rodzaj);
  // Ends the program at once: nothing after the call runs.
  [[noreturn]] void koniec();
};

}  // namespace shell
