#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "support/ekrany.h"
#include "support/katalog_tymczasowy.h"

namespace {

namespace fs = std::filesystem;
const fs::path kWzorzec = fs::path(DORVASK_FIXTURES) / "plan_maly.kln";
const char* const kUszkodzony = "Błąd odczytu.Ponów próbę.";

// The plan in memory and the lists filled from it, as one text.
std::string stan(const app::Aplikacja& a) {
  const auto& s = a.szk;
  const auto& p = a.plan;
  std::ostringstream o;
  o << s.liczbaDni << '|' << s.liczbaLekcji << '|' << s.zmiana2Od << '|' << s.liczbaSal << '|' << s.limitBezSali
    << '|' << s.pelnaDlugoscPuli;
  for (const std::string* t :
       {&s.rekordyKlas, &s.kodyKlas, &s.wierszeGodzin, &s.saleKlas, &s.dniNauki, &s.dniNaukiAscii,
        &s.rekordyNauczycieli, &s.nazwiskaNauczycieli, &s.kodyNauczycieli, &s.saleOgolne, &s.macierzGodzin,
        &s.godzinyNauczycieli, &p.zajeteSale, &p.wolneSale, &p.pulaKlas, &p.pulaNauczycieli, &p.lekcjeBezSali})
    o << '|' << *t;
  for (int d = 1; d <= 6; ++d) {
    const auto i = static_cast<size_t>(d);
    o << '\n' << p.planKlas[i] << '|' << p.planKlasPrzedmiotow[i] << '|' << p.planNauczycieli[i] << '|'
      << p.blokadaDnia[i] << '|';
    for (int r = 1; r <= 12; ++r)
      for (int c = 1; c <= 4; ++c) o << p.blokadyLekcji.get(c, r, d);
  }
  for (int t = 1; t <= 4; ++t) {
    o << '\n';
    for (float v : a.ndg.rozliczenia[static_cast<size_t>(t)].lekcjeZPlanu) o << v << ' ';
  }
  for (const auto* l : {&a.okno.klasy, &a.okno.nau, &a.okno.List1}) {
    o << '\n';
    for (const auto& i : l->items()) o << i << '/';
  }
  return o.str();
}

// The small plan's file with line n (0-based) replaced.
struct Wzorzec {
  std::vector<std::string> wiersze;
  Wzorzec() {
    const std::string b = KatalogTymczasowy::czytaj(kWzorzec);
    size_t i = 0;
    while (i < b.size()) {
      const size_t lf = b.find("\r\n", i);
      wiersze.push_back(b.substr(i, lf - i));
      i = lf + 2;
    }
  }
  std::string wiersz(size_t n) const { return wiersze.at(n); }
  std::string z(size_t n, const std::string& w) const {
    std::string r;
    for (size_t i = 0; i < wiersze.size(); ++i) r += (i == n ? w : wiersze[i]) + "\r\n";
    return r;
  }
};

// Lines of the small plan: 3 days, 11 rows, columns 1A 1a 1B, teachers AB,
// CD, EF.
enum Wiersz : size_t {
  kRekordyKlas = 0, kLiczby = 1, kZajeteSale = 2, kKodyKlas = 3, kWierszeGodzin = 5, kPlanKlas2 = 10,
  kPlanPrzedmiotow3 = 13, kPlanNauczycieli1 = 15, kRekordyNauczycieli = 18, kNazwiska = 19, kKodyNauczycieli = 20,
  kPulaKlas = 23, kMacierz = 24, kPulaNauczycieli = 26
};

std::string powtorz(const std::string& s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

}  // namespace

// Each string of a plan file is checked against the counts the file gives; a
// file where one does not hold is refused as a damaged file, the plan in
// memory stays as it was, and the screens go on working with it.
TEST(SprawdzeniePlanu, AFileWhoseSectionsDisagreeIsRefusedAndThePlanStays) {
  const Wzorzec w;
  const std::string nazwiska = w.wiersz(kNazwiska), rekordy = w.wiersz(kRekordyNauczycieli);
  Wzorzec v = w;
  v.wiersze[kNazwiska] = powtorz(nazwiska.substr(0, 23), 74);
  const std::string bezKodow = v.z(kRekordyNauczycieli, powtorz(rekordy.substr(0, 80), 74));
  Wzorzec dwanascie = w;  // room counters of 12 rows, day plans of 11
  dwanascie.wiersze[kLiczby] = " 12  3  6 ";
  dwanascie.wiersze[kZajeteSale] += "000";
  struct Case { const char* opis; std::string bajty; } cases[] = {
      {"no lesson rows", w.z(kLiczby, " 0  3  6 ")},
      {"12 rows against plans of 11", dwanascie.z(kZajeteSale, dwanascie.wiersz(kZajeteSale))},
      {"class codes of odd length", w.z(kKodyKlas, w.wiersz(kKodyKlas) + "1")},
      {"matrix rows fewer than the class columns", w.z(kWierszeGodzin, "1A 1a11a2")},
      {"teacher codes cut short", w.z(kKodyNauczycieli, "AB10CD00EF1")},
      {"a teacher record cut short", w.z(kRekordyNauczycieli, rekordy.substr(0, rekordy.size() - 1))},
      {"a surname missing", w.z(kNazwiska, nazwiska.substr(0, nazwiska.size() - 23))},
      {"152 000 surnames against 3 codes", w.z(kNazwiska, powtorz(nazwiska.substr(0, 23), 152000))},
      {"74 teachers in the list, 3 of them with a code", bezKodow},
      {"a record whose code is not among the codes", w.z(kRekordyNauczycieli, "A-B" + rekordy.substr(3))},
      {"rooms in use one slot short", w.z(kZajeteSale, w.wiersz(kZajeteSale).substr(1))},
      {"a class plan one character short", w.z(kPlanKlas2, w.wiersz(kPlanKlas2).substr(1))},
      {"a subjects plan one character short", w.z(kPlanPrzedmiotow3, w.wiersz(kPlanPrzedmiotow3) + " ")},
      {"a teacher plan one cell short", w.z(kPlanNauczycieli1, w.wiersz(kPlanNauczycieli1).substr(5))},
      {"the hours matrix one character short", w.z(kMacierz, w.wiersz(kMacierz).substr(1))},
      {"a class pool record without its end", w.z(kPulaKlas, "1A AB AB AB.ef ef.*1a ef.*1B AB AB.CD CD.")},
      {"a class pool item cut short", w.z(kPulaKlas, "1A AB AB AB.ef ef.*1a ef*1B AB AB.CD CD.*")},
      {"a class pool run not closed", w.z(kPulaKlas, "1A AB AB AB ef ef.*1a ef.*1B AB AB.CD CD.*")},
      {"a class column without its pool record", w.z(kPulaKlas, "1A AB AB AB.ef ef.*1B AB AB.CD CD.*")},
      {"a teacher without his group record", w.z(kPulaNauczycieli, "AB 1A 1A 1A.1B 1B.*ab *CD 1B 1B.*EF *ef 1A 1A.1a.*")},
  };

  KatalogTymczasowy k;
  Ekrany e;
  e.t.fs.fileDialog.answers.push_back({0, kWzorzec.string()});
  e.o.pic(2).press();
  ASSERT_EQ(e.komunikaty(), std::vector<std::string>{});
  const std::string przed = stan(e.a);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.opis);
    KatalogTymczasowy::zapisz(k / "zly.kln", c.bajty);
    e.t.dialog.pokazane.clear();
    e.t.fs.fileDialog.answers.push_back({0, k / "zly.kln"});
    e.o.pic(2).press();
    EXPECT_EQ(e.komunikaty(), std::vector<std::string>{kUszkodzony});
    EXPECT_TRUE(e.t.fs.messageBox.shown.empty());
    EXPECT_TRUE(stan(e.a) == przed);
  }

  // The hours screen shows the matrix whole, and a lesson goes in on the
  // planning screen.
  e.t.dialog.pokazane.clear();
  e.o.pic(6).press();
  EXPECT_TRUE(e.o.grid.visible());
  EXPECT_EQ(e.o.grid.rows(), 4 + 2);
  EXPECT_EQ(e.o.grid.cols(), 3 + 2);
  EXPECT_EQ(e.o.grid.textMatrix(4, 4), "5");  // 1B: AB 2 and CD 3
  EXPECT_EQ(e.o.grid.textMatrix(5, 1), "6");  // AB in all
  e.o.koniec_grid.press();
  e.o.pic(7).press();
  e.o.Option3d(2).userClick();
  e.o.klasa(2).selectCell(4, 3);
  for (char c : std::string("AB")) e.o.klasa(2).raiseKeyPress(static_cast<unsigned char>(c));
  EXPECT_EQ(e.a.plan.planKlas[2].substr(4 * 9 + 6, 2), "AB");
  EXPECT_EQ(e.komunikaty(), std::vector<std::string>{});
}

// The plans the program writes pass the same checks: the small plan and a
// school with nothing placed, a school before its lesson hours.
TEST(SprawdzeniePlanu, ThePlansTheProgramWritesLoad) {
  KatalogTymczasowy k;
  Ekrany e;
  e.klasy();
  e.klasa("1A", true);
  e.klasa("2B");
  e.ok();
  e.nauczyciele();
  e.sala("10");
  e.nauczyciel("Nowak", "AB");
  e.pisz(e.o.Text2, "Lis");  // still without a code
  e.enter(e.o.Text2);
  e.t.dialog.tak();  // the exit's question; the save ends the program
  e.t.fs.fileDialog.answers.push_back({0, k / "bez_godzin.kln"});
  EXPECT_THROW(e.o.wyj.choose(), platform::ProgramEnded);

  for (const std::string plik : {kWzorzec.string(), k / "bez_godzin.kln"}) {
    SCOPED_TRACE(plik);
    Ekrany f;
    f.t.fs.fileDialog.answers.push_back({0, plik});
    f.o.pic(2).press();
    EXPECT_EQ(f.komunikaty(), std::vector<std::string>{});
    EXPECT_FALSE(f.a.szk.kodyKlas.empty());
  }
}

// A school at the limits of the format (6 days of 12 rows, 100 class
// columns, 70 teachers, 999 rooms) loads, shows its hours and saves back the
// same bytes from a second program.
TEST(SprawdzeniePlanu, ASchoolAtTheLimitsOfTheFormatLoadsAndSavesBackTheSame) {
  KatalogTymczasowy k;
  const std::string raz = k / "raz.kln", dwa = k / "dwa.kln";
  Ekrany e;
  e.t.fs.fileDialog.answers.push_back({0, (fs::path(DORVASK_FIXTURES) / "szkola_duza.kln").string()});
  e.o.pic(2).press();
  ASSERT_EQ(e.komunikaty(), std::vector<std::string>{});
  EXPECT_EQ(e.a.szk.liczbaKolumnKlas(), 100);
  EXPECT_EQ(e.a.szk.liczbaNauczycieliT(), 70);
  EXPECT_EQ(e.o.nau.listCount(), 70);
  e.o.pic(6).press();
  EXPECT_EQ(e.o.grid.rows(), 150 + 2);
  EXPECT_EQ(e.o.grid.cols(), 70 + 2);
  e.o.koniec_grid.press();
  e.t.fs.fileDialog.answers.push_back({0, raz});
  e.o.pic(3).press();
  Ekrany f;
  f.t.fs.fileDialog.answers.push_back({0, raz});
  f.o.pic(2).press();
  ASSERT_EQ(f.komunikaty(), std::vector<std::string>{});
  f.t.fs.fileDialog.answers.push_back({0, dwa});
  f.o.pic(3).press();
  const std::string b = KatalogTymczasowy::czytaj(raz);
  EXPECT_GT(b.size(), 400000u);
  EXPECT_TRUE(b == KatalogTymczasowy::czytaj(dwa));
}
