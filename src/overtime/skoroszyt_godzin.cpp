#include "overtime/skoroszyt_godzin.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "platform/cp1250.h"

namespace overtime {

namespace {

using platform::WorkbookSheet;
namespace styl = platform::cellstyle;

// Empty pieces are kept, so two tabs in a row still count as a column and later fields stay in
// place. A text without the separator, even an empty one, gives one piece.
std::vector<std::string> podziel(const std::string& s, char znak) {
  std::vector<std::string> czesci;
  size_t od = 0;
  for (size_t k = s.find(znak); k != std::string::npos; k = s.find(znak, od)) {
    czesci.push_back(s.substr(od, k - od));
    od = k + 1;
  }
  czesci.push_back(s.substr(od));
  return czesci;
}

// A field as a pasted cell: a number when it reads as one (digits with at
// most one decimal comma), nothing for a lone blank, else its text.
void wpisz(WorkbookSheet& s, int wiersz, int kolumna, const std::string& pole, unsigned st = styl::Plain) {
  if (pole.empty() || pole == " ") {
    // An empty field still gets its cell when a style is asked for, so the grid's borders have no
    // gaps.
    if (st != styl::Plain) s.setText(wiersz, kolumna, "", st);
    return;
  }
  // A comma at either end makes the field text; the empty case has already returned, so front and
  // back exist.
  bool liczba = pole.front() != ',' && pole.back() != ',';
  int przecinki = 0;
  for (char c : pole) {
    if (c == ',') ++przecinki;
    else if (c < '0' || c > '9') liczba = false;
  }
  // "3,6" becomes the number 3.6, while "1,2,3" and "-4" stay text, the latter because a minus is
  // not a digit.
  if (liczba && przecinki <= 1) {
    std::string t = pole;
    for (char& c : t)
      if (c == ',') c = '.';
    double v = 0;
    const auto [p, e] = std::from_chars(t.data(), t.data() + t.size(), v);
    // Accepted only if the whole text was consumed; a number too large for a double falls through
    // and is kept as text.
    if (e == std::errc() && p == t.data() + t.size()) {
      s.setNumber(wiersz, kolumna, v, st);
      return;
    }
  }
  s.setText(wiersz, kolumna, pole, st);
}

// For the fixed labels, which are UTF-8 in the source; export fields skip this conversion and go
// through wpisz as they are.
void napis(WorkbookSheet& s, int wiersz, int kolumna, const char* utf8, unsigned st = styl::Plain) {
  s.setText(wiersz, kolumna, platform::cp1250(utf8), st);
}

// The grid's columns: A the week's dates, B..Y four a day (zw, pl, k, z),
// Z..AB the week totals, AC..AE the overtime.
constexpr int kKolumnaDnia = 2;
// Six days of four columns starting at column 2 end at 25, so the totals take 26 to 28 and the
// overtime 29 to 31.
constexpr int kKolumnaSum = 26;
constexpr int kKolumnaNadgodzin = 29;
constexpr int kKolumny = 31;

void blok(WorkbookSheet& s, int pierwszy, const std::vector<std::vector<std::string>>& linie) {
  // A missing line or field reads as empty, so a short last group still gets its complete form.
  auto pole = [&](size_t linia, size_t k) -> std::string {
    return linia < linie.size() && k < linie[linia].size() ? linie[linia][k] : std::string();
  };
  // The form covers rows r to r + 11, so kWierszeBloku must be at least 12 or consecutive forms
  // would overlap.
  const int r = pierwszy;
  napis(s, r, 1, "Wykaz godzin ponadwymiarowych", styl::Bold);
  napis(s, r + 1, 1, "imię i nazwisko:");
  wpisz(s, r + 1, 4, pole(0, 0), styl::Bold);
  napis(s, r + 1, 14, "miesiąc:");
  wpisz(s, r + 1, 17, pole(0, 1), styl::Bold);
  napis(s, r + 1, 26, "data:");
  wpisz(s, r + 1, 27, pole(0, 2));
  napis(s, r + 2, 1, "wymiar zatrudnienia:");
  wpisz(s, r + 2, 5, pole(1, 0));
  napis(s, r + 2, 14, "etat:");
  wpisz(s, r + 2, 17, pole(1, 1));
  napis(s, r + 2, 26, "dni pracy:");
  wpisz(s, r + 2, 28, pole(1, 2));

  const unsigned naglowek = styl::Bold | styl::Border | styl::Centre;
  static const char* const kDni[] = {"poniedziałek", "wtorek", "środa", "czwartek", "piątek", ""};
  napis(s, r + 3, 1, "od-do", naglowek);
  for (int d = 1; d <= 6; ++d) {
    // Day 3, for example, starts at column 10 and fills 10 to 13.
    const int k = kKolumnaDnia + 4 * (d - 1);
    napis(s, r + 3, k, kDni[d - 1], naglowek);
    for (int i = 1; i < 4; ++i) s.setText(r + 3, k + i, "", naglowek);
    static const char* const kPola[] = {"zw", "pl", "k", "z"};
    for (int i = 0; i < 4; ++i) napis(s, r + 4, k + i, kPola[i], naglowek);
  }
  napis(s, r + 3, kKolumnaSum, "łącznie", naglowek);
  napis(s, r + 3, kKolumnaNadgodzin, "rozliczenie godzin", naglowek);
  for (int k : {kKolumnaSum + 1, kKolumnaSum + 2, kKolumnaNadgodzin + 1, kKolumnaNadgodzin + 2})
    s.setText(r + 3, k, "", naglowek);
  s.setText(r + 4, 1, "", naglowek);
  static const char* const kSumy[] = {"pl+k", "k", "z", "pl+k", "z", "razem"};
  for (int i = 0; i < 6; ++i) napis(s, r + 4, kKolumnaSum + i, kSumy[i], naglowek);

  for (int l = 1; l <= 6; ++l)
    for (int k = 1; k <= kKolumny; ++k)
      wpisz(s, r + 4 + l, k, pole(static_cast<size_t>(l + 1), static_cast<size_t>(k - 1)), styl::Border);
  napis(s, r + 11, kKolumnaNadgodzin - 1, "razem:", styl::Bold);
  // Fields 28 to 30 of the totals line go to columns 29 to 31, under the weekly overtime.
  for (int i = 0; i < 3; ++i)
    wpisz(s, r + 11, kKolumnaNadgodzin + i, pole(8, static_cast<size_t>(kKolumnaNadgodzin - 1 + i)),
          styl::Bold | styl::Border);
}

}  // namespace

void ulozArkuszeGodzin(platform::WorkbookContent& w, const std::string& tekstEksportu) {
  // Both sheets exist before either is held: adding a sheet moves the others.
  const std::string nazwaWydruku = platform::cp1250("godziny(wydruk)");
  const std::string nazwaGodzin = platform::cp1250("godziny");
  w.sheet(nazwaWydruku);
  w.sheet(nazwaGodzin);
  WorkbookSheet& wydruk = w.sheet(nazwaWydruku);
  WorkbookSheet& godziny = w.sheet(nazwaGodzin);

  std::vector<std::string> linie = podziel(tekstEksportu, '\r');
  // A carriage return at the very end leaves an empty last piece, which would otherwise count as a
  // line and could start an extra form.
  if (!linie.empty() && linie.back().empty()) linie.pop_back();
  std::vector<std::vector<std::string>> pola;
  pola.reserve(linie.size());
  for (const std::string& l : linie) pola.push_back(podziel(l, '\t'));

  for (size_t i = 0; i < pola.size(); ++i)
    for (size_t k = 0; k < pola[i].size(); ++k)
      wpisz(godziny, static_cast<int>(i) + 1, static_cast<int>(k) + 1, pola[i][k]);

  wydruk.setColumnWidth(1, 11);
  for (int k = kKolumnaDnia; k < kKolumnaSum; ++k) wydruk.setColumnWidth(k, 3.5);
  for (int k = kKolumnaSum; k <= kKolumny; ++k) wydruk.setColumnWidth(k, 5.5);
  // Runs once per started group: 10 lines make two forms, the second from a single line.
  for (size_t t = 0; t * 9 < pola.size(); ++t) {
    const auto od = pola.begin() + static_cast<long>(t * 9);
    // The min keeps the end iterator inside pola when the last group is short.
    const auto doN = pola.begin() + static_cast<long>(std::min(pola.size(), t * 9 + 9));
    blok(wydruk, static_cast<int>(t) * kWierszeBloku + 1, std::vector<std::vector<std::string>>(od, doN));
  }
}

}  // namespace overtime
