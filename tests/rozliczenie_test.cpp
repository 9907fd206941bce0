/*
 * Pins the byte layout of the packed 797-byte record. A fully filled record is packed, single
 * fields are compared at fixed offsets, and the bytes are unpacked and packed again to show that
 * nothing is lost. Moving or resizing a field shifts those after it and breaks the offsets here.
 */
#include <gtest/gtest.h>

#include "overtime/rozliczenie.h"
#include "support/aplikacja_testowa.h"

using overtime::RozliczenieNauczyciela;

namespace {

// A text of width w that no other field holds: a tag and a number, padded
// with a letter so that a shifted field shows.
std::string znacznik(char tag, int n, size_t w) {
  // For example, tag 'o', number 3 and width 10 give "o3dddddddd", the padding letter being 'a' +
  // 3.
  std::string s = std::string(1, tag) + std::to_string(n);
  s.resize(w, static_cast<char>('a' + n % 26));
  return s.substr(0, w);
}

RozliczenieNauczyciela wypelniony() {
  RozliczenieNauczyciela r;
  // Thirteen characters in code page 1250 plus seven blanks fill the field's 20 bytes exactly, so
  // the name compares equal after the round trip without trimming.
  r.nazwisko = cp("Łukasz Źdźbło") + std::string(7, ' ');
  r.kodNauczyciela = "ZK";
  r.miesiac = znacznik('M', 1, 20);
  r.dataZestawienia = "2027-01-31";
  r.wymiar = 18;
  // A negative value here and two different bytes in the next field make sign and byte order
  // visible in the packed data.
  r.etat = -2;
  r.dniPracy = 0x1234;
  for (int i = 0; i < 6; ++i) r.odDo[i] = znacznik('o', i, 10);
  for (int i = 0; i < 36; ++i) {
    r.zwolnienia[i] = znacznik('w', i, 2);
    // Halves and quarters are exact in binary, so the floats can be compared for equality later.
    r.lekcjeZPlanu[i] = 0.5f + static_cast<float>(i);
    r.lekcjePlanowane[i] = -1.25f - static_cast<float>(i);
    r.kolkaWpisane[i] = znacznik('k', i, 2);
    r.kolka[i] = znacznik('K', i, 2);
    r.zastepstwa[i] = znacznik('z', i, 2);
  }
  for (int i = 0; i < 6; ++i) {
    r.sumaPlk[i] = znacznik('P', i, 3);
    r.sumaK[i] = znacznik('S', i, 3);
    r.sumaZ[i] = znacznik('Z', i, 3);
  }
  for (int i = 0; i < 7; ++i) {
    r.nadgodzinyPlk[i] = znacznik('N', i, 3);
    r.nadgodzinyZ[i] = znacznik('n', i, 2);
    r.nadgodzinyRazem[i] = znacznik('R', i, 2);
  }
  return r;
}

std::string bajty(const std::string& s, size_t od, size_t n) { return s.substr(od, n); }

}  // namespace

TEST(Rozliczenie, EveryFieldRoundTripsAtItsOffset) {
  const RozliczenieNauczyciela r = wypelniony();
  const std::string b = overtime::zapakuj(r);
  ASSERT_EQ(b.size(), 797u);

  EXPECT_EQ(bajty(b, 0, 20), r.nazwisko);
  EXPECT_EQ(static_cast<unsigned char>(b[0]), 0xA3);  // "Ł" in code page 1250
  EXPECT_EQ(bajty(b, 20, 2), "ZK");
  EXPECT_EQ(bajty(b, 42, 10), "2027-01-31");
  EXPECT_EQ(bajty(b, 52, 6), std::string("\x12\x00\xFE\xFF\x34\x12", 6));  // 18, -2, 0x1234
  EXPECT_EQ(bajty(b, 58, 10), r.odDo[0]);
  // The last of 36 two-byte entries starts at 118 + 70 = 188 and ends at 190, where the floats
  // begin.
  EXPECT_EQ(bajty(b, 118 + 2 * 35, 2), r.zwolnienia[35]);
  EXPECT_EQ(bajty(b, 190, 4), std::string("\x00\x00\x00\x3F", 4));  // 0.5f
  // 35.5 is 0x420E0000 as an IEEE single, stored low byte first.
  EXPECT_EQ(bajty(b, 190 + 4 * 35, 4), std::string("\x00\x00\x0E\x42", 4));  // 35.5f
  EXPECT_EQ(bajty(b, 334, 4), std::string("\x00\x00\xA0\xBF", 4));  // -1.25f
  EXPECT_EQ(bajty(b, 478, 2), r.kolkaWpisane[0]);
  EXPECT_EQ(bajty(b, 550, 2), r.kolka[0]);
  EXPECT_EQ(bajty(b, 622, 2), r.zastepstwa[0]);
  EXPECT_EQ(bajty(b, 694, 3), r.sumaPlk[0]);
  EXPECT_EQ(bajty(b, 712, 3), r.sumaK[0]);
  EXPECT_EQ(bajty(b, 730, 3), r.sumaZ[0]);
  // The seventh entry starts at 766 and ends at 769, the offset of the next array.
  EXPECT_EQ(bajty(b, 748 + 3 * 6, 3), r.nadgodzinyPlk[6]);
  EXPECT_EQ(bajty(b, 769, 2), r.nadgodzinyZ[0]);
  EXPECT_EQ(bajty(b, 783, 2), r.nadgodzinyRazem[0]);
  EXPECT_EQ(bajty(b, 795, 2), r.nadgodzinyRazem[6]);

  const RozliczenieNauczyciela c = overtime::rozpakuj(b);
  // Comparing the repacked bytes covers the fields that are not compared one by one below.
  EXPECT_EQ(overtime::zapakuj(c), b);
  EXPECT_EQ(c.nazwisko, r.nazwisko);
  EXPECT_EQ(c.etat, -2);
  EXPECT_EQ(c.dniPracy, 0x1234);
  EXPECT_EQ(c.lekcjeZPlanu, r.lekcjeZPlanu);
  EXPECT_EQ(c.lekcjePlanowane, r.lekcjePlanowane);
  EXPECT_EQ(c.zastepstwa, r.zastepstwa);
  EXPECT_EQ(c.nadgodzinyRazem, r.nadgodzinyRazem);
}

TEST(Rozliczenie, TextsArePaddedAndCutToTheirWidths) {
  RozliczenieNauczyciela r;
  r.nazwisko = "Nowak";
  // One character too long for its two-byte field, so "AB" is kept.
  r.kodNauczyciela = "ABC";
  r.sumaPlk[0] = "7";
  r.nadgodzinyRazem[6] = "";
  const std::string b = overtime::zapakuj(r);
  ASSERT_EQ(b.size(), 797u);
  EXPECT_EQ(bajty(b, 0, 20), "Nowak" + std::string(15, ' '));
  EXPECT_EQ(bajty(b, 20, 2), "AB");
  EXPECT_EQ(bajty(b, 22, 1), " ");  // the cut text does not spill into the month
  EXPECT_EQ(bajty(b, 694, 3), "7  ");
  EXPECT_EQ(bajty(b, 795, 2), "  ");
  // A fresh record is blanks and zeros.
  EXPECT_EQ(overtime::zapakuj(RozliczenieNauczyciela{}).find_first_not_of(std::string(" \0", 2)),
            std::string::npos);
  // With one byte missing, the 796-byte input is refused, not filled up.
  EXPECT_THROW(overtime::rozpakuj(b.substr(1)), std::invalid_argument);
}
