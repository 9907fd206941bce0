// The menu bar of the main window, the toolbar's dispatch to the commands,
// help, the two note buttons and the colour items of the hidden menu.
#pragma once
#include "platform/controls.h"

namespace shell { struct Aplikacja; }
namespace app { using Aplikacja = shell::Aplikacja; }

namespace shell {

struct MenuGlowne {
  MenuGlowne();

  platform::MenuItem plan{"plan", "&Plik"};
  platform::MenuItem odklas{"odklas", "&Odczyt planu"};
  platform::MenuItem sep1{"sep1", "-"};
  platform::MenuItem zapklas{"zapklas", "&Zapis planu"};
  platform::MenuItem sep2{"sep2", "-"};
  platform::MenuItem wydruklisty{"wydruklisty", "Wyd&ruk listy nauczycieli"};
  platform::MenuItem druki{"druki", "D&rukarka"};
  platform::MenuItem drukowanie{"drukowanie"};
  platform::MenuItem wydruki{"wydruki", "&Parametry wydruku"};
  platform::MenuItem export_do_exela{"export_do_exela", "export-exel"};
  platform::MenuItem sep3{"sep3", "-"};
  platform::MenuItem nazwyprzed{"nazwyprzed"};
  platform::MenuItem dane{"dane", "&Wprowadzanie danych"};
  platform::MenuItem daneklas{"daneklas", "&Dane klas"};
  platform::MenuItem sep4{"sep4", "-"};
  platform::MenuItem danenaucz{"danenaucz", "D&ane nauczycieli"};
  platform::MenuItem sep5{"sep5", "-"};
  platform::MenuItem danelekcje{"danelekcje", "Da&ne lekcyjne"};
  platform::MenuItem ukladplan{"ukladplan"};
  platform::MenuItem ukladrecz{"ukladrecz"};
  platform::MenuItem sep6{"sep6", "-"};
  platform::MenuItem przedmioty{"przedmioty", "&Przedmioty"};
  platform::MenuItem widok{"widok", "W&idok"};
  platform::MenuItem tlo{"tlo"};
  platform::MenuItem litery{"litery", "Kolor &liter"};
  platform::MenuItem blokada{"blokada", "&Blokada (brak)"};
  platform::MenuItem pomoc{"pomoc", "&Pomoc"};
  platform::MenuItem blokada_usun{"blokada_usun"};
  platform::MenuItem nadgodziny{"nadgodziny", "&Nadgodziny"};
  platform::MenuItem wyj{"wyj"};

  // The menus of the bar, in order.
  std::vector<platform::MenuItem*> pasek();
};

void polacz(MenuGlowne& m, app::Aplikacja& a);

// Toolbar presses of the data-entry and planning buttons ("K", "N", "L",
// the grid, "P").
void nacisnietoPrzycisk(app::Aplikacja& a, int i);
// "&Pomoc": the help file through the desktop's viewer; a failure shows nothing.
void pomoc(app::Aplikacja& a);
// The note buttons "uwaga" and "info".
void nota(app::Aplikacja& a, bool info);

}  // namespace shell
