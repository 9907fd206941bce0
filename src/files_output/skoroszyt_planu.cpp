/*
 * Turns the tab-separated text of the plan export into a workbook with a codes view, a subjects
 * view, printable blocks for each class and teacher, hours and a help sheet. wklej splits the text
 * into rows and cells, and skoroszytPlanu finds each block by its row, worked out from the day
 * count, so the text must keep the expected layout. Missing rows or cells read as empty. Paste
 * rows count from 1 in kopiuj but from 0 in komorka. With a class column or teacher count below 3,
 * the pasted text goes whole into one sheet.
 */
#include "files_output/skoroszyt_planu.h"

#include <algorithm>

#include "files_output/eksport.h"
#include "platform/cp1250.h"
#include "shell/dni_tygodnia.h"
#include "shell/sloty.h"

namespace files_output {

namespace {

using platform::cp1250;
using platform::WorkbookSheet;
namespace styl = platform::cellstyle;
using Wiersze = std::vector<std::vector<std::string>>;

// The counts stand at AG1, AH1, AG3 and AG5; pasting the raw text from this column puts them in
// the same cells.
constexpr int kKolumnaWklejenia = 33;  // AG

// The static empty string keeps the returned reference valid when the cell lies outside the paste.
const std::string& komorka(const Wiersze& w, size_t wiersz, size_t kolumna) {
  static const std::string pusta;
  if (wiersz >= w.size() || kolumna >= w[wiersz].size()) return pusta;
  return w[wiersz][kolumna];
}

// Rows [od, od + ile) of the paste (1-based paste rows) into the sheet from
// (wiersz, kolumna).
void kopiuj(const Wiersze& w, int od, int ile, WorkbookSheet& a, int wiersz, int kolumna) {
  for (int i = 0; i < ile; ++i) {
    const size_t r = static_cast<size_t>(od - 1 + i);
    if (r >= w.size()) break;
    for (size_t c = 0; c < w[r].size(); ++c) a.setValue(wiersz + i, kolumna + static_cast<int>(c), w[r][c]);
  }
}

// Day names and lesson numbers beside a block of 13 rows a day from row `od`.
void opisDni(WorkbookSheet& a, int od, int dni, int lekcje, const std::string& dniNauki) {
  for (int d = 1; d <= dni; ++d) {
    // With od = 5, day 2 is named in row 18 and its first lesson, numbered 0, follows in row 19.
    const int p = od + (d - 1) * kWierszeDnia;
    a.setText(p, 2, shell::nazwaDnia(dniNauki, d), styl::Bold);
    for (int r = 1; r <= lekcje; ++r) a.setNumber(p + r, 3, r - 1);
  }
}

std::string lekcja(int r) { return std::to_string(r - 1); }

}  // namespace

std::vector<std::string> arkuszePlanu() {
  return {"plan", "klasy", "klasy(wydruk)", "nauczyciele(wydruk)", "godziny(wydruk)", "godziny", cp1250("dyżury"),
          "pomoc"};
}

// The text a, tab, b, CR LF, CR LF, c gives the rows {a, b}, {} and {c}. CR LF, a lone CR and a
// lone LF each end one row; quotes get no special treatment.
Wiersze wklej(const std::string& t) {
  Wiersze w(1, std::vector<std::string>(1));
  for (size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
      w.emplace_back(1);
    } else if (c == '\t') {
      w.back().emplace_back();
    } else {
      w.back().back() += c;
    }
  }
  // A line end after the last row has opened one more row, which is dropped here. Blank rows
  // inside keep their place, emptied, because the blocks are found by row number.
  if (w.back().size() == 1 && w.back()[0].empty()) w.pop_back();
  for (auto& r : w)
    if (r.size() == 1 && r[0].empty()) r.clear();
  return w;
}

platform::WorkbookContent skoroszytPlanu(const std::string& tekst, int dni, int lekcje, const std::string& dniNauki) {
  platform::WorkbookContent k;
  // Asks for the sheets in arkuszePlanu order before any is filled; the lookups below must spell
  // the names the same way.
  for (const std::string& n : arkuszePlanu()) k.sheet(n);
  const Wiersze w = wklej(tekst);
  WorkbookSheet& plan = k.sheet("plan");
  WorkbookSheet& klasy = k.sheet("klasy");
  WorkbookSheet& godziny = k.sheet("godziny");
  WorkbookSheet& pomoc = k.sheet("pomoc");

  const int C = static_cast<int>(shell::wartosc(komorka(w, 0, 0)));
  const int liczbaKlas = static_cast<int>(shell::wartosc(komorka(w, 0, 1)));
  const int T = static_cast<int>(shell::wartosc(komorka(w, 2, 0)));
  const int S = std::max(2, static_cast<int>(shell::wartosc(komorka(w, 4, 0))));
  const int D = std::clamp(dni, 0, 6);
  const int wierszeDni = kWierszeDnia * D;
  // Paste rows where the blocks start. For D = 5 wierszeDni is 65, so the codes start in row 7,
  // the subjects in row 74 and the teachers in row 139.
  const int kody = 7, przedmioty = kody + wierszeDni + 2, nauczyciele = przedmioty + wierszeDni;

  pomoc.setColumnWidth(1, 100);
  pomoc.setText(1, 1, cp1250("Plan lekcji z programu Dorvask"), styl::Bold);
  if (C < 3 || T < 3) {
    // Too small a school for the printable sheets: the plan stays as pasted.
    kopiuj(w, 1, static_cast<int>(w.size()), godziny, 1, kKolumnaWklejenia);
    pomoc.setText(3, 1, cp1250("Arkusze do wydruku powstają dla co najmniej 3 klas i 3 nauczycieli; "
                               "dane planu są w arkuszu \"godziny\" od komórki AG1."));
    k.setActive("godziny");
    return k;
  }

  // The codes view, the subjects view, then names, hours and teacher rows.
  plan.setText(1, 1, cp1250("Plan lekcji (kody nauczycieli)"), styl::Bold);
  klasy.setText(1, 1, cp1250("Plan lekcji klas (przedmioty i sale)"), styl::Bold);
  kopiuj(w, kody, wierszeDni, plan, 5, 4);
  opisDni(plan, 5, D, lekcje, dniNauki);
  kopiuj(w, przedmioty, wierszeDni, klasy, 5, 4);
  opisDni(klasy, 5, D, lekcje, dniNauki);
  // Two rows more than the days: names land in row 3, hours in row 4 and codes in row 5, so the
  // lesson rows line up with the class codes pasted from row 5.
  kopiuj(w, nauczyciele, 2 + wierszeDni, plan, 3, C + 7);
  for (WorkbookSheet* a : {&plan, &klasy}) a->setColumnWidth(2, 10);

  godziny.setNumber(1, kKolumnaWklejenia, C);
  godziny.setNumber(1, kKolumnaWklejenia + 1, liczbaKlas);
  godziny.setNumber(3, kKolumnaWklejenia, T);
  godziny.setNumber(5, kKolumnaWklejenia, S);

  // One printable block per whole class: a row a lesson, subject and room
  // under every day.
  WorkbookSheet& wydrukKlas = k.sheet("klasy(wydruk)");
  // A paste that is too short gives an empty heading and so no class blocks. The conditional makes
  // a copy, which the reference keeps alive to the end of the function.
  const auto& naglowekKlas = w.size() > static_cast<size_t>(przedmioty - 1) ? w[static_cast<size_t>(przedmioty - 1)]
                                                                            : std::vector<std::string>();
  // Title, heading, one row a lesson and a blank row: with 8 lessons the second block starts in
  // row 12.
  const int wysokosc = lekcje + 3;
  int blok = 0;
  for (size_t i = 0; i + 1 < naglowekKlas.size(); i += 2) {
    const std::string& klasa = naglowekKlas[i];
    if (klasa.empty()) break;  // the lesson number column follows the classes
    const int g = 1 + blok * wysokosc;
    wydrukKlas.setText(g, 1, cp1250("Klasa ") + klasa, styl::Bold);
    wydrukKlas.setText(g + 1, 1, "lekcja", styl::Bold | styl::Border);
    for (int d = 1; d <= D; ++d) {
      wydrukKlas.setText(g + 1, 2 * d, shell::nazwaDnia(dniNauki, d), styl::Bold | styl::Border | styl::Centre);
      wydrukKlas.setText(g + 1, 2 * d + 1, "sala", styl::Bold | styl::Border);
      for (int r = 1; r <= lekcje; ++r) {
        // Zero-based: for D = 5, day 2, lesson 1 this is 73 + 13 + 1 = 87, which is paste row 88.
        const size_t wiersz = static_cast<size_t>(przedmioty - 1 + (d - 1) * kWierszeDnia + r);
        wydrukKlas.setValue(g + 1 + r, 2 * d, komorka(w, wiersz, i), styl::Border);
        wydrukKlas.setValue(g + 1 + r, 2 * d + 1, shell::przytnij(komorka(w, wiersz, i + 1)), styl::Border);
      }
    }
    for (int r = 1; r <= lekcje; ++r) wydrukKlas.setText(g + 1 + r, 1, lekcja(r), styl::Border | styl::Centre);
    ++blok;
  }
  for (int d = 1; d <= D; ++d) wydrukKlas.setColumnWidth(2 * d, 14);

  // One block per teacher: his lessons (class and room) under every day,
  // and his weekly hours with the lessons of each day for the settlement.
  WorkbookSheet& wydrukNauczycieli = k.sheet("nauczyciele(wydruk)");
  WorkbookSheet& wydrukGodzin = k.sheet("godziny(wydruk)");
  // The names' row; the hours are one row down, the codes two, and the lessons follow the codes.
  const size_t nazwiska = static_cast<size_t>(nauczyciele - 1);
  for (int t = 0; t < T; ++t) {
    const size_t kol = static_cast<size_t>(t);
    const std::string& nazwisko = komorka(w, nazwiska, kol);
    const std::string& kod = komorka(w, nazwiska + 2, kol);
    const int g = 1 + t * wysokosc;
    wydrukNauczycieli.setText(g, 1, nazwisko + " (" + kod + ")", styl::Bold);
    wydrukNauczycieli.setText(g + 1, 1, "lekcja", styl::Bold | styl::Border);
    // Four rows are filled for each teacher and the fifth stays blank.
    const int h = 1 + t * 5;
    wydrukGodzin.setText(h, 1, nazwisko + " (" + kod + ")", styl::Bold);
    wydrukGodzin.setText(h + 1, 1, cp1250("godzin tygodniowo"), styl::Border);
    wydrukGodzin.setValue(h + 1, 2, komorka(w, nazwiska + 1, kol), styl::Border);
    wydrukGodzin.setText(h + 2, 1, cp1250("lekcje w planie"), styl::Border);
    for (int d = 1; d <= D; ++d) {
      wydrukNauczycieli.setText(g + 1, d + 1, shell::nazwaDnia(dniNauki, d), styl::Bold | styl::Border | styl::Centre);
      int wDniu = 0;
      for (int r = 1; r <= lekcje; ++r) {
        const std::string& c = komorka(w, nazwiska + 2 + static_cast<size_t>((d - 1) * kWierszeDnia + r), kol);
        wydrukNauczycieli.setText(g + 1 + r, d + 1, c, styl::Border | styl::Centre);
        // Empty cells and "-" are written to the teacher's block but do not count as lessons in
        // the day's total.
        if (!c.empty() && c != "-") ++wDniu;
      }
      wydrukGodzin.setText(h + 2, d + 1, shell::nazwaDnia(dniNauki, d), styl::Bold | styl::Border | styl::Centre);
      wydrukGodzin.setNumber(h + 3, d + 1, wDniu, styl::Border | styl::Centre);
    }
    for (int r = 1; r <= lekcje; ++r) wydrukNauczycieli.setText(g + 1 + r, 1, lekcja(r), styl::Border | styl::Centre);
  }
  for (int d = 1; d <= D; ++d) wydrukNauczycieli.setColumnWidth(d + 1, 12);
  wydrukGodzin.setColumnWidth(1, 20);

  k.sheet(cp1250("dyżury")).setText(1, 1, cp1250("Dyżury"), styl::Bold);
  int r = 3;
  for (const char* linia :
       {"plan: plan klas w kodach nauczycieli (od D5), obok plany nauczycieli z nazwiskami i godzinami.",
        "klasy: plan klas z przedmiotami i salami (od D5), z zajętymi salami (•) w każdej godzinie.",
        "klasy(wydruk): plan każdej klasy do wydruku.", "nauczyciele(wydruk): plan każdego nauczyciela do wydruku.",
        "godziny(wydruk): godziny tygodniowe i lekcje w planie każdego nauczyciela.",
        "godziny: liczby klas, kolumn, nauczycieli i sal (AG1, AH1, AG3, AG5)."})
    pomoc.setText(r++, 1, cp1250(linia));
  k.setActive("pomoc");
  return k;
}

}  // namespace files_output
