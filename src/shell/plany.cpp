#include "shell/plany.h"

namespace shell {

PLANY::PLANY() : platform::Form("PLANY") {
  setCaption("Dorvask 2.0");
}

}  // namespace shell
