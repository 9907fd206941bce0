// The main window's frame: dragging the window by its background or the
// title picture, and the panels that the user can drag inside it.
#pragma once
#include "platform/controls.h"

namespace shell {

struct Powloka;

// Mouse on the window background or the title picture: dragging the window.
void myszWDol(Powloka& s, double x, double y);
void myszRuch(Powloka& s, int przycisk, double x, double y);
// Attaches the window dragging and the title's double-click to a control.
void polaczPrzeciaganieOkna(platform::Control& c, Powloka& s);
// A panel that the user can drag inside the window.
void przeciaganyPanel(Powloka& s, platform::Control& panel);

}  // namespace shell
