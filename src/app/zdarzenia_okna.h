// The assembly of the main window: start-up, the Load that fills the
// program's starting state, the layout on every Resize, and the Unload.
#pragma once

namespace app {

struct Aplikacja;

// Entry point: loads the main window (once) and shows it modeless.
void Main(Aplikacja& a);
// The window's events.
void wczytajOkno(Aplikacja& a);  // Load
void inicjuj(Aplikacja& a);
void rozmiescOkno(Aplikacja& a);  // Resize
void zamknijOkno(Aplikacja& a);   // Unload

}  // namespace app
