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

inline void pisz(std::string& s, std::string_view t, long pos) {
  sprawdzZakres(s, pos, static_cast<long>(t.size()));
  s.replace(static_cast<size_t>(pos - 1), t.size(), t);
}

// A number in a message: its decimal text with one leading blank.
inline std::string liczba(long n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

// Whether a free-room list ("  3_ 12_" ...) holds the room entry (4 characters).
inline bool maSale(std::string_view lista, std::string_view wpisSali) {
  for (size_t i = 0; i + wpisSali.size() <= lista.size(); i += 4)
    if (lista.substr(i, wpisSali.size()) == wpisSali) return true;
  return false;
}

}  // namespace timetable
