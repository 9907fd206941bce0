/*
 * Turns the fixed-width plan strings into tab-separated rows for the workbook. The builders walk
 * the days, then 13 rows a day, then the columns, and cut each cell at a computed position counted
 * from 1. Rows past the lesson count are fillers, so that each day takes the same number of rows.
 * The class text is built first and tekstKlasPrzedmiotow appends the subject rows to it, while the
 * teacher text stands alone.
 */
#include "files_output/eksport.h"

#include <tuple>

#include "files_output/wydruki.h"
#include "platform/cp1250.h"
#include "platform/errors.h"
#include "shell/sloty.h"
#include "timetable/komorki_planu.h"
#include "timetable/sale.h"

namespace files_output {

namespace {

constexpr const char* kCRLF = "\r\n";
constexpr const char* kLFCR = "\n\r";
constexpr char kPunkt = static_cast<char>(149);

// Keeps the day loops within 1 to 6: a count of 8 gives 6, and a negative one gives no day at all.
int dni(const school_data::DaneSzkoly& s) { return std::min(std::max(s.liczbaDni, 0), 6); }

// The free rooms of day d and row r in wolneSale: between the first "." after
// the marker "g" & r (searched from the marker "d" & d) and the next "*".
std::string wolneSaleLekcji(const std::string& wolne, int d, int r) {
  // Positions count from 1, and 0 means not found. In "d1g1.101_*g2.205_*", day 1 and row 2 find
  // the dot at 13 and the star at 18, so the 4 characters "205_" come back. A missing marker gives
  // an empty text.
  const long od = shell::szukaj(wolne, "d" + std::to_string(d));
  if (od == 0) return {};
  const long g = shell::szukaj(wolne, "g" + std::to_string(r), od);
  if (g == 0) return {};
  const long kropka = shell::szukaj(wolne, ".", g);
  if (kropka == 0) return {};
  const long gwiazdka = shell::szukaj(wolne, "*", kropka);
  if (gwiazdka == 0) return {};
  return shell::srodek(wolne, kropka + 1, gwiazdka - kropka - 1);
}

}  // namespace

std::string nazwaPrzedmiotu(const std::string& przedmiot, const TabelaPrzedmiotow& przedmioty) {
  std::string w = przedmiot;
  // The search goes on after a match, so later rows are compared with the name just put in. With
  // the row (Matematyka, MAT), "mat" gives "MATEMATYKA"; a text without a match returns as it
  // came.
  for (size_t i = 1; i <= 30 && i < przedmioty.size() && !przedmioty[i].second.empty(); ++i)
    if (platform::upper(w) == platform::upper(przedmioty[i].second)) w = platform::upper(przedmioty[i].first);
  return w;
}

std::pair<std::string, std::string> podzielKomorke(const std::string& c) {
  // "MAT12" fails at M, A and T and splits at index 3 into "MAT" and "12". "WF0" has no tail above
  // 0, so it stays whole with an empty room.
  for (size_t i = 0; i < c.size(); ++i)
    if (shell::wartosc(std::string_view(c).substr(i)) > 0) return {c.substr(0, i), c.substr(i)};
  return {c, std::string()};
}

std::string tekstKlas(const school_data::DaneSzkoly& s, const timetable::Plan& p, int liczbaKlas) {
  const int C = s.liczbaKolumnKlas(), L = s.liczbaLekcji, S = s.liczbaSal;
  std::string w = std::to_string(C) + "\t" + std::to_string(liczbaKlas) + kLFCR;
  w += std::to_string(s.liczbaNauczycieliT()) + kLFCR;
  w += std::to_string(S) + kLFCR;
  const long dl = 3L * C;
  for (int d = 1; d <= dni(s); ++d) {
    const std::string& plan = p.planKlas[static_cast<size_t>(d)];
    for (int r = 0; r < kWierszeDnia; ++r) {
      const bool wypelniacz = r > L;
      std::string wiersz;
      for (int k = 1; k <= C; ++k) {
        std::string c = "-";
        if (!wypelniacz) {
          // A cell takes 3 characters, of which 2 are read, and a row takes 3 * C. With C = 4, row
          // 2 and column 3 start at 24 + 9 - 2 = 31.
          c = shell::przytnij(timetable::wez(plan, r * dl + 3L * k - 2, 2));
          // Row 0 holds the class headings and keeps its case, since an upper-case letter there
          // marks a whole-class column.
          if (r > 0) c = platform::upper(c);
          if (c.empty() || c.compare(0, 2, "==") == 0) c = "-";
        }
        if (k > 1) wiersz += "\t";
        wiersz += c;
      }
      if (wypelniacz) {
        wiersz += "\t" + std::to_string(S);
      } else if (r > 0) {
        // zajeteSale has one character per lesson, L to a day: with L = 8, day 2 and row 3 read
        // character 11. Row 0 has no entry there, so it gets no count of free rooms.
        const int zajete = platform::kod48(timetable::wez(p.zajeteSale, static_cast<long>(L) * (d - 1) + r, 1)[0]);
        wiersz += "\t" + shell::liczba(S - zajete);
      }
      w += wiersz + kCRLF;
    }
  }
  return w;
}

std::string wierszePrzedmiotow(const school_data::DaneSzkoly& s, const timetable::Plan& p,
                               const TabelaPrzedmiotow& przedmioty, const std::vector<std::string>& pokoje) {
  const int C = s.liczbaKolumnKlas(), L = s.liczbaLekcji, S = s.liczbaSal;
  std::string w;
  for (int d = 1; d <= dni(s); ++d) {
    const std::string& plan = p.planKlas[static_cast<size_t>(d)];
    const std::string& przed = p.planKlasPrzedmiotow[static_cast<size_t>(d)];
    // The whole-class columns of the day: an upper-case class letter.
    std::vector<int> kolumny;
    for (int k = 1; k <= C; ++k) {
      const auto litera = static_cast<unsigned char>(timetable::wez(plan, 3L * k - 1, 1)[0]);
      if (platform::isLetter(litera) && platform::upper(litera) == litera) kolumny.push_back(k);
    }
    for (int r = 0; r < kWierszeDnia; ++r) {
      const bool wypelniacz = r > L;
      std::string wiersz;
      for (size_t i = 0; i < kolumny.size(); ++i) {
        const int k = kolumny[i];
        std::string przedmiot, sala;
        if (!wypelniacz) {
          // Cells are 7 characters wide here, with 6 read: for C = 4, row 2 and column 3 start at
          // 56 + 21 - 6 = 71.
          std::string c = timetable::wez(przed, 7L * (r * C) + 7L * k - 6, 6);
          if (r == 0) {
            przedmiot = shell::przytnij(c);
          } else {
            std::tie(przedmiot, sala) = podzielKomorke(shell::przytnij(platform::upper(c)));
          }
        }
        if (przedmiot.empty() || przedmiot.compare(0, 2, "==") == 0) przedmiot = "-";
        if (r > 0 && !wypelniacz) przedmiot = nazwaPrzedmiotu(przedmiot, przedmioty);
        if (r > 0 && shell::wartosc(sala) == 0) sala = "-";
        wiersz += przedmiot + "\t" + sala;
        if (i + 1 < kolumny.size()) wiersz += "\t";
      }
      if (S > 0) {
        // The label is r - 1, so row 1 is labelled 0; the heading row leaves it empty.
        wiersz += "\t" + (r == 0 ? std::string() : std::to_string(r - 1)) + "\t";
        const std::string wolne = r == 0 || wypelniacz ? std::string() : wolneSaleLekcji(p.wolneSale, d, r);
        for (int j = 0; j < S; ++j) {
          if (j > 0) wiersz += "\t";
          const std::string pokoj = static_cast<size_t>(j) < pokoje.size() ? pokoje[static_cast<size_t>(j)] : "";
          // A room is looked up by the last 3 characters of its name and "_", so "Sala 101" is
          // sought as "101_". The mark is set when the free list lacks it. Filler rows keep their
          // empty cells, so the number of columns holds.
          if (r == 0) wiersz += pokoj;
          else if (!wypelniacz && !timetable::maSale(wolne, shell::wPrawo(pokoj, 3) + "_")) wiersz += kPunkt;
        }
      }
      w += wiersz + kCRLF;
    }
  }
  return w;
}

std::string tekstKlasPrzedmiotow(const std::string& excelKlasy, const school_data::DaneSzkoly& s,
                                 const timetable::Plan& p, const TabelaPrzedmiotow& przedmioty,
                                 const std::vector<std::string>& pokoje) {
  return excelKlasy + kLFCR + wierszePrzedmiotow(s, p, przedmioty, pokoje);
}

std::string tekstNauczycieli(const school_data::DaneSzkoly& s, const timetable::Plan& p) {
  const int T = s.liczbaNauczycieliT(), L = s.liczbaLekcji;
  // Thrown before any text is built, so tabele leaves the stored excelNauczyciele as it was.
  if (T == 0 || s.nazwiskaNauczycieli.size() < 23)
    throw platform::RuntimeError(platform::err::InvalidCall, "no teachers to export");
  std::string w = wierszeNazwiskIGodzin(s);
  for (int d = 1; d <= dni(s); ++d) {
    const std::string& plan = p.planNauczycieli[static_cast<size_t>(d)];
    for (int r = 0; r < kWierszeDnia; ++r) {
      std::string wiersz;
      for (int t = 1; t <= T; ++t) {
        std::string c = "-";
        if (r <= L) {
          // This plan is stored teacher by teacher, each with L + 1 rows of 5 characters. With L =
          // 8, teacher 2 and row 3 start at 9 * 5 + 15 + 1 = 61.
          c = platform::upper(shell::przytnij(timetable::wez(plan, (L + 1L) * (5L * t - 5) + 5L * r + 1, 5)));
          if (c.empty() || c.compare(0, 2, "..") == 0) c = "-";
        }
        if (t > 1) wiersz += "\t";
        wiersz += c;
      }
      w += wiersz + kCRLF;
    }
  }
  return w + kCRLF;
}

}  // namespace files_output
