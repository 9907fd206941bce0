// Shared by the three source files of the data-entry panel.
#pragma once
#include <string>

#include "app/aplikacja.h"
#include "school_data/panel_danych.h"
#include "shell/kolory.h"

namespace school_data::panel {

// The panel is in teacher mode (its title says so).
bool trybNauczycieli(const app::Aplikacja& a);
// The selected class record, empty when none.
std::string wybranaKlasa(const app::Aplikacja& a);
// Writes one character of the selected list item (1-based position).
void zmienZnak(platform::ListBox& l, long pozycja, char znak);
// Places a control and shows it.
void umiesc(platform::Control& c, double l, double t, double w, double h);
// The day panel's rows: day box and shift box of every school day.
void ulozDni(app::Aplikacja& a, bool zeZmianami);
// Menus "&Plik", "&Wprowadzanie danych", "&Układanie planu" and the toolbar
// buttons 2 to 8 off: the panel is left through its OK.
void zablokujMenu(app::Aplikacja& a);

// Enter in the class name box and "Dołącz".
void dodajKlaseZPola(app::Aplikacja& a);

// A click of the user on the day box of day d in teacher mode.
void dzienNauczyciela(app::Aplikacja& a, int d);

void polaczKlasy(PanelDanych& p, app::Aplikacja& a);
void polaczNauczycieli(PanelDanych& p, app::Aplikacja& a);

}  // namespace school_data::panel
