// Teacher list operations.
#pragma once
#include "timetable/dokument.h"
#include "school_data/dane_szkoly.h"
#include "platform/controls.h"
#include <string>
#include <string_view>
#include <vector>

namespace school_data {

// Gives the teacher of the 4-character code entry his place: the entry goes
// after the entry at position po of kodyNauczycieli (-3: first place).
void dodajNauczyciela(timetable::Dokument& dok, const std::string& wpis, long po);
// Takes the teacher of this code out of every teacher-indexed string.
void usunNauczyciela(timetable::Dokument& dok, const std::string& kod);
// Rebuilds pelnaDlugoscPuli, the teacher records and the name index from the
// teacher records (the list nau) and, while no lesson is placed, the room
// tables from the general-use rooms (the list List1).
void przeliczNauczycieli(timetable::Dokument& dok, const std::vector<std::string>& nauczyciele,
                         const std::vector<std::string>& sale);
// Ranks the teachers by weekly hours into godzinyNauczycieli, through the
// sorted list lista (Lista_kody), which is left holding the ranking.
void uporzadkujNauczycieli(DaneSzkoly& s, platform::ListBox& lista);
// The lesson cells (L x 5 characters after the header cell) of teacher t on
// day d: their position in planNauczycieli(d), 0 when the day plan holds no
// such block; komorki, when given, receives them.
long komorkiDnia(const timetable::Dokument& dok, long t, int d, std::string* komorki);
// Whether a teacher's lesson cells of a day hold no lesson: all free or all
// unavailable ("..   ").
bool dzienBezLekcji(const std::string& komorki, long L);
// Teacher t's day d becomes all free (pracuje) or all unavailable; nothing
// changes when the day plan holds no block of his.
void ustawDzien(timetable::Dokument& dok, long t, int d, bool pracuje);
// True when the teacher's code (either case) stands in any day's class plan.
bool nauczycielMaLekcje(const timetable::Dokument& dok, const std::string& kod);
// The weekly hours of all teachers, as godzinyNauczycieli holds them.
long sumaGodzin(const DaneSzkoly& s);
// 3 x the hours in godzinyNauczycieli + 2 x the length of kodyKlas.
long pelnaDlugoscPuli(const DaneSzkoly& s);

// The 2-character hours field of godzinyNauczycieli: a blank and a digit for
// 0 to 9, two digits for 10 to 99; from 100 on the tens are the character
// 48 + n / 10 (":" for 10 tens) followed by the units digit, so the field
// keeps its width and its order.
std::string tekstGodzin(int n);
int wartoscGodzin(std::string_view pole);

}  // namespace school_data
