// The plan file (*.kln) over the document alone, with no window: the one
// place that fills the file's content from the document, the take-over of a
// content read, and the load and save by path, with the steps of a save that
// the screens' save runs too.
#pragma once
#include <string>

#include "files_output/plik_planu_kodek.h"
#include "platform/errors.h"
#include "timetable/dokument.h"

namespace files_output {

// A file that does not open (the load command goes back whatever its number).
struct PlikNieOtwarty : platform::RuntimeError {
  using RuntimeError::RuntimeError;
};

// The whole file, or a RuntimeError with its file error number (as
// PlikNieOtwarty when it does not open). The name is the file system's own.
std::string wczytajPlik(const std::string& nazwa);

// The document's data as the plan file holds it. Throws
// platform::RuntimeError (9) for a day count the file cannot hold.
ZawartoscPlanu zawartoscPlanu(const timetable::Dokument& dok);
// The take-over of a content already read in full and checked: the school,
// the plan and the overtime counts.
void przejmijDokument(timetable::Dokument& dok, ZawartoscPlanu&& z);

// The steps every save runs on the document before it fills the content:
// the no-room counters of a plan that has none, and every week of a plan day
// taking the timetable's count of week 1 (in both overtime fields).
void przygotujNoweLiczniki(timetable::Dokument& dok);
void tygodnieZPlanu(timetable::Dokument& dok);
// What is saved must load again: the bytes are read back and checked.
void sprawdzZapis(const std::string& bajty);

// The document's own save and load by path. The save runs the steps above
// and writes as the screens' save does (a plan the reader would refuse is
// not written: error 64; the old file stays); the load reads and checks the
// whole file first. Failures throw platform::RuntimeError.
void zapiszDokument(timetable::Dokument& dok, const std::string& nazwa);
void odczytajDokument(timetable::Dokument& dok, const std::string& nazwa);

}  // namespace files_output
