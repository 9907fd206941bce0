// What the printouts and the workbook export keep between commands: the
// text of the last printout (what "wydruk do pliku" writes) and whether the
// workbook is open.
#pragma once
#include <string>

namespace files_output {

struct StanWydruku {
  std::string tekstWydruku;
  int excelOtwarty = 0;
};

}  // namespace files_output
