// The commands that the toolbar and the menus reach across the subsystems:
// loading and saving from the toolbar, the data-entry buttons, help, the two
// note buttons and the colour items of the hidden menu.
#pragma once
#include "platform/controls.h"

namespace app {

struct Aplikacja;

// What every toolbar press does first: hides the pop-up panels.
void ukryjPaneleNarzedzi(Aplikacja& a);
// pic(2): loads a plan; pic(3): saves it.
void pic2(Aplikacja& a);
void pic3(Aplikacja& a);

// Toolbar presses of the data-entry buttons "K", "N" and "L".
void nacisnietoPrzycisk(Aplikacja& a, int i);
// "&Pomoc": the help file through the desktop's viewer; a failure shows nothing.
void pomoc(Aplikacja& a);
// The note buttons "uwaga" and "info".
void nota(Aplikacja& a, bool info);
// "Kolor &tła" (tlo true) and "Kolor &liter" of the hidden menu: the colour
// dialog, the settings file, the day grids of the planning screen.
void kolorSiatek(Aplikacja& a, bool tlo);

}  // namespace app
