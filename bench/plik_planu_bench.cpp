// The plan file codec on a large school: 6 days, 12 rows, 20 split classes
// (40 class columns) and 70 teachers, half of the lessons placed.
#include <benchmark/benchmark.h>

#include <array>
#include <cctype>
#include <string>

#include "files_output/plik_planu.h"
#include "files_output/plik_planu_kodek.h"
#include "platform/cp1250.h"
#include "platform/errors.h"
#include "app/aplikacja.h"

namespace {

using files_output::ZawartoscPlanu;

constexpr int kDni = 6, kLekcje = 12, kKlasy = 20, kNauczyciele = 70;
constexpr int kKolumny = 2 * kKlasy;

std::string kodKlasy(int k) {  // 1A .. 5D
  return std::string{static_cast<char>('1' + k / 4), static_cast<char>('A' + k % 4)};
}
// For c = 3 the class is 3 / 2 = 1, so 1B, and the odd column turns it into 1b. The cast to
// unsigned char is needed because tolower is undefined for negative values other than EOF.
std::string kodKolumny(int c) {  // a class and its second group: 1A, 1a, 1B, 1b ...
  std::string k = kodKlasy(c / 2);
  if (c % 2 == 1) k[1] = static_cast<char>(std::tolower(static_cast<unsigned char>(k[1])));
  return k;
}
std::string kodNauczyciela(int t) {  // AA .. CR
  return std::string{static_cast<char>('A' + t / 26), static_cast<char>('A' + t % 26)};
}
// Stays within 101 to 130, so a room is always three characters and the fixed-width cells built
// from it keep their size.
std::string sala(int n) { return std::to_string(101 + n % 30); }

// Most fields are long strings of fixed-width records, so a change of one width here shifts
// everything after it. The lesson patterns are chosen to fill the file and are not derived from
// one another.
ZawartoscPlanu duzyPlan() {
  ZawartoscPlanu z;
  z.liczbaDni = kDni;
  z.liczbaLekcji = kLekcje;
  z.zmiana2Od = 7;
  z.liczbaSal = 30;
  z.limitBezSali = 3;
  const std::string tydzien(2 * kDni, '1');
  for (int k = 0; k < kKlasy; ++k) {
    std::string r = kodKlasy(k) + " " + sala(k);
    r.resize(19, ' ');
    // A class record is 19 characters of code and room, one flag and two characters for each of
    // the six days: 19 + 1 + 12 = 32. The benchmarks below cut records out by that 32.
    z.rekordyKlas += r + "1" + tydzien;
    z.saleKlas += kodKlasy(k) + " " + sala(k) + ".";
    std::string g = kodKolumny(2 * k + 1);
    // Three keys of three characters for each class; class 0 gives "1A 1a11a2".
    z.wierszeGodzin += kodKlasy(k) + " " + g + "1" + g + "2";
  }
  for (int c = 0; c < kKolumny; ++c) z.kodyKlas += kodKolumny(c);
  // The conversion makes each Polish letter a single byte, as the code page has it; the next field
  // holds the same names in plain ASCII.
  z.dniNauki = platform::cp1250("1Poniedz.*2Wtorek*3Środa*4Czwartek*5Piątek*6Sobota*");
  z.dniNaukiAscii = "1Poniedz.*2Wtorek*3Sroda*4Czwartek*5Piatek*6Sobota*";
  z.zajeteSale = z.lekcjeBezSali = std::string(kDni * kLekcje, '0');
  for (int s = 0; s < z.liczbaSal; ++s) z.saleOgolne += sala(s) + "_";

  for (int d = 1; d <= kDni; ++d) {
    std::string k, pk, n;
    for (int c = 0; c < kKolumny; ++c) {
      // The heading of a column is as wide as its cells, 3 characters here and 7 in the plan with
      // rooms. Cell (r, c) of the first string therefore starts at 3 * (40 * r + c), counting the
      // heading as row 0.
      k += kodKolumny(c) + "1";
      pk += kodKolumny(c) + "     ";
    }
    for (int r = 1; r <= kLekcje; ++r)
      for (int c = 0; c < kKolumny; ++c) {
        // A chequerboard that shifts with the day, so exactly half of the cells are filled.
        const bool ulozona = (r + c + d) % 2 == 0;
        // Within one row the 40 columns take 40 consecutive numbers modulo 70, so no teacher comes
        // up twice in a row. For r = 1, c = 0, d = 1 the number is 8, which is AI.
        const std::string t = kodNauczyciela((r * 7 + c + d) % kNauczyciele);
        k += (ulozona ? t : "  ") + "\t";
        pk += (ulozona ? t + sala(c) + " " : "      ") + "\t";
      }
    for (int t = 0; t < kNauczyciele; ++t) {
      n += kodNauczyciela(t) + "   ";
      // Every cell is five characters, two of class and three of room or all blank, so a teacher
      // takes 5 + 12 * 5 = 65 characters a day.
      for (int r = 1; r <= kLekcje; ++r) n += (r + t + d) % 3 == 0 ? kodKolumny((t + r) % kKolumny) + sala(t) : "     ";
    }
    // Days count from 1, so element 0 of these arrays is left alone.
    z.planKlas[static_cast<size_t>(d)] = k;
    z.planKlasPrzedmiotow[static_cast<size_t>(d)] = pk;
    z.planNauczycieli[static_cast<size_t>(d)] = n;
    z.wolneSale += "d" + std::to_string(d) + ".";
    for (int r = 1; r <= kLekcje; ++r) z.wolneSale += "g" + std::to_string(r) + "." + z.saleOgolne + "*";
  }

  for (int t = 0; t < kNauczyciele; ++t) {
    const std::string kod = kodNauczyciela(t);
    std::string nazwisko = "Nauczyciel" + std::to_string(t + 1);
    std::string r = kod + "-" + nazwisko;
    r.resize(23, ' ');
    // 23 characters of code and name, 49 blanks and 8 of flags make a record of 80.
    z.rekordyNauczycieli += r + std::string(49, ' ') + "111111*1";
    nazwisko.resize(20, '_');
    z.nazwiskaNauczycieli += nazwisko + "_" + kod;
    z.kodyNauczycieli += kod + "10";
    z.godzinyNauczycieli += (t % 10 == 0 ? "" : " ") + std::to_string(10 + t % 18) + kod;
    z.pulaNauczycieli += kod + " " + kodKolumny(t % kKolumny) + " " + kodKolumny(t % kKolumny) + ".*";
    std::array<float, 36> lekcje{};
    // Every fourth value gets an extra half, so the file carries fractions as well as whole
    // numbers.
    for (size_t i = 0; i < lekcje.size(); ++i) lekcje[i] = static_cast<float>((t + i) % 6) + (i % 4 == 0 ? 0.5f : 0.0f);
    z.lekcjeZPlanu.push_back(lekcje);
  }
  for (int c = 0; c < kKolumny; ++c) {
    z.pulaKlas += kodKolumny(c);
    // Four items follow each column code; column 0 reads "1A AA AB AC AD.*".
    for (int i = 0; i < 4; ++i) z.pulaKlas += " " + kodNauczyciela((c * 3 + i) % kNauczyciele);
    z.pulaKlas += ".*";
  }
  for (int i = 0; i < kKolumny * kNauczyciele; ++i) z.macierzGodzin += static_cast<char>('0' + i % 5);

  for (int d = 1; d <= kDni; ++d) {
    z.blokadaDnia[static_cast<size_t>(d)] = d == 1 ? -1 : 0;
    // Here columns count from 1, unlike the loops above. On day 6 the cell r = 1, c = 1 gives 1 +
    // 6 = 7 and is set.
    for (int r = 1; r <= kLekcje; ++r)
      for (int c = 1; c <= kKolumny; ++c) z.ustawBlokade(c, r, d, (r * c + d) % 7 == 0);
  }
  return z;
}

void BM_ZakodujPlan(benchmark::State& state) {
  const ZawartoscPlanu z = duzyPlan();
  size_t bajty = 0;
  for (auto _ : state) {
    std::string b = files_output::zakodujPlan(z);
    // The size is kept from the last pass; every pass encodes the same plan, so it stands for all
    // of them in the throughput.
    bajty = b.size();
    benchmark::DoNotOptimize(b);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bajty));
  state.counters["file_bytes"] = static_cast<double>(bajty);
}
BENCHMARK(BM_ZakodujPlan);

void BM_ZdekodujPlan(benchmark::State& state) {
  const std::string b = files_output::zakodujPlan(duzyPlan());
  // The plan read back must be the plan written.
  if (files_output::zakodujPlan(files_output::zdekodujPlan(b)) != b) {
    // Returning here keeps the timed loop from running, so no figures are reported for a codec
    // that loses data. The check compares encoded bytes, which spares a field-by-field comparison.
    state.SkipWithError("the decoded plan differs");
    return;
  }
  for (auto _ : state) {
    ZawartoscPlanu z = files_output::zdekodujPlan(b);
    benchmark::DoNotOptimize(z);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(b.size()));
}
BENCHMARK(BM_ZdekodujPlan);

}  // namespace

namespace {

// The whole load of the large school: the file decoded and taken over by
// the program (lists, menus, day captions).
void BM_WczytajDuzaSzkole(benchmark::State& state) {
  const std::string b = files_output::zakodujPlan(duzyPlan());
  for (auto _ : state) {
    // A new program for each pass, so the lists start empty and do not grow from one load to the
    // next. Building it is part of the measured time.
    app::Aplikacja a{platform::Services{}};
    files_output::przejmijPlan(a, files_output::zdekodujPlan(b));
    benchmark::DoNotOptimize(a.okno.klasy.listCount());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(b.size()));
}
BENCHMARK(BM_WczytajDuzaSzkole)->Unit(benchmark::kMillisecond);

// The large school's file with a section 1 of 1 MB (40,000 class records):
// the reader refuses it as soon as the records disagree with the columns.
void BM_WczytajSekcje1Megabajt(benchmark::State& state) {
  std::string b = files_output::zakodujPlan(duzyPlan());
  // Section 1 runs up to the first line break; only that stretch is replaced below, and the rest
  // of the file stays as encoded.
  const size_t koniec = b.find("\r\n");
  std::string rekordy = b.substr(0, koniec);
  // One 32-byte class record, appended until the section reaches 1 << 20 bytes, which is room for
  // 1,048,576 / 32 = 32,768 such records.
  const std::string rekord = rekordy.substr(0, 32);
  while (rekordy.size() < (1u << 20)) rekordy += rekord;
  b.replace(0, koniec, rekordy);
  for (auto _ : state) {
    app::Aplikacja a{platform::Services{}};
    // A platform::RuntimeError is an expected outcome here, so the cost of throwing and catching
    // it counts in the result. Any other type of exception still ends the benchmark.
    try {
      files_output::przejmijPlan(a, files_output::zdekodujPlan(b));
    } catch (const platform::RuntimeError&) {
    }
    benchmark::DoNotOptimize(a.okno.klasy.listCount());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(b.size()));
}
BENCHMARK(BM_WczytajSekcje1Megabajt)->Unit(benchmark::kMillisecond);

// The sorted class list filled with n records, as the take-over fills it:
// the cost of the list box alone, for files the reader would still take.
void BM_WypelnijListeKlas(benchmark::State& state) {
  ZawartoscPlanu z = duzyPlan();
  const std::string rekordy = z.rekordyKlas;
  z.rekordyKlas.clear();
  for (int i = 0; i < state.range(0); ++i) {
    // The 20 real records are reused in turn and only bytes 2 and 3 are overwritten, so the length
    // stays 32. For i = 27 the record of 2D, room 108, begins "2DBB08".
    std::string r = rekordy.substr(static_cast<size_t>(i % kKlasy) * 32, 32);
    r[2] = static_cast<char>('A' + i % 26);  // names in no order
    r[3] = static_cast<char>('A' + (i / 26) % 26);
    z.rekordyKlas += r;
  }
  for (auto _ : state) {
    app::Aplikacja a{platform::Services{}};
    // The take-over is handed its plan by move, so each pass needs a copy of its own; z must stay
    // whole for the next one. The copying is timed too.
    ZawartoscPlanu kopia = z;
    files_output::przejmijPlan(a, std::move(kopia));
    benchmark::DoNotOptimize(a.okno.klasy.listCount());
  }
  // Throughput is given in class records, so the runs with 1,000 and 10,000 can be compared per
  // record.
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_WypelnijListeKlas)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
