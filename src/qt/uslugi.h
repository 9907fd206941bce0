// The platform services over Qt.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/services.h"

namespace qtfront {

class Interfejs;

class Uslugi {
 public:
  explicit Uslugi(Interfejs& ui);
  ~Uslugi();
  platform::Services uslugi();
  // The main window, whose Unload runs when the program unloads and ends.
  void ustawGlowna(platform::Form* f) { glowna_ = f; }

 private:
  struct Wnetrze;
  std::unique_ptr<Wnetrze> w_;
  platform::Form* glowna_ = nullptr;
};

// "dane (*.kln)|*.kln|" as a Qt filter list ("dane (*.kln)").
std::string filtrQt(const std::string& filtr);

}  // namespace qtfront
