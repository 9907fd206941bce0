// The day grids of the planning screen: the class grid klasa(d) above and
// the teacher grid naucz(d) below, one pair a school day.
#pragma once
#include "platform/controls.h"
#include "platform/grid.h"

namespace app {
struct Aplikacja;
}

namespace timetable {

struct SiatkiDnia {
  SiatkiDnia();  // design values

  platform::ControlArray<platform::Grid> klasa{"klasa", 1, 6};
  platform::ControlArray<platform::Grid> naucz{"naucz", 1, 6};
};

// Attaches the grids' handlers: the class grids' editing, both grids' focus.
void polacz(SiatkiDnia& s, app::Aplikacja& a);

}  // namespace timetable
