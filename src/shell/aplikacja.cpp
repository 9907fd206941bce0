#include "shell/aplikacja.h"

#include "platform/errors.h"

namespace shell {

Aplikacja::Aplikacja(platform::Services s) : sv(s) {}

void Aplikacja::pytanie() {
  // Filled in with the message dialog.
  if (sv.modal) sv.modal->showModal(informa, &okno);
}

int Aplikacja::zapytaj(const std::string& tekst, int rodzaj) {
  kom.komunikat = tekst;
  kom.rodzajKomunikatu = static_cast<int16_t>(rodzaj);
  pytanie();
  return kom.odpowiedz;
}

void Aplikacja::koniec() {
  if (sv.programEnd) sv.programEnd->endNow();
  throw platform::ProgramEnded{};
}

}  // namespace shell
