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

#include "platform/cp1250.h"
#include "platform/errors.h"
#include "platform/plik.h"
#include "shell/powloka.h"
#include "shell/sloty.h"

namespace shell {
namespace {

namespace fs = std::filesystem;
using Bajty = std::string;

// Byte positions (1-based) of the fields.
constexpr size_t kKolorTla = 1;
constexpr size_t kWymiar = 21;
constexpr size_t kKolorLiter = 31;
constexpr size_t kKolumny = 51;
constexpr size_t kKolumnyKlas = 71;
constexpr size_t kKolumnyNauczycieli = 91;
constexpr size_t kOknoLewo = 101;
constexpr size_t kOknoGora = 111;
constexpr size_t kOknoSzerokosc = 121;
constexpr size_t kOknoWysokosc = 131;
constexpr size_t kPrzedmioty = 141;
constexpr size_t kKomorka = 30;
constexpr int kWierszePrzedmiotow = 29;

constexpr int16_t kZnacznik16 = 2;
constexpr int16_t kZnacznik32 = 3;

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

// --- little-endian fields at 1-based positions ---------------------------

void pisz(Bajty& b, size_t poz, uint32_t v, size_t n) {
  if (b.size() < poz - 1 + n) b.resize(poz - 1 + n, '\0');
  for (size_t i = 0; i < n; ++i) b[poz - 1 + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}
void pisz16(Bajty& b, size_t poz, int16_t v) { pisz(b, poz, static_cast<uint16_t>(v), 2); }
void pisz32(Bajty& b, size_t poz, int32_t v) { pisz(b, poz, static_cast<uint32_t>(v), 4); }
void piszZnacznik16(Bajty& b, size_t poz, int16_t v) {
  pisz16(b, poz, kZnacznik16);
  pisz16(b, poz + 2, v);
}
void piszZnacznik32(Bajty& b, size_t poz, int32_t v) {
  pisz16(b, poz, kZnacznik32);
  pisz32(b, poz + 2, v);
}

std::optional<uint32_t> czytaj(const Bajty& b, size_t poz, size_t n) {
  if (b.size() < poz - 1 + n) return std::nullopt;
  uint32_t v = 0;
  for (size_t i = 0; i < n; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(b[poz - 1 + i])) << (8 * i);
  return v;
}
std::optional<int32_t> czytaj16(const Bajty& b, size_t poz) {
  auto v = czytaj(b, poz, 2);
  if (!v) return std::nullopt;
  return static_cast<int16_t>(static_cast<uint16_t>(*v));
}
std::optional<int32_t> czytaj32(const Bajty& b, size_t poz) {
  auto v = czytaj(b, poz, 4);
  if (!v) return std::nullopt;
  return static_cast<int32_t>(*v);
}
// A tagged field: 2 = a 16-bit value follows, 3 = a 32-bit value; any other
// tag (or a field cut off by the end of the file) gives nothing.
std::optional<int32_t> czytajZnacznik(const Bajty& b, size_t poz) {
  auto znacznik = czytaj16(b, poz);
  if (!znacznik) return std::nullopt;
  if (*znacznik == kZnacznik16) return czytaj16(b, poz + 2);
  if (*znacznik == kZnacznik32) return czytaj32(b, poz + 2);
  return std::nullopt;
}

bool miesci16(long v) {
  return v >= std::numeric_limits<int16_t>::min() && v <= std::numeric_limits<int16_t>::max();
}

// A window coordinate rounded to a whole number (halves to the even one).
int32_t zaokraglij(double v) {
  double r = std::nearbyint(v);
  if (!(r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max()))
    throw platform::RuntimeError(platform::err::Overflow, "window geometry");
  return static_cast<int32_t>(r);
}

// --- the file --------------------------------------------------------------

// The whole file; an empty text when it does not exist. Throws when it exists
// but cannot be read.
Bajty wczytajPlik(const std::string& sciezkaPliku) {
  platform::FileContents c = platform::readFile(sciezkaPliku);
  if (c.error == platform::err::FileNotFound || c.error == platform::err::PathNotFound) return {};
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
    Bajty b = wczytajPlik(p);
    zmiana(b);
    zapiszPlik(p, b);
  });
}

// --- the fields --------------------------------------------------------------

// Bytes 1-6, 31-34, 51-54, 71-74 and 91-94: always written together.
void piszKoloryIKolumny(const Ustawienia& u, Bajty& b) {
  if (!miesci16(u.kolumnyWydruku) || !miesci16(u.kolumnyWydrukuKlas) || !miesci16(u.kolumnyWydrukuNauczycieli))
    throw platform::RuntimeError(platform::err::Overflow, "print columns");
  piszZnacznik32(b, kKolorTla, static_cast<int32_t>(u.kolorTla));
  pisz32(b, kKolorLiter, static_cast<int32_t>(u.kolorLiter));
  piszZnacznik16(b, kKolumny, static_cast<int16_t>(u.kolumnyWydruku));
  piszZnacznik16(b, kKolumnyKlas, static_cast<int16_t>(u.kolumnyWydrukuKlas));
  piszZnacznik16(b, kKolumnyNauczycieli, static_cast<int16_t>(u.kolumnyWydrukuNauczycieli));
}

struct Geometria {
  int32_t lewo, gora, szerokosc, wysokosc;
};

Geometria geometriaOkna(const PLANY& okno) {
  return {zaokraglij(okno.left()), zaokraglij(okno.top()), zaokraglij(okno.width()), zaokraglij(okno.height())};
}

void piszGeometrie(const Geometria& g, Bajty& b) {
  pisz32(b, kOknoLewo, g.lewo);
  pisz32(b, kOknoGora, g.gora);
  pisz32(b, kOknoSzerokosc, g.szerokosc);
  pisz32(b, kOknoWysokosc, g.wysokosc);
}

// The subject grid has 30 rows (row 0 the header) and 2 columns.
void ksztaltTabeli(Grid& t) {
  if (t.rows() < kWierszePrzedmiotow + 1) t.setRows(kWierszePrzedmiotow + 1);
  if (t.cols() < 2) t.setCols(2);
}

// The subject area from the rows of tabelaprzed that hold anything, in table
// order and without gaps; a text longer than its 30-byte cell is cut to 30.
// Every non-empty text also becomes the entry of its row in nazwyPrzedmiotow.
Bajty komorkiPrzedmiotow(Powloka& a) {
  Grid& t = a.okno.tabelaprzed;
  ksztaltTabeli(t);
  auto& tabela = a.ust.nazwyPrzedmiotow;
  if (tabela.size() < kWierszePrzedmiotow + 1) tabela.resize(kWierszePrzedmiotow + 1);
  Bajty obszar;
  for (int r = 1; r <= kWierszePrzedmiotow; ++r) {
    const std::string nazwa = przytnij(t.textMatrix(r, 0));
    const std::string skrot = przytnij(t.textMatrix(r, 1));
    if (nazwa.empty() && skrot.empty()) continue;
    if (!nazwa.empty()) tabela[static_cast<size_t>(r)].first = nazwa;
    if (!skrot.empty()) tabela[static_cast<size_t>(r)].second = skrot;
    obszar += wLewo(nazwa, kKomorka);
    obszar += wLewo(skrot, kKomorka);
  }
  return obszar;
}

// Puts the subject area in place: the file ends after its last cell.
void piszPrzedmioty(const Bajty& obszar, Bajty& b) {
  b.resize(kPrzedmioty - 1, '\0');
  b += obszar;
}

void czytajPlikUstawien(Powloka& a, const Bajty& b) {
  Ustawienia& u = a.ust;
  if (auto v = czytajZnacznik(b, kKolorTla)) u.kolorTla = static_cast<platform::Colour>(*v);
  if (auto v = czytaj16(b, kWymiar)) u.wymiarDomyslny = *v;
  if (auto v = czytaj32(b, kKolorLiter)) u.kolorLiter = static_cast<platform::Colour>(*v);
  if (auto v = czytajZnacznik(b, kKolumny)) u.kolumnyWydruku = *v;
  if (auto v = czytajZnacznik(b, kKolumnyKlas)) u.kolumnyWydrukuKlas = *v;
  if (auto v = czytajZnacznik(b, kKolumnyNauczycieli)) u.kolumnyWydrukuNauczycieli = *v;
  if (auto v = czytaj32(b, kOknoLewo)) u.oknoLewo = *v;
  if (auto v = czytaj32(b, kOknoGora)) u.oknoGora = *v;
  if (auto v = czytaj32(b, kOknoSzerokosc)) u.oknoSzerokosc = *v;
  if (auto v = czytaj32(b, kOknoWysokosc)) u.oknoWysokosc = *v;
  u.jezyk = 1;

  // Pairs of cells from byte 141 to the end: name, then abbreviation, of
  // rows 1, 2, ...; a last pair cut short by the end of the file gives what
  // is there (an empty abbreviation when its cell is missing).
  platform::step([&] {
    Grid& t = a.okno.tabelaprzed;
    ksztaltTabeli(t);
    if (u.nazwyPrzedmiotow.size() < kWierszePrzedmiotow + 1) u.nazwyPrzedmiotow.resize(kWierszePrzedmiotow + 1);
    auto komorka = [&](size_t poz) {
      if (poz - 1 >= b.size()) return std::string();
      return platform::lower(przytnij(std::string_view(b).substr(poz - 1, kKomorka)));
    };
    for (int r = 1; r <= kWierszePrzedmiotow; ++r) {
      const size_t poz = kPrzedmioty + static_cast<size_t>(r - 1) * 2 * kKomorka;
      if (poz - 1 >= b.size()) break;
      std::string nazwa = komorka(poz);
      std::string skrot = komorka(poz + kKomorka);
      t.setTextMatrix(r, 0, nazwa);
      t.setTextMatrix(r, 1, skrot);
      u.nazwyPrzedmiotow[static_cast<size_t>(r)] = {std::move(nazwa), std::move(skrot)};
    }
  });

  for (int d = 1; d <= 6; ++d) {
    platform::step([&] {
      a.okno.klasa(d).setBackColor(u.kolorTla);
      a.okno.klasa(d).setForeColor(u.kolorLiter);
      a.okno.naucz(d).setBackColor(u.kolorTla);
      a.okno.naucz(d).setForeColor(u.kolorLiter);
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
    const std::string p = plikUstawien(a);
    std::error_code ec;
    const auto rozmiar = fs::file_size(p, ec);
    if (!ec && rozmiar > 0) {
      // An unreadable file leaves the defaults and an empty subject table.
      czytajPlikUstawien(a, wczytajPlik(p));
    } else {
      utworzUstawienia(a);
    }
  });
  if (a.ust.wymiarDomyslny == 0) a.ust.wymiarDomyslny = 18;
}

void utworzUstawienia(Powloka& a) {
  platform::step([&] {
    Grid& t = a.okno.tabelaprzed;
    ksztaltTabeli(t);
    int r = 1;
    for (const Przedmiot& p : kDomyslnePrzedmioty) {
      t.setTextMatrix(r, 0, p.nazwa);
      t.setTextMatrix(r, 1, p.skrot);
      ++r;
    }
  });
  a.widok.przedmiotyZmienione = -1;
  std::optional<Geometria> g;
  platform::step([&] {
    g = geometriaOkna(a.okno);
    a.ust.oknoLewo = g->lewo;
    a.ust.oknoGora = g->gora;
    a.ust.oknoSzerokosc = g->szerokosc;
    a.ust.oknoWysokosc = g->wysokosc;
  });
  Bajty obszar;
  platform::step([&] { obszar = komorkiPrzedmiotow(a); });
  zmienPlik(a, [&](Bajty& b) {
    piszKoloryIKolumny(a.ust, b);
    if (g) piszGeometrie(*g, b);
    piszPrzedmioty(obszar, b);
  });
}

void zapiszGeometrie(Powloka& a) {
  zmienPlik(a, [&](Bajty& b) { piszGeometrie(geometriaOkna(a.okno), b); });
}

void zapiszParametryWydruku(Powloka& a) {
  zmienPlik(a, [&](Bajty& b) { piszKoloryIKolumny(a.ust, b); });
}

void zapiszKolory(Powloka& a) {
  zmienPlik(a, [&](Bajty& b) { piszKoloryIKolumny(a.ust, b); });
}

void zapiszWymiarDomyslny(Powloka& a) {
  zmienPlik(a, [&](Bajty& b) {
    if (!miesci16(a.ust.wymiarDomyslny)) throw platform::RuntimeError(platform::err::Overflow, "weekly hours");
    pisz16(b, kWymiar, static_cast<int16_t>(a.ust.wymiarDomyslny));
  });
}

void zapiszPrzedmioty(Powloka& a) {
  std::optional<Bajty> obszar;
  platform::step([&] { obszar = komorkiPrzedmiotow(a); });
  if (obszar) zmienPlik(a, [&](Bajty& b) { piszPrzedmioty(*obszar, b); });
}

}  // namespace shell
