// The plan file (*.kln) on the screens: the save and the load around the
// document's own (dokument_planu.h), with the lists and menus that depend on
// the plan; the file commands pass the name that the dialog gave.
#pragma once
#include <string>
#include <string_view>

#include "files_output/dokument_planu.h"
#include "files_output/plik_planu_kodek.h"
#include "platform/errors.h"
#include "timetable/dokument.h"

namespace app { struct Aplikacja; }

namespace files_output {

// Writes the plan at `nazwa` (the name as it stands: the save command has
// forced its extension). The file is first written in full under a temporary name
// in the same folder and only then put in place of the old one, so a failed
// save leaves the old file as it was; the failure is thrown on as
// platform::RuntimeError with its file error number. A save that succeeds
// keeps `nazwa` as the plan file's name (a.wydruk.plikPlanu).
void zapiszPlan(app::Aplikacja& a, const std::string& nazwa);
// Reads the plan from `nazwa`. The whole file is read and checked before anything in
// memory changes; a file that cannot be opened or read throws
// platform::RuntimeError and leaves the school and the plan as they were;
// a file that does not open throws it as PlikNieOtwarty. A load that
// succeeds keeps `nazwa` as the plan file's name.
void odczytajPlan(app::Aplikacja& a, const std::string& nazwa);
// "Pliku nie można zapisać." ... through the message dialog.
void bladZapisu(app::Aplikacja& a);

// The screens' take-over of a content already read in full: the document,
// then the lists and menus that depend on it.
void przejmijPlan(app::Aplikacja& a, ZawartoscPlanu&& z);

}  // namespace files_output
