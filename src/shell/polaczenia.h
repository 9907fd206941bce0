// Wiring of the windows' events to their handlers, one function a
// subsystem; the application object calls them all once.
#pragma once

namespace shell {
struct Aplikacja;
void polaczPowloke(Aplikacja& a);
}  // namespace shell
namespace school_data { void polaczDane(shell::Aplikacja& a); }
namespace timetable { void polaczPlan(shell::Aplikacja& a); }
namespace files_output { void polaczPliki(shell::Aplikacja& a); }
namespace overtime { void polaczNadgodziny(shell::Aplikacja& a); }
