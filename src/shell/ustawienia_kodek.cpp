/*
 * Translates between the raw bytes of the settings file and typed values, without touching the
 * disk. Decoding leaves a field empty when its bytes are absent or its tag is unknown, so the
 * caller can keep its default. Each encoder overwrites only its own fields in the caller's buffer,
 * except the subject encoder, which rebuilds everything from the table's start.
 */
#include "shell/ustawienia_kodek.h"

#include <limits>

#include "platform/cp1250.h"
#include "platform/errors.h"
#include "shell/sloty.h"

namespace shell::param {
namespace {

// Byte positions (1-based) of the fields.
constexpr size_t kKolorTla = 1;
constexpr size_t kWymiar = 21;
constexpr size_t kKolorLiter = 31;
constexpr size_t kKolumny = 51;
constexpr size_t kKolumnyKlas = 71;
constexpr size_t kKolumnyNauczycieli = 91;
constexpr size_t kOknoLewo = 101;
constexpr size_t kOknoGora = 111;
constexpr size_t kOknoSzerokosc = 121;
constexpr size_t kOknoWysokosc = 131;
constexpr size_t kPrzedmioty = 141;

// Some fields begin with a two-byte tag that tells the width of the number after it: 2 for 16
// bits, 3 for 32 bits.
constexpr int16_t kZnacznik16 = 2;
constexpr int16_t kZnacznik32 = 3;

void pisz(std::string& b, size_t poz, uint32_t v, size_t n) {
  // A short buffer is grown with zero bytes just far enough for this field, so a file can be built
  // from an empty string in any field order.
  if (b.size() < poz - 1 + n) b.resize(poz - 1 + n, '\0');
  // Lowest byte first: 18 written as 16 bits at position 21 puts 0x12 in b[20] and 0 in b[21].
  for (size_t i = 0; i < n; ++i) b[poz - 1 + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}
void pisz16(std::string& b, size_t poz, int16_t v) { pisz(b, poz, static_cast<uint16_t>(v), 2); }
void pisz32(std::string& b, size_t poz, int32_t v) { pisz(b, poz, static_cast<uint32_t>(v), 4); }
void piszZnacznik16(std::string& b, size_t poz, int16_t v) {
  pisz16(b, poz, kZnacznik16);
  pisz16(b, poz + 2, v);
}
void piszZnacznik32(std::string& b, size_t poz, int32_t v) {
  pisz16(b, poz, kZnacznik32);
  pisz32(b, poz + 2, v);
}

std::optional<uint32_t> czytaj(std::string_view b, size_t poz, size_t n) {
  // A field cut off by the end of the file counts as absent; no partial number is returned.
  if (b.size() < poz - 1 + n) return std::nullopt;
  uint32_t v = 0;
  // Without the unsigned char step a byte such as 0xFF could be sign-extended and set all the
  // higher bits of v.
  for (size_t i = 0; i < n; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(b[poz - 1 + i])) << (8 * i);
  return v;
}
std::optional<int32_t> czytaj16(std::string_view b, size_t poz) {
  auto v = czytaj(b, poz, 2);
  if (!v) return std::nullopt;
  // Narrowing to int16_t first restores the sign: 0xFFFF becomes -1, not 65535.
  return static_cast<int16_t>(static_cast<uint16_t>(*v));
}
std::optional<int32_t> czytaj32(std::string_view b, size_t poz) {
  auto v = czytaj(b, poz, 4);
  if (!v) return std::nullopt;
  return static_cast<int32_t>(*v);
}
// The stored tag picks the width, so a field reads back from either form. A zero-filled gap has
// tag 0 and yields nothing.
std::optional<int32_t> czytajZnacznik(std::string_view b, size_t poz) {
  auto znacznik = czytaj16(b, poz);
  if (!znacznik) return std::nullopt;
  if (*znacznik == kZnacznik16) return czytaj16(b, poz + 2);
  if (*znacznik == kZnacznik32) return czytaj32(b, poz + 2);
  return std::nullopt;
}

bool miesci16(long v) {
  return v >= std::numeric_limits<int16_t>::min() && v <= std::numeric_limits<int16_t>::max();
}

}  // namespace

Zawartosc zdekoduj(std::string_view b) {
  Zawartosc z;
  if (auto v = czytajZnacznik(b, kKolorTla)) z.kolorTla = static_cast<uint32_t>(*v);
  // This field has no tag, so a zero-filled gap reads as 0, which wczytajUstawienia replaces with
  // 18.
  z.wymiarDomyslny = czytaj16(b, kWymiar);
  if (auto v = czytaj32(b, kKolorLiter)) z.kolorLiter = static_cast<uint32_t>(*v);
  z.kolumnyWydruku = czytajZnacznik(b, kKolumny);
  z.kolumnyWydrukuKlas = czytajZnacznik(b, kKolumnyKlas);
  z.kolumnyWydrukuNauczycieli = czytajZnacznik(b, kKolumnyNauczycieli);
  z.oknoLewo = czytaj32(b, kOknoLewo);
  z.oknoGora = czytaj32(b, kOknoGora);
  z.oknoSzerokosc = czytaj32(b, kOknoSzerokosc);
  z.oknoWysokosc = czytaj32(b, kOknoWysokosc);

  auto tekst = [&](size_t poz) {
    // The file may end between a name and its abbreviation; the missing cell becomes empty text,
    // and substr is not called past the end.
    if (poz - 1 >= b.size()) return std::string();
    return platform::lower(przytnij(b.substr(poz - 1, kKomorka)));
  };
  for (int r = 1; r <= kWierszePrzedmiotow; ++r) {
    // A row is two cells of kKomorka bytes, so row 1 starts at 141 and row 2 at 141 + 2 *
    // kKomorka.
    const size_t poz = kPrzedmioty + static_cast<size_t>(r - 1) * 2 * kKomorka;
    if (poz - 1 >= b.size()) break;
    z.przedmioty.emplace_back(tekst(poz), tekst(poz + kKomorka));
  }
  return z;
}

void zakodujKoloryIKolumny(std::string& b, const KoloryIKolumny& k) {
  // All three counts are checked before the first write, so an overflow throws with b still
  // unchanged.
  if (!miesci16(k.kolumnyWydruku) || !miesci16(k.kolumnyWydrukuKlas) || !miesci16(k.kolumnyWydrukuNauczycieli))
    throw platform::RuntimeError(platform::err::Overflow, "print columns");
  piszZnacznik32(b, kKolorTla, static_cast<int32_t>(k.kolorTla));
  pisz32(b, kKolorLiter, static_cast<int32_t>(k.kolorLiter));
  piszZnacznik16(b, kKolumny, static_cast<int16_t>(k.kolumnyWydruku));
  piszZnacznik16(b, kKolumnyKlas, static_cast<int16_t>(k.kolumnyWydrukuKlas));
  piszZnacznik16(b, kKolumnyNauczycieli, static_cast<int16_t>(k.kolumnyWydrukuNauczycieli));
}

void zakodujGeometrie(std::string& b, const Geometria& g) {
  pisz32(b, kOknoLewo, g.lewo);
  pisz32(b, kOknoGora, g.gora);
  pisz32(b, kOknoSzerokosc, g.szerokosc);
  pisz32(b, kOknoWysokosc, g.wysokosc);
}

void zakodujWymiar(std::string& b, int wymiarDomyslny) {
  if (!miesci16(wymiarDomyslny)) throw platform::RuntimeError(platform::err::Overflow, "weekly hours");
  pisz16(b, kWymiar, static_cast<int16_t>(wymiarDomyslny));
}

void zakodujPrzedmioty(std::string& b, const Przedmioty& wiersze) {
  // Drops the old table, so a shorter new one leaves no stale rows behind, and pads a short buffer
  // so that the first cell lands at byte 141.
  b.resize(kPrzedmioty - 1, '\0');
  for (const auto& [nazwa, skrot] : wiersze) {
    // Cutting or padding to exactly kKomorka keeps later cells at the positions zdekoduj computes.
    b += wLewo(nazwa, kKomorka);
    b += wLewo(skrot, kKomorka);
  }
}

}  // namespace shell::param
