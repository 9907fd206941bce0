// The main window as subsystem 1 sees it: the form itself, the title
// picture and the toolbar, and the two things of the other panels that the
// settings file fills (the subject table and the day grids' colours). The
// main window PLANY is built on it and gives the two.
#pragma once
#include <array>
#include <string>
#include <utility>

#include "platform/controls.h"
#include "platform/grid.h"
#include "shell/pasek_narzedzi.h"
#include "shell/tytul.h"

namespace shell {

class RamaOkna : public platform::Form, public Tytul, public PasekNarzedzi {
 public:
  explicit RamaOkna(std::string nazwa) : platform::Form(std::move(nazwa)) {}

  // The subject table (name and abbreviation per row) that param.dat holds.
  virtual platform::Grid& tabelaPrzedmiotow() = 0;
  // The class and the teacher grid of day d (1 .. 6), which take the
  // settings' colours.
  virtual std::array<platform::Grid*, 2> siatkiDnia(int d) = 0;
};

}  // namespace shell
