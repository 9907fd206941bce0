// The exit command "W&yjście": offers to save unsaved changes, then ends
// the program.
#pragma once

namespace app {

struct Aplikacja;

// Click of wyj; also run by the lesson-hours grid after its message on too
// many lessons. Returns only when the program goes on.
void wyjscie(Aplikacja& s);
// QueryUnload of the main window, its frame being closed: unsaved work gets
// the exit command's question. "Tak" saves, and a save that succeeds ends the
// program there (without the unload); "Nie" lets the unload go on, which
// writes the window's place and ends the program; "Anuluj", or a save that
// was cancelled or failed, sets `anuluj` and the window stays open. Nothing
// changed: the unload goes on at once.
void zamykanieOkna(Aplikacja& s, int& anuluj);
// Unloads the main window (its Unload writes the window's place and size)
// and ends the program: nothing after the call runs.
[[noreturn]] void zamknijIZakoncz(Aplikacja& s);

}  // namespace app
