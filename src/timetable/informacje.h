// The information boxes of the planning screen between the two day grids:
// Text3 (the class's lessons left, or the free rooms) and text3_bis (the
// teacher's lessons left), and the status line.
#pragma once
#include "platform/controls.h"

namespace timetable {

struct Informacje {
  Informacje();  // design values

  platform::TextBox Text3{"Text3"};
  platform::TextBox text3_bis{"text3_bis"};
  // The status line inside the status panel Panel3d5.
  platform::Label Panel3D5text{"Panel3D5text"};
};

}  // namespace timetable
