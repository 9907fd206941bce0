// The exit command "W&yjście": offers to save unsaved changes, then ends
// the program.
#pragma once

namespace app {

struct Aplikacja;

// Click of wyj; also run by the lesson-hours grid after its message on too
// many lessons. Returns only when the program goes on.
void wyjscie(Aplikacja& s);
// Unloads the main window (its Unload writes the window's place and size)
// and ends the program: nothing after the call runs.
[[noreturn]] void zamknijIZakoncz(Aplikacja& s);

}  // namespace app
