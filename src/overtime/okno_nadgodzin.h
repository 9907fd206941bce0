// The handlers of the overtime window godziny, and the helpers its files
// share. The window works on the statement (overtime::Nadgodziny) of the
// application object and shows one teacher's record at a time.
#pragma once
#include <string>

namespace app { struct Aplikacja; }

namespace overtime {

class Godziny;
struct RozliczenieNauczyciela;

// ---------------------------------------------------------------- window
// Menu "&Nadgodziny" of the main window: hides the main window's screens,
// counts the teachers and shows the overtime window modally.
void otworzNadgodziny(app::Aplikacja& a);
// Load (once a run): the header row, the place, and the statement built from
// the teacher tables.
void wczytajGodziny(app::Aplikacja& a);
// Resize: the layout.
void rozmiescGodziny(Godziny& g);
// Activate: the first teacher, the workbook or its note, the wymiar lock.
void aktywujGodziny(app::Aplikacja& a);
// "Zamknij": the default weekly hours to param.dat (only without teachers),
// then the window hides.
void zamknijGodziny(app::Aplikacja& a);
// The message dialog over the overtime window: the caller sets komunikat and
// rodzajKomunikatu first and reads odpowiedz after.
void pokazKomunikat(app::Aplikacja& a);
// The system message box "Błędne dane.Popraw." of a refused key.
void bledneDane(app::Aplikacja& a);
void polacz(Godziny& g, app::Aplikacja& a);

// ---------------------------------------------------------------- teachers
// Change of the code box: shows the teacher whose code it holds.
void pokazNauczyciela(app::Aplikacja& a);
// The arrows: previous (kierunek -1) or next (+1) teacher, round the list.
void zmienNauczyciela(app::Aplikacja& a, int kierunek);
// Leaving header box Text1(i) (i 1..6), or the name box (i 0).
void opuszczonoPole(app::Aplikacja& a, int i);
// "Nowe zestawienie": the statement cleared for a new month (the load and the
// reading of a file run it with nowyStart -1).
void noweZestawienie(app::Aplikacja& a);
// The window's side of the clearing: the grid's cells, the date box and the
// month totals emptied.
void wyczyscOkno(app::Aplikacja& a);

// ---------------------------------------------------------------- grid
// KeyPress, DblClick and KeyDown of grid1.
void klawiszSiatki(app::Aplikacja& a, int& znak);
void usunWpis(app::Aplikacja& a);
void klawiszWDolSiatki(app::Aplikacja& a, int kod);
// The totals of week R of the shown teacher after a change, from the
// settlement module, shown in the grid and the month totals.
void przeliczTydzienOkna(app::Aplikacja& a, int R);
void przeliczZastepstwaOkna(app::Aplikacja& a, int R);
void przeliczWszystkichOkna(app::Aplikacja& a, int R);

// ---------------------------------------------------------------- file, clipboard
// "&Odczyt danych" (0) and "&Zapis danych" (1), also pic(0) and pic(1).
void plikZestawienia(app::Aplikacja& a, int indeks);
// The statements on the clipboard for the workbook.
void PlikExela(app::Aplikacja& a);
// Updated of OLE1: the statements on the clipboard; at its opening also the
// workbook file with the overtime sheets, shown in the spreadsheet program.
void otwartoSkoroszyt(app::Aplikacja& a, int kod);
// The program stopped being the active one (the user went to another
// program): with the overtime window open, the statements go to the
// clipboard, as Alt+Tab in the window does.
void programNieaktywny(app::Aplikacja& a);

// ---------------------------------------------------------------- helpers
// Today's date in the desktop's short form.
std::string dzisiaj(app::Aplikacja& a);
// The shown teacher's record.
RozliczenieNauczyciela& biezacy(app::Aplikacja& a);

}  // namespace overtime
