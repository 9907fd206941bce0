// Automatic placement on the generated schools: one press of Command9 and
// of Command11 on one day, and the whole week (one press a school day).
#include <benchmark/benchmark.h>

#include "support/niezmienniki.h"
#include "support/szkola_generowana.h"
#include "timetable/uklad_dnia.h"
#include "app/aplikacja.h"
#include "timetable/ekran_planu.h"
#include "timetable/przyciski_ukladania.h"

namespace {

using bench_support::Rozmiar;
using timetable::RodzajUkladania;

const bench_support::SzkolaGenerowana& szkola(Rozmiar r) {
  static const bench_support::SzkolaGenerowana s = bench_support::generujSzkole(Rozmiar::S);
  static const bench_support::SzkolaGenerowana m = bench_support::generujSzkole(Rozmiar::M);
  static const bench_support::SzkolaGenerowana l = bench_support::generujSzkole(Rozmiar::L);
  return r == Rozmiar::S ? s : r == Rozmiar::M ? m : l;
}

// The invariants after every run of the press.
struct Straznik : timetable::ObserwatorUkladania {
  Straznik(const bench_support::SzkolaGenerowana& g) : g(g), n(g.szk, g.plan) {}
  const bench_support::SzkolaGenerowana& g;
  bench_support::Niezmienniki n;
  std::string blad;
  void poProbie(int, long) override {
    if (blad.empty()) blad = n.sprawdz(g.szk, g.plan);
  }
};

void BM_Nacisniecie(benchmark::State& state) {
  const auto rozmiar = static_cast<Rozmiar>(state.range(0));
  const auto rodzaj = static_cast<RodzajUkladania>(state.range(1));
  long proby = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto g = szkola(rozmiar);
    auto c = g.kontekst(1);
    state.ResumeTiming();
    proby += timetable::ukladajDzien(c, rodzaj).proby;
    benchmark::DoNotOptimize(g.plan.planKlas[1].data());
  }
  state.counters["proby"] = benchmark::Counter(static_cast<double>(proby), benchmark::Counter::kAvgIterations);
  // One more press, checked after every run.
  auto g = szkola(rozmiar);
  Straznik st(g);
  auto c = g.kontekst(1);
  c.obserwator = &st;
  timetable::ukladajDzien(c, rodzaj);
  if (!st.blad.empty()) state.SkipWithError(("invariant broken: " + st.blad).c_str());
}

void BM_Tydzien(benchmark::State& state) {
  const auto rozmiar = static_cast<Rozmiar>(state.range(0));
  const auto rodzaj = static_cast<RodzajUkladania>(state.range(1));
  for (auto _ : state) {
    state.PauseTiming();
    auto g = szkola(rozmiar);
    state.ResumeTiming();
    for (int d = 1; d <= g.szk.liczbaDni; ++d) {
      auto c = g.kontekst(d);
      timetable::ukladajDzien(c, rodzaj);
    }
    benchmark::DoNotOptimize(g.plan.pulaKlas.data());
  }
}

void argumenty(benchmark::internal::Benchmark* b) {
  for (int r : {0, 1, 2})
    for (int p : {9, 11}) b->Args({r, p});
  b->ArgNames({"szkola", "przycisk"});
  b->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_Nacisniecie)->Apply(argumenty);
BENCHMARK(BM_Tydzien)->Apply(argumenty);

// A press in the window: the handler with its progress bar and the grids of
// the day filled again from the plan afterwards (no screen to paint).

namespace {

void BM_NacisniecieWOknie(benchmark::State& state) {
  const auto rozmiar = static_cast<Rozmiar>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    app::Aplikacja a{platform::Services{}};
    const auto& g = szkola(rozmiar);
    a.szk = g.szk;
    a.plan = g.plan;
    a.ndg = g.ndg;
    timetable::przygotujPlanowanie(a);
    timetable::otworzWidokKodow(a);
    state.ResumeTiming();
    timetable::Command9Klik(a);
    benchmark::DoNotOptimize(a.okno.klasa(1).textMatrix(2, 1));
  }
}

}  // namespace

BENCHMARK(BM_NacisniecieWOknie)->Arg(0)->Arg(1)->Arg(2)->ArgName("szkola")->Unit(benchmark::kMillisecond);
