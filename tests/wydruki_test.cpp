/*
 * Checks the printed day tables and the teacher list as exact text, so a change of one space or
 * dash in the printout fails a test. The table tests build a small plan in memory, ask tabeleDnia
 * for one day of classes or teachers, and compare the result either whole or line by line after
 * rozbij has split it. The view argument picks the narrow two-character cells (0) or the wider
 * ones (1), and the argument after it limits the columns in a block. The list test fills the name
 * and hour strings by hand instead.
 */
#include <gtest/gtest.h>

#include "files_output/wydruki.h"
#include "platform/cp1250.h"
#include "platform/errors.h"
#include "support/plan_wydruku.h"

using files_output::Tabela;
using files_output::tabeleDnia;

namespace {

// Lines joined with CR LF, each line ended by one.
std::string linie(std::initializer_list<std::string> l) {
  std::string w;
  for (const auto& x : l) w += x + "\r\n";
  return w;
}

// Classes 1A (split: 1A and its twin 1a) and 1B; teachers AB, CD, ef's EF.
PlanWydruku maly(int lekcje = 11) {
  PlanWydruku w(5, lekcje, {"1A", "1a", "1B"}, {{"AB", "Kowalski", 18}, {"CD", "Nowak", 4}, {"EF", "Lis", 9}}, {101, 102});
  w.lekcja(1, 2, "1A", "AB", 101);
  w.lekcja(1, 2, "1a", "ef");
  // Keeps 1B's lesson in the last row for either size: position 11 of 11 prints in row 10,
  // position 12 of 12 in row 11, since row labels start at 0.
  w.lekcja(1, 12 > lekcje ? lekcje : 12, "1B", "CD", 102);
  return w;
}

// Text after the last CR LF is not returned as a line; the check at the end fails instead, so an
// unfinished last line cannot go unnoticed.
std::vector<std::string> rozbij(const std::string& t) {
  std::vector<std::string> l;
  size_t a = 0, b;
  while ((b = t.find("\r\n", a)) != std::string::npos) {
    l.push_back(t.substr(a, b - a));
    a = b + 2;
  }
  EXPECT_EQ(a, t.size()) << "every line ends CR LF";
  return l;
}

}  // namespace

TEST(TabeleKlas, CodesViewPrintsBlocksOfColumnsWithGroupLessonsUpperCased) {
  const PlanWydruku w = maly();
  // Three classes at two per block give blocks of 2 and 1, and the day name and header are printed
  // again for the second.
  const std::string t = tabeleDnia(Tabela::Klasy, w.s, w.p, 1, 0, 2, "Poniedz.");
  EXPECT_EQ(t, linie({"Poniedz.",
                      "----------",
                      "|  |1A|1a|",
                      "|__|__|__|",
                      "|  |  |  |",
                      "| 0|- |- |",
                      "| 1|AB|EF|",
                      "| 2|- |- |",
                      "| 3|- |- |",
                      "| 4|- |- |",
                      "| 5|- |- |",
                      "| 6|- |- |",
                      "| 7|- |- |",
                      "| 8|- |- |",
                      "| 9|- |- |",
                      "|10|- |- |",
                      "|__|__|__|",
                      "Poniedz.",
                      "-------",
                      "|  |1B|",
                      "|__|__|",
                      "|  |  |",
                      "| 0|- |",
                      "| 1|- |",
                      "| 2|- |",
                      "| 3|- |",
                      "| 4|- |",
                      "| 5|- |",
                      "| 6|- |",
                      "| 7|- |",
                      "| 8|- |",
                      "| 9|- |",
                      "|10|CD|",
                      "|__|__|"}));
}

TEST(TabeleKlas, SubjectsViewPrintsSixCharacterCellsLowerCased) {
  PlanWydruku w = maly(12);
  w.wpisPrzedmiotu(1, 3, "1B", "MAT 12");
  const std::vector<std::string> l = rozbij(tabeleDnia(Tabela::Klasy, w.s, w.p, 1, 1, 10, "Poniedz."));
  // Day name, dashes, column codes, two rules, twelve lesson rows and the closing rule: 18 lines.
  ASSERT_EQ(l.size(), 1u + 1 + 1 + 2 + 12 + 1);
  // The label column takes 4 characters and each class 7, six for the cell and one for its bar: 4
  // + 3 * 7 = 25.
  EXPECT_EQ(l[1], "----" + std::string(21, '-'));
  EXPECT_EQ(l[2], "|  |1A    |1a    |1B    |");
  EXPECT_EQ(l[3], "|__|______|______|______|");
  EXPECT_EQ(l[4], "|  |      |      |      |");
  EXPECT_EQ(l[5], "| 0|-     |-     |-     |");
  EXPECT_EQ(l[6], "| 1|ab 101|ef    |-     |");
  EXPECT_EQ(l[7], "| 2|-     |-     |mat 12|");
  // With 12 lesson rows the last one is lesson 11, with no blank before it.
  EXPECT_EQ(l[16], "|11|-     |-     |cd 102|");
  EXPECT_EQ(l[17], "|__|______|______|______|");
}

TEST(TabeleKlas, BlocksFollowTheColumnCount) {
  std::vector<std::string> kolumny;
  // Codes run from AX to YX, all different, so the first column of a block shows where the block
  // starts.
  for (int i = 0; i < 25; ++i) kolumny.push_back(std::string(1, static_cast<char>('A' + i)) + "X");
  struct Przypadek {
    int kolumn, naBlok;
    std::vector<size_t> bloki;  // columns of each block, in order
  };
  for (const Przypadek& c : {Przypadek{25, 22, {22, 3}}, Przypadek{22, 22, {22}}, Przypadek{5, 22, {5}},
                             Przypadek{25, 3, {3, 3, 3, 3, 3, 3, 3, 3, 1}}}) {
    PlanWydruku w(5, 11, std::vector<std::string>(kolumny.begin(), kolumny.begin() + c.kolumn), {{"AB", "A", 1}});
    const std::vector<std::string> l = rozbij(tabeleDnia(Tabela::Klasy, w.s, w.p, 2, 0, c.naBlok, "Wtorek"));
    // A block is 17 lines here: 6 of frame and heading plus 11 lesson rows. For 25 columns at 3
    // per block that makes 9 blocks, 153 lines.
    ASSERT_EQ(l.size(), c.bloki.size() * 17) << c.kolumn << "/" << c.naBlok;
    int pierwsza = 0;
    for (size_t b = 0; b < c.bloki.size(); ++b) {
      EXPECT_EQ(l[b * 17], "Wtorek");
      EXPECT_EQ(l[b * 17 + 1].size(), 4 + 3 * c.bloki[b]);
      // The first code starts at offset 4, after the label cell; pierwsza counts the columns
      // already printed, so a skipped or repeated column shows up here.
      EXPECT_EQ(l[b * 17 + 2].substr(4, 2), kolumny[static_cast<size_t>(pierwsza)]);
      pierwsza += static_cast<int>(c.bloki[b]);
    }
  }
}

TEST(TabeleKlas, AColumnCountBelowOneIsAFailureNotAnEndlessPrintout) {
  const PlanWydruku w = maly();
  // Zero and a negative count are both tried, because neither would move the printout on to a next
  // column.
  for (int n : {0, -3})
    for (Tabela t : {Tabela::Klasy, Tabela::Nauczyciele})
      EXPECT_THROW(tabeleDnia(t, w.s, w.p, 1, 0, n, "Poniedz."), platform::RuntimeError);
}

TEST(TabeleNauczycieli, BothViewsPrintEveryTeacherWithFreeAndAwayCellsEmpty) {
  PlanWydruku w = maly();
  w.nieobecny(1, "EF");
  std::vector<std::string> l = rozbij(tabeleDnia(Tabela::Nauczyciele, w.s, w.p, 1, 0, 22, "Pon"));
  ASSERT_EQ(l.size(), 17u);
  EXPECT_EQ(l[1], "-------------");
  EXPECT_EQ(l[2], "|  |AB|CD|EF|");
  EXPECT_EQ(l[5], "| 0|- |- |- |");
  EXPECT_EQ(l[6], "| 1|1A|- |- |");  // EF is away that day: his cells print empty
  EXPECT_EQ(l[15], "|10|- |1B|- |");
  l = rozbij(tabeleDnia(Tabela::Nauczyciele, w.s, w.p, 1, 1, 2, "Pon"));
  ASSERT_EQ(l.size(), 34u);
  EXPECT_EQ(l[1], "----------------");
  EXPECT_EQ(l[2], "|  |AB   |CD   |");
  EXPECT_EQ(l[3], "|__|_____|_____|");
  EXPECT_EQ(l[4], "|  |     |     |");
  EXPECT_EQ(l[6], "| 1|1A101|-    |");
  EXPECT_EQ(l[15], "|10|-    |1B102|");
  EXPECT_EQ(l[19], "|  |EF   |");
}

TEST(ListaNauczycieli, EachTeacherHasHisNumberEntryAndWeeklyHours) {
  PlanWydruku w(5, 11, {"1A"}, {});
  for (int i = 1; i <= 7; ++i) {
    const std::string kod = i == 7 ? "AB" : std::string("Q") + static_cast<char>('0' + i);
    // An entry is 23 characters: the name padded to 20, a separator and the two-character code.
    // The loop below turns the padding into underscores.
    w.s.nazwiskaNauczycieli += shell::wLewo(i == 7 ? "Kowalski" : "Inny", 20) + "_" + kod;
  }
  for (char& c : w.s.nazwiskaNauczycieli)
    if (c == ' ') c = '_';
  // Four characters per teacher, hours right-aligned in two and then the code: "18AB" and " 4Q2".
  // The blank before the 4 is not printed in the list.
  w.s.godzinyNauczycieli = "18AB 4Q2";
  const std::vector<std::string> l = rozbij(files_output::listaNauczycieli(w.s));
  ASSERT_EQ(l.size(), 7u);
  EXPECT_EQ(l[6], "   7 Kowalski_____________AB-18 g");
  EXPECT_EQ(l[1], "   2 Inny_________________Q2-4 g");
  EXPECT_EQ(l[0], "   1 Inny_________________Q1");  // not ranked: no hours
  // Names are tab-separated and end with CR, then the hours likewise. The hours come out as 4 (Q2)
  // before 18 (AB), following the name list rather than the hour string, and teachers without
  // hours leave no empty field.
  EXPECT_EQ(files_output::wierszeNazwiskIGodzin(w.s), "Inny\tInny\tInny\tInny\tInny\tInny\tKowalski\r4\t18\r");
}
