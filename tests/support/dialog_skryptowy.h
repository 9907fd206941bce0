// The scripted stand-in of the message dialog for tests: each showing of
// informa is answered from a script (a button, optionally after typing into
// the input box) and recorded.
#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/services.h"

namespace shell {

class DialogSkryptowy : public platform::ModalShow {
 public:
  struct Odpowiedz {
    int przycisk = 1;       // 1 first ("Tak"/"OK"), 2 second ("Nie"/"Opuść"), 3 third ("Anuluj")
    bool wpisz = false;     // replace the input box's text with tekst first
    std::string tekst;      // code page 1250
  };
  struct Pokazanie {
    std::string komunikat;  // code page 1250
    int rodzaj = 0;
    std::vector<std::string> przyciski;  // captions of the visible buttons, in order
    bool poleWidoczne = false;
    std::string pole;       // the input box's text as shown
  };

  void showModal(platform::Form& form, platform::Form* owner) override;

  DialogSkryptowy& tak() { return dodaj({1, false, {}}); }
  DialogSkryptowy& ok() { return tak(); }
  DialogSkryptowy& nie() { return dodaj({2, false, {}}); }
  DialogSkryptowy& anuluj() { return dodaj({3, false, {}}); }
  DialogSkryptowy& wpisz(const std::string& tekst, int przycisk = 1) { return dodaj({przycisk, true, tekst}); }
  DialogSkryptowy& dodaj(Odpowiedz o) {
    skrypt.push_back(std::move(o));
    return *this;
  }
  // Other modal windows (the overtime window) are played by these actions.
  std::deque<std::function<void(platform::Form&)>> inneOkna;

  std::deque<Odpowiedz> skrypt;
  std::vector<Pokazanie> pokazane;
  // Texts shown, as UTF-8, for readable assertions.
  std::vector<std::string> teksty() const;
};

}  // namespace shell
