// Small helpers shared by the class and teacher operations.
#pragma once
#include <algorithm>
#include <string>
#include <string_view>

#include "app/aplikacja.h"

namespace school_data::detail {

inline std::string zera(long n) { return std::string(static_cast<size_t>(std::max(0L, n)), '0'); }

inline bool sameZera(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c == '0'; });
}

// School days that have day plans (the day arrays hold days 1 to 6).
inline int dni(const app::Aplikacja& a) { return std::clamp(a.szk.liczbaDni, 0, 6); }

// The lesson data (hours matrix and pools) exist once the lesson-hours
// screen has been opened; the matrix is never emptied after that.
inline bool daneLekcyjne(const app::Aplikacja& a) { return !a.szk.macierzGodzin.empty(); }

// Every day grid is filled again when next shown.
inline void wyczyscSiatki(app::Aplikacja& a) { a.siatki.wyczysc(); }

// liczbaLekcji x liczbaDni zeros: the room counters of an empty plan.
inline void zerujLicznikiSal(app::Aplikacja& a) {
  const long n = static_cast<long>(a.szk.liczbaLekcji) * std::max(0, a.szk.liczbaDni);
  a.plan.zajeteSale = zera(n);
  a.plan.lekcjeBezSali = zera(n);
}

}  // namespace school_data::detail
