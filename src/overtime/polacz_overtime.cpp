/*
 * Provides an overtime function that takes the application and leaves it unchanged.
 */
#include "shell/aplikacja.h"
#include "shell/polaczenia.h"

namespace overtime {

void polaczNadgodziny(shell::Aplikacja& a) { (void)a; }

}  // namespace overtime
