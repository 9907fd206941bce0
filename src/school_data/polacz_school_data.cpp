#include "shell/aplikacja.h"
#include "shell/polaczenia.h"

namespace school_data {

void polaczDane(shell::Aplikacja& a) { (void)a; }

}  // namespace school_data
