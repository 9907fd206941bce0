// Placeholders until the plan file lands.
#include "files_output/plik_planu.h"
#include "platform/errors.h"

namespace files_output {
void zapiszPlan(shell::Aplikacja&) { throw platform::RuntimeError(5, "not built yet"); }
void odczytajPlan(shell::Aplikacja&) { throw platform::RuntimeError(5, "not built yet"); }
void bladZapisu(shell::Aplikacja&) {}
}  // namespace files_output
