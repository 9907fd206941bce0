#include "shell/aplikacja.h"
#include "shell/polaczenia.h"
#include "shell/wyjscie.h"

namespace shell {

void polaczPowloke(shell::Aplikacja& a) { polaczWyjscie(a); }

}  // namespace shell
