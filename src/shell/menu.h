// The toolbar's dispatch to the commands of the menus,
// help, the two note buttons and the colour items of the hidden menu.
#pragma once
#include "platform/controls.h"

namespace app { struct Aplikacja; }

namespace shell {

// Wires the toolbar buttons 4 to 6, "&Pomoc", the hidden colour items and
// the two note buttons.
void polaczMenu(app::Aplikacja& a);

// Disables the menu items that have no command in this program yet (run
// once every handler is attached): nothing offers a command that does
// nothing.
void wylaczBezPolecen(app::Aplikacja& a);

// Toolbar presses of the data-entry buttons "K", "N" and "L".
void nacisnietoPrzycisk(app::Aplikacja& a, int i);
// "&Pomoc": the help file through the desktop's viewer; a failure shows nothing.
void pomoc(app::Aplikacja& a);
// The note buttons "uwaga" and "info".
void nota(app::Aplikacja& a, bool info);
// "Kolor &tła" (tlo true) and "Kolor &liter" of the hidden menu: the colour
// dialog, the settings file, the day grids of the planning screen.
void kolorSiatek(app::Aplikacja& a, bool tlo);

}  // namespace shell
