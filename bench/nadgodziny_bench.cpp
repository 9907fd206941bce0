// The overtime settlement on a large statement: 100 teachers, all six weeks
// dated, clubs, substitutions and sick-day credits in every week.
#include <benchmark/benchmark.h>

#include <string>

#include "overtime/eksport_godzin.h"
#include "overtime/plik_zestawienia.h"
#include "overtime/przeliczenia.h"

namespace {

constexpr int kNauczyciele = 100;

// Built once per benchmark, outside the timed loop, so only the settlement calls are measured.
overtime::Nadgodziny duzeZestawienie() {
  overtime::Nadgodziny n;
  n.liczbaWZestawieniu = kNauczyciele;
  for (int t = 1; t <= kNauczyciele; ++t) {
    overtime::RozliczenieNauczyciela& r = n.rekord(t);
    // The two letters count in base 26 from t = 1, so the first code is AB; t = 100 gives 100 / 26
    // = 3 and 100 % 26 = 22, hence DW.
    r.kodNauczyciela = std::string{static_cast<char>('A' + t / 26), static_cast<char>('A' + t % 26)};
    n.listaKodow += r.kodNauczyciela + "=";
    r.wymiar = 18;
    // Runs from 14 to 23, so with wymiar fixed at 18 the teachers fall below, on and above it.
    r.etat = static_cast<int16_t>(14 + t % 10);
    r.dniPracy = 5;
    for (int w = 1; w <= 6; ++w) {
      r.odDo[static_cast<size_t>(w - 1)] = std::to_string(7 * w - 6) + "-" + std::to_string(7 * w - 2) + "     ";
      // Pads or cuts the range to exactly ten characters: week 1 is "1-5" and five spaces, which
      // needs two more; week 6 is "36-40" and five spaces, which already fits.
      r.odDo[static_cast<size_t>(w - 1)].resize(10, ' ');
      for (int d = 1; d <= 5; ++d) {
        const auto i = static_cast<size_t>(overtime::RozliczenieNauczyciela::indeks(w, d));
        r.lekcjeZPlanu[i] = static_cast<float>(3 + (t + d) % 4);
        // Day 3 gets a fraction, so the planned hours differ from those of the plan and not all
        // sums are whole numbers.
        r.lekcjePlanowane[i] = d == 3 ? 3.6f : r.lekcjeZPlanu[i];
        r.kolkaWpisane[i] = d == 1 ? "2 " : "  ";
        r.kolka[i] = r.kolkaWpisane[i];
        r.zastepstwa[i] = d == 5 ? "1 " : "  ";
      }
    }
  }
  return n;
}

void BM_PrzeliczWszystkich(benchmark::State& state) {
  overtime::Nadgodziny n = duzeZestawienie();
  for (auto _ : state) benchmark::DoNotOptimize(overtime::przeliczWszystkich(n, 1));
}
BENCHMARK(BM_PrzeliczWszystkich);

void BM_PrzeliczTydzienKazdegoNauczyciela(benchmark::State& state) {
  overtime::Nadgodziny n = duzeZestawienie();
  // One iteration covers 100 teachers by 6 weeks, that is 600 pairs of calls.
  for (auto _ : state)
    for (int t = 1; t <= kNauczyciele; ++t)
      for (int w = 1; w <= 6; ++w) {
        benchmark::DoNotOptimize(overtime::przeliczTydzien(n.rekord(t), w));
        benchmark::DoNotOptimize(overtime::przeliczZastepstwa(n.rekord(t), w));
      }
}
BENCHMARK(BM_PrzeliczTydzienKazdegoNauczyciela);

void BM_PlikExela(benchmark::State& state) {
  overtime::Nadgodziny n = duzeZestawienie();
  // The statement is settled before the loop, so the export alone is timed.
  overtime::przeliczWszystkich(n, 1);
  for (auto _ : state) benchmark::DoNotOptimize(overtime::PlikExela(n, 1, kNauczyciele));
}
BENCHMARK(BM_PlikExela);

void BM_ZestawienieZapakujIZdekoduj(benchmark::State& state) {
  overtime::Nadgodziny n = duzeZestawienie();
  std::string bajty;
  // Packing happens once, before the loop, and takes 70 of the 100 records; the time reported is
  // that of decoding.
  for (int t = 1; t <= 70; ++t) bajty += overtime::zapakuj(n.rekord(t));
  for (auto _ : state) benchmark::DoNotOptimize(overtime::zdekodujZestawienie(bajty));
}
BENCHMARK(BM_ZestawienieZapakujIZdekoduj);

}  // namespace
