// Ending the user's work through systemd-logind on the system bus.
#pragma once
#include <QDBusConnection>
#include <string>

#include "platform/koniec_pracy.h"

namespace qtfront {

class KoniecPracyDBus : public platform::KoniecPracy {
 public:
  // logind on the system bus.
  KoniecPracyDBus();
  // logind on the given bus (a test's own).
  explicit KoniecPracyDBus(const QDBusConnection& bus);

  // Terminates the caller's session (logind's "auto" session: the caller's
  // own, or the display session of its user).
  bool zakonczSesje() override;
  // PowerOff / Reboot without asking the user; forced, the forms with the
  // flag that skips every inhibitor lock, and where logind does not know
  // them (before version 257) the plain ones.
  bool wylacz(bool pomijajBlokady) override;
  bool uruchomPonownie(bool pomijajBlokady) override;
  std::string mozeWylaczyc() override;

 private:
  bool zakoncz(const char* metoda, bool pomijajBlokady);
  QDBusConnection bus_;
};

}  // namespace qtfront
