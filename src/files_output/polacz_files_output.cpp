#include "shell/aplikacja.h"
#include "shell/polaczenia.h"

namespace files_output {

void polaczPliki(shell::Aplikacja& a) { (void)a; }

}  // namespace files_output
