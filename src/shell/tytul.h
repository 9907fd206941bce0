// The title picture Image1 of the main window: shown while no screen is
// open; a double-click shows or hides it, dragging it drags the window.
#pragma once
#include "platform/controls.h"

namespace shell {

struct Powloka;

struct Tytul {
  Tytul();  // design values

  platform::Picture Image1{"Image1"};
};

// A double-click on the background or the title picture shows or hides it.
void przelaczTytul(Powloka& s);
void przelaczObraz(Powloka& s);

void polacz(Tytul& t, Powloka& s);

}  // namespace shell
