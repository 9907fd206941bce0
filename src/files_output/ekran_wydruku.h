// The print screen of the planning screen and the printout commands: the
// class and teacher tables of the day shown (printed, written to a text file,
// or built as the workbook texts), the teacher list, the columns per block
// and the printer dialog.
#pragma once
#include <string>

namespace app { struct Aplikacja; }

namespace files_output {

// klawisz_druk: opens the print screen; Command1 closes it.
void otworzEkranWydruku(app::Aplikacja& a);
void zamknijEkranWydruku(app::Aplikacja& a);
// The two exclusive check boxes.
void wydrukDoPlikuKlik(app::Aplikacja& a);
void eksportKlik(app::Aplikacja& a);
// klasy_przed and naucz_przed: the tables of the current day.
void tabeleKlas(app::Aplikacja& a);
void tabeleNauczycieli(app::Aplikacja& a);
// "Wyd&ruk listy nauczycieli".
void wydrukListy(app::Aplikacja& a);
// "&Parametry wydruku".
void parametryWydruku(app::Aplikacja& a);
// "&Wybór drukarki": the printer dialog; failures ignored.
void wyborDrukarki(app::Aplikacja& a);

// Prints a text of CR LF lines on the default printer in one job.
void drukuj(app::Aplikacja& a, const std::string& tekst);

void polaczEkranWydruku(app::Aplikacja& a);

}  // namespace files_output
