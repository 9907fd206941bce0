/*
 * Checks how the shell loads, creates and updates param.dat, comparing the file byte by byte with
 * images built by hand. The helpers above the fixture encode numbers and text cells, and put()
 * places them at 1-based positions in a 140-byte header that is followed by 60-byte subject rows.
 * A typical test stores bytes, calls start() to load them into a new application object, then
 * compares memory, grids and file. Writer tests change the application's state, call one of the
 * shell's writers and read the file back. Each test gets its own fixture, so no file passes from
 * one test to another.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/ustawienia.h"
#include "support/katalog_tymczasowy.h"
#include "support/limit_plikow.h"
#include "support/aplikacja_testowa.h"

namespace fs = std::filesystem;

namespace {

// The default subjects as the settings file holds them after a first start.
const std::vector<std::pair<std::string, std::string>> kDomyslne = {
    {"j. polski", "pol"},      {"matematyka", "mat"},      {"fizyka", "fiz"},
    {"historia", "his"},       {"chemia", "che"},          {"j. angielski", "j.a"},
    {"plastyka", "pla"},       {"religia", "rel"},         {"godz. wych.", "g.w"},
    {"informatyka", "inf"},    {"muzyka", "muz"},          {"geografia", "geo"},
    {"biologia", "bio"},       {"j. niemiecki", "j.n"},    {"wf-dz/wf-ch", "wf-wf"},
    {"wf-dz/inf-ch", "wf-inf"}, {"inf-dz/wf-ch", "inf-wf"},
};

std::string le(uint32_t v, int n) {
  // Lowest byte first: le(1200, 4) gives B0 04 00 00, since 1200 is 0x04B0. n must not exceed 4,
  // as a larger shift would pass the width of v.
  std::string s;
  for (int i = 0; i < n; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}
// A tagged field is a 2-byte tag followed by its value: tag2(22) is 02 00 16 00. The cast through
// uint16_t keeps a negative value to two bytes, so tag2(-1) ends in FF FF.
std::string tag2(int16_t v) { return le(2, 2) + le(static_cast<uint16_t>(v), 2); }
// Same layout with a 32-bit value, 6 bytes in all.
std::string tag3(uint32_t v) { return le(3, 2) + le(v, 4); }
// t may hold at most 30 bytes: the subtraction is unsigned and would wrap for a longer text.
std::string cell(const std::string& t) { return t + std::string(30 - t.size(), ' '); }

// Writes b over s from the 1-based position pos, extending s with zeros.
void put(std::string& s, size_t pos, const std::string& b) {
  // Grows s but never shortens it. The replacement has the same length as the part it covers, so
  // later bytes keep their positions.
  if (s.size() < pos - 1 + b.size()) s.resize(pos - 1 + b.size(), '\0');
  s.replace(pos - 1, b.size(), b);
}

class Ustawienia : public ::testing::Test {
 protected:
  // The folder and window position are set before loading because a first start stores both the
  // file and the geometry it finds. przed runs after these defaults, so a test can override them
  // and still be ahead of the load. The caller keeps the returned object for as long as it
  // inspects the state.
  std::unique_ptr<AplikacjaTestowa> start(std::function<void(app::Aplikacja&)> przed = {}) {
    auto t = std::make_unique<AplikacjaTestowa>();
    t->a.widok.sciezka = dir;
    t->a.okno.move(1200, 900, 14700, 8115);
    if (przed) przed(t->a);
    shell::wczytajUstawienia(t->a);
    return t;
  }
  std::string plik() const { return dir + "/param.dat"; }
  std::string bajty() const { return KatalogTymczasowy::czytaj(plik()); }
  void zapisz(const std::string& b) const { KatalogTymczasowy::zapisz(plik(), b); }
  // The expected bytes after the header: name cell, then abbreviation cell, 60 bytes a row with no
  // separator.
  static std::string subjectArea(const std::vector<std::pair<std::string, std::string>>& rows) {
    std::string s;
    for (auto& [n, a] : rows) s += cell(n) + cell(a);
    return s;
  }

  KatalogTymczasowy k;
  // Must stay below k, because members are initialised in declaration order and this one reads k.
  std::string dir = k.sciezka.string();
};

TEST_F(Ustawienia, FirstStartCreatesTheFileByteForByteAndTheNextStartReadsIt) {
  // Bytes not set below stay zero. That includes the default hours at position 21, which a new
  // file holds as 0 although memory shows 18.
  std::string want(140, '\0');
  put(want, 1, tag3(0x80000005));
  put(want, 31, le(0x00800000, 4));
  put(want, 51, tag2(22));
  put(want, 71, tag2(10));
  put(want, 91, tag2(12));
  put(want, 101, le(1200, 4));
  put(want, 111, le(900, 4));
  put(want, 121, le(14700, 4));
  put(want, 131, le(8115, 4));
  want += subjectArea(kDomyslne);
  // 140 header bytes + 17 subjects of 60 bytes = 1160.
  ASSERT_EQ(want.size(), 1160u);

  // A missing file and an empty one must both lead to creation with identical content.
  for (bool pusty : {false, true}) {
    SCOPED_TRACE(pusty ? "empty file" : "no file");
    fs::remove(plik());
    if (pusty) zapisz("");
    auto t = start();
    EXPECT_EQ(bajty(), want);
    auto& a = t->a;
    EXPECT_EQ(a.ust.jezyk, 0);
    EXPECT_EQ(a.ust.wymiarDomyslny, 18);
    // -1 marks the start that created the file; the later start that reads it gives 0. jezyk
    // differs in the same way, 0 and then 1.
    EXPECT_EQ(a.widok.przedmiotyZmienione, -1);
    EXPECT_EQ(a.ust.oknoLewo, 1200);
    EXPECT_EQ(a.ust.oknoWysokosc, 8115);
    for (size_t r = 0; r < kDomyslne.size(); ++r) {
      // Subjects begin at row 1 in the grid and at index 1 in memory, so entry 0 of kDomyslne
      // belongs to row 1.
      const int row = static_cast<int>(r) + 1;
      EXPECT_EQ(a.okno.tabelaprzed.textMatrix(row, 0), kDomyslne[r].first);
      EXPECT_EQ(a.okno.tabelaprzed.textMatrix(row, 1), kDomyslne[r].second);
      EXPECT_EQ(a.ust.nazwyPrzedmiotow[r + 1], kDomyslne[r]);
    }
    EXPECT_EQ(a.okno.tabelaprzed.textMatrix(18, 0), "");
  }

  // A different window position here proves that the geometry checked below comes from the file
  // and not from the window.
  auto t = start([](app::Aplikacja& a) { a.okno.move(0, 0, 100, 100); });
  auto& a = t->a;
  EXPECT_EQ(bajty(), want);
  EXPECT_EQ(a.ust.jezyk, 1);
  EXPECT_EQ(a.widok.przedmiotyZmienione, 0);
  EXPECT_EQ(a.ust.oknoLewo, 1200);
  EXPECT_EQ(a.ust.oknoGora, 900);
  EXPECT_EQ(a.ust.oknoSzerokosc, 14700);
  EXPECT_EQ(a.ust.oknoWysokosc, 8115);
  EXPECT_EQ(a.okno.tabelaprzed.textMatrix(17, 0), "inf-dz/wf-ch");
  EXPECT_EQ(a.okno.tabelaprzed.textMatrix(17, 1), "inf-wf");
  EXPECT_EQ(a.ust.nazwyPrzedmiotow[15].second, "wf-wf");
  EXPECT_EQ(t->pominieteKroki(), 0) << platform::skippedSteps().lastWhat;
}

TEST_F(Ustawienia, ReadsEveryFieldAndGivesTheColoursToAllDayGrids) {
  // A stored 0 stands for the default of 18, while a negative number is taken as it is.
  struct Case { int16_t wymiar; int want; } cases[] = {{20, 20}, {0, 18}, {-3, -3}};
  for (auto& c : cases) {
    std::string b(140, '\0');
    put(b, 1, tag3(0x00112233));
    // Positions 21, 31 and 101 to 131 hold bare numbers; 1, 51, 71 and 91 carry a tag in front.
    put(b, 21, le(static_cast<uint16_t>(c.wymiar), 2));
    put(b, 31, le(0x00445566, 4));
    put(b, 51, tag2(30));
    put(b, 71, tag3(11));  // a 32-bit value is taken as well
    put(b, 91, tag2(-1));
    // Window coordinates are signed, so a left edge of -50 must survive the round trip through
    // uint32_t.
    put(b, 101, le(static_cast<uint32_t>(-50), 4));
    put(b, 111, le(60, 4));
    put(b, 121, le(9000, 4));
    put(b, 131, le(7000, 4));
    zapisz(b);
    auto t = start();
    auto& u = t->a.ust;
    EXPECT_EQ(u.wymiarDomyslny, c.want) << c.wymiar;
    EXPECT_EQ(u.kolorTla, 0x00112233u);
    EXPECT_EQ(u.kolorLiter, 0x00445566u);
    EXPECT_EQ(u.kolumnyWydruku, 30);
    EXPECT_EQ(u.kolumnyWydrukuKlas, 11);
    EXPECT_EQ(u.kolumnyWydrukuNauczycieli, -1);
    EXPECT_EQ(u.oknoLewo, -50);
    EXPECT_EQ(u.oknoGora, 60);
    EXPECT_EQ(u.oknoSzerokosc, 9000);
    EXPECT_EQ(u.oknoWysokosc, 7000);
    EXPECT_EQ(u.jezyk, 1);
    for (int d = 1; d <= 6; ++d) {
      EXPECT_EQ(t->a.okno.klasa(d).backColor(), 0x00112233u);
      EXPECT_EQ(t->a.okno.naucz(d).foreColor(), 0x00445566u);
    }
    EXPECT_EQ(bajty(), b) << "reading writes nothing";
  }
}

TEST_F(Ustawienia, ShortOrDamagedFileKeepsTheDefaultsOfTheFieldsItDoesNotHold) {
  // The last four members are the values expected in memory: a field's default where the file
  // gives nothing usable, otherwise what it holds.
  struct Case {
    const char* what;
    std::string bytes;
    platform::Colour tlo;
    int kolumny;
    int wymiar;
    platform::Colour litery;
  };
  // 6 + 4 = 10 bytes, so the file ends before the letter colour at 31, which keeps its default
  // 0x00800000.
  std::string tenBytes = tag3(0x00ABCDEF) + std::string(4, '\0');
  std::string cutInField(52, '\0');
  put(cutInField, 1, tag3(0x00000001));
  // Three of the field's four bytes, 02 00 1E, make the file 53 bytes long. The value 30 is half
  // present and must be ignored. The letter colour lies inside the file as four zero bytes and has
  // no tag to reject, hence 0 in the table.
  put(cutInField, 51, tag2(30).substr(0, 3));
  std::string badTags(140, '\0');
  // Both fields are complete but have tags 5 and 0, so their values 0x1234 and 30 are passed over
  // for the defaults.
  put(badTags, 1, le(5, 2) + le(0x1234, 4));
  put(badTags, 51, le(0, 2) + le(30, 2));
  std::string shortTag(60, '\0');
  // A 16-bit value is accepted for a colour too, giving 15.
  put(shortTag, 1, tag2(15));
  put(shortTag, 51, tag2(30));
  Case cases[] = {
      {"ten bytes", tenBytes, 0x00ABCDEF, 22, 18, 0x00800000},
      {"field cut by the end", cutInField, 0x00000001, 22, 18, 0},
      {"tags other than 2 or 3", badTags, 0x80000005, 22, 18, 0},
      {"tag 2 colour", shortTag, 15, 30, 18, 0},
      {"one byte", std::string("\x07", 1), 0x80000005, 22, 18, 0x00800000},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    zapisz(c.bytes);
    auto t = start();
    auto& u = t->a.ust;
    EXPECT_EQ(u.kolorTla, c.tlo);
    EXPECT_EQ(u.kolumnyWydruku, c.kolumny);
    EXPECT_EQ(u.wymiarDomyslny, c.wymiar);
    EXPECT_EQ(u.kolorLiter, c.litery);
    EXPECT_EQ(u.kolumnyWydrukuKlas, 10);
    EXPECT_EQ(u.kolumnyWydrukuNauczycieli, 12);
    // The window's own 14700 is not taken over: with an existing file the width is 0, whether its
    // field is absent or zero.
    EXPECT_EQ(u.oknoSzerokosc, 0);
    EXPECT_EQ(u.jezyk, 1);
    // Default subjects come with the creation of a file; an existing file without a subject area
    // leaves the table empty.
    EXPECT_EQ(t->a.okno.tabelaprzed.textMatrix(1, 0), "");
    EXPECT_EQ(bajty(), c.bytes) << "an existing file is not recreated";
  }
}

TEST_F(Ustawienia, EachWriterChangesOnlyItsOwnBytes) {
  std::string base(1300, '\0');
  // 37 is odd, so the pattern repeats only after 256 bytes and neighbours differ; a stray or
  // shifted write shows up in the comparison.
  for (size_t i = 0; i < base.size(); ++i) base[i] = static_cast<char>((i * 37 + 11) & 0xFF);
  // Shared by two cases, because the print and the colour writer each store the whole group of
  // five fields.
  auto fieldsOfColoursAndColumns = [](std::string& s) {
    put(s, 1, tag3(0x00112233));
    put(s, 31, le(0x00445566, 4));
    put(s, 51, tag2(30));
    put(s, 71, tag2(11));
    put(s, 91, tag2(13));
  };
  struct Case {
    const char* what;
    void (*writer)(shell::Powloka&);
    std::function<void(std::string&)> expect;
  };
  Case cases[] = {
      {"geometry", shell::zapiszGeometrie,
       [](std::string& s) {
         put(s, 101, le(1200, 4));  // 1200.5 rounds to the even 1200
         put(s, 111, le(902, 4));   // 901.5 rounds to 902
         put(s, 121, le(14700, 4));
         put(s, 131, le(8115, 4));
       }},
      {"print parameters", shell::zapiszParametryWydruku, fieldsOfColoursAndColumns},
      {"colours", shell::zapiszKolory, fieldsOfColoursAndColumns},
      {"default hours", shell::zapiszWymiarDomyslny, [](std::string& s) { put(s, 21, le(20, 2)); }},
      {"subjects", shell::zapiszPrzedmioty,
       [](std::string& s) {
         // The old area is dropped completely. Rows 3 and 8 are stored next to each other without
         // the empty rows between them, the name loses its outer blanks, and an abbreviation
         // without a name still gets a row.
         s.resize(140);
         s += cell("Astronomia") + cell("ast") + cell("") + cell("log");
       }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    zapisz(base);
    // Nothing is loaded from base here, so the values written can come only from the assignments
    // below.
    AplikacjaTestowa t;
    auto& a = t.a;
    a.widok.sciezka = dir;
    a.okno.move(1200.5, 901.5, 14700, 8115);
    a.ust.kolorTla = 0x00112233;
    a.ust.kolorLiter = 0x00445566;
    a.ust.kolumnyWydruku = 30;
    a.ust.kolumnyWydrukuKlas = 11;
    a.ust.kolumnyWydrukuNauczycieli = 13;
    a.ust.wymiarDomyslny = 20;
    a.okno.tabelaprzed.setRows(30);
    a.okno.tabelaprzed.setTextMatrix(3, 0, " Astronomia ");
    a.okno.tabelaprzed.setTextMatrix(3, 1, "ast");
    a.okno.tabelaprzed.setTextMatrix(8, 1, "log");
    c.writer(a);
    std::string want = base;
    c.expect(want);
    EXPECT_EQ(bajty(), want);
    EXPECT_EQ(k.pliki(), 1u);  // no temporary file left
  }

  // A writer on a file shorter than its field extends it with zeros.
  zapisz("\x01\x02");
  AplikacjaTestowa t;
  t.a.widok.sciezka = dir;
  t.a.ust.wymiarDomyslny = 25;
  shell::zapiszWymiarDomyslny(t.a);
  std::string want = "\x01\x02";
  // Two old bytes, 18 zeros and 19 00 make 22 bytes.
  put(want, 21, le(25, 2));
  EXPECT_EQ(bajty(), want);
}

TEST_F(Ustawienia, SubjectTableSurvivesARestartAsTheWriterLeftIt) {
  auto first = start();
  auto& a = first->a;
  auto& g = a.okno.tabelaprzed;
  g.setTextMatrix(17, 0, "");  // the last subject removed
  g.setTextMatrix(17, 1, "");
  g.setTextMatrix(5, 0, "");   // a row emptied in the middle
  g.setTextMatrix(5, 1, "");
  g.setTextMatrix(2, 1, "");   // name kept, abbreviation emptied
  g.setTextMatrix(20, 0, "Astronomia");  // capital letters, no abbreviation
  const std::string longName = "bardzo dluga nazwa przedmiotu ktora nie miesci sie";
  g.setTextMatrix(21, 0, longName);
  g.setTextMatrix(21, 1, "DLU");
  shell::zapiszPrzedmioty(a);

  // Memory: an emptied cell keeps its old text until the next start.
  EXPECT_EQ(a.ust.nazwyPrzedmiotow[2].second, "mat");
  EXPECT_EQ(a.ust.nazwyPrzedmiotow[5].first, "chemia");
  EXPECT_EQ(a.ust.nazwyPrzedmiotow[20].first, "Astronomia");

  const std::string b = bajty();
  // 17 defaults - 2 removed rows + 2 new rows, 60 bytes a row.
  EXPECT_EQ(b.size(), 140u + 17u * 60u);
  // Fifteen default rows remain, 1 to 4 and 6 to 16, so Astronomia is the row with index 15.
  EXPECT_EQ(b.substr(140 + 15 * 60, 30), cell("Astronomia")) << "stored as typed";
  EXPECT_EQ(b.substr(140 + 16 * 60, 30), longName.substr(0, 30)) << "cut to its cell";

  auto next = start();
  auto& t = next->a.okno.tabelaprzed;
  // Rows after the emptied fifth move up by one on reading: wf-dz/wf-ch goes from 15 to 14. Names
  // and abbreviations come back in lower case, though the file keeps the typed capitals.
  struct Row { int r; const char* name; const char* abbr; } rows[] = {
      {1, "j. polski", "pol"}, {2, "matematyka", ""}, {4, "historia", "his"},
      {5, "j. angielski", "j.a"}, {14, "wf-dz/wf-ch", "wf-wf"}, {15, "wf-dz/inf-ch", "wf-inf"},
      {16, "astronomia", ""}, {18, "", ""}, {29, "", ""},
  };
  for (auto& r : rows) {
    EXPECT_EQ(t.textMatrix(r.r, 0), r.name) << "row " << r.r;
    EXPECT_EQ(t.textMatrix(r.r, 1), r.abbr) << "row " << r.r;
    EXPECT_EQ(next->a.ust.nazwyPrzedmiotow[static_cast<size_t>(r.r)].first, r.name);
  }
  // Byte 30 of the cut name is the blank after "przedmiotu"; stripping it leaves 29 characters.
  EXPECT_EQ(t.textMatrix(17, 0), longName.substr(0, 30).substr(0, 29)) << "outer blanks stripped";
  EXPECT_EQ(t.textMatrix(17, 1), "dlu");

  // Emptying every row leaves the file ending at byte 140.
  for (int r = 1; r <= 29; ++r) {
    t.setTextMatrix(r, 0, "");
    t.setTextMatrix(r, 1, "");
  }
  shell::zapiszPrzedmioty(next->a);
  EXPECT_EQ(bajty(), b.substr(0, 140));
}

TEST_F(Ustawienia, SubjectAreaThatEndsInsideAPairOrHoldsMoreThan29Rows) {
  std::string header(140, '\0');
  put(header, 1, tag3(0x80000005));
  std::string cut = header + cell("Fizyka") + cell("FIZ") + cell("  Chemia");
  std::string partial = header + cell("fizyka") + "fi";
  std::string many = header;
  // The grid has 30 rows and subjects start at row 1, so pairs 30 and 31 find no place and p29 is
  // the last one kept.
  for (int r = 1; r <= 31; ++r) many += cell("p" + std::to_string(r)) + cell("s" + std::to_string(r));
  struct Case { const char* what; std::string bytes; int row; const char* name; const char* abbr; } cases[] = {
      {"name cell without its abbreviation", cut, 2, "chemia", ""},
      {"abbreviation cell cut short", partial, 1, "fizyka", "fi"},
      {"thirty-one pairs", many, 29, "p29", "s29"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    zapisz(c.bytes);
    auto t = start();
    EXPECT_EQ(t->a.okno.tabelaprzed.textMatrix(c.row, 0), c.name);
    EXPECT_EQ(t->a.okno.tabelaprzed.textMatrix(c.row, 1), c.abbr);
    EXPECT_EQ(t->a.ust.nazwyPrzedmiotow[static_cast<size_t>(c.row)].second, c.abbr);
    EXPECT_EQ(t->a.okno.tabelaprzed.rows(), 30);
  }
}

TEST_F(Ustawienia, AFailedWriteLeavesTheFileAsItWas) {
  auto t = start();
  const std::string before = bajty();
  auto& a = t->a;
  // Each writer is given something new to store, so an unchanged file cannot be the result of
  // equal values.
  a.ust.kolorTla = 1;
  a.ust.wymiarDomyslny = 30;
  a.okno.move(5, 5, 5000, 5000);
  a.okno.tabelaprzed.setTextMatrix(1, 0, "");
  a.okno.tabelaprzed.setTextMatrix(1, 1, "");
  {
    // The limit lasts for this block; the checks after it run without it.
    LimitRozmiaruPlikow limit(100);  // every write stops part-way
    for (auto* w : {shell::zapiszGeometrie, shell::zapiszParametryWydruku, shell::zapiszKolory,
                    shell::zapiszWymiarDomyslny, shell::zapiszPrzedmioty})
      w(a);
  }
  EXPECT_EQ(bajty(), before);
  EXPECT_EQ(k.pliki(), 1u);

  // A value that does not fit its 16-bit field is not written either.
  a.ust.wymiarDomyslny = 40000;
  shell::zapiszWymiarDomyslny(a);
  // The colour changed to 1 above belongs to the same group, yet it stays out of the file too: one
  // value that does not fit stops the whole group.
  a.ust.kolumnyWydruku = 70000;
  shell::zapiszParametryWydruku(a);
  EXPECT_EQ(bajty(), before);
}

TEST_F(Ustawienia, AWriterWritesThroughALinkKeepsTheModeAndSparesAReadOnlyFile) {
  auto t = start();
  const std::string cel = dir + "/gdzie_indziej.dat";
  fs::rename(plik(), cel);
  fs::create_symlink(cel, plik());
  // A restricted mode, so that a file replaced by a new one with ordinary permissions would be
  // noticed.
  fs::permissions(cel, fs::perms::owner_read | fs::perms::owner_write);
  t->a.okno.move(2000, 1000, 9000, 7000);
  shell::zapiszGeometrie(t->a);
  EXPECT_TRUE(fs::is_symlink(plik()));
  // Offset 100 is position 101, the window's left edge.
  EXPECT_EQ(bajty().substr(100, 4), le(2000, 4));
  EXPECT_EQ(fs::status(cel).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

  // A file that cannot be opened for writing stays as it is.
  if (::geteuid() == 0) return;  // the superuser writes it anyway
  fs::permissions(cel, fs::perms::owner_read);
  const std::string przed = bajty();
  t->a.okno.move(3000, 1000, 9000, 7000);
  shell::zapiszGeometrie(t->a);
  EXPECT_EQ(bajty(), przed);
}

TEST_F(Ustawienia, CreationThatCannotWriteStillFillsTheSubjectTable) {
  // Set before start() so that creation itself fails. No partial file may remain, and the defaults
  // must reach the table and memory without one.
  LimitRozmiaruPlikow limit(100);
  auto t = start();
  EXPECT_FALSE(fs::exists(plik()));
  EXPECT_EQ(t->a.okno.tabelaprzed.textMatrix(6, 0), "j. angielski");
  EXPECT_EQ(t->a.ust.nazwyPrzedmiotow[6].second, "j.a");
  EXPECT_EQ(t->a.ust.wymiarDomyslny, 18);
}

TEST_F(Ustawienia, FolderThatCannotBeWrittenMovesTheFileToTheUserDataFolder) {
  // The user's data folder for this test only, also when it stops early.
  struct Srodowisko {
    bool bylo = false;
    std::string stare;
    explicit Srodowisko(const std::string& v) {
      // The old value is copied into a string because setenv may invalidate the pointer from
      // getenv. The comma joins both assignments under the if.
      if (const char* s = std::getenv("XDG_DATA_HOME")) bylo = true, stare = s;
      setenv("XDG_DATA_HOME", v.c_str(), 1);
    }
    // Restores the variable however the test ends; one that was not set before is removed, not
    // left empty.
    ~Srodowisko() {
      if (bylo) setenv("XDG_DATA_HOME", stare.c_str(), 1);
      else unsetenv("XDG_DATA_HOME");
    }
  } xdg(dir + "/xdg");
  AplikacjaTestowa t;
  // This folder does not exist, so the path falls back to the user's data folder, whose subfolders
  // are created with the file.
  t.a.widok.sciezka = dir + "/missing";
  EXPECT_EQ(shell::plikUstawien(t.a), dir + "/xdg/dorvask/param.dat");
  shell::wczytajUstawienia(t.a);
  EXPECT_EQ(fs::file_size(dir + "/xdg/dorvask/param.dat"), 1160u);
  // The path is worked out again at each call: a usable folder wins even though it holds no
  // param.dat yet.
  t.a.widok.sciezka = dir;
  EXPECT_EQ(shell::plikUstawien(t.a), dir + "/param.dat");
}

}  // namespace
