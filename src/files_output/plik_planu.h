// The plan file (*.kln): the writer and the reader work on the file named in
// the main window's common dialog CMDialog1.
#pragma once

namespace shell { struct Aplikacja; }

namespace files_output {

void zapiszPlan(shell::Aplikacja& a);
void odczytajPlan(shell::Aplikacja& a);
void bladZapisu(shell::Aplikacja& a);

}  // namespace files_output
