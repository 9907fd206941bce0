// The plan file (*.kln): the document's own reader and writer at a path,
// and the screens' save and load around them (the file commands pass the
// name that the dialog gave).
#pragma once
#include <string>
#include <string_view>

#include "files_output/plik_planu_kodek.h"
#include "platform/errors.h"
#include "timetable/dokument.h"

namespace app { struct Aplikacja; }

namespace files_output {

// The document's data as the plan file holds it: the one place that fills
// the file's content. Throws platform::RuntimeError (9) for a day count the
// file cannot hold.
ZawartoscPlanu zawartoscPlanu(const timetable::Dokument& dok);
// The reader's take-over of a content already read in full and checked:
// the school, the plan and the overtime counts.
void przejmijDokument(timetable::Dokument& dok, ZawartoscPlanu&& z);

// The document alone, with no window: the save puts the no-room counters
// and the weeks' overtime counts in order, then writes as zapiszPlan does (a
// plan the reader would refuse is not written: error 64); the load reads and
// checks the whole file first. Failures throw platform::RuntimeError.
void zapiszDokument(timetable::Dokument& dok, const std::string& nazwa);
void odczytajDokument(timetable::Dokument& dok, const std::string& nazwa);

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

// The screens' take-over of a content already read in full: the document,
// then the lists and menus that depend on it.
void przejmijPlan(app::Aplikacja& a, ZawartoscPlanu&& z);

}  // namespace files_output
