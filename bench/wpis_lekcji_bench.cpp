// Manual entry on the largest school the plan file allows: 50 split classes
// (100 class columns), 70 teachers, 6 days of 12 rows, the codes view open.
// One typed code is the selection change, two key presses, the entry with
// its checks and the cell-by-cell update of both day grids' models.
#include <benchmark/benchmark.h>

#include <string>

#include "app/aplikacja.h"
#include "files_output/plik_planu.h"
#include "support/najwieksza_szkola.h"
#include "timetable/ekran_planu.h"
#include "timetable/wpis_lekcji.h"

namespace {

using bench::kNauczyciele;
using bench::kKolumny;
using bench::kodNauczyciela;
using bench::najwiekszaSzkola;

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
