#include "shell/ustawienia.h"

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/errors.h"
#include "platform/plik.h"
#include "shell/powloka.h"
#include "shell/sloty.h"
#include "shell/ustawienia_kodek.h"

namespace shell {
namespace {

namespace fs = std::filesystem;
using Bajty = std::string;
using platform::Grid;

struct Przedmiot {
  const char* nazwa;
  const char* skrot;
};
constexpr Przedmiot kDomyslnePrzedmioty[] = {
    {"j. polski", "pol"},      {"matematyka", "mat"},      {"fizyka", "fiz"},
    {"historia", "his"},       {"chemia", "che"},          {"j. angielski", "j.a"},
    {"plastyka", "pla"},       {"religia", "rel"},         {"godz. wych.", "g.w"},
    {"informatyka", "inf"},    {"muzyka", "muz"},          {"geografia", "geo"},
    {"biologia", "bio"},       {"j. niemiecki", "j.n"},    {"wf-dz/wf-ch", "wf-wf"},
    {"wf-dz/inf-ch", "wf-inf"}, {"inf-dz/wf-ch", "inf-wf"},
};

// A file far longer than any the program writes is refused unread (a
// device or a runaway file named param.dat).
constexpr size_t kNajwiekszyPlik = 64 * 1024;

// A window coordinate rounded to a whole number (halves to the even one).
int32_t zaokraglij(double v) {
  double r = std::nearbyint(v);
  if (!(r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max()))
    throw platform::RuntimeError(platform::err::Overflow, "window geometry");
  return static_cast<int32_t>(r);
}

// --- the file --------------------------------------------------------------

// The whole file, or nothing when it does not exist. Throws when it exists
// but cannot be read, or is no regular file.
std::optional<Bajty> wczytajPlik(const std::string& sciezkaPliku) {
  platform::FileContents c = platform::readFile(sciezkaPliku, kNajwiekszyPlik);
  if (c.error == platform::err::FileNotFound || c.error == platform::err::PathNotFound) return std::nullopt;
  if (c.error != 0) throw platform::RuntimeError(c.error, "param.dat");
  return std::move(c.bytes);
}

// Replaces the file by b, safely: a failed write leaves the old file whole.
// The user's data folder is made when it is missing. Throws on failure.
void zapiszPlik(const std::string& sciezkaPliku, const Bajty& b) {
  const fs::path cel(sciezkaPliku);
  std::error_code ec;
  if (cel.has_parent_path() && !fs::exists(cel.parent_path(), ec)) {
    if (fs::create_directories(cel.parent_path(), ec))
      fs::permissions(cel.parent_path(), fs::perms::owner_all, ec);
  }
  if (const int kod = platform::writeFile(sciezkaPliku, b)) throw platform::RuntimeError(kod, "param.dat");
}

// One writer: reads the file, changes its own bytes, writes it back. A writer
// that fails leaves the file as it was and reports nothing.
template <class F>
void zmienPlik(const Powloka& a, F&& zmiana) {
  platform::step([&] {
    const std::string p = plikUstawien(a);
    Bajty b = wczytajPlik(p).value_or(Bajty());
    zmiana(b);
    zapiszPlik(p, b);
  });
}

// --- between the values and the window -------------------------------------

param::KoloryIKolumny koloryIKolumny(const Ustawienia& u) {
  return {u.kolorTla, u.kolorLiter, u.kolumnyWydruku, u.kolumnyWydrukuKlas, u.kolumnyWydrukuNauczycieli};
}

param::Geometria geometriaOkna(const RamaOkna& okno) {
  return {zaokraglij(okno.left()), zaokraglij(okno.top()), zaokraglij(okno.width()), zaokraglij(okno.height())};
}

// The subject grid has 30 rows (row 0 the header) and 2 columns.
void ksztaltTabeli(Grid& t) {
  if (t.rows() < param::kWierszePrzedmiotow + 1) t.setRows(param::kWierszePrzedmiotow + 1);
  if (t.cols() < 2) t.setCols(2);
}

// The rows of tabelaprzed that hold anything, in table order and without
// gaps, their texts without outer blanks. Every non-empty text also becomes
// the entry of its row in nazwyPrzedmiotow.
param::Przedmioty wierszePrzedmiotow(Powloka& a) {
  Grid& t = a.okno.tabelaPrzedmiotow();
  ksztaltTabeli(t);
  auto& tabela = a.ust.nazwyPrzedmiotow;
  if (tabela.size() < param::kWierszePrzedmiotow + 1) tabela.resize(param::kWierszePrzedmiotow + 1);
  param::Przedmioty wiersze;
  for (int r = 1; r <= param::kWierszePrzedmiotow; ++r) {
    std::string nazwa = przytnij(t.textMatrix(r, 0));
    std::string skrot = przytnij(t.textMatrix(r, 1));
    if (nazwa.empty() && skrot.empty()) continue;
    if (!nazwa.empty()) tabela[static_cast<size_t>(r)].first = nazwa;
    if (!skrot.empty()) tabela[static_cast<size_t>(r)].second = skrot;
    wiersze.emplace_back(std::move(nazwa), std::move(skrot));
  }
  return wiersze;
}

void przejmijUstawienia(Powloka& a, param::Zawartosc&& z) {
  Ustawienia& u = a.ust;
  if (z.kolorTla) u.kolorTla = *z.kolorTla;
  if (z.wymiarDomyslny) u.wymiarDomyslny = *z.wymiarDomyslny;
  if (z.kolorLiter) u.kolorLiter = *z.kolorLiter;
  if (z.kolumnyWydruku) u.kolumnyWydruku = *z.kolumnyWydruku;
  if (z.kolumnyWydrukuKlas) u.kolumnyWydrukuKlas = *z.kolumnyWydrukuKlas;
  if (z.kolumnyWydrukuNauczycieli) u.kolumnyWydrukuNauczycieli = *z.kolumnyWydrukuNauczycieli;
  if (z.oknoLewo) u.oknoLewo = *z.oknoLewo;
  if (z.oknoGora) u.oknoGora = *z.oknoGora;
  if (z.oknoSzerokosc) u.oknoSzerokosc = *z.oknoSzerokosc;
  if (z.oknoWysokosc) u.oknoWysokosc = *z.oknoWysokosc;
  u.jezyk = 1;

  platform::step([&] {
    Grid& t = a.okno.tabelaPrzedmiotow();
    ksztaltTabeli(t);
    if (u.nazwyPrzedmiotow.size() < param::kWierszePrzedmiotow + 1)
      u.nazwyPrzedmiotow.resize(param::kWierszePrzedmiotow + 1);
    int r = 1;
    for (auto& wiersz : z.przedmioty) {
      t.setTextMatrix(r, 0, wiersz.first);
      t.setTextMatrix(r, 1, wiersz.second);
      u.nazwyPrzedmiotow[static_cast<size_t>(r)] = std::move(wiersz);
      ++r;
    }
  });

  for (int d = 1; d <= 6; ++d) {
    platform::step([&] {
      for (Grid* g : a.okno.siatkiDnia(d)) {
        g->setBackColor(u.kolorTla);
        g->setForeColor(u.kolorLiter);
      }
    });
  }
}

bool folderDoZapisu(const std::string& folder) {
  return ::access(folder.empty() ? "/" : folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace

std::string plikUstawien(const Powloka& a) {
  const std::string wlasny = a.widok.sciezka + "/param.dat";
  if (folderDoZapisu(a.widok.sciezka)) return wlasny;
  std::string dane;
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && x[0] == '/') {
    dane = x;
  } else if (const char* h = std::getenv("HOME"); h && h[0] == '/') {
    dane = std::string(h) + "/.local/share";
  } else {
    return wlasny;
  }
  return dane + "/dorvask/param.dat";
}

void wczytajUstawienia(Powloka& a) {
  platform::step([&] {
    // A file that is there but cannot be read (or is no regular file) leaves
    // the defaults and an empty subject table; it is not created anew.
    std::optional<Bajty> b = wczytajPlik(plikUstawien(a));
    if (b && !b->empty())
      przejmijUstawienia(a, param::zdekoduj(*b));
    else
      utworzUstawienia(a);
  });
  if (a.ust.wymiarDomyslny == 0) a.ust.wymiarDomyslny = 18;
}

void utworzUstawienia(Powloka& a) {
  platform::step([&] {
    Grid& t = a.okno.tabelaPrzedmiotow();
    ksztaltTabeli(t);
    int r = 1;
    for (const Przedmiot& p : kDomyslnePrzedmioty) {
      t.setTextMatrix(r, 0, p.nazwa);
      t.setTextMatrix(r, 1, p.skrot);
      ++r;
    }
  });
  a.widok.przedmiotyZmienione = -1;
  std::optional<param::Geometria> g;
  platform::step([&] {
    g = geometriaOkna(a.okno);
    a.ust.oknoLewo = g->lewo;
    a.ust.oknoGora = g->gora;
    a.ust.oknoSzerokosc = g->szerokosc;
    a.ust.oknoWysokosc = g->wysokosc;
  });
  param::Przedmioty wiersze;
  platform::step([&] { wiersze = wierszePrzedmiotow(a); });
  zmienPlik(a, [&](Bajty& b) {
    param::zakodujKoloryIKolumny(b, koloryIKolumny(a.ust));
    if (g) param::zakodujGeometrie(b, *g);
    param::zakodujPrzedmioty(b, wiersze);
  });
}

void zapiszGeometrie(Powloka& a) {
  zmienPlik(a, [&](Bajty& b) { param::zakodujGeometrie(b, geometriaOkna(a.okno)); });
}

void zapiszParametryWydruku(Powloka& a) {
  zmienPlik(a, [&](Bajty& b) { param::zakodujKoloryIKolumny(b, koloryIKolumny(a.ust)); });
}

void zapiszKolory(Powloka& a) {
  zmienPlik(a, [&](Bajty& b) { param::zakodujKoloryIKolumny(b, koloryIKolumny(a.ust)); });
}

void zapiszWymiarDomyslny(Powloka& a) {
  zmienPlik(a, [&](Bajty& b) { param::zakodujWymiar(b, a.ust.wymiarDomyslny); });
}

void zapiszPrzedmioty(Powloka& a) {
  std::optional<param::Przedmioty> wiersze;
  platform::step([&] { wiersze = wierszePrzedmiotow(a); });
  if (wiersze) zmienPlik(a, [&](Bajty& b) { param::zakodujPrzedmioty(b, *wiersze); });
}

}  // namespace shell
