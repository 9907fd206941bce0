// The bottom button row of the planning and print screens.
#pragma once
#include "platform/controls.h"

namespace timetable {

// Holds the button row as public members, each built with its own name as text. The constructor
// gives them their design values and leaves them all hidden, so whichever screen uses the row has
// to show the buttons it needs.
struct PrzyciskiPlanu {
  PrzyciskiPlanu();  // design values

  platform::Button Command1{"Command1"};
  platform::Button klawisz_druk{"klawisz_druk"};
  platform::Button koniec_grid{"koniec_grid"};
  platform::Button Command2{"Command2"};
  platform::Button Command3{"Command3"};
  platform::Button Command6{"Command6"};
  platform::Button klasy_przed{"klasy_przed"};
  platform::Button naucz_przed{"naucz_przed"};
  platform::Button usunac{"usunac"};
  platform::Button Command11{"Command11"};
  platform::Button Command9{"Command9"};
  platform::Button Command10{"Command10"};
  platform::CheckBox blok{"blok"};
  platform::Button uwaga{"uwaga"};
  platform::Button uwaga2{"uwaga2"};
};

}  // namespace timetable
