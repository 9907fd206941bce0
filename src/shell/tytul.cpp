/*
 * Gives the title picture its starting look, hidden, and flips its visibility on request; its
 * mouse handling is the same as the window background's.
 */
#include "shell/tytul.h"

#include "shell/przeciaganie.h"
#include "shell/powloka.h"

namespace shell {

Tytul::Tytul() {
  Image1.setPicture("tytul");
  Image1.setTransparent(true);
  Image1.setWidth(4980);
  Image1.setHeight(5535);
  Image1.setVisible(false);
}

void przelaczTytul(Powloka& s) { s.okno.Image1.setVisible(!s.okno.Image1.visible()); }

void przelaczObraz(Powloka& s) {
  przelaczTytul(s);
  s.okno.setCaption("");
}

void polacz(Tytul& t, Powloka& s) { polaczPrzeciaganieOkna(t.Image1, s); }

}  // namespace shell
