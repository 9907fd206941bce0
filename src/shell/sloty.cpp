/*
 * Edits and reads texts by 1-based position, converting to 0-based offsets at each string call.
 * The editing functions change the caller's string in place, while the others return new text or
 * numbers. Positions out of range are handled function by function: some clamp or return nothing,
 * others throw.
 */
#include "shell/sloty.h"

#include <algorithm>

#include "platform/errors.h"

namespace shell {

void wytnij(std::string& s, long n, long pos) {
  if (pos < 1 || pos + n < 1) return;
  const long len = static_cast<long>(s.size());
  if (n >= 0) {
    // The common case in place: nothing before pos moves.
    if (pos - 1 < len) s.erase(static_cast<size_t>(pos - 1), static_cast<size_t>(n));
    return;
  }
  // A negative n repeats the characters before pos instead of cutting: "abcdef" with n = -2 and
  // pos = 4 joins "abc" and "bcdef" to "abcbcdef".
  std::string left = s.substr(0, static_cast<size_t>(std::min(pos - 1, len)));
  std::string right = pos + n - 1 < len ? s.substr(static_cast<size_t>(pos + n - 1)) : std::string();
  s = left + right;
}

void wstaw(std::string& s, std::string_view t, long pos) {
  const long len = static_cast<long>(s.size());
  if (pos < 1 || pos > len + 1) throw platform::RuntimeError(platform::err::InvalidCall, "wstaw");
  s.insert(static_cast<size_t>(pos - 1), t);
}

void nadpisz(std::string& s, std::string_view t, long pos) {
  if (pos < 1) throw platform::RuntimeError(platform::err::InvalidCall, "nadpisz");
  const size_t end = static_cast<size_t>(pos - 1) + t.size();
  // Blanks fill the gap up to pos as well: "X" written at 5 over "ab" gives "ab  X".
  if (end > s.size()) s.resize(end, ' ');
  s.replace(static_cast<size_t>(pos - 1), t.size(), t);
}

long szukaj(std::string_view s, std::string_view t, long start) {
  if (start < 1) start = 1;
  // Tested before the empty t, so even an empty t is not found past the end of s.
  if (start > static_cast<long>(s.size())) return 0;
  if (t.empty()) return start;
  size_t p = t.size() == 1 ? s.find(t[0], static_cast<size_t>(start - 1)) : s.find(t, static_cast<size_t>(start - 1));
  return p == std::string_view::npos ? 0 : static_cast<long>(p) + 1;
}

std::string srodek(std::string_view s, long pos, long n) {
  if (pos < 1) pos = 1;
  if (pos > static_cast<long>(s.size())) return {};
  std::string_view r = s.substr(static_cast<size_t>(pos - 1));
  // A negative n, the default, takes everything up to the end.
  if (n >= 0 && static_cast<size_t>(n) < r.size()) r = r.substr(0, static_cast<size_t>(n));
  return std::string(r);
}

long wartosc(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  bool minus = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) minus = s[i++] == '-';
  long v = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
    // Once v reaches this bound, further digits are stepped over but not added, so a long run of
    // digits cannot overflow a 64-bit long.
    if (v < 100000000000L) v = v * 10 + (s[i] - '0');
    ++i;
  }
  return minus ? -v : v;
}

std::string wPrawo(long n, int width) { return wPrawo(std::to_string(n), width); }

std::string wPrawo(std::string_view s, int width) {
  // Text that is too long loses its left end: "12345" in width 3 becomes "345".
  if (static_cast<int>(s.size()) >= width) return std::string(s.substr(s.size() - static_cast<size_t>(width)));
  return std::string(static_cast<size_t>(width) - s.size(), ' ') + std::string(s);
}

std::string wLewo(std::string_view s, int width) {
  std::string r(s.substr(0, std::min(s.size(), static_cast<size_t>(width))));
  r.resize(static_cast<size_t>(width), ' ');
  return r;
}

std::string przytnij(std::string_view s) {
  // Only blanks are trimmed, tabs stay; for an all-blank text a meets b and the result is empty.
  size_t a = 0, b = s.size();
  while (a < b && s[a] == ' ') ++a;
  while (b > a && s[b - 1] == ' ') --b;
  return std::string(s.substr(a, b - a));
}

}  // namespace shell
