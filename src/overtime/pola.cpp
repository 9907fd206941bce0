/*
 * Converts between the record's blank-padded text fields and numbers, and makes the texts shown
 * for lesson counts and sick-day credits. Fields are read with wartoscPola and written with
 * wpiszLiczbe; wyczyscZero then turns a zero into blanks, which read back as 0, so totals can be
 * summed from the fields themselves.
 */
#include "overtime/pola.h"

#include <cmath>
#include <charconv>
#include <cstdlib>

#include "platform/errors.h"
#include "shell/sloty.h"

namespace overtime {

long wartoscPola(std::string_view pole) { return shell::wartosc(pole); }

// 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. The limits come before the cast, since casting a
// double that long cannot hold is undefined.
long najblizsza(double x) {
  if (!std::isfinite(x)) return 0;
  if (x > 2e9) return 2000000000L;
  if (x < -2e9) return -2000000000L;
  const double f = std::floor(x);
  const double reszta = x - f;
  long n = static_cast<long>(f);
  if (reszta > 0.5 || (reszta == 0.5 && (n % 2 != 0))) ++n;
  return n;
}

void wpiszLiczbe(std::string& pole, long n, size_t szerokosc) {
  pole = std::to_string(n);
  if (pole.size() < szerokosc) pole.resize(szerokosc, ' ');
}

void wyczyscZero(std::string& pole) {
  if (pokazPole(pole) == "0") pole.assign(pole.size(), ' ');
}

std::string pokazPole(std::string_view pole) { return shell::przytnij(pole); }

bool tydzienDatowany(const RozliczenieNauczyciela& r, int w) {
  // Tested first because w - 1 indexes the six date ranges.
  if (w < 1 || w > 6) return false;
  return wartoscPola(r.odDo[static_cast<size_t>(w - 1)]) > 0;
}

std::string tekstPl(float v) {
  if (!std::isfinite(v) || v == 0.0f) return "";
  // A single-precision value shows its seven significant digits at most.
  // (to_chars: never the C locale's decimal point)
  char bufor[64];
  const auto k = std::to_chars(bufor, bufor + sizeof bufor, v, std::chars_format::general, 7);
  std::string s(bufor, k.ptr);
  for (char& c : s)
    if (c == '.') c = ',';
  return s;
}

std::string kredytZwolnienia(int etat, int wymiar, int dniPracy, double v) {
  if (dniPracy == 0) throw platform::RuntimeError(11, "division by zero");
  double kredyt;
  // With etat and wymiar 18 and 5 days the cap is 3.6, so v = 4 gives "3,6"; with etat 10 the cap
  // is 2.
  if (etat < wymiar) {
    const double limit = static_cast<double>(etat) / dniPracy;
    kredyt = v >= limit ? limit : v;
  } else {
    const double limit = static_cast<double>(wymiar) / dniPracy;
    kredyt = v > limit ? limit : v;
  }
  // "0.#": one decimal place at most, halves away from zero.
  const double dziesiate = std::round(kredyt * 10.0);
  const long calosc = static_cast<long>(dziesiate) / 10;
  const long ulamek = std::labs(static_cast<long>(dziesiate) % 10);
  // -0.4 has a whole part of 0, which loses the sign, so the minus is added by hand.
  std::string s = (dziesiate < 0 && calosc == 0 ? "-" : "") + std::to_string(calosc);
  if (ulamek != 0) s += "," + std::to_string(ulamek);
  return s;
}

float liczbaKredytu(std::string_view tekst) {
  std::string t(tekst);
  for (char& c : t)
    if (c == ',') c = '.';
  double v = 0;
  const auto [p, e] = std::from_chars(t.data(), t.data() + t.size(), v);
  (void)p;
  // from_chars also accepts "inf" and "nan", hence the finite test.
  return e == std::errc() && std::isfinite(v) ? static_cast<float>(v) : 0.0f;
}

}  // namespace overtime
