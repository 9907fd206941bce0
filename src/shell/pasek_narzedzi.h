// The toolbar Panel3D6: the buttons pic(2)..pic(8), the day options, the
// free-room label and the two output boxes of the printouts.
#pragma once
#include <vector>

#include "platform/controls.h"

namespace shell {

struct Powloka;

struct PasekNarzedzi {
  PasekNarzedzi();  // design values

  platform::Frame Panel3D6{"Panel3D6"};
  platform::ControlArray<platform::Button> pic{"pic", 2, 8};
  platform::Frame frame3d1{"frame3d1"};
  platform::ControlArray<platform::OptionButton> Option3d{"Option3d", 1, 6};
  std::vector<platform::OptionButton*> grupaDni;  // the day options exclude one another
  platform::Label text_sale{"text_sale"};
  platform::CheckBox wydruk_plik{"wydruk_plik"};
  platform::CheckBox export_exel{"export_exel"};
};

// The buttons' tool-tips in the chosen language.
void teksty(Powloka& s);

}  // namespace shell
