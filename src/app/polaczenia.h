// Wiring of the windows' events to their handlers: each panel's own polacz,
// then the controls that still sit in the main window itself. The
// application object calls it once.
#pragma once

namespace app {
struct Aplikacja;
void polacz(Aplikacja& a);
}  // namespace app
