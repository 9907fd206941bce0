/*
 * Puts an extension on the last part of a path and lower-cases that part: Plan.TXT with .kln gives
 * plan.kln, while the folders stay as given.
 */
#include "files_output/nazwa_pliku.h"

#include <algorithm>

#include "platform/cp1250.h"

namespace files_output {

std::string wymusRozszerzenie(std::string_view nazwa, std::string_view rozszerzenie) {
  const size_t ukosnik = nazwa.find_last_of("/\\");
  const size_t start = ukosnik == std::string_view::npos ? 0 : ukosnik + 1;
  std::string folder(nazwa.substr(0, start));
  std::string plik = platform::lower(nazwa.substr(start));
  const size_t kropka = plik.rfind('.');
  if (kropka == std::string::npos) {
    plik += rozszerzenie;
  } else {
    // For plan.xy, n is min(4, 3) = 3, so .kl is written.
    const size_t n = std::min(rozszerzenie.size(), plik.size() - kropka);
    plik.replace(kropka, n, rozszerzenie.substr(0, n));
  }
  return folder + plik;
}

}  // namespace files_output
