/*
 * Packs the statement's records into one file and brings them back in separate steps: read the
 * bytes, decode and range-check them into an OdczytZestawienia, then move that into the live
 * Nadgodziny. The live statement changes only in przejmijZestawienie, so a caller can test blad
 * first and drop a failed read. Saving does alter the live records, because the shared month, date
 * and week dates are stamped on each one before it is packed.
 */
#include "overtime/plik_zestawienia.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "overtime/czyszczenie_zestawienia.h"
#include "overtime/pola.h"
#include "platform/errors.h"
#include "platform/plik.h"
#include "shell/sloty.h"

namespace overtime {

namespace {

constexpr size_t kRekord = RozliczenieNauczyciela::kRozmiar;
// Files longer than this are not statements.
constexpr size_t kNajwiekszyPlik = 64u << 20;

// Ranges: the obligatory hours and the work days are typed as two digits,
// the weekly hours are recomputed as a three-digit week total, and a day
// holds at most 99 lessons.
constexpr int kNajwiecejWymiar = 99;
constexpr int kNajwiecejEtat = 999;
constexpr int kNajwiecejDni = 99;
constexpr float kNajwiecejLekcji = 99.0f;

// An impossible value becomes 0 and is not clamped: a wymiar of 120 reads as 0, not 99.
void wZakresie(int16_t& v, int najwiecej) {
  if (v < 0 || v > najwiecej) v = 0;
}
// The finite test is needed because a NaN fails both comparisons and would otherwise pass as in
// range.
void wZakresie(float& v) {
  if (!std::isfinite(v) || v < 0.0f || v > kNajwiecejLekcji) v = 0.0f;
}
// A count kept as text is never below 0: a negative one reads as blanks.
template <size_t N>
void wZakresie(std::array<std::string, N>& pola) {
  for (std::string& p : pola)
    if (wartoscPola(p) < 0) p.assign(p.size(), ' ');
}

}  // namespace

void sprawdzWartosci(RozliczenieNauczyciela& r) {
  wZakresie(r.wymiar, kNajwiecejWymiar);
  wZakresie(r.etat, kNajwiecejEtat);
  wZakresie(r.dniPracy, kNajwiecejDni);
  for (float& v : r.lekcjeZPlanu) wZakresie(v);
  for (float& v : r.lekcjePlanowane) wZakresie(v);
  wZakresie(r.kolkaWpisane);
  wZakresie(r.kolka);
  wZakresie(r.zastepstwa);
  wZakresie(r.sumaPlk);
  wZakresie(r.sumaK);
  wZakresie(r.sumaZ);
  wZakresie(r.nadgodzinyPlk);
  wZakresie(r.nadgodzinyZ);
  wZakresie(r.nadgodzinyRazem);
}

int zapiszZestawienie(const std::string& sciezka, Nadgodziny& n, const std::string& miesiac,
                      const std::string& data) {
  std::string bajty;
  // The max keeps a negative count from turning into a huge size_t.
  bajty.reserve(kRekord * static_cast<size_t>(std::max(n.liczbaWZestawieniu, 0)));
  // Held by value: rekord(i) may grow the vector and move its records.
  const auto odDo = n.rekord(1).odDo;
  for (int i = 1; i <= n.liczbaWZestawieniu; ++i) {
    RozliczenieNauczyciela& r = n.rekord(i);
    r.miesiac = shell::wLewo(miesiac, 20);
    r.dataZestawienia = shell::wLewo(data, 10);
    r.odDo = odDo;
    bajty += zapakuj(r);
  }
  return platform::writeFile(sciezka, bajty);
}

OdczytZestawienia odczytajZestawienie(const std::string& sciezka) {
  OdczytZestawienia o;
  const platform::FileContents f = platform::readFile(sciezka, kNajwiekszyPlik);
  if (f.error != 0) {
    o.blad = f.error;
    return o;
  }
  return zdekodujZestawienie(f.bytes);
}

OdczytZestawienia zdekodujZestawienie(std::string_view bajty) {
  OdczytZestawienia o;
  // The division drops a partial record: 1600 bytes give 2 records, and the last 6 bytes are
  // ignored.
  const size_t liczba = std::min(bajty.size() / kRekord, static_cast<size_t>(kNajwiecejWPliku));
  if (liczba == 0) {
    o.blad = platform::err::InputPastEnd;
    return o;
  }
  o.rekordy.reserve(liczba);
  for (size_t i = 0; i < liczba; ++i) {
    // i stays below liczba, so each slice is a full 797 bytes and rozpakuj's size check holds.
    RozliczenieNauczyciela r = rozpakuj(std::string(bajty.substr(i * kRekord, kRekord)));
    sprawdzWartosci(r);
    o.rekordy.push_back(std::move(r));
  }
  return o;
}

void przejmijZestawienie(Nadgodziny& n, OdczytZestawienia&& o, const std::string& dzis, bool saNauczyciele) {
  n.nowyStart = -1;
  wyczyscZestawienie(n, dzis, saNauczyciele);
  // Rebuilt below in record order, as in "AB=CD=".
  n.listaKodow.clear();
  const int liczba = static_cast<int>(o.rekordy.size());
  for (int i = 1; i <= liczba; ++i) {
    RozliczenieNauczyciela& r = n.rekord(i);
    r = std::move(o.rekordy[static_cast<size_t>(i - 1)]);
    n.listaKodow += r.kodNauczyciela + "=";
  }
  n.liczbaWZestawieniu = liczba;
  n.biezacyNauczyciel = 1;
  n.nowyStart = 0;
}

}  // namespace overtime
