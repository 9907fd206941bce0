/*
 * Turns a record into its fixed 797-byte form and back. Pisarz and Czytelnik offer the same method
 * names, so the single template pola can drive either one and both directions share one field
 * order. Numbers are stored low byte first whatever the machine, and texts are cut or blank-padded
 * to their width.
 */
#include "overtime/rozliczenie.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace overtime {

// The arrays' strings start out empty, so they are filled with blanks here to give each field its
// file width from the beginning.
RozliczenieNauczyciela::RozliczenieNauczyciela() {
  for (auto& s : odDo) s.assign(10, ' ');
  for (auto* a : {&zwolnienia, &kolkaWpisane, &kolka, &zastepstwa})
    for (auto& s : *a) s.assign(2, ' ');
  for (auto* a : {&sumaPlk, &sumaK, &sumaZ})
    for (auto& s : *a) s.assign(3, ' ');
  for (auto& s : nadgodzinyPlk) s.assign(3, ' ');
  for (auto& s : nadgodzinyZ) s.assign(2, ' ');
  for (auto& s : nadgodzinyRazem) s.assign(2, ' ');
}

namespace {

// Writes field after field at the running offset.
class Pisarz {
 public:
  explicit Pisarz(std::string& out) : out_(out) {}
  void tekst(const std::string& s, size_t szerokosc) {
    // A number kept whole in memory loses its end here: "105" in a field of 2 is stored as "10".
    std::string t = s.substr(0, std::min(s.size(), szerokosc));
    t.resize(szerokosc, ' ');
    out_ += t;
  }
  void int16(int16_t v) {
    // Made unsigned first, so that a negative value splits into plain bytes: -1 becomes FF FF.
    const auto u = static_cast<uint16_t>(v);
    out_ += static_cast<char>(u & 0xFF);
    out_ += static_cast<char>(u >> 8);
  }
  void float32(float v) {
    const auto u = std::bit_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) out_ += static_cast<char>((u >> (8 * i)) & 0xFF);
  }
  template <size_t N>
  void teksty(const std::array<std::string, N>& a, size_t szerokosc) {
    for (const auto& s : a) tekst(s, szerokosc);
  }
  template <size_t N>
  void liczby(const std::array<float, N>& a) {
    for (float v : a) float32(v);
  }

 private:
  std::string& out_;
};

// Moves p_ on by each field's width and does no length check of its own; it relies on rozpakuj
// having checked the size. It keeps a reference, so the bytes must outlive it.
class Czytelnik {
 public:
  explicit Czytelnik(const std::string& in) : in_(in) {}
  void tekst(std::string& s, size_t szerokosc) {
    s = in_.substr(p_, szerokosc);
    p_ += szerokosc;
  }
  void int16(int16_t& v) {
    const uint16_t u = static_cast<uint16_t>(bajt(0) | (bajt(1) << 8));
    p_ += 2;
    v = static_cast<int16_t>(u);
  }
  void float32(float& v) {
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(bajt(i)) << (8 * i);
    p_ += 4;
    v = std::bit_cast<float>(u);
  }
  template <size_t N>
  void teksty(std::array<std::string, N>& a, size_t szerokosc) {
    for (auto& s : a) tekst(s, szerokosc);
  }
  template <size_t N>
  void liczby(std::array<float, N>& a) {
    for (float& v : a) float32(v);
  }

 private:
  // The unsigned char keeps a byte above 7F from being sign-extended over the neighbouring bytes
  // when they are combined.
  unsigned bajt(int i) const { return static_cast<unsigned char>(in_[p_ + static_cast<size_t>(i)]); }
  const std::string& in_;
  size_t p_ = 0;
};

// The record's fields in file order with their widths: the one list that
// the writer and the reader both walk (797 bytes in all).
template <class R, class Strona>
void pola(R& r, Strona& s) {
  // Order and widths are the file format, and their sum must equal kRozmiar: 58 bytes up to
  // dniPracy, 60 of dates, 72 of zwolnienia, 288 of floats, 216 for clubs and substitutions, 54 of
  // week sums and 49 of overtime make 797.
  s.tekst(r.nazwisko, 20);
  s.tekst(r.kodNauczyciela, 2);
  s.tekst(r.miesiac, 20);
  s.tekst(r.dataZestawienia, 10);
  s.int16(r.wymiar);
  s.int16(r.etat);
  s.int16(r.dniPracy);
  s.teksty(r.odDo, 10);
  s.teksty(r.zwolnienia, 2);
  s.liczby(r.lekcjeZPlanu);
  s.liczby(r.lekcjePlanowane);
  s.teksty(r.kolkaWpisane, 2);
  s.teksty(r.kolka, 2);
  s.teksty(r.zastepstwa, 2);
  s.teksty(r.sumaPlk, 3);
  s.teksty(r.sumaK, 3);
  s.teksty(r.sumaZ, 3);
  s.teksty(r.nadgodzinyPlk, 3);
  s.teksty(r.nadgodzinyZ, 2);
  s.teksty(r.nadgodzinyRazem, 2);
}

}  // namespace

std::string zapakuj(const RozliczenieNauczyciela& r) {
  std::string out;
  out.reserve(RozliczenieNauczyciela::kRozmiar);
  Pisarz w(out);
  // r is const here, so R is deduced as a const record; in rozpakuj the same list gets a writable
  // one.
  pola(r, w);
  return out;
}

RozliczenieNauczyciela rozpakuj(const std::string& bajty) {
  if (bajty.size() != RozliczenieNauczyciela::kRozmiar)
    throw std::invalid_argument("overtime record of a wrong size");
  RozliczenieNauczyciela r;
  Czytelnik c(bajty);
  pola(r, c);
  return r;
}

}  // namespace overtime
