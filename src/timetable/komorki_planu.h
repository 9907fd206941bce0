// Fixed-width cells of the plan strings read and written by 1-based
// position: a cell outside its string is a run-time error (5), never a cell
// cut short or a string that grows.
#pragma once
#include <string>
#include <string_view>

#include "platform/errors.h"

namespace timetable {

inline void sprawdzZakres(std::string_view s, long pos, long n) {
  if (pos < 1 || n < 0 || pos + n - 1 > static_cast<long>(s.size()))
    throw platform::RuntimeError(platform::err::InvalidCall, "cell outside its string");
}

inline std::string wez(std::string_view s, long pos, long n) {
  sprawdzZakres(s, pos, n);
  return std::string(s.substr(static_cast<size_t>(pos - 1), static_cast<size_t>(n)));
}

// One character of a cell.
inline char znak(std::string_view s, long pos) {
  sprawdzZakres(s, pos, 1);
  return s[static_cast<size_t>(pos - 1)];
}

inline void pisz(std::string& s, std::string_view t, long pos) {
  sprawdzZakres(s, pos, static_cast<long>(t.size()));
  s.replace(static_cast<size_t>(pos - 1), t.size(), t);
}

// A class cell that holds no lesson: free ("==") or closed (two blanks).
inline bool wolnaLubZamknieta(std::string_view t) { return t == "==" || t == "  "; }

}  // namespace timetable
