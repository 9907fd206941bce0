// The main window's frame: start-up, layout, the title picture, dragging
// the window and its panels, tool-tips and closing.
#pragma once
#include "platform/controls.h"

namespace shell {

struct Aplikacja;

// Entry point: loads the main window (once) and shows it modeless.
void Main(Aplikacja& a);
// The window's events.
void wczytajOkno(Aplikacja& a);  // Load
void inicjuj(Aplikacja& a);
void rozmiescOkno(Aplikacja& a);  // Resize
void zamknijOkno(Aplikacja& a);   // Unload
void teksty(Aplikacja& a);
// A double-click on the background or the title picture shows or hides it.
void przelaczTytul(Aplikacja& a);
void przelaczObraz(Aplikacja& a);
// Mouse on the window background or the title picture: dragging the window.
void myszWDol(Aplikacja& a, double x, double y);
void myszRuch(Aplikacja& a, int przycisk, double x, double y);
// A panel that the user can drag inside the window.
void przeciaganyPanel(Aplikacja& a, platform::Control& panel);

}  // namespace shell
