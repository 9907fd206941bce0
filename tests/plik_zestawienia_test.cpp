/*
 * Checks that a statement of teachers' records survives the trip to disk and that bad files and
 * failed saves are reported. zestawienie builds a statement in memory, zapiszZestawienie writes it
 * as packed records of 797 bytes, odczytajZestawienie turns bytes back into records, and
 * przejmijZestawienie puts those into a live statement. Some tests write zapakuj's bytes straight
 * to disk, so that reading is tested apart from saving. Each test works in its own
 * KatalogTymczasowy and so shares no files with the others.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <limits>
#include <string>

#include "overtime/plik_zestawienia.h"
#include "platform/errors.h"
#include "support/aplikacja_testowa.h"
#include "support/katalog_tymczasowy.h"
#include "support/nadgodziny_testowe.h"

using overtime::Nadgodziny;
using overtime::RozliczenieNauczyciela;
namespace err = platform::err;

namespace {

// Counts from 1 in two letters, the second turning fastest: 1 is "AA", 26 is "AZ", 27 is "BA" and
// 70 is "CR". Codes stay within A to Z up to 676.
std::string kod(int i) { return {static_cast<char>('A' + (i - 1) / 26), static_cast<char>('A' + (i - 1) % 26)}; }

// A statement of `liczba` teachers, each record different.
Nadgodziny zestawienie(int liczba) {
  Nadgodziny n;
  n.liczbaWZestawieniu = liczba;
  for (int i = 1; i <= liczba; ++i) {
    RozliczenieNauczyciela& r = n.rekord(i);
    r.nazwisko = szer(cp("Źdźbło ") + std::to_string(i), 20);
    r.kodNauczyciela = kod(i);
    n.listaKodow += kod(i) + "=";
    r.wymiar = 18;
    // etat runs from 10 to 29 and dniPracy from 0 to 5, so both survive reading, which turns a
    // dniPracy of 100 into zero.
    r.etat = static_cast<int16_t>(10 + i % 20);
    r.dniPracy = static_cast<int16_t>(i % 6);
    for (int d = 1; d <= 6; ++d) {
      r.lekcjeZPlanu[ix(1, d)] = static_cast<float>(d);
      r.lekcjePlanowane[ix(2, d)] = 0.6f * static_cast<float>(d);
    }
    r.zwolnienia[ix(2, 3)] = "zw";
    r.kolkaWpisane[ix(1, 1)] = "2 ";
    r.kolka[ix(1, 1)] = "n ";
    r.zastepstwa[ix(2, 4)] = std::to_string(i % 10) + " ";
    r.sumaPlk[1] = "22 ";
    r.nadgodzinyRazem[6] = "4 ";
    r.odDo[0] = szer("stale" + std::to_string(i), 10);  // saving puts teacher 1's into all
  }
  // Only teacher 1 gets these ranges, so finding them in every record after a save proves that the
  // save copied them.
  n.rekord(1).odDo[0] = szer("4-8", 10);
  n.rekord(1).odDo[2] = szer("18-22", 10);
  return n;
}

}  // namespace

TEST(PlikZestawienia, AStatementSavesAndReadsBackWithTheSharedMonthDateAndWeeks) {
  KatalogTymczasowy k;
  Nadgodziny n = zestawienie(3);
  ASSERT_EQ(overtime::zapiszZestawienie(k / "stycz.gdz", n, cp("styczeń"), "31.01.2027"), 0);
  const std::string bajty = KatalogTymczasowy::czytaj(k / "stycz.gdz");
  ASSERT_EQ(bajty.size(), 3u * 797u);
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    // Records lie back to back with no header or separator, so teacher 2 starts at byte 797.
    // zapakuj runs after the save and therefore includes the month, date and weeks that the save
    // put into n.
    EXPECT_EQ(bajty.substr(797u * (i - 1), 797), overtime::zapakuj(n.rekord(i)));
    EXPECT_EQ(n.rekord(i).miesiac, szer(cp("styczeń"), 20));
    EXPECT_EQ(n.rekord(i).dataZestawienia, "31.01.2027");
    EXPECT_EQ(n.rekord(i).odDo, n.rekord(1).odDo);
  }
  EXPECT_EQ(k.pliki(), 1u);  // no temporary file left

  overtime::OdczytZestawienia o = overtime::odczytajZestawienie(k / "stycz.gdz");
  ASSERT_EQ(o.blad, 0);
  ASSERT_EQ(o.rekordy.size(), 3u);

  // Read over a different statement: the file's teachers replace it.
  Nadgodziny m = zestawienie(5);
  // Teacher 4 does not exist among the three that were read, so the current teacher has to move
  // back to 1.
  m.biezacyNauczyciel = 4;
  overtime::przejmijZestawienie(m, std::move(o), "01.02.2027", true);
  EXPECT_EQ(m.liczbaWZestawieniu, 3);
  EXPECT_EQ(m.listaKodow, "AA=AB=AC=");
  EXPECT_EQ(m.biezacyNauczyciel, 1);
  EXPECT_EQ(m.nowyStart, 0);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(overtime::zapakuj(m.rekord(i)), overtime::zapakuj(n.rekord(i))) << i;
}

TEST(PlikZestawienia, ASavedFileHoldsExactlyTheStatementsRecords) {
  KatalogTymczasowy k;
  Nadgodziny piec = zestawienie(5);
  ASSERT_EQ(overtime::zapiszZestawienie(k / "a.gdz", piec, "", ""), 0);
  // The second save is shorter, 2391 bytes over 3985. If the old tail stayed, five records would
  // be read back instead of three.
  Nadgodziny trzy = zestawienie(3);
  ASSERT_EQ(overtime::zapiszZestawienie(k / "a.gdz", trzy, "", ""), 0);
  EXPECT_EQ(KatalogTymczasowy::czytaj(k / "a.gdz").size(), 3u * 797u);
  EXPECT_EQ(overtime::odczytajZestawienie(k / "a.gdz").rekordy.size(), 3u);
}

TEST(PlikZestawienia, WholeRecordsAreReadUpToSeventyAndATrailingPartIsIgnored) {
  KatalogTymczasowy k;
  struct Przypadek {
    int rekordy;
    size_t reszta;
    size_t czytane;
  };
  // The third case holds 75 whole records and 796 stray bytes, one short of another record, and
  // still gives 70. The last is the smallest file that can be read.
  for (const Przypadek& p : {Przypadek{3, 100, 3}, Przypadek{70, 0, 70}, Przypadek{75, 796, 70}, Przypadek{1, 0, 1}}) {
    SCOPED_TRACE(p.rekordy);
    Nadgodziny n = zestawienie(p.rekordy);
    std::string bajty;
    for (int i = 1; i <= p.rekordy; ++i) bajty += overtime::zapakuj(n.rekord(i));
    bajty += std::string(p.reszta, 'x');
    KatalogTymczasowy::zapisz(k / "p.gdz", bajty);
    const overtime::OdczytZestawienia o = overtime::odczytajZestawienie(k / "p.gdz");
    EXPECT_EQ(o.blad, 0);
    ASSERT_EQ(o.rekordy.size(), p.czytane);
    // The last code tells which records were kept: of 75 written it is the 70th, "CR", and not the
    // 75th, "CW".
    EXPECT_EQ(o.rekordy.back().kodNauczyciela, kod(static_cast<int>(p.czytane)));
  }
}

TEST(PlikZestawienia, AFileWithoutAWholeRecordOrThatCannotBeReadIsAFailure) {
  KatalogTymczasowy k;
  KatalogTymczasowy::zapisz(k / "pusty.gdz", "");
  KatalogTymczasowy::zapisz(k / "krotki.gdz", std::string(796, ' '));
  std::filesystem::create_directory(k / "folder.gdz");
  struct Przypadek {
    std::string plik;
    int blad;
  };
  // A missing folder counts as a missing file when reading, whereas saving into one gives
  // PathNotFound.
  for (const Przypadek& p : {Przypadek{"pusty.gdz", err::InputPastEnd}, Przypadek{"krotki.gdz", err::InputPastEnd},
                             Przypadek{"brak.gdz", err::FileNotFound}, Przypadek{"folder.gdz", err::PathFileAccess},
                             Przypadek{"brak/x.gdz", err::FileNotFound}}) {
    SCOPED_TRACE(p.plik);
    const overtime::OdczytZestawienia o = overtime::odczytajZestawienie(k / p.plik);
    EXPECT_EQ(o.blad, p.blad);
    EXPECT_TRUE(o.rekordy.empty());
  }
  EXPECT_FALSE(KatalogTymczasowy::istnieje(k / "brak.gdz"));  // reading never creates a file
}

TEST(PlikZestawienia, ValuesThatNoRecordCanHoldReadAsZero) {
  KatalogTymczasowy k;
  Nadgodziny n = zestawienie(1);
  RozliczenieNauczyciela& r = n.rekord(1);
  r.wymiar = 100;
  r.etat = -3;
  r.dniPracy = 100;
  r.lekcjeZPlanu[ix(1, 1)] = std::numeric_limits<float>::quiet_NaN();
  r.lekcjeZPlanu[ix(1, 2)] = std::numeric_limits<float>::infinity();
  r.lekcjePlanowane[ix(2, 1)] = -1.0f;
  r.lekcjePlanowane[ix(2, 2)] = 3e38f;
  r.lekcjePlanowane[ix(2, 3)] = 3.6f;  // sound values stay
  r.zastepstwa[ix(1, 1)] = "-9";
  r.nadgodzinyRazem[6] = "-1";
  r.kolka[ix(1, 2)] = "n ";
  // Packed directly, because the bad values must reach the file as they are for the reader to deal
  // with them.
  KatalogTymczasowy::zapisz(k / "z.gdz", overtime::zapakuj(r));

  const overtime::OdczytZestawienia o = overtime::odczytajZestawienie(k / "z.gdz");
  ASSERT_EQ(o.rekordy.size(), 1u);
  const RozliczenieNauczyciela& c = o.rekordy[0];
  EXPECT_EQ(c.wymiar, 0);
  EXPECT_EQ(c.etat, 0);
  EXPECT_EQ(c.dniPracy, 0);
  EXPECT_EQ(c.lekcjeZPlanu[ix(1, 1)], 0.0f);
  EXPECT_EQ(c.lekcjeZPlanu[ix(1, 2)], 0.0f);
  // Repair goes field by field: the day next to the infinity keeps its 3 hours, and the record as
  // a whole is still accepted.
  EXPECT_EQ(c.lekcjeZPlanu[ix(1, 3)], 3.0f);
  EXPECT_EQ(c.lekcjePlanowane[ix(2, 1)], 0.0f);
  EXPECT_EQ(c.lekcjePlanowane[ix(2, 2)], 0.0f);
  EXPECT_EQ(c.lekcjePlanowane[ix(2, 3)], 3.6f);
  EXPECT_EQ(c.zastepstwa[ix(1, 1)], "  ");
  EXPECT_EQ(c.nadgodzinyRazem[6], "  ");
  // "n " is a valid entry although it is not a number, so only the negative texts above turn into
  // blanks.
  EXPECT_EQ(c.kolka[ix(1, 2)], "n ");
  EXPECT_EQ(c.kolka[ix(1, 1)], "n ");
  EXPECT_EQ(c.nadgodzinyRazem[5], r.nadgodzinyRazem[5]);
}

TEST(PlikZestawienia, AFailedSaveLeavesTheOldFile) {
  KatalogTymczasowy k;
  Nadgodziny n = zestawienie(2);
  EXPECT_EQ(overtime::zapiszZestawienie(k / "brak/a.gdz", n, "", ""), err::PathNotFound);
  KatalogTymczasowy::zapisz(k / "stary.gdz", "stary");
  std::filesystem::permissions(k / "stary.gdz", std::filesystem::perms::owner_read);
  if (::access((k / "stary.gdz").c_str(), W_OK) != 0) {  // root may write anyway
    EXPECT_NE(overtime::zapiszZestawienie(k / "stary.gdz", n, "", ""), 0);
    EXPECT_EQ(KatalogTymczasowy::czytaj(k / "stary.gdz"), "stary");
  }
  // Only stary.gdz is there: the save into the missing folder did not create that folder, and the
  // refused one left no temporary file.
  EXPECT_EQ(k.pliki(), 1u);
}
