#include "files_output/plik_planu_kodek.h"

#include <charconv>
#include <cfloat>
#include <climits>
#include <cmath>
#include <initializer_list>
#include <stdexcept>

#include "platform/errors.h"

namespace files_output {

namespace err = platform::err;

bool ZawartoscPlanu::blokada(int c, int r, int d) const {
  const int C = kolumny();
  if (d < 1 || d > kMaksDni || c < 1 || c > C || r < 1) return false;
  const size_t i = static_cast<size_t>(r - 1) * static_cast<size_t>(C) + static_cast<size_t>(c - 1);
  const auto& v = blokady[static_cast<size_t>(d)];
  return i < v.size() && v[i];
}

void ZawartoscPlanu::ustawBlokade(int c, int r, int d, bool v) {
  const int C = kolumny();
  if (d < 1 || d > kMaksDni || c < 1 || c > C || r < 1 || r > liczbaLekcji)
    throw std::out_of_range("ustawBlokade");
  auto& w = blokady[static_cast<size_t>(d)];
  w.resize(static_cast<size_t>(liczbaLekcji) * static_cast<size_t>(C), false);
  w[static_cast<size_t>(r - 1) * static_cast<size_t>(C) + static_cast<size_t>(c - 1)] = v;
}

// ---------------------------------------------------------------- writing

std::string liczbaWiersza(long n) {
  return (n < 0 ? std::string() : std::string(" ")) + std::to_string(n) + " ";
}

std::string liczbaWiersza(float v) {
  if (!std::isfinite(v)) return liczbaWiersza(0L);
  const double x = v;
  if (std::nearbyint(x) == x && std::fabs(x) < 1e15) return liczbaWiersza(static_cast<long>(x));
  // The shortest text that reads back as the same value.
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return (x < 0 ? std::string() : std::string(" ")) + std::string(buf, r.ptr) + " ";
}

namespace {

void sprawdzLiczby(const ZawartoscPlanu& z) {
  if (z.liczbaDni < 0 || z.liczbaDni > kMaksDni || z.liczbaLekcji < 0 ||
      z.liczbaLekcji > kMaksLekcji || z.kolumny() > kMaksKolumn || z.nauczyciele() > kMaksNauczycieli)
    throw platform::RuntimeError(err::SubscriptRange, "plan file counts");
}

// The plan file's sections in file order: the one list that the writer and
// the reader both walk. `s.sprawdz(...)` marks where the reader checks what
// it has read so far; the writer has checked the counts before it starts.
enum class Punkt { Wymiary, KolumnyKlas, Nauczyciele, Sale };

template <class Z, class S>
void sekcje(Z& z, S& s) {
  s.tekst(z.rekordyKlas);
  s.liczby(z.liczbaLekcji, z.liczbaDni, z.zmiana2Od);
  s.sprawdz(Punkt::Wymiary, z);
  s.tekst(z.zajeteSale);
  s.tekst(z.kodyKlas);
  s.sprawdz(Punkt::KolumnyKlas, z);
  s.tekst(z.saleKlas);
  s.tekst(z.wierszeGodzin);
  s.tekst(z.dniNauki);
  s.tekst(z.dniNaukiAscii);
  const int D = z.liczbaDni;
  for (int d = 1; d <= D; ++d) {
    s.tekst(z.planKlas[static_cast<size_t>(d)]);
    s.tekst(z.planKlasPrzedmiotow[static_cast<size_t>(d)]);
  }
  s.liczby(z.liczbaSal, z.limitBezSali);
  for (int d = 1; d <= D; ++d) s.tekst(z.planNauczycieli[static_cast<size_t>(d)]);
  s.tekst(z.rekordyNauczycieli);
  s.tekst(z.nazwiskaNauczycieli);
  s.tekst(z.kodyNauczycieli);
  s.sprawdz(Punkt::Nauczyciele, z);
  s.tekst(z.wolneSale);
  s.tekst(z.saleOgolne);
  s.sprawdz(Punkt::Sale, z);
  s.tekst(z.pulaKlas);
  s.tekst(z.macierzGodzin);
  s.tekst(z.godzinyNauczycieli);
  s.tekst(z.pulaNauczycieli);
  s.tekst(z.lekcjeBezSali);
  // Each teacher's lessons per day and week: week after week within a day.
  const int T = z.nauczyciele();
  for (int t = 1; t <= T; ++t)
    for (int d = 1; d <= D; ++d)
      for (int tydz = 1; tydz <= 6; ++tydz)
        s.ulamek(z.lekcjeZPlanu[static_cast<size_t>(t - 1)][static_cast<size_t>(6 * (tydz - 1) + d - 1)]);
  // Section 23: per day 1 to 6, the day's lock flag, then the lesson locks
  // row by row and class column by class column.
  for (int d = 1; d <= 6; ++d) s.blokadyDnia(z, d);
}

class Zapis {
 public:
  void tekst(std::string_view s) {
    out_.append(s);
    out_.append("\r\n");
  }
  template <class... N>
  void liczby(const N&... ns) {
    (out_.append(liczbaWiersza(static_cast<long>(ns))), ...);
    out_.append("\r\n");
  }
  void ulamek(float v) {
    out_.append(liczbaWiersza(v));
    out_.append("\r\n");
  }
  void sprawdz(Punkt, const ZawartoscPlanu&) {}
  void blokadyDnia(const ZawartoscPlanu& z, int d) {
    liczby(z.blokadaDnia[static_cast<size_t>(d)].value_or(0));
    const int L = z.liczbaLekcji, C = z.kolumny();
    for (int r = 1; r <= L; ++r)
      for (int c = 1; c <= C; ++c) tekst(z.blokada(c, r, d) ? "True" : "False");
  }
  std::string wynik() { return std::move(out_); }

 private:
  std::string out_;
};

}  // namespace

std::string zakodujPlan(const ZawartoscPlanu& z) {
  sprawdzLiczby(z);
  if (static_cast<int>(z.lekcjeZPlanu.size()) < z.nauczyciele()) throw std::invalid_argument("lekcjeZPlanu");
  Zapis w;
  sekcje(z, w);
  return w.wynik();
}

// ---------------------------------------------------------------- reading

namespace {

bool blank(char c) { return c == ' ' || c == '\t'; }
bool cyfra(char c) { return c >= '0' && c <= '9'; }

// The numbers of one line, split at runs of blanks.
std::vector<std::string_view> slowa(std::string_view s) {
  std::vector<std::string_view> r;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && blank(s[i])) ++i;
    size_t j = i;
    while (j < s.size() && !blank(s[j])) ++j;
    if (j > i) r.push_back(s.substr(i, j - i));
    i = j;
  }
  return r;
}

// A whole number: optional sign, digits. Empty when the text is none.
std::optional<long> calkowita(std::string_view t, int& blad) {
  size_t i = 0;
  bool minus = false;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) minus = t[i++] == '-';
  if (i == t.size()) return std::nullopt;
  long v = 0;
  for (; i < t.size(); ++i) {
    if (!cyfra(t[i])) return std::nullopt;
    if (v > (INT_MAX - 9) / 10) {
      blad = err::Overflow;
      return std::nullopt;
    }
    v = v * 10 + (t[i] - '0');
  }
  return minus ? -v : v;
}

// A number that may hold a fraction after "." or ",", and an exponent.
std::optional<float> ulamkowa(std::string_view t, int& blad) {
  std::string s(t);
  size_t i = 0;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
  const size_t poczatek = i;
  size_t cyfry = 0;
  while (i < s.size() && cyfra(s[i])) ++i, ++cyfry;
  if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
    s[i] = '.';
    ++i;
    while (i < s.size() && cyfra(s[i])) ++i, ++cyfry;
  }
  if (cyfry == 0) return std::nullopt;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    const size_t e = i;
    while (i < s.size() && cyfra(s[i])) ++i;
    if (i == e) return std::nullopt;
  }
  if (i != s.size()) return std::nullopt;
  double v = 0;
  const char* b = s.data() + poczatek;
  auto [p, ec] = std::from_chars(b, s.data() + s.size(), v);
  if (ec == std::errc::result_out_of_range || (ec == std::errc() && std::fabs(v) > FLT_MAX)) {
    blad = err::Overflow;
    return std::nullopt;
  }
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  if (s[0] == '-') v = -v;
  return static_cast<float>(v);
}

class Odczyt {
 public:
  explicit Odczyt(std::string_view b) : b_(b) {}

  bool koniec() const { return pos_ >= b_.size(); }

  // The next line without its line end; empty when the file has ended.
  std::optional<std::string_view> wiersz() {
    if (koniec()) return std::nullopt;
    size_t lf = b_.find('\n', pos_);
    std::string_view w = b_.substr(pos_, lf == std::string_view::npos ? std::string_view::npos : lf - pos_);
    pos_ = lf == std::string_view::npos ? b_.size() : lf + 1;
    if (!w.empty() && w.back() == '\r') w.remove_suffix(1);
    return w;
  }

  // A line of a section that must be there.
  std::string tekst() {
    auto w = wiersz();
    if (!w) throw platform::RuntimeError(err::InputPastEnd, "plan file ends early");
    return std::string(*w);
  }

  std::vector<long> liczby(size_t n) {
    const std::string w = tekst();
    const auto s = slowa(w);
    if (s.size() != n) throw platform::RuntimeError(err::TypeMismatch, "plan file number line");
    std::vector<long> r;
    for (auto t : s) {
      int blad = err::TypeMismatch;
      auto v = calkowita(t, blad);
      if (!v) throw platform::RuntimeError(blad, "plan file number");
      r.push_back(*v);
    }
    return r;
  }

  // The visitor's side of the sections (see `sekcje`).
  void tekst(std::string& t) { t = tekst(); }
  template <class... N>
  void liczby(N&... ns) {
    const std::vector<long> v = liczby(sizeof...(ns));
    size_t i = 0;
    ((ns = static_cast<int>(v[i++])), ...);
  }
  void ulamek(float& v) { v = ulamek(); }
  void sprawdz(Punkt p, ZawartoscPlanu& z);
  // Section 23 may be missing or damaged: a day flag that cannot be read
  // stays empty, a lock that cannot be read repeats the last lock read.
  void blokadyDnia(ZawartoscPlanu& z, int d) {
    if (auto w = wiersz()) {
      const auto s = slowa(*w);
      int blad = 0;
      if (s.size() == 1)
        if (auto v = calkowita(s[0], blad)) z.blokadaDnia[static_cast<size_t>(d)] = static_cast<int>(*v);
    }
    auto& b = z.blokady[static_cast<size_t>(d)];
    b.assign(static_cast<size_t>(z.liczbaLekcji) * static_cast<size_t>(z.kolumny()), false);
    for (size_t i = 0; i < b.size(); ++i) {
      if (auto w = wiersz()) {
        std::string_view t = *w;
        while (!t.empty() && blank(t.back())) t.remove_suffix(1);
        if (t == "True") ostatniaBlokada_ = true;
        else if (t == "False") ostatniaBlokada_ = false;
      }
      b[i] = ostatniaBlokada_;
    }
  }

  float ulamek() {
    const std::string w = tekst();
    const auto s = slowa(w);
    int blad = err::TypeMismatch;
    std::optional<float> v;
    if (s.size() == 1) v = ulamkowa(s[0], blad);
    if (!v) throw platform::RuntimeError(blad, "plan file number");
    return *v;
  }

 private:
  std::string_view b_;
  size_t pos_ = 0;
  bool ostatniaBlokada_ = false;
};

void zaDuzo() { throw platform::RuntimeError(err::SubscriptRange, "plan file counts"); }

// Section 1 against the class columns of section 4: whole records of
// 20 + 2 x D characters, one a class, and a column for each class and one
// more for each class split into groups (its split flag, character 20, "1").
void sprawdzRekordyKlas(const ZawartoscPlanu& z) {
  const size_t dlugosc = static_cast<size_t>(20 + 2 * z.liczbaDni);
  if (z.rekordyKlas.size() % dlugosc != 0) zaDuzo();
  size_t kolumny = 0;
  for (size_t i = 0; i < z.rekordyKlas.size(); i += dlugosc) kolumny += z.rekordyKlas[i + 19] == '1' ? 2 : 1;
  if (kolumny != static_cast<size_t>(z.kolumny())) zaDuzo();
}

// Section 16: whole room entries of 4 characters, the last "_", no more than
// there can be rooms.
void sprawdzSale(const std::string& saleOgolne) {
  if (saleOgolne.size() % 4 != 0 || saleOgolne.size() / 4 > static_cast<size_t>(kMaksSal)) zaDuzo();
  for (size_t i = 3; i < saleOgolne.size(); i += 4)
    if (saleOgolne[i] != '_') zaDuzo();
}

}  // namespace

void Odczyt::sprawdz(Punkt p, ZawartoscPlanu& z) {
  switch (p) {
    case Punkt::Wymiary:
      if (z.liczbaLekcji < 0 || z.liczbaLekcji > kMaksLekcji || z.liczbaDni < 1 || z.liczbaDni > kMaksDni) zaDuzo();
      return;
    case Punkt::KolumnyKlas:
      if (z.kolumny() > kMaksKolumn) zaDuzo();
      sprawdzRekordyKlas(z);
      return;
    case Punkt::Nauczyciele:
      if (z.nauczyciele() > kMaksNauczycieli) zaDuzo();
      z.lekcjeZPlanu.assign(static_cast<size_t>(z.nauczyciele()), std::array<float, 36>{});
      return;
    case Punkt::Sale:
      sprawdzSale(z.saleOgolne);
      return;
  }
}

ZawartoscPlanu zdekodujPlan(std::string_view bajty) {
  ZawartoscPlanu z;
  Odczyt o(bajty);
  sekcje(z, o);
  return z;
}

}  // namespace files_output
