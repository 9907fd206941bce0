/*
 * Tests two Qt back ends against real resources: the INI-file registry store against temporary
 * folders, and the session-ending calls against a private dbus-daemon. For the session calls the
 * fixture starts the bus, a test puts a fake logind on it through one connection, and the client
 * under test calls it through another. The fake's slots append to a shared Zapis, and the test
 * compares that list with the exact sequence it expects. The bus must therefore be up before
 * either side connects, and the fake must be registered before the first call.
 */
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusError>
#include <QObject>
#include <QThread>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/cp1250.h"
#include "platform/errors.h"
#include "platform/koniec_pracy.h"
#include "platform/rejestr.h"
#include "qt/koniec_pracy_dbus.h"
#include "qt/rejestr_ini.h"
#include "support/katalog_tymczasowy.h"
#include "qt/aplikacja_qt.h"

extern char** environ;

// ---------------------------------------------------------------- registry

namespace {

// Sets an environment variable for one test and puts the old value back.
struct Srodowisko {
  std::string nazwa;
  // Empty means the variable was not set at all, so the destructor unsets it; a variable set to
  // the empty text is put back as empty.
  std::optional<std::string> stara;
  Srodowisko(const char* n, const char* wartosc) : nazwa(n) {
    // Copied before the change below, because setenv and unsetenv may invalidate the pointer that
    // getenv returned.
    if (const char* s = std::getenv(n)) stara = s;
    // A null wartosc runs the test with the variable unset, which differs from passing "".
    if (wartosc) ::setenv(n, wartosc, 1);
    else ::unsetenv(n);
  }
  ~Srodowisko() {
    if (stara) ::setenv(nazwa.c_str(), stara->c_str(), 1);
    else ::unsetenv(nazwa.c_str());
  }
};

}  // namespace

TEST(RegistryStore, LivesInTheUsersConfigurationFolder) {
  {
    Srodowisko xdg("XDG_CONFIG_HOME", "/tmp/konfiguracja");
    EXPECT_EQ(qtfront::folderRejestru(), "/tmp/konfiguracja/dorvask");
  }
  Srodowisko dom("HOME", "/home/sekretariat");
  // Unset, empty and relative values all fall back to .config under HOME; the XDG rules tell
  // programs to ignore a relative path. The cast gives the braced list one element type, since a
  // bare nullptr next to string literals would not deduce.
  for (const char* xdg : {static_cast<const char*>(nullptr), "", "wzgledna/sciezka"}) {
    Srodowisko s("XDG_CONFIG_HOME", xdg);
    EXPECT_EQ(qtfront::folderRejestru(), "/home/sekretariat/.config/dorvask") << (xdg ? xdg : "(unset)");
  }
}

TEST(RegistryStore, AValueWrittenIsReadBackFromTheIniFileByAnotherStore) {
  KatalogTymczasowy k;
  const std::string folder = k / "dorvask";  // not there yet
  {
    // The store of a user whose configuration folder is the temporary one.
    Srodowisko xdg("XDG_CONFIG_HOME", k.sciezka.c_str());
    // Built without a folder, so it has to find the one named by XDG_CONFIG_HOME and create it on
    // writing.
    qtfront::RejestrIni r;
    EXPECT_TRUE(platform::zapiszRejestr(r, "HKEY_CURRENT_USER", "Software\\Dorvask\\Okno", "Lewo", "200"));
    // The key is spelled with forward slashes here and read back with backslashes below: both
    // spellings must reach the same key.
    EXPECT_TRUE(platform::zapiszRejestr(r, "HKEY_CURRENT_USER", "Software/Dorvask/Okno", "Gora", "7"));
    EXPECT_TRUE(platform::zapiszRejestr(r, "HKEY_CURRENT_USER", "Software\\Dorvask", "a/b\\c%", "1"));
    // The empty name is a value of its own, kept apart from the named values of the key.
    EXPECT_TRUE(platform::zapiszRejestr(r, "HKEY_CURRENT_USER", "Software\\Dorvask", "", "2"));
  }
  ASSERT_TRUE(KatalogTymczasowy::istnieje(folder + "/rejestr.ini"));
  // Opened by an explicit path after the variable is restored, so it also proves that the first
  // store wrote to the expected folder.
  qtfront::RejestrIni r(folder);
  EXPECT_EQ(r.plik(), folder + "/rejestr.ini");
  EXPECT_EQ(platform::czytajRejestr(r, "HKEY_CURRENT_USER", "Software\\Dorvask\\Okno", "Lewo"), "200");
  EXPECT_EQ(platform::czytajRejestr(r, "HKEY_CURRENT_USER", "Software\\Dorvask\\Okno", "Gora"), "7");
  // A name with the store's separators stays one value of its key.
  EXPECT_EQ(platform::czytajRejestr(r, "HKEY_CURRENT_USER", "Software\\Dorvask", "a/b\\c%"), "1");
  // If the name were stored unescaped, its slash would act as a key separator and the value would
  // turn up here, as "b\c%" in the subkey "a".
  EXPECT_EQ(platform::czytajRejestr(r, "HKEY_CURRENT_USER", "Software\\Dorvask\\a", "b\\c%"), "");
  EXPECT_EQ(platform::czytajRejestr(r, "HKEY_CURRENT_USER", "Software\\Dorvask", ""), "2");
  // Missing values, keys and roots.
  EXPECT_EQ(platform::czytajRejestr(r, "HKEY_CURRENT_USER", "Software\\Dorvask\\Okno", "Prawo"), "");
  EXPECT_EQ(platform::czytajRejestr(r, "HKEY_CURRENT_USER", "Software\\Inny", "Lewo"), "");
  // Same key and name under another root: the root is part of the lookup.
  EXPECT_EQ(platform::czytajRejestr(r, "HKEY_LOCAL_MACHINE", "Software\\Dorvask\\Okno", "Lewo"), "");
}

TEST(RegistryStore, ReadsTextValuesAndLeavesOtherKindsOfValueEmpty) {
  KatalogTymczasowy k;
  // Written by hand in the INI syntax of QSettings, in UTF-8. The literal is split after \x99
  // because a hex escape takes every hex digit that follows and would swallow the "d" of "drzeja".
  KatalogTymczasowy::zapisz(k / "rejestr.ini",
                            "[HKEY_CURRENT_USER]\n"
                            "Software\\Dorvask\\Szkola=Liceum im. J\xC4\x99" "drzeja \xC5\x9Aniadeckiego\n"
                            "Software\\Dorvask\\Kolor=@ByteArray(\\xff\\xff\\0\\0)\n"
                            "Software\\Dorvask\\Lista=jeden, dwa\n"
                            "Software\\Dorvask\\Liczba=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\a)\n");
  qtfront::RejestrIni r(k.sciezka.string());
  // The file holds UTF-8, but the caller gets code page 1250 bytes.
  EXPECT_EQ(platform::czytajRejestr(r, "HKEY_CURRENT_USER", "Software\\Dorvask", "Szkola"),
            platform::cp1250("Liceum im. Jędrzeja Śniadeckiego"));
  // Only the first two bytes count, as a signed 16-bit number: FF FF is -1, where a four-byte read
  // would give 65535.
  EXPECT_EQ(platform::czytajRejestr(r, "HKEY_CURRENT_USER", "Software\\Dorvask", "Kolor"), "-1");
  // QSettings turns an unquoted comma into a list of strings, which is not a text value and so
  // reads as empty.
  EXPECT_EQ(platform::czytajRejestr(r, "HKEY_CURRENT_USER", "Software\\Dorvask", "Lista"), "");
  EXPECT_EQ(platform::czytajRejestr(r, "HKEY_CURRENT_USER", "Software\\Dorvask", "Liczba"), "");
}

TEST(RegistryStore, ABadNumberLeavesTheFileAloneAndAFolderThatCannotBeMadeFailsTheWrite) {
  KatalogTymczasowy k;
  qtfront::RejestrIni r(k.sciezka.string());
  // 300 is above the limit of 255 for a stored number. The failure is an exception, unlike a store
  // that cannot write, which returns false below.
  EXPECT_THROW(platform::zapiszRejestr(r, "HKEY_CURRENT_USER", "Software\\Dorvask", "n", "300"),
               platform::RuntimeError);
  // The number is checked before anything is written, so not even an empty file appears.
  EXPECT_FALSE(KatalogTymczasowy::istnieje(r.plik()));

  KatalogTymczasowy::zapisz(k / "plik", "x");  // a file where the folder would be
  qtfront::RejestrIni zly(k / "plik");
  EXPECT_FALSE(platform::zapiszRejestr(zly, "HKEY_CURRENT_USER", "Software\\Dorvask", "n", "3"));
  EXPECT_EQ(platform::czytajRejestr(zly, "HKEY_CURRENT_USER", "Software\\Dorvask", "n"), "");
}

// ---------------------------------------------------------- ending the session

namespace {

// A bus daemon of the test's own, ended with the test.
struct PrywatnaSzyna {
  // Stays -1 when no child was started, which keeps the destructor from signalling anything.
  pid_t pid = -1;
  std::string adres;
  // Set only when the spawn itself fails. A failed pipe or a daemon that prints nothing leaves
  // adres empty instead, and SetUp treats that as a failure, not as a reason to skip.
  bool brakDemona = false;

  PrywatnaSzyna() {
    int rura[2];
    if (::pipe(rura) != 0) return;
    posix_spawn_file_actions_t akcje;
    posix_spawn_file_actions_init(&akcje);
    // The write end becomes the child's standard output, the descriptor that --print-address=1
    // names.
    posix_spawn_file_actions_adddup2(&akcje, rura[1], 1);
    posix_spawn_file_actions_addclose(&akcje, rura[0]);
    // Its notes (it may not raise its file limit here) are not the test's.
    posix_spawn_file_actions_addopen(&akcje, 2, "/dev/null", O_WRONLY, 0);
    // --nofork keeps the daemon as this process's direct child, so that pid is the process to
    // signal and wait for.
    char* argv[] = {const_cast<char*>("dbus-daemon"), const_cast<char*>("--session"),
                    const_cast<char*>("--nofork"), const_cast<char*>("--nopidfile"),
                    const_cast<char*>("--print-address=1"), nullptr};
    const int blad = posix_spawnp(&pid, "dbus-daemon", &akcje, nullptr, argv, environ);
    // The parent also closes its own write end: while it stayed open, a daemon that died early
    // would not show as end of file and the read loop would wait out its timeout.
    posix_spawn_file_actions_destroy(&akcje);
    ::close(rura[1]);
    // posix_spawnp returns the error number, and pid has no defined value after a failure, so it
    // is reset.
    if (blad != 0) {
      pid = -1;
      brakDemona = true;
      ::close(rura[0]);
      return;
    }
    // The daemon writes its address as one line once it listens.
    pollfd p{rura[0], POLLIN, 0};
    // Read byte by byte up to the line end, which is not kept. The ten-second limit applies to
    // each byte, and a timeout or end of file leaves whatever has arrived so far.
    char c;
    while (::poll(&p, 1, 10000) == 1 && ::read(rura[0], &c, 1) == 1 && c != '\n') adres += c;
    ::close(rura[0]);
  }
  ~PrywatnaSzyna() {
    if (pid > 0) {
      ::kill(pid, SIGTERM);
      ::waitpid(pid, nullptr, 0);
    }
  }
};

// The fake's slots write from its own thread while the test reads from the main one, so every
// access to the list takes this lock.
std::mutex zapisBlokada;

// What the fake logind was asked, in order.
struct Zapis {
  std::vector<std::string> wywolania;
  void dodaj(std::string s) {
    std::lock_guard<std::mutex> l(zapisBlokada);
    wywolania.push_back(std::move(s));
  }
  // Returns a copy made under the lock, so the caller can compare it while calls may still be
  // coming in.
  std::vector<std::string> pobierz() {
    std::lock_guard<std::mutex> l(zapisBlokada);
    return wywolania;
  }
};

// Zgoda accepts each call, Odmowa answers with AccessDenied (and "no" to CanPowerOff), and
// StaryLogind does not know the two calls that take flags.
enum class Tryb { Zgoda, Odmowa, StaryLogind };

}  // namespace

// logind's manager object as far as the session calls use it.
class FakeMenedzer : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
 public:
  FakeMenedzer(Zapis& z, Tryb t) : zapis_(z), tryb_(t) {}

 public slots:
  // Slot names and argument types form the D-Bus interface: bool travels as "b" and qulonglong as
  // "t". Renaming a slot or changing its type would make the client's call miss it.
  void PowerOff(bool interactive) { zwykle("PowerOff", interactive); }
  void Reboot(bool interactive) { zwykle("Reboot", interactive); }
  void PowerOffWithFlags(qulonglong flags) { zFlagami("PowerOffWithFlags", flags); }
  void RebootWithFlags(qulonglong flags) { zFlagami("RebootWithFlags", flags); }
  QString CanPowerOff() {
    zapis_.dodaj("CanPowerOff");
    return tryb_ == Tryb::Odmowa ? QStringLiteral("no") : QStringLiteral("yes");
  }

 private:
  void zwykle(const char* metoda, bool interactive) {
    // Recorded before the mode is looked at, so a refused call still shows in the list.
    zapis_.dodaj(std::string(metoda) + (interactive ? "(true)" : "(false)"));
    if (tryb_ == Tryb::Odmowa) sendErrorReply(QDBusError::AccessDenied, QStringLiteral("Access denied"));
  }
  void zFlagami(const char* metoda, qulonglong flags) {
    // Answered without a record, so a list from this mode shows only the calls the old logind
    // understands.
    if (tryb_ == Tryb::StaryLogind) {
      sendErrorReply(QDBusError::UnknownMethod, QStringLiteral("Unknown method"));
      return;
    }
    zapis_.dodaj(std::string(metoda) + "(" + std::to_string(flags) + ")");
    if (tryb_ == Tryb::Odmowa) sendErrorReply(QDBusError::AccessDenied, QStringLiteral("Access denied"));
  }
  Zapis& zapis_;
  Tryb tryb_;
};

// A separate object because Terminate belongs to the session interface, not the manager's. It too
// records the call before refusing it.
class FakeSesja : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Session")
 public:
  FakeSesja(Zapis& z, Tryb t) : zapis_(z), tryb_(t) {}

 public slots:
  void Terminate() {
    zapis_.dodaj("Session.Terminate");
    if (tryb_ == Tryb::Odmowa) sendErrorReply(QDBusError::AccessDenied, QStringLiteral("Access denied"));
  }

 private:
  Zapis& zapis_;
  Tryb tryb_;
};

namespace {

// logind of the test's own on a private bus: it answers in a thread of its
// own, so that the calls under test may block the test's thread.
struct FakeLogind {
  Zapis zapis;
  QThread watek;
  QString nazwa;
  FakeMenedzer* menedzer = nullptr;
  FakeSesja* sesja = nullptr;
  // A constructor cannot use ASSERT, so the outcome is kept here for the test to check first.
  bool gotowy = false;

  FakeLogind(const std::string& adres, Tryb tryb) {
    static int licznik = 0;
    // Qt keeps connections by name for the whole process; a fresh number prevents getting back a
    // connection to an earlier test's bus.
    nazwa = QStringLiteral("logind-%1").arg(++licznik);
    QDBusConnection bus = QDBusConnection::connectToBus(QString::fromStdString(adres), nazwa);
    menedzer = new FakeMenedzer(zapis, tryb);
    sesja = new FakeSesja(zapis, tryb);
    // Qt delivers D-Bus calls in the thread the object lives in, so both objects move before they
    // are registered.
    menedzer->moveToThread(&watek);
    sesja->moveToThread(&watek);
    watek.start();
    // The service name is claimed last: a client that can see the name finds both objects in
    // place. The && chain stops at the first step that fails.
    gotowy = bus.isConnected() &&
             bus.registerObject(QStringLiteral("/org/freedesktop/login1"), menedzer,
                                QDBusConnection::ExportAllSlots) &&
             bus.registerObject(QStringLiteral("/org/freedesktop/login1/session/auto"), sesja,
                                QDBusConnection::ExportAllSlots) &&
             bus.registerService(QStringLiteral("org.freedesktop.login1"));
  }
  ~FakeLogind() {
    // Order matters: the connection goes first so that no new calls arrive, then the thread is
    // stopped, and only then can its objects be deleted from this thread.
    QDBusConnection::disconnectFromBus(nazwa);
    watek.quit();
    watek.wait();
    delete menedzer;
    delete sesja;
  }
};

// Gives each client a connection of its own, so its calls pass through the daemon as they would
// from another process. A bad address gives an unconnected object, not an exception.
QDBusConnection klient(const std::string& adres) {
  static int licznik = 0;
  return QDBusConnection::connectToBus(QString::fromStdString(adres), QStringLiteral("klient-%1").arg(++licznik));
}

struct SessionCallsOnAPrivateBus : ::testing::Test {
  std::unique_ptr<PrywatnaSzyna> szyna;
  void SetUp() override {
    aplikacjaQt();  // the bus connections need the application's event machinery
    szyna = std::make_unique<PrywatnaSzyna>();
    if (szyna->brakDemona) GTEST_SKIP() << "dbus-daemon is not installed: the session calls need a bus of their own";
    ASSERT_FALSE(szyna->adres.empty()) << "dbus-daemon gave no address";
  }
  // Runs after the test body's locals are gone, so the fake logind leaves the bus while the daemon
  // is still alive.
  void TearDown() override { szyna.reset(); }
};

}  // namespace

TEST_F(SessionCallsOnAPrivateBus, EachCallAsksLogindWithoutInteractionAndForcedSkipsTheInhibitors) {
  FakeLogind logind(szyna->adres, Tryb::Zgoda);
  ASSERT_TRUE(logind.gotowy);
  qtfront::KoniecPracyDBus k(klient(szyna->adres));
  EXPECT_TRUE(platform::wyloguj(k, 0));
  EXPECT_TRUE(platform::wyloguj(k, 1));
  EXPECT_TRUE(platform::zamknijSystem(k, 0));
  // Any nonzero value counts as forced: -1 here has the same effect as 1 in the restart below.
  EXPECT_TRUE(platform::zamknijSystem(k, -1));
  EXPECT_TRUE(platform::restartSystemu(k, 0));
  EXPECT_TRUE(platform::restartSystemu(k, 1));
  EXPECT_TRUE(platform::uprawnienieZamkniecia(k));
  // Logging out sends the same call whether forced or not. Shutting down and restarting both ask
  // CanPowerOff first, and forcing swaps the plain call for the one with flags.
  const std::vector<std::string> oczekiwane = {
      "Session.Terminate", "Session.Terminate",
      "CanPowerOff", "PowerOff(false)", "CanPowerOff", "PowerOffWithFlags(16)",
      "CanPowerOff", "Reboot(false)", "CanPowerOff", "RebootWithFlags(16)",
      "CanPowerOff"};
  EXPECT_EQ(logind.zapis.pobierz(), oczekiwane);
}

TEST_F(SessionCallsOnAPrivateBus, AnOlderLogindIsAskedThePlainCallWhenForced) {
  FakeLogind logind(szyna->adres, Tryb::StaryLogind);
  ASSERT_TRUE(logind.gotowy);
  qtfront::KoniecPracyDBus k(klient(szyna->adres));
  EXPECT_TRUE(platform::zamknijSystem(k, 1));
  EXPECT_TRUE(platform::restartSystemu(k, 1));
  // The unknown flags call left no record, so the plain call seen here is the fallback.
  // CanPowerOff is not asked a second time for it.
  const std::vector<std::string> oczekiwane = {"CanPowerOff", "PowerOff(false)", "CanPowerOff", "Reboot(false)"};
  EXPECT_EQ(logind.zapis.pobierz(), oczekiwane);
}

TEST_F(SessionCallsOnAPrivateBus, ARefusalIsFalseAndNotRetried) {
  FakeLogind logind(szyna->adres, Tryb::Odmowa);
  ASSERT_TRUE(logind.gotowy);
  qtfront::KoniecPracyDBus k(klient(szyna->adres));
  EXPECT_FALSE(platform::wyloguj(k, 0));
  EXPECT_FALSE(platform::zamknijSystem(k, 1));
  EXPECT_FALSE(platform::restartSystemu(k, 0));
  EXPECT_FALSE(platform::uprawnienieZamkniecia(k));
  // After AccessDenied no plain PowerOff follows, unlike after an unknown method. The "no" from
  // CanPowerOff does not stop the request either: the call itself decides the result.
  const std::vector<std::string> oczekiwane = {"Session.Terminate", "CanPowerOff", "PowerOffWithFlags(16)",
                                               "CanPowerOff", "Reboot(false)", "CanPowerOff"};
  EXPECT_EQ(logind.zapis.pobierz(), oczekiwane);
}

TEST_F(SessionCallsOnAPrivateBus, NoLogindOnTheBusOrNoBusGivesFalse) {
  {
    qtfront::KoniecPracyDBus k(klient(szyna->adres));  // nobody owns logind's name
    EXPECT_FALSE(platform::wyloguj(k, 0));
    EXPECT_FALSE(platform::zamknijSystem(k, 1));
    EXPECT_FALSE(platform::restartSystemu(k, 0));
    EXPECT_FALSE(platform::uprawnienieZamkniecia(k));
  }
  KatalogTymczasowy katalog;
  // The socket path lies in a fresh temporary folder where nothing listens, so the connection
  // fails.
  qtfront::KoniecPracyDBus bezSzyny(klient("unix:path=" + (katalog / "brak-szyny")));
  EXPECT_FALSE(platform::wyloguj(bezSzyny, 0));
  EXPECT_FALSE(platform::zamknijSystem(bezSzyny, 0));
  EXPECT_FALSE(platform::restartSystemu(bezSzyny, 1));
  // Without a bus there is no answer to pass on, and the text is empty instead of "no".
  EXPECT_EQ(bezSzyny.mozeWylaczyc(), "");
}

#include "uslugi_systemowe_qt_test.moc"
