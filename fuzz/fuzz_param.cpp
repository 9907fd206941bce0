// The settings file param.dat: arbitrary bytes are the file a program starts
// with (its load reads it and lays the window out), then the subject table is
// saved and the window unloaded, as at the end of a run. A second start reads
// what the first wrote; it must show the same subject table, and its own
// saves must leave the same bytes but for the window's place.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/aplikacja.h"
#include "app/zdarzenia_okna.h"
#include "platform/grid.h"
#include "support/katalog_tymczasowy.h"
#include "shell/ustawienia.h"
#include "support/fakes.h"

namespace {

namespace fs = std::filesystem;

[[noreturn]] void blad(const char* co) {
  std::fprintf(stderr, "fuzz_param: %s\n", co);
  std::abort();
}

// A folder of this process for the files it writes, removed at exit.
const std::string& folder() {
  static const KatalogTymczasowy k;
  static const std::string f = k.sciezka.string();
  return f;
}

// A start of the program in the folder, its subject save and its unload;
// the subject table it showed.
std::string przebieg() {
  platform::FakeServices fs;
  app::Aplikacja a(fs.services());
  a.widok.folderProgramu = folder();
  try {
    app::Main(a);
    a.okno.resized(a.okno.width() - 120, a.okno.height() - 400);
    shell::zapiszPrzedmioty(a);
    shell::zapiszGeometrie(a);
  } catch (const platform::ProgramEnded&) {
  }
  std::string tabela;
  const platform::Grid& t = a.okno.tabelaprzed;
  // A row with neither a name nor an abbreviation is not saved: the rows
  // below it move up at the next start.
  for (int r = 1; r < t.rows(); ++r)
    if (!t.textMatrix(r, 0).empty() || !t.textMatrix(r, 1).empty())
      tabela += t.textMatrix(r, 0) + "|" + t.textMatrix(r, 1) + "\n";
  return tabela;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string plik = folder() + "/param.dat";
  {
    std::ofstream f(plik, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const std::string tabela = przebieg();
  const std::string raz = KatalogTymczasowy::czytaj(plik);
  if (przebieg() != tabela) blad("the second start shows another subject table");
  // The window's place (bytes 101 to 134) may differ: a place the first
  // start kept on the screen can be one the settings rule ignores (a Left or
  // Top of 0), and the second start then keeps its design place.
  std::string dwa = KatalogTymczasowy::czytaj(plik);
  if (dwa.size() != raz.size()) blad("the second start writes a file of another length");
  for (size_t i = 100; i < 134 && i < raz.size(); ++i) dwa[i] = raz[i];
  if (dwa != raz) blad("the second start writes other bytes");
  return 0;
}
