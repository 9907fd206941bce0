/*
 * Turns mouse events into movement of the whole window or of one panel inside it. A press stores
 * the grip point in StanOkna, and later moves shift the target by their distance from that point.
 */
#include "shell/przeciaganie.h"

#include "shell/powloka.h"
#include "shell/tytul.h"

namespace shell {

void myszWDol(Powloka& s, double x, double y) {
  s.widok.myszX = x;
  s.widok.myszY = y;
}

void myszRuch(Powloka& s, int przycisk, double x, double y) {
  if (przycisk != platform::mouse::Left) return;
  // Pressed at x = 100 and now at 130, the window goes 30 to the right; the press point itself is
  // not updated.
  s.okno.setLeft(s.okno.left() + x - s.widok.myszX);
  s.okno.setTop(s.okno.top() + y - s.widok.myszY);
}

void polaczPrzeciaganieOkna(platform::Control& c, Powloka& s) {
  platform::podlacz(c.MouseDown, [&s](int, int, double x, double y) { myszWDol(s, x, y); });
  platform::podlacz(c.MouseMove, [&s](int b, int, double x, double y) { myszRuch(s, b, x, y); });
  platform::podlacz(c.DblClick, [&s] { przelaczTytul(s); });
}

void przeciaganyPanel(Powloka& s, platform::Control& panel) {
  StanOkna& w = s.widok;
  platform::podlacz(panel.MouseDown, [&w](int, int, double x, double y) {
    w.przeciaganie = -1;
    w.chwytX = x;
    w.chwytY = y;
  });
  platform::podlacz(panel.MouseMove, [&s, &w, &panel](int, int, double x, double y) {
    if (w.przeciaganie != -1) return;
    w.przesuniecieX = w.chwytX - x;
    w.przesuniecieY = w.chwytY - y;
    const double lewo = panel.left() - w.przesuniecieX;
    // A step outside the window is dropped, not clamped: with width 1000 and a panel of 300, 700
    // is taken and 701 ignored. The axes are tested separately, so a panel stopped at the side
    // still slides vertically.
    if (lewo >= 0 && lewo <= s.okno.width() - panel.width()) panel.setLeft(lewo);
    const double gora = panel.top() - w.przesuniecieY;
    if (gora >= s.okno.Panel3D6.height() + 20 && gora <= s.okno.height() - panel.height()) panel.setTop(gora);
  });
  platform::podlacz(panel.MouseUp, [&w](int, int, double, double) { w.przeciaganie = 0; });
}

}  // namespace shell
