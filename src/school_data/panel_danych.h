// The data-entry panel Panel3D2 of the main window: the class data
// ("Dane klas") and, in another arrangement, the teacher and room data
// ("Dane nauczycieli"), with the three buttons that add, delete and close.
// The constructor sets the design values (the class arrangement); the
// openings of the two modes rearrange the controls.
#pragma once
#include <string>

#include "platform/controls.h"

namespace app { struct Aplikacja; }

namespace school_data {

// Titles that tell the panel's mode.
inline const char* const kTytulKlas = "Dane klas";
inline const char* const kTytulNauczycieli = "Dane nauczycieli";

struct PanelDanych {
  PanelDanych();

  platform::Frame Panel3D2{"Panel3D2"};
  platform::Label Label9{"Label9"};            // title: the panel's mode
  platform::ControlArray<platform::Label> label{"Label", 0, 3};
  platform::ControlArray<platform::TextBox> dan{"dan", 0, 1};  // highest lesson number, reserved room
  platform::TextBox Text1{"Text1"};            // class name
  platform::CheckBox Check3d1{"Check3d1"};     // groups (class mode), needs a room (teacher mode)
  platform::ListBox klasy{"klasy"};            // class records, sorted
  platform::Frame Panel3D3{"Panel3D3"};        // day panel
  platform::Label Label1{"Label1"};            // "dni nauki"
  platform::Label Label4{"Label4"};            // "zmiana"
  platform::ControlArray<platform::CheckBox> dni{"dni", 1, 6};
  platform::ControlArray<platform::TextBox> zmiany{"zmiany", 1, 6};
  platform::Label Label6{"Label6"};
  platform::TextBox Text6{"Text6"};            // lesson at which shift 2 begins
  platform::ControlArray<platform::Button> wyborKlasy{"wyborKlasy", 0, 2};  // "Dołącz", "usuń", "OK"
  platform::Button infoKlas{"infoKlas"};
  platform::Label Label8{"Label8"};            // school days: always hidden
  platform::TextBox Text7{"Text7"};

  // Teacher mode.
  platform::Label Label5{"Label5"};
  platform::TextBox Text5{"Text5"};            // lessons at one hour without a room
  platform::Label Label2{"Label2"};
  platform::TextBox Text4{"Text4"};            // room entry
  platform::TextBox Text2{"Text2"};            // surname
  platform::TextBox kod{"kod"};                // teacher code
  platform::Label Label7{"Label7"};
  platform::ListBox nau{"nau"};                // teacher records, sorted
  platform::ListBox List1{"List1"};            // general-use rooms, sorted
  platform::ListBox Lista_kody{"Lista_kody"};  // hidden, for the ranking

  // An existing teacher's surname is being edited, and his place in nau.
  bool edycjaNauczyciela = false;
  int indeksEdycji = -1;
};

void polacz(PanelDanych& p, app::Aplikacja& a);

// Opening of the menu "&Wprowadzanie danych" (also run by the toolbar
// buttons K, N, L before their screen).
void otworzMenuDane(app::Aplikacja& a);
// "&Dane klas" and "D&ane nauczycieli": the panel in class or teacher mode.
void otworzDaneKlas(app::Aplikacja& a);
void otworzDaneNauczycieli(app::Aplikacja& a);

// The three buttons (the Delete key of the lists acts as "usuń").
void dolacz(app::Aplikacja& a);
void usun(app::Aplikacja& a);
void zatwierdzDane(app::Aplikacja& a);

// Message of the handlers that a placed lesson stops.
std::string komunikatMaLekcje();

// The class and teacher list operations as the panel runs them: the records
// of the lists klasy, nau and List1 go in, and the window's own state follows
// (the refusal shown, the grids filled again, the placement's lasting state
// dropped with new class plans).
void dolaczKlase(app::Aplikacja& a, const std::string& nazwa);
void usunKlase(app::Aplikacja& a, const std::string& nazwa, bool& ok, int podzial);
void zmienPodzialKlasy(app::Aplikacja& a, const std::string& nazwa, bool& ok, int& v);
void budujPlanKlas(app::Aplikacja& a);
void zmienLiczbeLekcji(app::Aplikacja& a);
// Inserts the code entry of the teacher at index (0-based) of the list nau.
void wstawKodNauczyciela(app::Aplikacja& a, const std::string& wpis, int indeks);
void przeliczNauczycieli(app::Aplikacja& a);
void uporzadkujNauczycieli(app::Aplikacja& a);

}  // namespace school_data
