// The main window's workbook as the program writes it: the eight sheets, and
// in them what the plan macro of the old embedded workbook made of the pasted
// plan text (the counts, the codes view in "plan" from D5, the subjects view
// in "klasy" from D5, names, hours and teacher rows in "plan" from row 3 of
// column C + 7, a printable block per class and per teacher), for a plan of
// any number of days.
#pragma once
#include <string>
#include <vector>

#include "platform/workbook_file.h"

namespace files_output {

// The sheets, in the workbook's order.
std::vector<std::string> arkuszePlanu();

// The rows and cells of a pasted text: LF, CR and CR LF each end a row, TAB
// separates cells.
std::vector<std::vector<std::string>> wklej(const std::string& tekst);

// The workbook of the export text `tekst` (the clipboard text of the plan)
// for a plan of `dni` days of `lekcje` lesson rows; `dniNauki` names the days.
platform::WorkbookContent skoroszytPlanu(const std::string& tekst, int dni, int lekcje, const std::string& dniNauki);

}  // namespace files_output
