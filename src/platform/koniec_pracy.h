// Ending the user's work with the system: logging off, powering off and
// restarting. The system's session manager implements KoniecPracy; the
// routines below are what the program has of it. Each answers false when
// there is no session manager to ask or it refuses (no right, locks held).
#pragma once
#include <cstdint>
#include <string>

namespace platform {

class KoniecPracy {
 public:
  virtual ~KoniecPracy() = default;
  // Ends the caller's own session.
  virtual bool zakonczSesje() = 0;
  // Powers the machine off / restarts it, without asking the user; with
  // pomijajBlokady the locks that programs hold against it are passed over
  // where the session manager offers that.
  virtual bool wylacz(bool pomijajBlokady) = 0;
  virtual bool uruchomPonownie(bool pomijajBlokady) = 0;
  // Whether the caller may power the machine off: "yes", "no", "challenge"
  // (only after asking for a password) or "na"; the empty text when there is
  // no answer.
  virtual std::string mozeWylaczyc() = 0;
};

// force non-zero: the forced form.
bool wyloguj(KoniecPracy& k, int16_t force);
bool zamknijSystem(KoniecPracy& k, int16_t force);
bool restartSystemu(KoniecPracy& k, int16_t force);

// Whether the caller holds the right to end the system. The right is the
// session manager's own: it is checked again at every request, so nothing
// needs enabling beforehand.
bool uprawnienieZamkniecia(KoniecPracy& k);

// Whether the services take this system's roads (the session manager over
// the system bus, the disks through the SCSI generic pass-through): true on
// Linux. czyNT2 is the same and false when the system does not say what it
// is.
bool czyNT();
bool czyNT2();

}  // namespace platform
