// The file commands of the menu "&Plik": saving and loading the plan, the
// refresh when the menu opens, and the dispatcher that runs the plan writer
// and reader and writes a printout to a text file.
#pragma once

namespace app { struct Aplikacja; }

namespace files_output {

// Dispatcher modes.
constexpr int kZapisPlanu = 1;
constexpr int kOdczytPlanu = 0;
constexpr int kWydrukDoPliku = 4;
// Clears the whole plan (wyczyscPlan); no caller passes it.
constexpr int kCzyszczeniePlanu = 2;

// Runs one file road: 1 saves the plan, 0 loads it, 4 writes the last
// printout text to a text file. Reports what its road reports and returns
// the number of a failure it left unreported (0 when none).
int operacjaPliku(app::Aplikacja& a, int tryb);

// Routines of the reader that no road reaches: the whole school and plan
// emptied, with the toolbar and menus of the later steps disabled; the
// lessons and teacher tables emptied; the message for a file not found.
void wyczyscPlan(app::Aplikacja& a);
void wyczyscLekcje(app::Aplikacja& a);
void bladOdczytu(app::Aplikacja& a);

// "&Zapis planu" (also pic(3), the exit command and the first build of the
// class plans): the save dialog, then the writer.
void zapklas(app::Aplikacja& a);
// "&Odczyt planu" (also pic(2)): clears the screens, offers to save unsaved
// changes, the open dialog, then the reader.
void odklas(app::Aplikacja& a);
// Opening of the menu "&Plik" (also run by the data-entry toolbar buttons).
void otwarciePlik(app::Aplikacja& a);

// The plan can be saved and holds changes that are not saved yet (the
// load and the exit command offer to save it).
bool planDoZapisu(const app::Aplikacja& a);
// Classes exist and hold changes that are not saved yet, whichever screen
// is open (the exit command asks then).
bool zmianyDoZapisu(const app::Aplikacja& a);

}  // namespace files_output
