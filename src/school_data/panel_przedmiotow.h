// The subject-name panel PanelPrzed: the table of subjects with their
// abbreviations, which the user types into the subjects view and the
// workbook export replaces by the names, kept in param.dat.
#pragma once
#include <string>

#include "platform/controls.h"
#include "platform/grid.h"

namespace app { struct Aplikacja; }

namespace school_data {

struct PanelPrzedmiotow {
  PanelPrzedmiotow();  // design values

  platform::Frame PanelPrzed{"PanelPrzed"};
  platform::Grid tabelaprzed{"tabelaprzed"};
  platform::Button zamprzed{"zamprzed"};      // "Zapisz"
  platform::Button Command3D1{"Command3D1"};  // "Anuluj"
  // What was typed into the current cell since the cursor came to it.
  std::string buforKomorki;
};

// A cell holds at most what its place in param.dat takes.
constexpr size_t kDlugoscKomorkiPrzedmiotu = 30;

// "&Nazwy przedmiotów": shows the panel, or hides it when shown.
void nazwyPrzedmiotow(app::Aplikacja& a);
// The table's events.
void klawiszTabeli(app::Aplikacja& a, int& znak);
void zmianaKomorki(app::Aplikacja& a);
void wyczyscKomorke(app::Aplikacja& a);
// "Zapisz": the edited table into param.dat; "Anuluj" only hides the panel.
void zapiszTabele(app::Aplikacja& a);
void anulujTabele(app::Aplikacja& a);

void polacz(PanelPrzedmiotow& p, app::Aplikacja& a);

}  // namespace school_data
