// The printouts as text: the class and teacher tables of one day in blocks of
// columns, in the codes view (two-character cells) or the subjects view
// (subject and room), and the teacher list with its clipboard rows. Lines end
// CR LF; a cell outside its plan string, or a block width below 1, is a
// run-time error (the caller shows "Błąd wydruku.").
#pragma once
#include <string>

#include "school_data/dane_szkoly.h"
#include "timetable/plan.h"

namespace files_output {

enum class Tabela { Klasy, Nauczyciele };

// Columns per block for the view (0 codes view, 1 subjects view).
int kolumnyNaBlok(Tabela t, int widok, int kolumnyWydruku, int kolumnyWydrukuKlas, int kolumnyWydrukuNauczycieli);

// The tables of day d: the class columns of the day's grid (liczbaKolumn,
// klasaKolumny) or every teacher in kodyNauczycieli order. `nazwaDnia` heads
// every block.
std::string tabeleDnia(Tabela t, const school_data::DaneSzkoly& s, const timetable::Plan& p, int d, int widok,
                       int naBlok, const std::string& nazwaDnia);

// The teacher list: "   7 " + the 23-character entry + "-18 g" per teacher.
std::string listaNauczycieli(const school_data::DaneSzkoly& s);
// The weekly hours of the teacher of a surname entry as text ("18"), or
// nothing when his code is not in godzinyNauczycieli.
bool godzinyNauczyciela(const school_data::DaneSzkoly& s, const std::string& wpis, std::string& godziny);
// The clipboard rows of the list: the names, then the weekly hours, TAB
// between cells and CR at the end of each row.
std::string wierszeNazwiskIGodzin(const school_data::DaneSzkoly& s);

}  // namespace files_output
