/*
 * Takes one typed lesson code through lookup, questions, change and redraw. wpisLekcji has
 * znajdzMiejsce describe the cell, puts the questions in a fixed order, and calls wpiszLekcje once
 * none was answered "Nie"; pokazZmiane then draws from the returned ZmianaWpisu. The steps share
 * a.zaznaczenie: wpis holds the code being entered, staryKod the lesson already there, and
 * okienkoGora and okienkoDol are overwritten by each gap calculation, so they must be read before
 * the next one.
 */
#include "timetable/wpis_lekcji.h"

#include "platform/cp1250.h"
#include "platform/errors.h"
#include "app/aplikacja.h"
#include "shell/sloty.h"
#include "timetable/ulozone_lekcje.h"
#include "timetable/pule.h"
#include "timetable/komorki_planu.h"

namespace timetable {

using platform::kod48;
using platform::znak48;
using shell::liczba;
using shell::szukaj;
using shell::wstaw;
using shell::wytnij;

void okienkaNauczyciela(app::Aplikacja& a, int d, int r, long S, int k) {
  const Okienka o = okienka(a, d, r, S, k);
  a.zaznaczenie.okienkoGora = o.gora;
  a.zaznaczenie.okienkoDol = o.dol;
}

// 1 gives " okienko", 2 to 4 " okienka", and everything else, 0 included, " okienek". The leading
// blank lets callers append the word straight to the number.
std::string slowoOkienka(int n) {
  if (n == 1) return " okienko";
  if (n > 1 && n < 5) return " okienka";
  return " okienek";
}

void odmianaOkienka(app::Aplikacja& a, int n) { a.zaznaczenie.slowoOkienko = slowoOkienka(n); }

namespace {

const std::string CRLF = "\r\n";

}  // namespace

void pokazZmiane(app::Aplikacja& a, int d, const ZmianaWpisu& z) {
  auto& o = a.okno;
  auto& w = a.zaznaczenie;
  platform::Grid& na = o.naucz(d);
  // The pool comes from the change itself, so it replaces the one wpisLekcji stored before the
  // lesson moved.
  w.pulaBiezacejKlasy = z.pulaKlasy;
  w.staryKod.clear();
  if (w.usuwanieSeryjne != -1) o.Text3.setText(z.pulaKlasy);
  // Column 0 or a column outside the grid has no cell to draw and is skipped. The old cell is
  // blanked before the new one is written: when both are the same column, the reverse order would
  // wipe the new text.
  if (z.kolumnaStara > 0 && z.kolumnaStara < na.cols()) {
    na.setCol(z.kolumnaStara);
    na.setTextMatrix(z.R, z.kolumnaStara, "  ");
  }
  if (z.kolumnaNowa > 0 && z.kolumnaNowa < na.cols()) {
    na.setCol(z.kolumnaNowa);
    na.setTextMatrix(z.R, z.kolumnaNowa, z.C);
  }
  o.klasa(d).setTextMatrix(z.R, z.kolumna, z.tekstKlasy);
  // Nothing placed any more: the class data may change again.
  if (z.nicNieUlozone) {
    o.dostepDoDanychKlas(true);
  }
}

void wpisLekcji(app::Aplikacja& a, int d) {
  platform::step([&] {
    auto& o = a.okno;
    const auto& s = a.szk;
    const auto& p = a.plan;
    auto& w = a.zaznaczenie;
    platform::Grid& kl = o.klasa(d);
    platform::Grid& na = o.naucz(d);

    // The cell, the class and the new teacher.
    const int R = kl.row();
    na.setRow(R);
    const int kolumna = kl.col();
    const MiejsceWpisu m = znajdzMiejsce(a, d, R, kolumna, w.wpis);
    // These fields are set before any check, so they describe the selected cell even when the
    // entry is refused.
    w.pozycjaPrzedmiotu = m.pozycjaPrzedmiotu;
    w.staryKod = m.staryKod;
    w.pozycjaKlasy = m.pozycjaKlasy;
    w.pulaBiezacejKlasy = m.pulaKlasy;
    const auto tekst = [&](const std::string& x) { kl.setTextMatrix(R, kolumna, x); };

    // A group code of a teacher busy at this row takes the cell's lesson out.
    if (grupaZajetegoNauczyciela(m, w.wpis)) {
      a.zapytaj(m.N + CRLF + platform::cp1250("ma już lekcję ."), 0);
      // "==" is the code for taking a lesson out. It skips both the busy check and the
      // free-teacher checks below, so control goes on to the old lesson's gap question.
      w.wpis = "==";
    }

    // Busy or unavailable teacher.
    if (!m.T.empty() && w.wpis != "==" && m.T != "  ") {
      // The caller already wrote the typed code into the cell, so a refusal must put the old text
      // back. T is the teacher's entry at this row: two blanks mean free, ".." a day off, other
      // text a lesson.
      tekst(w.staryKod.empty() ? "==" : w.staryKod);
      na.setEnabled(false);
      w.wpis.clear();
      a.zapytaj(m.N + CRLF + (m.T == ".." ? std::string("        ma wolne.") : platform::cp1250("        ma lekcję.")), 0);
      na.setEnabled(true);
      return;
    }

    const std::string B = w.staryKod.empty() ? "==" : w.staryKod;
    const auto odmowa = [&](const std::string& x) {
      tekst(x);
      w.wpis.clear();
    };

    // The checks for a real teacher free at this row.
    if (w.wpis != "==" && m.t > 0 && m.T == "  ") {
      // Lessons without a room.
      const int bezSali = kod48(wez(p.lekcjeBezSali, m.Q, 1)[0]);
      // The question stands last in the condition, so it appears only when the limit is reached.
      // With a limit of 2 and 2 such lessons already there, it asks about number 3.
      if (m.flaga == '0' && bezSali >= s.limitBezSali &&
          a.zapytaj(liczba(bezSali + 1) + " nauczyciel bez sali." + CRLF + platform::cp1250("       Czy wprowadzić ?"), -1) == 0) {
        tekst(B);
        kl.setRow(R);
        w.wpis.clear();
        return;
      }
      // Rooms.
      if (m.flaga == '1' && kod48(wez(p.zajeteSale, m.Q, 1)[0]) >= s.liczbaSal && m.O == 0 &&
          a.zapytaj("      Brak sali." + CRLF + platform::cp1250("Czy wprowadzić ?"), -1) == 0) {
        tekst(B);
        // Moves on to the next row and wraps at the end: with 8 lessons, row 3 leads to 4 and row
        // 8 to 1.
        kl.setRow(R == s.liczbaLekcji ? 1 : R + 1);
        w.wpis.clear();
        return;
      }
      // The class and its groups.
      if (klasaMaLekcje(a, d, m, w.wpis)) {
        tekst(B);
        a.zapytaj(platform::cp1250(" Klasa ma lekcję."), 0);
        w.wpis.clear();
        return;
      }
      // Gaps of the new teacher.
      if (szukaj(w.pulaBiezacejKlasy, w.wpis) > 0) {
        okienkaNauczyciela(a, d, R, m.S, 1);
        // During a whole-day removal (-1) no gap question is asked. Otherwise one gap is enough to
        // ask; the direction without a gap leaves its line empty.
        if ((w.okienkoGora > 0 || w.okienkoDol > 0) && w.usuwanieSeryjne != -1) {
          std::string dol, gora;
          if (w.okienkoDol > 0) dol = liczba(w.okienkoDol) + slowoOkienka(w.okienkoDol) + platform::cp1250(" w dół.");
          if (w.okienkoGora > 0) gora = liczba(w.okienkoGora) + slowoOkienka(w.okienkoGora) + platform::cp1250(" w górę.");
          if (a.zapytaj(gora + CRLF + dol, -1) == 0) {
            odmowa(B);
            return;
          }
        }
      }
    }

    // The old lesson: its teacher and the gap its removal leaves.
    if (!w.staryKod.empty()) {
      // An old code that could not be matched only has its grid text blanked; the entry ends
      // before wpiszLekcje.
      if (m.staryNieznany) {
        w.staryKod.clear();
        tekst("  ");
        w.wpis.clear();
        return;
      }
      // Called with 0, this gives distances instead of gaps and replaces the values used for the
      // new teacher above.
      okienkaNauczyciela(a, d, R, m.SStary, 0);
      if (w.okienkoGora > 0 && w.okienkoDol > 0 && w.usuwanieSeryjne != -1) {
        // Both distances must be positive, as a lesson at the edge of the teacher's day leaves no
        // gap. Removing row 3 between lessons at rows 2 and 5 gives distances 1 and 2, so 1 + 2 -
        // 1 = 2 free periods, rows 3 and 4.
        const int g = w.okienkoGora + w.okienkoDol - 1;
        odmianaOkienka(a, g);
        if (a.zapytaj(liczba(g) + w.slowoOkienko + ".", -1) == 0) {
          odmowa(w.staryKod);
          return;
        }
      }
    }

    // Every question is answered: the change, then the grids.
    const ZmianaWpisu z = wpiszLekcje(a, d, R, kolumna, w.wpis);
    // The change can still be refused after all the questions; the cell then shows the text the
    // refusal returned.
    if (z.odmowa != Odmowa::Brak) {
      odmowa(z.tekstKlasy);
      return;
    }
    pokazZmiane(a, d, z);
  });
}

}  // namespace timetable
