/*
 * Walks the star-separated entries to the d-th one and strips its leading digits.
 */
#include "shell/dni_tygodnia.h"

namespace shell {

std::string nazwaDnia(const std::string& dni, int d) {
  size_t poczatek = 0;
  for (int i = 1; i < d; ++i) {
    const size_t g = dni.find('*', poczatek);
    // In "1A*2B*", d = 2 gives B, d = 3 starts at the end of the string and gives an empty text,
    // and d = 4 runs out of stars and returns here.
    if (g == std::string::npos) return {};
    poczatek = g + 1;
  }
  size_t koniec = dni.find('*', poczatek);
  if (koniec == std::string::npos) koniec = dni.size();
  std::string wpis = dni.substr(poczatek, koniec - poczatek);
  size_t i = 0;
  while (i < wpis.size() && wpis[i] >= '0' && wpis[i] <= '9') ++i;
  return wpis.substr(i);
}

}  // namespace shell
