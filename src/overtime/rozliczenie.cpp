#include "overtime/rozliczenie.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace overtime {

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
    std::string t = s.substr(0, std::min(s.size(), szerokosc));
    t.resize(szerokosc, ' ');
    out_ += t;
  }
  void int16(int16_t v) {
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

class Czytelnik {
 public:
  explicit Czytelnik(const std::string& in) : in_(in) {}
  std::string tekst(size_t szerokosc) {
    std::string t = in_.substr(p_, szerokosc);
    p_ += szerokosc;
    return t;
  }
  int16_t int16() {
    const uint16_t u = static_cast<uint16_t>(bajt(0) | (bajt(1) << 8));
    p_ += 2;
    return static_cast<int16_t>(u);
  }
  float float32() {
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(bajt(i)) << (8 * i);
    p_ += 4;
    return std::bit_cast<float>(u);
  }
  template <size_t N>
  void teksty(std::array<std::string, N>& a, size_t szerokosc) {
    for (auto& s : a) s = tekst(szerokosc);
  }
  template <size_t N>
  void liczby(std::array<float, N>& a) {
    for (float& v : a) v = float32();
  }

 private:
  unsigned bajt(int i) const { return static_cast<unsigned char>(in_[p_ + static_cast<size_t>(i)]); }
  const std::string& in_;
  size_t p_ = 0;
};

}  // namespace

std::string zapakuj(const RozliczenieNauczyciela& r) {
  std::string out;
  out.reserve(RozliczenieNauczyciela::kRozmiar);
  Pisarz w(out);
  w.tekst(r.nazwisko, 20);
  w.tekst(r.kodNauczyciela, 2);
  w.tekst(r.miesiac, 20);
  w.tekst(r.dataZestawienia, 10);
  w.int16(r.wymiar);
  w.int16(r.etat);
  w.int16(r.dniPracy);
  w.teksty(r.odDo, 10);
  w.teksty(r.zwolnienia, 2);
  w.liczby(r.lekcjeZPlanu);
  w.liczby(r.lekcjePlanowane);
  w.teksty(r.kolkaWpisane, 2);
  w.teksty(r.kolka, 2);
  w.teksty(r.zastepstwa, 2);
  w.teksty(r.sumaPlk, 3);
  w.teksty(r.sumaK, 3);
  w.teksty(r.sumaZ, 3);
  w.teksty(r.nadgodzinyPlk, 3);
  w.teksty(r.nadgodzinyZ, 2);
  w.teksty(r.nadgodzinyRazem, 2);
  return out;
}

RozliczenieNauczyciela rozpakuj(const std::string& bajty) {
  if (bajty.size() != RozliczenieNauczyciela::kRozmiar)
    throw std::invalid_argument("overtime record of a wrong size");
  RozliczenieNauczyciela r;
  Czytelnik c(bajty);
  r.nazwisko = c.tekst(20);
  r.kodNauczyciela = c.tekst(2);
  r.miesiac = c.tekst(20);
  r.dataZestawienia = c.tekst(10);
  r.wymiar = c.int16();
  r.etat = c.int16();
  r.dniPracy = c.int16();
  c.teksty(r.odDo, 10);
  c.teksty(r.zwolnienia, 2);
  c.liczby(r.lekcjeZPlanu);
  c.liczby(r.lekcjePlanowane);
  c.teksty(r.kolkaWpisane, 2);
  c.teksty(r.kolka, 2);
  c.teksty(r.zastepstwa, 2);
  c.teksty(r.sumaPlk, 3);
  c.teksty(r.sumaK, 3);
  c.teksty(r.sumaZ, 3);
  c.teksty(r.nadgodzinyPlk, 3);
  c.teksty(r.nadgodzinyZ, 2);
  c.teksty(r.nadgodzinyRazem, 2);
  return r;
}

}  // namespace overtime
