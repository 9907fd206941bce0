#include "shell/aplikacja.h"
#include "shell/polaczenia.h"

namespace shell {

void polaczPowloke(shell::Aplikacja& a) { (void)a; }

}  // namespace shell
