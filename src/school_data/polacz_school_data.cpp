/*
 * Connects the data-entry panel and the lesson-hours grid of the window to their handlers, the
 * casts choosing the overload.
 */
#include "shell/aplikacja.h"
#include "shell/polaczenia.h"

namespace school_data {

void polaczDane(shell::Aplikacja& a) {
  polacz(static_cast<PanelDanych&>(a.okno), a);
  polacz(static_cast<SiatkaGodzin&>(a.okno), a);
}

}  // namespace school_data
