/*
 * Plays the user for modal windows: an informa form is recorded and then answered from skrypt, any
 * other form is handed to the next action in inneOkna. With nothing queued the window is just
 * hidden, and no button is pressed.
 */
#include "support/dialog_skryptowy.h"

#include "platform/cp1250.h"
#include "shell/informa.h"

namespace shell {

void DialogSkryptowy::showModal(platform::Form& form, platform::Form* owner) {
  (void)owner;
  const bool pierwsze = !form.loaded();
  form.show();
  auto* inf = dynamic_cast<Informa*>(&form);
  if (!inf) {
    // Another window takes its size at its first showing, as on the desktop.
    if (pierwsze) form.resized(form.scaleWidth(), form.scaleHeight());
    if (!inneOkna.empty()) {
      auto a = std::move(inneOkna.front());
      inneOkna.pop_front();
      a(form);
    }
    form.setVisible(false);
    return;
  }
  // Recorded before the answer, so it holds the input box as first shown, not the typed text.
  Pokazanie p;
  p.komunikat = inf->Panel_tek.text();
  p.rodzaj = inf->protokol().rodzajKomunikatu;
  p.poleWidoczne = inf->Text1_tek.visible();
  p.pole = inf->Text1_tek.text();
  for (platform::Button* b : {&inf->command_tek1, &inf->Command_tek2, &inf->Command_tek3})
    if (b->visible()) p.przyciski.push_back(b->caption());
  pokazane.push_back(p);
  if (skrypt.empty()) {
    form.setVisible(false);
    return;
  }
  Odpowiedz o = skrypt.front();
  // Removed before the press, so a message opened by that button's handler takes the next answer.
  skrypt.pop_front();
  if (o.wpisz) {
    inf->Text1_tek.setText("");
    inf->Text1_tek.typeText(o.tekst);
  }
  platform::Button* b = o.przycisk == 1 ? &inf->command_tek1 : o.przycisk == 2 ? &inf->Command_tek2 : &inf->Command_tek3;
  b->press();
  form.setVisible(false);
}

std::vector<std::string> DialogSkryptowy::teksty() const {
  std::vector<std::string> r;
  for (const auto& p : pokazane) r.push_back(platform::utf8(p.komunikat));
  return r;
}

}  // namespace shell
