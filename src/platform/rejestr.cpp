#include "platform/rejestr.h"

#include <cstdint>

#include "platform/errors.h"

namespace platform {

namespace {

bool blank(char c) { return c == ' ' || c == '\t'; }

// text as a whole number from 0 to 255: blanks around it, an optional sign,
// decimal digits. Throws as the old conversion to a byte did.
unsigned char bajt(const std::string& text) {
  size_t i = 0, n = text.size();
  while (i < n && blank(text[i])) ++i;
  while (n > i && blank(text[n - 1])) --n;
  bool minus = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) minus = text[i++] == '-';
  if (i == n) throw RuntimeError(err::TypeMismatch, "type mismatch");
  long wartosc = 0;
  for (; i < n; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') throw RuntimeError(err::TypeMismatch, "type mismatch");
    if (wartosc <= 255) wartosc = wartosc * 10 + (c - '0');
  }
  if (wartosc > 255 || (minus && wartosc != 0)) throw RuntimeError(err::Overflow, "overflow");
  return static_cast<unsigned char>(wartosc);
}

}  // namespace

std::string wartoscRejestru(KluczRejestru* handle, const std::string& name) {
  WartoscRejestru w;
  if (!handle || !handle->czytaj(name, w)) return "";
  if (w.typ == RegTekst) return w.bajty.substr(0, w.bajty.find('\0'));
  if (w.typ == RegBinarny) {
    // A value shorter than two bytes reads as if the missing ones were 0.
    const auto b = [&](size_t i) { return i < w.bajty.size() ? static_cast<unsigned char>(w.bajty[i]) : 0u; };
    const auto liczba = static_cast<int16_t>(static_cast<uint16_t>(b(0) | (b(1) << 8)));
    return std::to_string(liczba);
  }
  return "";
}

std::string czytajRejestr(Rejestr& r, const std::string& root, const std::string& key,
                          const std::string& name) {
  std::unique_ptr<KluczRejestru> klucz = r.otworz(root, key);
  return wartoscRejestru(klucz.get(), name);
}

bool zapiszRejestr(Rejestr& r, const std::string& root, const std::string& key,
                   const std::string& name, const std::string& text) {
  WartoscRejestru w{RegBinarny, std::string(4, '\0')};
  w.bajty[0] = static_cast<char>(bajt(text));
  std::unique_ptr<KluczRejestru> klucz = r.utworz(root, key);
  return klucz && klucz->zapisz(name, w);
}

}  // namespace platform
