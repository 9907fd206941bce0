/*
 * Runs the message dialog on shared state: the question goes in through kom, and the answer is
 * read from it once the modal call returns.
 */
#include "shell/powloka.h"

#include "platform/errors.h"

namespace shell {

Powloka::Powloka(platform::Services s, RamaOkna& o) : sv(s), okno(o) {}

void Powloka::pytanie() {
  TrybZajety zajety(widok);
  platform::step([&] {
    informa.setLeft(okno.left() + (okno.width() - informa.width()) / 2);
    informa.setTop(okno.top());
  });
  platform::step([&] {
    if (sv.modal) sv.modal->showModal(informa, &okno);
  });
}

int Powloka::zapytaj(const std::string& tekst, int rodzaj) {
  kom.komunikat = tekst;
  kom.rodzajKomunikatu = static_cast<int16_t>(rodzaj);
  pytanie();
  return kom.odpowiedz;
}

void Powloka::koniec() {
  if (sv.programEnd) sv.programEnd->endNow();
  // Reached without a programEnd service or if endNow returns; the throw keeps the noreturn
  // promise.
  throw platform::ProgramEnded{};
}

}  // namespace shell
