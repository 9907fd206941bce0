/*
 * Wires the parts of the application together and runs its one message dialog: zapytaj writes the
 * request into kom, pytanie shows informa over okno, and the answer is read back from kom.
 */
#include "shell/aplikacja.h"

#include <cmath>

#include "platform/errors.h"
#include "shell/polaczenia.h"

namespace shell {

Aplikacja::Aplikacja(platform::Services s) : sv(s) {
  polaczPowloke(*this);
  school_data::polaczDane(*this);
  timetable::polaczPlan(*this);
  files_output::polaczPliki(*this);
  overtime::polaczNadgodziny(*this);
}

void Aplikacja::pytanie() {
  // trybWidoku is 2 while the question runs and gets its earlier value back afterwards.
  const int zapamietany = widok.trybWidoku;
  widok.trybWidoku = 2;
  platform::step([&] {
    // Centred on the main window: at the design sizes 1200 + (14700 - 5490) / 2 = 5805.
    informa.setLeft(okno.left() + (okno.width() - informa.width()) / 2);
    informa.setTop(okno.top());
  });
  platform::step([&] {
    if (sv.modal) sv.modal->showModal(informa, &okno);
  });
  widok.trybWidoku = zapamietany;
}

int Aplikacja::zapytaj(const std::string& tekst, int rodzaj) {
  kom.komunikat = tekst;
  kom.rodzajKomunikatu = static_cast<int16_t>(rodzaj);
  pytanie();
  return kom.odpowiedz;
}

void Aplikacja::koniec() {
  if (sv.programEnd) sv.programEnd->endNow();
  // The throw keeps the [[noreturn]] promise when endNow returns or no programEnd service is set.
  throw platform::ProgramEnded{};
}

}  // namespace shell
