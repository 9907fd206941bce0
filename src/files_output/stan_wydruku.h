// What the printouts and the workbook export keep between commands: the
// text of the last printout (what "wydruk do pliku" writes) and whether the
// workbook is open.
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
};

}  // namespace files_output
