#include "shell/informa.h"

namespace shell {

Informa::Informa(Komunikat& k) : platform::Form("informa"), k_(k) {
  setCaption("Plan lekcji");
}

}  // namespace shell
