// What a shell command prints on its standard output ("" when it cannot run).
#pragma once
#include <cstdio>
#include <string>

inline std::string wyjsciePolecenia(const std::string& polecenie) {
  std::string w;
  FILE* f = ::popen(polecenie.c_str(), "r");
  if (!f) return w;
  char b[4096];
  size_t n;
  while ((n = std::fread(b, 1, sizeof b, f)) > 0) w.append(b, n);
  ::pclose(f);
  return w;
}
