// Manual entry on the largest school the plan file allows: 50 split classes
// (100 class columns), 70 teachers, 6 days of 12 rows, the codes view open.
// One typed code is the selection change, two key presses, the entry with
// its checks and the cell-by-cell update of both day grids' models.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "app/aplikacja.h"
#include "files_output/plik_planu.h"
#include "files_output/plik_planu_kodek.h"
#include "platform/cp1250.h"
#include "timetable/ekran_planu.h"
#include "timetable/wpis_lekcji.h"

namespace {

using files_output::ZawartoscPlanu;

constexpr int kDni = 6, kLekcje = 12, kKlasy = 50, kNauczyciele = 70, kSale = 30;
constexpr int kKolumny = 2 * kKlasy;

std::string kodKlasy(int k) {  // 1A .. 5J
  return std::string{static_cast<char>('1' + k / 10), static_cast<char>('A' + k % 10)};
}
std::string kodKolumny(int c) {  // a class and its second group: 1A, 1a, 1B, 1b ...
  std::string k = kodKlasy(c / 2);
  if (c % 2 == 1) k[1] = static_cast<char>(k[1] - 'A' + 'a');
  return k;
}
std::string kodNauczyciela(int t) {  // AA .. CR
  return std::string{static_cast<char>('A' + t / 26), static_cast<char>('A' + t % 26)};
}
std::string dolne(std::string s) { return platform::lower(s); }

// An empty plan with full, consistent pools: every whole-class column has
// two lessons of three teachers, every group-2 column two of one teacher.
ZawartoscPlanu najwiekszaSzkola() {
  ZawartoscPlanu z;
  z.liczbaDni = kDni;
  z.liczbaLekcji = kLekcje;
  z.zmiana2Od = 7;
  z.liczbaSal = kSale;
  z.limitBezSali = 9;
  const std::string tydzien(2 * kDni, '1');
  for (int k = 0; k < kKlasy; ++k) {
    std::string r = kodKlasy(k);
    r.resize(19, ' ');
    z.rekordyKlas += r + "1" + tydzien;
    const std::string g = kodKolumny(2 * k + 1);
    z.wierszeGodzin += kodKlasy(k) + " " + g + "1" + g + "2";
  }
  for (int c = 0; c < kKolumny; ++c) z.kodyKlas += kodKolumny(c);
  z.dniNauki = platform::cp1250("1Poniedz.*2Wtorek*3Środa*4Czwartek*5Piątek*6Sobota*");
  z.dniNaukiAscii = "1Poniedz.*2Wtorek*3Sroda*4Czwartek*5Piatek*6Sobota*";
  z.zajeteSale = z.lekcjeBezSali = std::string(kDni * kLekcje, '0');
  for (int s = 0; s < kSale; ++s) z.saleOgolne += std::to_string(101 + s) + "_";

  // Lessons by (teacher's code in the lesson's case, class column).
  std::map<std::string, std::vector<std::string>> nauczyciel;
  std::map<int, int> godziny;
  for (int c = 0; c < kKolumny; ++c) {
    const std::string kol = kodKolumny(c);
    z.pulaKlas += kol + " ";
    const int ile = c % 2 == 0 ? 3 : 1;
    for (int i = 0; i < ile; ++i) {
      const int t = (c * 3 + i) % kNauczyciele;
      const std::string kod = c % 2 == 0 ? kodNauczyciela(t) : dolne(kodNauczyciela(t));
      z.pulaKlas += kod + " " + kod + ".";
      nauczyciel[kod].push_back(kol);
      godziny[t] += 2;
    }
    z.pulaKlas += "*";
  }
  for (int t = 0; t < kNauczyciele; ++t) {
    const std::string kod = kodNauczyciela(t);
    for (const std::string& k : {kod, dolne(kod)}) {
      z.pulaNauczycieli += k + " ";
      for (const std::string& kol : nauczyciel[k]) z.pulaNauczycieli += kol + " " + kol + ".";
      z.pulaNauczycieli += "*";
    }
    std::string nazwisko = "Nauczyciel" + std::to_string(t + 1);
    std::string r = kod + "-" + nazwisko;
    r.resize(23, ' ');
    z.rekordyNauczycieli += r + std::string(49, ' ') + "111111*1";
    nazwisko.resize(20, '_');
    z.nazwiskaNauczycieli += nazwisko + "_" + kod;
    z.kodyNauczycieli += kod + "10";
    const std::string h = std::to_string(godziny[t]);
    z.godzinyNauczycieli += (h.size() < 2 ? " " : "") + h + kod;
    z.lekcjeZPlanu.push_back({});
  }
  z.macierzGodzin.assign(static_cast<size_t>((3 * kKlasy + 1) * (kNauczyciele + 1)), '0');

  for (int d = 1; d <= kDni; ++d) {
    std::string k, pk, n;
    for (int c = 0; c < kKolumny; ++c) {
      k += kodKolumny(c) + "1";
      pk += kodKolumny(c) + "     ";
    }
    for (int r = 1; r <= kLekcje; ++r)
      for (int c = 0; c < kKolumny; ++c) {
        k += r == 1 ? "  \t" : "==\t";
        pk += r == 1 ? "      \t" : "==    \t";
      }
    for (int t = 0; t < kNauczyciele; ++t) n += kodNauczyciela(t) + "   " + std::string(5 * kLekcje, ' ');
    z.planKlas[static_cast<size_t>(d)] = k;
    z.planKlasPrzedmiotow[static_cast<size_t>(d)] = pk;
    z.planNauczycieli[static_cast<size_t>(d)] = n;
    z.wolneSale += "d" + std::to_string(d) + ".";
    for (int r = 1; r <= kLekcje; ++r) z.wolneSale += "g" + std::to_string(r) + "." + z.saleOgolne + "*";
  }
  return z;
}

// The program with the largest school loaded and the codes view of day 1 open.
struct Szkola {
  app::Aplikacja a{platform::Services{}};
  Szkola() {
    files_output::przejmijPlan(a, najwiekszaSzkola());
    timetable::przygotujPlanowanie(a);
    timetable::otworzWidokKodow(a);
  }
  platform::Grid& klasa() { return a.okno.klasa(1); }
};

// A whole-class column far to the right and the first of its teachers: the
// pools and the teacher plan are searched across most of their length.
constexpr int kKolumna = 97;  // 5I, grid column 97 of day 1
const std::string kKod = kodNauczyciela((96 * 3) % kNauczyciele);

bool sprawdz(benchmark::State& state, Szkola& s, const std::string& oczekiwany) {
  if (s.klasa().textMatrix(5, kKolumna) != oczekiwany) {
    state.SkipWithError(("the cell holds '" + s.klasa().textMatrix(5, kKolumna) + "'").c_str());
    return false;
  }
  return true;
}

// One code typed into a free cell and taken out again with Delete: two
// entries, each with the selection change after it.
void BM_WpiszIUsunKod(benchmark::State& state) {
  Szkola s;
  s.klasa().selectCell(5, kKolumna);
  for (auto _ : state) {
    s.klasa().raiseKeyPress(kKod[0]);
    s.klasa().raiseKeyPress(kKod[1]);
    s.klasa().raiseKeyDown(platform::vk::Delete);
  }
  s.klasa().raiseKeyPress(kKod[0]);
  s.klasa().raiseKeyPress(kKod[1]);
  if (!sprawdz(state, s, kKod)) return;
  state.SetItemsProcessed(2 * static_cast<int64_t>(state.iterations()));
  state.SetLabel("items = typed codes");
}
BENCHMARK(BM_WpiszIUsunKod)->Unit(benchmark::kMicrosecond);

// The entry alone, placing and taking out in turn.
void BM_WpisLekcji(benchmark::State& state) {
  Szkola s;
  s.klasa().selectCell(5, kKolumna);
  auto& w = s.a.zaznaczenie;
  bool umiesc = true;
  for (auto _ : state) {
    w.wpis = umiesc ? kKod : "==";
    s.klasa().setText(w.wpis);
    timetable::wpisLekcji(s.a, 1);
    umiesc = !umiesc;
  }
  if (!sprawdz(state, s, umiesc ? "==" : kKod)) return;
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_WpisLekcji)->Unit(benchmark::kMicrosecond);

// For comparison: both grids of a day filled anew from the day strings, what
// the day switch does the first time a day is shown.
void BM_WypelnijObieSiatki(benchmark::State& state) {
  Szkola s;
  auto& p = s.a.plan;
  for (auto _ : state) {
    timetable::wypelnijPlanKlas(s.a, 1, 3, 330, p.planKlas[1]);
    timetable::wypelnijPlanNauczycieli(s.a, 1, 5, 330, p.planNauczycieli[1], 2);
  }
  if (s.klasa().cols() != kKolumny + 1) state.SkipWithError("not every class column is shown");
}
BENCHMARK(BM_WypelnijObieSiatki)->Unit(benchmark::kMicrosecond);

}  // namespace
