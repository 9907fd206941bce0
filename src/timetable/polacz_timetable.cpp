#include "shell/aplikacja.h"
#include "shell/polaczenia.h"

namespace timetable {

void polaczPlan(shell::Aplikacja& a) { (void)a; }

}  // namespace timetable
