// The plan file (*.kln): the writer and the reader of the file at a path;
// the file commands pass the name that the dialog gave.
#pragma once
#include <string>
#include <string_view>

#include "files_output/plik_planu_kodek.h"
#include "platform/errors.h"

namespace app { struct Aplikacja; }

namespace files_output {

// Writes the plan at `nazwa` (the name as it stands: the save command has
// forced its extension). The file is first written in full under a temporary name
// in the same folder and only then put in place of the old one, so a failed
// save leaves the old file as it was; the failure is thrown on as
// platform::RuntimeError with its file error number.
void zapiszPlan(app::Aplikacja& a, const std::string& nazwa);
// Reads the plan from `nazwa`. The whole file is read and checked before anything in
// memory changes; a file that cannot be opened or read throws
// platform::RuntimeError and leaves the school and the plan as they were;
// a file that does not open throws it as PlikNieOtwarty.
void odczytajPlan(app::Aplikacja& a, const std::string& nazwa);
struct PlikNieOtwarty : platform::RuntimeError {
  using RuntimeError::RuntimeError;
};
// "Pliku nie można zapisać." ... through the message dialog.
void bladZapisu(app::Aplikacja& a);

// The reader's take-over of a content already read in full: the school, the
// plan, the overtime counts and the lists and menus that depend on them.
void przejmijPlan(app::Aplikacja& a, ZawartoscPlanu&& z);

}  // namespace files_output
