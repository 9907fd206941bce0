// The workbook panel exel: the workbook object OLE1, whose opening puts the
// plan texts on the clipboard and writes the plan's workbook, which then
// opens in the desktop's spreadsheet program; its saving or closing there
// arms the next export.
#pragma once
#include <string>

namespace app { struct Aplikacja; }

namespace files_output {

// The update of OLE1 with its code: 0 the workbook was opened, above 0 it
// was saved, closed or given a new name.
void aktualizacjaSkoroszytu(app::Aplikacja& a, int kod);
// The hidden "export-exel": shows or hides the panel with the note button.
void przelaczPanelEksportu(app::Aplikacja& a);
// The workbook file: named after the plan file last loaded or saved ("plan"
// before the first), in the folder of param.dat.
std::string plikSkoroszytu(const app::Aplikacja& a);

void polaczPanelEksportu(app::Aplikacja& a);

}  // namespace files_output
