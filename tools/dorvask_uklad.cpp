// dorvask_uklad: the whole-day automatic placement over a plan file, without
// a window. Loads the plan as the open command does, presses Command9 (or
// Command11) on every school day in turn and prints one line a day: time of
// the press, runs, best score, lessons placed that day, lessons left in the
// pools, teachers' one-period gaps and the first broken invariant; then the
// week's totals. With --out the result is saved as a plan file.
//
//   dorvask_uklad PLAN.kln [--press 9|11] [--out OUT.kln] [--tsv]
//   dorvask_uklad --szkola S|M|L [...]   (a generated school in place of a file)
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/aplikacja.h"
#include "files_output/plik_planu.h"
#include "platform/cp1250.h"
#include "platform/dialog_plikow.h"
#include "platform/errors.h"
#include "support/niezmienniki.h"
#include "support/szkola_generowana.h"
#include "timetable/ekran_planu.h"
#include "timetable/kolumny_dnia.h"
#include "timetable/uklad_dnia.h"

namespace {

int uzycie() {
  std::fprintf(stderr, "usage: dorvask_uklad PLAN.kln|--szkola S|M|L [--press 9|11] [--out OUT.kln] [--tsv]\n");
  return 2;
}

void blad(const char* tekst) { std::fprintf(stderr, "%s\n", platform::utf8(platform::cp1250(tekst)).c_str()); }

// Loads the plan as the load command does; false with its message on
// standard error.
bool wczytaj(app::Aplikacja& a, const std::string& nazwa) {
  bool otwarty = true;
  const int kod = platform::trap([&] {
    try {
      files_output::odczytajPlan(a, nazwa);
    } catch (const files_output::PlikNieOtwarty&) {
      otwarty = false;
      throw;
    }
  });
  if (kod == 0) return true;
  blad(!otwarty || platform::cichyOdczyt(kod) ? "Błąd odczytu. spróbuj jeszcze raz." : "Błąd odczytu.Ponów próbę.");
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  std::string plan, wyjscie, szkola;
  int przycisk = 9;
  bool tsv = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--press" && i + 1 < argc) {
      przycisk = std::atoi(argv[++i]);
      if (przycisk != 9 && przycisk != 11) return uzycie();
    } else if (a == "--out" && i + 1 < argc) {
      wyjscie = argv[++i];
    } else if (a == "--szkola" && i + 1 < argc) {
      szkola = argv[++i];
    } else if (a == "--tsv") {
      tsv = true;
    } else if (!a.empty() && a[0] != '-' && plan.empty()) {
      plan = a;
    } else {
      return uzycie();
    }
  }
  if (plan.empty() == szkola.empty()) return uzycie();

  app::Aplikacja a{platform::Services{}};
  if (!szkola.empty()) {
    bench_support::Rozmiar r;
    if (szkola == "S") r = bench_support::Rozmiar::S;
    else if (szkola == "M") r = bench_support::Rozmiar::M;
    else if (szkola == "L") r = bench_support::Rozmiar::L;
    else return uzycie();
    auto g = bench_support::generujSzkole(r);
    a.szk = std::move(g.szk);
    a.plan = std::move(g.plan);
    a.ndg = std::move(g.ndg);
  } else if (!wczytaj(a, plan)) {
    return 1;
  }
  timetable::policzPlanowanie(a);
  for (int d = 1; d <= a.szk.liczbaDni; ++d) timetable::ustawKolumnyKodow(a.szk, a.plan, d);

  const bench_support::Niezmienniki niezmienniki(a.szk, a.plan);
  const auto rodzaj = przycisk == 9 ? timetable::RodzajUkladania::Wierszami : timetable::RodzajUkladania::Klasami;
  const char* format = tsv ? "%s\t%.3f\t%d\t%ld\t%ld\t%ld\t%ld\t%s\n" : "%-6s %10.3f %6d %7ld %8ld %9ld %8ld  %s\n";
  if (tsv)
    std::printf("dzien\tms\tproby\twynik\tulozone\tw_pulach\tokienka\tniezmienniki\n");
  else
    std::printf("%-6s %10s %6s %7s %8s %9s %8s  %s\n", "dzien", "ms", "proby", "wynik", "ulozone", "w_pulach", "okienka",
                "niezmienniki");
  double razemMs = 0;
  long razemProby = 0, razemWynik = 0, razemOkienka = 0;
  std::string pierwszyBlad;
  for (int d = 1; d <= a.szk.liczbaDni; ++d) {
    timetable::KontekstUkladania c(a.dokument(), a.ukladanie, d);
    c.sredniaLekcji = a.liczby.sredniaLekcji;
    c.celDzienny = a.liczby.celDzienny;
    const auto start = std::chrono::steady_clock::now();
    const timetable::WynikUkladania w = timetable::ukladajDzien(c, rodzaj);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const std::string b = niezmienniki.sprawdz(a.szk, a.plan);
    if (pierwszyBlad.empty()) pierwszyBlad = b;
    const long okienka = bench_support::okienkaNauczycieli(a.szk, a.plan, d);
    const long wynik = w.odtworzono ? w.najlepszyWynik : w.ostatniWynik;
    std::printf(format, std::to_string(d).c_str(), ms, w.proby, wynik, bench_support::lekcjeUlozone(a.szk, a.plan, d),
                bench_support::lekcjeWPulach(a.plan), okienka, b.empty() ? "ok" : b.c_str());
    razemMs += ms;
    razemProby += w.proby;
    razemWynik += wynik;
    razemOkienka += okienka;
  }
  std::printf(format, "week", razemMs, static_cast<int>(razemProby), razemWynik, bench_support::lekcjeUlozone(a.szk, a.plan),
              bench_support::lekcjeWPulach(a.plan), razemOkienka, pierwszyBlad.empty() ? "ok" : pierwszyBlad.c_str());

  if (!wyjscie.empty()) {
    const int kod = platform::trap([&] { files_output::zapiszPlan(a, platform::wymusRozszerzenie(wyjscie, ".kln")); });
    if (kod != 0) {
      blad("Błąd zapisu.Ponów próbę.");
      return 1;
    }
  }
  return 0;
}
