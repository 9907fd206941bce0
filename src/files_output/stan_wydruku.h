// What the printouts and the workbook export keep between commands: the
// text of the last printout (what "wydruk do pliku" writes), whether the
// workbook is open and the plan file that the workbook is named after.
#pragma once
#include <string>

namespace files_output {

struct StanWydruku {
  std::string tekstWydruku;
  int excelOtwarty = 0;
  // The workbook texts: the count rows and the codes view; the same with
  // the subjects view; the teachers.
  std::string excelKlasy;
  std::string excelKlasyPrzedmioty;
  std::string excelNauczyciele;
  int trybPrzedEksportem = 0;  // the view when the export began
  // The plan file last loaded or saved; empty before the first.
  std::string plikPlanu;
};

}  // namespace files_output
