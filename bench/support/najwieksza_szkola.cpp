/*
 * Builds the plan as strings of fixed-width records in which the pools and the hour totals agree.
 * One pass over the class columns writes the class pool and notes, for each teacher, the columns
 * and hours dealt to him. The pass over the teachers then writes the other pool and the totals
 * from those notes, so it has to come second. The day plans do not depend on the pools and hold no
 * lessons.
 */
#include "support/najwieksza_szkola.h"

#include <map>
#include <vector>

#include "platform/cp1250.h"

namespace bench {

std::string kodKlasy(int k) {
  return std::string{static_cast<char>('1' + k / 10), static_cast<char>('A' + k % 10)};
}
std::string kodKolumny(int c) {
  std::string k = kodKlasy(c / 2);
  if (c % 2 == 1) k[1] = static_cast<char>(k[1] - 'A' + 'a');
  return k;
}
std::string kodNauczyciela(int t) {
  return std::string{static_cast<char>('A' + t / 26), static_cast<char>('A' + t % 26)};
}
namespace {
std::string dolne(std::string s) { return platform::lower(s); }
}  // namespace

files_output::ZawartoscPlanu najwiekszaSzkola() {
  files_output::ZawartoscPlanu z;
  z.liczbaDni = kDni;
  z.liczbaLekcji = kLekcje;
  z.zmiana2Od = 7;
  z.liczbaSal = kSale;
  z.limitBezSali = 9;
  const std::string tydzien(2 * kDni, '1');
  for (int k = 0; k < kKlasy; ++k) {
    std::string r = kodKlasy(k);
    r.resize(19, ' ');
    // No room is entered, so positions 2 to 18 stay blank; the record is 19 + 1 + 12 = 32
    // characters.
    z.rekordyKlas += r + "1" + tydzien;
    const std::string g = kodKolumny(2 * k + 1);
    z.wierszeGodzin += kodKlasy(k) + " " + g + "1" + g + "2";
  }
  for (int c = 0; c < kKolumny; ++c) z.kodyKlas += kodKolumny(c);
  z.dniNauki = platform::cp1250("1Poniedz.*2Wtorek*3Środa*4Czwartek*5Piątek*6Sobota*");
  z.dniNaukiAscii = "1Poniedz.*2Wtorek*3Sroda*4Czwartek*5Piatek*6Sobota*";
  z.zajeteSale = z.lekcjeBezSali = std::string(kDni * kLekcje, '0');
  for (int s = 0; s < kSale; ++s) z.saleOgolne += std::to_string(101 + s) + "_";

  // Lessons by (teacher's code in the lesson's case, class column).
  std::map<std::string, std::vector<std::string>> nauczyciel;
  // Keyed by teacher number, so whole-class and group lessons add up in one total, while the map
  // above keeps them apart by letter case.
  std::map<int, int> godziny;
  for (int c = 0; c < kKolumny; ++c) {
    const std::string kol = kodKolumny(c);
    z.pulaKlas += kol + " ";
    const int ile = c % 2 == 0 ? 3 : 1;
    for (int i = 0; i < ile; ++i) {
      // Three consecutive numbers modulo 70 never repeat, so a column has different teachers:
      // column 0 gets 0, 1, 2 and column 24 gets 72 % 70 = 2, then 3 and 4.
      const int t = (c * 3 + i) % kNauczyciele;
      const std::string kod = c % 2 == 0 ? kodNauczyciela(t) : dolne(kodNauczyciela(t));
      // The code stands twice because each run holds two lessons, which is what godziny counts
      // below. Column 0 reads "1A AA AA.AB AB.AC AC.*".
      z.pulaKlas += kod + " " + kod + ".";
      nauczyciel[kod].push_back(kol);
      godziny[t] += 2;
    }
    z.pulaKlas += "*";
  }
  for (int t = 0; t < kNauczyciele; ++t) {
    const std::string kod = kodNauczyciela(t);
    // Two records for each teacher, capitals for whole classes and small letters for groups. One
    // without lessons is still written: teacher 0 has no group, so the lookup yields an empty list
    // and the record is "aa *".
    for (const std::string& k : {kod, dolne(kod)}) {
      z.pulaNauczycieli += k + " ";
      for (const std::string& kol : nauczyciel[k]) z.pulaNauczycieli += kol + " " + kol + ".";
      z.pulaNauczycieli += "*";
    }
    std::string nazwisko = "Nauczyciel" + std::to_string(t + 1);
    std::string r = kod + "-" + nazwisko;
    r.resize(23, ' ');
    z.rekordyNauczycieli += r + std::string(49, ' ') + "111111*1";
    nazwisko.resize(20, '_');
    z.nazwiskaNauczycieli += nazwisko + "_" + kod;
    z.kodyNauczycieli += kod + "10";
    const std::string h = std::to_string(godziny[t]);
    // The total is padded to two characters to keep the entries four wide: teacher 0 has three
    // columns of two lessons, hence " 6AA".
    z.godzinyNauczycieli += (h.size() < 2 ? " " : "") + h + kod;
    z.lekcjeZPlanu.push_back({});
  }
  // Three rows for each class and one of totals, by 70 teachers and a total: 151 * 71 = 10,721
  // characters.
  z.macierzGodzin.assign(static_cast<size_t>((3 * kKlasy + 1) * (kNauczyciele + 1)), '0');

  for (int d = 1; d <= kDni; ++d) {
    std::string k, pk, n;
    for (int c = 0; c < kKolumny; ++c) {
      k += kodKolumny(c) + "1";
      pk += kodKolumny(c) + "     ";
    }
    for (int r = 1; r <= kLekcje; ++r)
      for (int c = 0; c < kKolumny; ++c) {
        // Only the first row starts blank and the others hold "==". Neither is a lesson, and both
        // keep the cell at two characters and a tab.
        k += r == 1 ? "  \t" : "==\t";
        pk += r == 1 ? "      \t" : "==    \t";
      }
    for (int t = 0; t < kNauczyciele; ++t) n += kodNauczyciela(t) + "   " + std::string(5 * kLekcje, ' ');
    z.planKlas[static_cast<size_t>(d)] = k;
    z.planKlasPrzedmiotow[static_cast<size_t>(d)] = pk;
    z.planNauczycieli[static_cast<size_t>(d)] = n;
    z.wolneSale += "d" + std::to_string(d) + ".";
    for (int r = 1; r <= kLekcje; ++r) z.wolneSale += "g" + std::to_string(r) + "." + z.saleOgolne + "*";
  }
  return z;
}

}  // namespace bench
