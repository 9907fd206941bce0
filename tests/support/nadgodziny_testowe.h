// Small helpers of the overtime tests: a record's field index by week and
// day, and a text padded with blanks to a field's width.
#pragma once
#include <cstddef>
#include <string>

#include "overtime/rozliczenie.h"

inline size_t ix(int w, int d) { return static_cast<size_t>(overtime::RozliczenieNauczyciela::indeks(w, d)); }

inline std::string szer(const std::string& s, size_t w) {
  std::string t = s;
  t.resize(w, ' ');
  return t;
}
