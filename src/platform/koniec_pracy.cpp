#include "platform/koniec_pracy.h"

#include <sys/utsname.h>

#include <cstring>

namespace platform {

bool wyloguj(KoniecPracy& k, int16_t force) {
  // A session is ended by ending its processes: there is no gentler form
  // for the force flag to override.
  (void)force;
  return k.zakonczSesje();
}

bool zamknijSystem(KoniecPracy& k, int16_t force) {
  if (czyNT()) uprawnienieZamkniecia(k);
  return k.wylacz(force != 0);
}

bool restartSystemu(KoniecPracy& k, int16_t force) {
  if (czyNT()) uprawnienieZamkniecia(k);
  return k.uruchomPonownie(force != 0);
}

bool uprawnienieZamkniecia(KoniecPracy& k) { return k.mozeWylaczyc() == "yes"; }

bool czyNT2() {
  utsname u{};
  if (::uname(&u) != 0) return false;
  return std::strcmp(u.sysname, "Linux") == 0;
}

bool czyNT() { return czyNT2(); }

}  // namespace platform
