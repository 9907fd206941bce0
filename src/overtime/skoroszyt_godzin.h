// The overtime sheets of the program's workbook, laid as the workbook's
// overtime macro lays them from the clipboard text: the text itself in sheet
// "godziny" from A1, and one printable block a teacher in "godziny(wydruk)".
#pragma once
#include <string>

#include "platform/workbook_file.h"

namespace overtime {

// Rows of one teacher's block in "godziny(wydruk)", the blank row after it
// included.
constexpr int kWierszeBloku = 13;

// Lays the statements' export text (PlikExela: nine lines a teacher) into
// the sheets "godziny(wydruk)" and "godziny" of the workbook (each added
// after the others when the workbook does not hold it yet). In "godziny"
// line i is row i and its TAB-separated fields are columns A, B, ...; a whole
// number or a number with a decimal comma goes in as a number, a lone blank
// as an empty cell. Block k of "godziny(wydruk)" (from row 13(k-1) + 1) is
// the title, the header of the teacher, the column headers of the statement
// grid, the six weeks and the month totals.
void ulozArkuszeGodzin(platform::WorkbookContent& w, const std::string& tekstEksportu);

}  // namespace overtime
