/*
 * Prints through the Qt printer into a PDF in a temporary folder, then reads the PDF back with
 * pdftotext and pdffonts to check columns, font and page breaks. A test sets the font, prints its
 * lines and calls endDoc before it asks for the text. The fixture strips the page margin from what
 * comes back, so that expected lines can be written from column 0.
 */
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "files_output/wydruki.h"
#include "platform/cp1250.h"
#include "qt/aplikacja_qt.h"
#include "qt/drukarka_qt.h"
#include "support/katalog_tymczasowy.h"
#include "support/wyjscie_polecenia.h"
#include "support/plan_wydruku.h"

namespace {


bool jestPoppler() { return std::system("command -v pdftotext >/dev/null 2>&1 && command -v pdffonts >/dev/null 2>&1") == 0; }

// Empty lines inside the text are kept, but a terminator at the end adds no extra entry: "a\nb"
// and "a\nb\n" both give two lines.
std::vector<std::string> linie(const std::string& t, char koniec = '\n') {
  std::vector<std::string> l;
  size_t a = 0, b;
  while ((b = t.find(koniec, a)) != std::string::npos) {
    l.push_back(t.substr(a, b - a));
    a = b + 1;
  }
  if (a < t.size()) l.push_back(t.substr(a));
  return l;
}

// Members are built in this order: the Qt application before the printer that needs it, and the
// folder before the path that goes to the printer.
struct DrukDoPdf : ::testing::Test {
  QApplication& qt = aplikacjaQt();
  KatalogTymczasowy k;
  std::string pdf = k / "wydruk.pdf";
  qtfront::DrukarkaQt drukarka{QString::fromStdString(pdf)};
  void SetUp() override {
    if (!jestPoppler()) GTEST_SKIP() << "poppler-utils (pdftotext, pdffonts) is not installed";
  }
  std::string tekst() {
    if (const char* z = std::getenv("DORVASK_ZACHOWAJ_PDF")) wyjsciePolecenia(std::string("cp ") + pdf + " " + z);
    // The text laid out on a grid of 6 points, the width of a character of
    // 10-point Courier: every character comes back in its column.
    std::string t = wyjsciePolecenia("pdftotext -fixed 6 '" + pdf + "' -");
    // Without the page's left margin.
    size_t wciecie = std::string::npos;
    // Finds the smallest indent of the non-blank lines. The form feed that opens a page is not
    // counted: a form feed, four spaces and "abc" give 5 - 1 = 4.
    for (const std::string& l : linie(t))
      if (l.find_first_not_of(" \f") != std::string::npos)
        wciecie = std::min(wciecie, l.find_first_not_of(' ', l[0] == '\f' ? 1 : 0) - (l[0] == '\f' ? 1 : 0));
    std::string w;
    for (const std::string& l : linie(t)) {
      const bool strona = !l.empty() && l[0] == '\f';
      const std::string r = strona ? l.substr(1) : l;
      // The form feed is put back so that the text can still be split into pages; a line no longer
      // than the margin becomes empty.
      w += (strona ? "\f" : "") + (r.size() > wciecie ? r.substr(wciecie) : std::string()) + "\n";
    }
    return w;
  }
};

}  // namespace

TEST_F(DrukDoPdf, TheDaysTableComesOutLineForLineInAFixedPitchFont) {
  PlanWydruku w(5, 11, {"1A", "1a", "1B"}, {{"AB", "Kowalski", 18}, {"EF", "Lis", 9}});
  w.lekcja(1, 2, "1A", "AB");
  w.lekcja(1, 2, "1a", "ef");
  const std::string t = files_output::tabeleDnia(files_output::Tabela::Klasy, w.s, w.p, 1, 0, 22,
                                                 platform::cp1250("Poniedz."));
  drukarka.setFont("courier", 0);
  // The last two characters are dropped and the rest is split at "\r", so later pieces still start
  // with the "\n" of their line ending, which is removed before printing.
  for (const std::string& l : linie(t.substr(0, t.size() - 2), '\r'))
    drukarka.printLine(l[0] == '\n' ? l.substr(1) : l);
  drukarka.endDoc();
  const std::vector<std::string> wydruk = linie(tekst());
  ASSERT_GE(wydruk.size(), 17u);
  EXPECT_EQ(wydruk[0], "Poniedz.");
  EXPECT_EQ(wydruk[1], "-------------");
  EXPECT_EQ(wydruk[2], "|  |1A|1a|1B|");
  // The group lesson was placed as "ef" in 1a but prints as "EF". Lesson 1 stands at index 6, so
  // lesson 10 is at 6 + 9 = 15.
  EXPECT_EQ(wydruk[6], "| 1|AB|EF|- |");
  EXPECT_EQ(wydruk[15], "|10|- |- |- |");
  const std::string czcionki = wyjsciePolecenia("pdffonts '" + pdf + "'");
  // The system may substitute another font for Courier, so any font with "Mono" in its name passes
  // too.
  EXPECT_TRUE(czcionki.find("Mono") != std::string::npos || czcionki.find("Courier") != std::string::npos) << czcionki;
}

TEST_F(DrukDoPdf, LongLinesAreCutAndOverflowStartsANewPage) {
  drukarka.setFont("courier", 0);
  drukarka.printLine(std::string(300, 'x'));
  for (int i = 1; i <= 150; ++i) drukarka.printLine("wiersz " + std::to_string(i));
  drukarka.endDoc();
  const std::string t = tekst();
  const std::vector<std::string> strony = linie(t, '\f');
  ASSERT_GE(strony.size(), 2u) << "150 lines do not fit one page";
  const std::string pierwsza = linie(strony[0])[0];
  EXPECT_GT(pierwsza.size(), 40u);
  EXPECT_LT(pierwsza.size(), 300u);
  // The length of the cut depends on the font and page, so only its bounds are fixed; what remains
  // must be the unbroken start of the line.
  EXPECT_EQ(pierwsza, std::string(pierwsza.size(), 'x'));
  EXPECT_NE(t.find("wiersz 150"), std::string::npos);
  EXPECT_EQ(strony[0].find("wiersz 150"), std::string::npos);
}

TEST_F(DrukDoPdf, AnEmptyJobPrintsNothing) {
  drukarka.endDoc();
  EXPECT_FALSE(KatalogTymczasowy::istnieje(pdf));
}
