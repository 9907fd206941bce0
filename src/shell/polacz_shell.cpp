/*
 * Hooks the main window's events to the shell's handlers. The lambdas hold the application object
 * by reference, so it must outlive every call they receive.
 */
#include "shell/aplikacja.h"
#include "shell/okno_glowne.h"
#include "shell/polaczenia.h"
#include "shell/wyjscie.h"

namespace shell {

void polaczPowloke(shell::Aplikacja& a) {
  PLANY& o = a.okno;
  o.Load = [&a] { wczytajOkno(a); };
  o.Resize = [&a] { rozmiescOkno(a); };
  o.Unload = [&a] { zamknijOkno(a); };
  // One loop can serve the form and its picture because both are viewed as Control pointers.
  for (platform::Control* c : {static_cast<platform::Control*>(&o), static_cast<platform::Control*>(&o.Image1)}) {
    c->MouseDown = [&a](int, int, double x, double y) { myszWDol(a, x, y); };
    c->MouseMove = [&a](int b, int, double x, double y) { myszRuch(a, b, x, y); };
    c->DblClick = [&a] { przelaczTytul(a); };
  }
  przeciaganyPanel(a, o.Panel3D2);
  przeciaganyPanel(a, o.PanelPrzed);
  polaczWyjscie(a);
  polacz(static_cast<MenuGlowne&>(o), a);
}

}  // namespace shell
