/*
 * Hands the already built window to the shell, then wires its handlers.
 */
#include "app/aplikacja.h"

#include "app/polaczenia.h"

namespace app {

Aplikacja::Aplikacja(platform::Services s) : shell::Powloka(s, okno) { polacz(*this); }

}  // namespace app
