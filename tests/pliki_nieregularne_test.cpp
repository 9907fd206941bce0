// Special files where a file is expected: a FIFO, a socket, a directory, a
// link to a device and a file far too large. Each reader and writer refuses
// them at once as a file that cannot be opened and changes nothing; an alarm
// ends the test process should anything block.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "files_output/komendy_plikow.h"
#include "app/zdarzenia_okna.h"
#include "shell/ustawienia.h"
#include "support/aplikacja_testowa.h"
#include "support/katalog_tymczasowy.h"

namespace fs = std::filesystem;

namespace {

// SIGALRM ends the process: a read that blocks fails the run instead of
// hanging it.
struct Budzik {
  explicit Budzik(unsigned sekundy) { ::alarm(sekundy); }
  ~Budzik() { ::alarm(0); }
};

int gniazdo(const std::string& p) {
  const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  if (s < 0 || p.size() >= sizeof a.sun_path) return -1;
  p.copy(a.sun_path, p.size());
  if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    ::close(s);
    return -1;
  }
  return s;
}

struct Specjalny {
  const char* co;
  // Makes the special file at the path; false when this system cannot.
  std::function<bool(const KatalogTymczasowy&, const std::string&)> zrob;
  bool zapisOdmowiony;  // a writer refuses it too (a large file is written over)
};

// The kind of file a path names, without following a link.
fs::file_type rodzaj(const std::string& p) { return fs::symlink_status(p).type(); }
// And of what a link points to.
fs::file_type cel(const std::string& p) { return fs::status(p).type(); }

const Specjalny kSpecjalne[] = {
    {"FIFO", [](const KatalogTymczasowy&, const std::string& p) { return ::mkfifo(p.c_str(), 0644) == 0; }, true},
    {"socket", [](const KatalogTymczasowy&, const std::string& p) { return gniazdo(p) >= 0; }, true},
    {"directory", [](const KatalogTymczasowy&, const std::string& p) { return fs::create_directory(p); }, true},
    // A device node of our own (a twin of /dev/zero), so that no failure
    // can harm the system's.
    {"link to a device",
     [](const KatalogTymczasowy&, const std::string& p) {
       const std::string urzadzenie = p + ".urzadzenie";
       if (::mknod(urzadzenie.c_str(), S_IFCHR | 0666, makedev(1, 5)) != 0) return false;
       fs::create_symlink(urzadzenie, p);
       return true;
     },
     true},
    {"oversized file",
     [](const KatalogTymczasowy&, const std::string& p) {
       std::ofstream{p};
       return ::truncate(p.c_str(), 64L << 20) == 0;  // sparse: nothing is written
     },
     false},
};

size_t ilePlikow(const KatalogTymczasowy& k) {
  return static_cast<size_t>(std::distance(fs::directory_iterator(k.sciezka), fs::directory_iterator()));
}

}  // namespace

TEST(PlikiNieregularne, TheSettingsFileIsReadAndWrittenOnlyWhenRegular) {
  Budzik budzik(10);
  for (const Specjalny& s : kSpecjalne) {
    SCOPED_TRACE(s.co);
    KatalogTymczasowy k;
    const std::string p = k / "param.dat";
    if (!s.zrob(k, p)) {
      // Only root may make a device node.
      if (::geteuid() == 0) ADD_FAILURE() << "cannot make it";
      continue;
    }
    const auto przed = std::make_pair(rodzaj(p), cel(p));
    const size_t pliki = ilePlikow(k);
    AplikacjaTestowa t;
    t.a.widok.folderProgramu = k.sciezka.string();
    app::Main(t.a);
    // The defaults stay and the subject table is empty.
    EXPECT_EQ(t.a.ust.jezyk, 0);
    EXPECT_EQ(t.a.ust.kolumnyWydruku, 22);
    EXPECT_EQ(t.a.okno.tabelaprzed.textMatrix(1, 0), "");
    // Every writer leaves it as it is.
    app::zamknijOkno(t.a);
    shell::zapiszPrzedmioty(t.a);
    EXPECT_EQ(std::make_pair(rodzaj(p), cel(p)), przed);
    EXPECT_EQ(ilePlikow(k), pliki);
    if (przed.first == fs::file_type::regular) {
      EXPECT_EQ(fs::file_size(p), 64u << 20);
    }
  }
}

TEST(PlikiNieregularne, ThePlanIsLoadedAndSavedOnlyFromARegularFile) {
  Budzik budzik(10);
  for (const Specjalny& s : kSpecjalne) {
    SCOPED_TRACE(s.co);
    KatalogTymczasowy k;
    const std::string p = k / "plan.kln";
    const std::string w = k / "wydruk.txt";
    if (!s.zrob(k, p) || !s.zrob(k, w)) {
      if (::geteuid() == 0) ADD_FAILURE() << "cannot make it";
      continue;
    }
    const auto przed = std::make_pair(rodzaj(p), cel(p));
    const size_t pliki = ilePlikow(k);

    // Load: the load command's message; the plan in memory stays.
    AplikacjaTestowa t;
    t.a.szk.kodyKlas = "1A";
    t.fs.fileDialog.answers.push_back({0, p});
    t.a.okno.odklas.choose();
    EXPECT_EQ(t.fs.messageBox.shown, std::vector<std::string>{cp("Błąd odczytu. spróbuj jeszcze raz.")});
    EXPECT_EQ(t.a.szk.kodyKlas, "1A");

    // Save of the plan and of a printout: the file cannot be created.
    for (const bool wydruk : {false, true}) {
      AplikacjaTestowa u;
      u.a.okno.zapklas.setEnabled(true);
      u.a.szk.liczbaLekcji = 12;
      u.a.wydruk.tekstWydruku = "x";
      u.fs.fileDialog.answers.push_back({0, wydruk ? w : p});
      if (wydruk)
        files_output::operacjaPliku(u.a, files_output::kWydrukDoPliku);
      else
        u.a.okno.zapklas.choose();
      const auto teksty = u.dialog.teksty();
      if (s.zapisOdmowiony) {
        ASSERT_FALSE(teksty.empty()) << wydruk;
        EXPECT_TRUE(teksty[0].starts_with("Pliku nie można zapisać.")) << wydruk;
        EXPECT_NE(u.a.okno.Panel3d5.caption(), cp("Zakończyłem wydruk."));
      } else {
        EXPECT_TRUE(teksty.empty()) << wydruk;
      }
    }
    EXPECT_EQ(std::make_pair(rodzaj(p), cel(p)), przed);
    EXPECT_EQ(ilePlikow(k), pliki);
  }
}
