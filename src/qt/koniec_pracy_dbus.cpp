/*
 * Asks logind over D-Bus to end the session, power off or restart, and reports whether it took the
 * request. The public calls end in wywolaj(), which sends one blocking method call, and udane()
 * turns the reply into true or false. Power-off and restart share zakoncz(), which may send a
 * second call when the first form is not supported. True means that the request was accepted, not
 * that the machine is already down.
 */
#include "qt/koniec_pracy_dbus.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QString>
#include <QVariant>

namespace qtfront {

namespace {

const QString Usluga = QStringLiteral("org.freedesktop.login1");
const QString Menedzer = QStringLiteral("/org/freedesktop/login1");
const QString InterfejsMenedzera = QStringLiteral("org.freedesktop.login1.Manager");
constexpr int CzasOdpowiedzi = 10000;  // ms
// SD_LOGIND_SKIP_INHIBITORS of the *WithFlags calls.
constexpr qulonglong PominBlokady = 1ull << 4;

// Holds up the calling thread until the answer comes, at most ten seconds; a timeout comes back as
// an error message, which udane() counts as a failure.
QDBusMessage wywolaj(QDBusConnection& bus, const QString& sciezka, const QString& interfejs,
                     const QString& metoda, const QList<QVariant>& argumenty = {}) {
  QDBusMessage m = QDBusMessage::createMethodCall(Usluga, sciezka, interfejs, metoda);
  m.setArguments(argumenty);
  return bus.call(m, QDBus::Block, CzasOdpowiedzi);
}

bool udane(const QDBusMessage& odpowiedz) { return odpowiedz.type() == QDBusMessage::ReplyMessage; }

}  // namespace

KoniecPracyDBus::KoniecPracyDBus() : bus_(QDBusConnection::systemBus()) {}

KoniecPracyDBus::KoniecPracyDBus(const QDBusConnection& bus) : bus_(bus) {}

bool KoniecPracyDBus::zakonczSesje() {
  if (!bus_.isConnected()) return false;
  return udane(wywolaj(bus_, QStringLiteral("/org/freedesktop/login1/session/auto"),
                       QStringLiteral("org.freedesktop.login1.Session"), QStringLiteral("Terminate")));
}

bool KoniecPracyDBus::zakoncz(const char* metoda, bool pomijajBlokady) {
  if (!bus_.isConnected()) return false;
  const QString nazwa = QString::fromLatin1(metoda);
  if (pomijajBlokady) {
    // The QVariant's type decides the D-Bus signature: the flags must go as an unsigned 64-bit
    // number, here 16, and a plain int would not match.
    const QDBusMessage z = wywolaj(bus_, Menedzer, InterfejsMenedzera, nazwa + QStringLiteral("WithFlags"),
                                   {QVariant::fromValue(PominBlokady)});
    if (udane(z)) return true;
    // An older logind knows no flags call, or not this flag; anything else
    // (no right, no logind) is the answer.
    const QString blad = z.errorName();
    if (blad != QDBusError::errorString(QDBusError::UnknownMethod) &&
        blad != QDBusError::errorString(QDBusError::InvalidArgs))
      return false;
  }
  // Reached by an unforced request, or by a forced one whose flags call was not understood; false
  // declines interactive authorisation.
  return udane(wywolaj(bus_, Menedzer, InterfejsMenedzera, nazwa, {QVariant(false)}));
}

bool KoniecPracyDBus::wylacz(bool pomijajBlokady) { return zakoncz("PowerOff", pomijajBlokady); }

bool KoniecPracyDBus::uruchomPonownie(bool pomijajBlokady) { return zakoncz("Reboot", pomijajBlokady); }

std::string KoniecPracyDBus::mozeWylaczyc() {
  if (!bus_.isConnected()) return "";
  const QDBusMessage z = wywolaj(bus_, Menedzer, InterfejsMenedzera, QStringLiteral("CanPowerOff"));
  if (!udane(z) || z.arguments().size() != 1) return "";
  return z.arguments().front().toString().toStdString();
}

}  // namespace qtfront
