// Random sequences of the manual operations on the small plan, in both
// views: at every step each slot's free rooms are the general rooms that no
// placed lesson of that slot holds, each once, and no room is held twice;
// taking every lesson out at the end leaves the plan as it was with every
// lesson out at the start.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/grid.h"
#include "support/planowanie_testowe.h"
#include "timetable/edycja_klas.h"
#include "timetable/pule.h"
#include "timetable/sale.h"
#include "timetable/komorki_planu.h"

namespace {

using platform::Grid;

// The free rooms of every slot against the rooms its lessons hold: the first
// fault found, empty when none.
std::string sprawdzSale(const app::Aplikacja& a) {
  const auto& s = a.szk;
  const auto& p = a.plan;
  std::set<std::string> ogolne;
  // Rooms are kept as four-character entries, so "101_102_" gives "101_" and "102_". The
  // underscore stays part of the entry, and every comparison below relies on that form.
  for (size_t i = 0; i + 4 <= s.saleOgolne.size(); i += 4) ogolne.insert(s.saleOgolne.substr(i, 4));
  const int T = static_cast<int>(s.kodyNauczycieli.size() / 4);
  for (int d = 1; d <= s.liczbaDni; ++d)
    for (int r = 1; r <= s.liczbaLekcji; ++r) {
      const std::string miejsce = "day " + std::to_string(d) + " row " + std::to_string(r) + ": ";
      const std::string lista = timetable::listaWolnychSal(p.wolneSale, d, r);
      // Checked before the list is cut up: a length such as 6 would otherwise yield a short last
      // entry and a misleading report about rooms.
      if (lista.size() % 4 != 0) return miejsce + "free list '" + lista + "' is no list of entries";
      // Multisets rather than sets, so that a room listed or held twice counts as 2 instead of
      // merging into one.
      std::multiset<std::string> wolne;
      for (size_t i = 0; i < lista.size(); i += 4) wolne.insert(lista.substr(i, 4));
      std::multiset<std::string> zajete;
      for (int t = 1; t <= T; ++t) {
        const std::string komorka = timetable::wez(p.planNauczycieli[static_cast<size_t>(d)],
                                                   timetable::komorkaNauczyciela(s, t, r), 5);
        // A teacher cell is a two-character class code followed by a three-character room. For
        // "1B101" the room part is "101", which must be in the list's entry form before it can be
        // looked up among the general rooms.
        const std::string sala = timetable::wpisSali(komorka.substr(2, 3));
        // Blank and ".." cells hold no lesson. A room outside the general list, such as the one in
        // "1A 12", is never booked, so it must not count as held.
        if (komorka.substr(0, 2) != "  " && komorka.substr(0, 2) != ".." && ogolne.count(sala)) zajete.insert(sala);
      }
      for (const std::string& x : ogolne) {
        const size_t w = wolne.count(x), z = zajete.count(x);
        // The sum must be exactly one: 0 + 0 is a lost room, 1 + 1 a room both free and held, 0 +
        // 2 a room held by two lessons.
        if (w + z != 1)
          return miejsce + "room '" + x + "' free " + std::to_string(w) + " times, held " + std::to_string(z) +
                 " times (free list '" + lista + "')";
      }
      for (const std::string& x : wolne)
        if (!ogolne.count(x)) return miejsce + "free list holds '" + x + "', no general room";
    }
  return {};
}

// A pool with each record's runs in order: a lesson given back joins its
// record's runs in another place than it left.
std::string pulaBezKolejnosci(const std::string& pula) {
  // For example "1A ab.CD CD.AB AB AB.*" becomes "1A AB AB AB.CD CD.ab.*". Only whole runs move;
  // their lengths and the order of the records still count in a comparison.
  std::string wynik;
  size_t i = 0;
  for (size_t k; (k = pula.find('*', i)) != std::string::npos; i = k + 1) {
    const std::string rekord = pula.substr(i, k - i);
    std::vector<std::string> serie;
    // Starts at 3 to pass the record's code and its blank. After a closing dot j equals the
    // record's length, so no empty run is added.
    for (size_t j = 3, e; j < rekord.size(); j = e + 1) {
      e = rekord.find('.', j);
      if (e == std::string::npos) e = rekord.size();
      serie.push_back(rekord.substr(j, e - j));
    }
    std::sort(serie.begin(), serie.end());
    wynik += rekord.substr(0, 3);
    for (const auto& x : serie) wynik += x + ".";
    wynik += "*";
  }
  return wynik + pula.substr(i);
}

// One random walk with its own plan and generator, so seeds don't affect each other. The member a
// refers into p, which must therefore be declared first. A seed repeats its walk only with the
// same compiler and standard library: the distribution's results and the order in which call
// arguments draw numbers are not fixed by the language.
struct Przebieg {
  PlanMaly p;
  app::Aplikacja& a = p.a;
  std::mt19937 los;

  explicit Przebieg(unsigned ziarno) : los(ziarno) {}
  int los_(int n) { return std::uniform_int_distribution<int>(0, n - 1)(los); }
  // The list must not be empty, since the range would then be 0 to -1. The result refers into the
  // list, so callers passing a temporary one copy the string within the same statement.
  template <class T>
  const T& jeden(const std::vector<T>& v) { return v[static_cast<size_t>(los_(static_cast<int>(v.size())))]; }

  // Each day has its own pair of grids. Both accessors look the day up on every call, so a Grid
  // reference taken before a change of day stays with the old day.
  int dzien() const { return a.zaznaczenie.biezacyDzien; }
  Grid& klasa() { return a.okno.klasa(dzien()); }
  Grid& naucz() { return a.okno.naucz(dzien()); }
  // A cell of lessons 1 to 3, where the lessons meet often enough.
  void komorka(Grid& g) {
    // Row 4 must exist, as the rows drawn are 2 to 4, and there must be a column beside the fixed
    // column 0.
    if (g.rows() < 5 || g.cols() < 2) return;
    g.selectCell(2 + los_(3), 1 + los_(g.cols() - 1));
  }
  // A teacher cell holding a lesson, when there is one.
  void komorkaZLekcja(Grid& g) {
    std::vector<std::pair<int, int>> lekcje;
    for (int r = 2; r <= 4 && r < g.rows(); ++r)
      for (int c = 1; c < g.cols(); ++c) {
        const std::string t = g.textMatrix(r, c).substr(0, 2);
        if (t.size() == 2 && t != "  " && t != "..") lekcje.emplace_back(r, c);
      }
    // With no lesson in these rows any cell will do, so typing into free teacher cells gets tried
    // as well.
    if (lekcje.empty()) return komorka(g);
    const auto& [r, c] = jeden(lekcje);
    g.selectCell(r, c);
  }
  void klawisze(Grid& g, const std::string& tekst) {
    for (char c : tekst) g.raiseKeyPress(static_cast<unsigned char>(c));
  }

  void widokKodow() {
    a.okno.ukladplan.choose();
    a.okno.ukladrecz.choose();
  }
  void widokPrzedmiotow() {
    a.okno.ukladplan.choose();
    a.okno.przedmioty.choose();
  }

  // Takes every lesson out through the codes view's Delete.
  void wszystkoWyjmij() {
    widokKodow();
    const auto& s = a.szk;
    for (int d = 1; d <= s.liczbaDni; ++d) {
      // The day is switched before the grid is fetched, otherwise the deletions would go to the
      // previous day's grid.
      if (d != dzien()) a.okno.Option3d(d).userClick();
      Grid& g = klasa();
      for (int r = 1; r < g.rows(); ++r)
        for (int c = 1; c < g.cols(); ++c) {
          const std::string t = g.textMatrix(r, c);
          if (t == "==" || t == "  " || t.empty()) continue;
          g.selectCell(r, c);
          g.raiseKeyDown(platform::vk::Delete);
        }
    }
  }

  std::string krok() {
    // The questions of an entry are answered at random.
    p.t.dialog.skrypt.clear();
    // Four answers are queued whether or not a question comes up. Clearing the script first keeps
    // unused answers of one step from reaching the next.
    for (int i = 0; i < 4; ++i) {
      if (los_(2)) p.t.dialog.tak();
      else p.t.dialog.nie();
    }
    const int tryb = a.widok.trybWidoku;
    // Cases 12 and 13 work on teacher cells and are drawn only in mode 1, where class cells take
    // subject texts instead of teacher codes.
    switch (los_(tryb == 1 ? 14 : 12)) {
      case 0:
        widokKodow();
        return "codes view";
      case 1:
        widokPrzedmiotow();
        return "subjects view";
      case 2: {
        const int d = 1 + los_(2);
        a.okno.Option3d(d).userClick();
        return "day " + std::to_string(d);
      }
      // Three labels share this branch so that entries come up three times as often as any other
      // single step and the plan fills despite the deletions.
      case 3:
      case 4:
      case 5: {
        komorka(klasa());
        if (tryb == 1) {
          // Several texts end in 101 or 102 so that lessons compete for the same general rooms;
          // the others name a room that is never booked, or none.
          const std::string t = jeden<std::string>({"mat101", "wf 102", "bio 12", "his  7", "fiz", "ang101", "po102"});
          klawisze(klasa(), t);
          klasa().raiseKeyUp(platform::vk::Return);
          return "class cell text " + t;
        }
        const std::string k = jeden<std::string>({"AB", "CD", "EF", "ab", "cd", "ef", " "});
        klawisze(klasa(), k);
        return "class cell code '" + k + "'";
      }
      case 6:
        komorka(klasa());
        klasa().raiseKeyDown(platform::vk::Delete);
        return "class cell Delete";
      case 7:
        komorka(klasa());
        klasa().raiseDblClick();
        return "class cell double click";
      case 8:
        komorka(klasa());
        klasa().userMouseUp(platform::mouse::Right, 0, 10, 10);
        return "class cell lock";
      case 9:
        if (tryb != 0) return "no clearing";
        timetable::UsuwanieDanych(a);
        klasa().setVisible(true);
        naucz().setVisible(true);
        return "day cleared";
      case 10:
        if (tryb == 0) a.okno.blokada.choose();
        else a.okno.blok.userClick();
        return "day lock";
      case 11:
        if (tryb == 0) a.okno.blokada_usun.choose();
        return "day unlock";
      case 12: {
        komorkaZLekcja(naucz());
        const std::string klasaN = naucz().textMatrix(naucz().row(), naucz().col()).substr(0, 2);
        std::string t = jeden<std::string>({"mat101", "wf 102", "bio", "ang 12", "", "", "x  7"});
        // Two of the seven texts are empty and stand for the class code plus a room: in a 1B cell
        // this types "1B 12", "1B   " with a blank room, or "1B0 7".
        if (t.empty()) t = klasaN + jeden<std::string>({" 12", "   ", "0 7"});
        naucz().raiseGotFocus();
        klawisze(naucz(), t);
        naucz().raiseKeyPress(platform::vk::Return);
        naucz().raiseKeyUp(platform::vk::Return);
        return "teacher cell text " + t;
      }
      default:
        komorkaZLekcja(naucz());
        if (los_(2)) naucz().raiseKeyDown(platform::vk::Delete);
        else naucz().raiseDblClick();
        return "teacher cell room out";
    }
  }
};

TEST(SaleWlasnosci, RandomManualEntryKeepsEveryRoomFreeOrHeldOnceAndTakingAllOutRestoresThePlan) {
  for (unsigned ziarno = 1; ziarno <= 60; ++ziarno) {
    Przebieg q(ziarno);
    // The small plan starts with lessons placed, so they are taken out first; the state at the end
    // can then be compared with an equally empty plan.
    q.wszystkoWyjmij();
    ASSERT_EQ(sprawdzSale(q.a), "") << "seed " << ziarno << " before the sequence";
    const Migawka pusty = migawkaBezKolejnosciSal(q.a);
    std::vector<std::string> historia;
    for (int i = 0; i < 200; ++i) {
      historia.push_back(q.krok());
      // Checking after every step ties a fault to the step that caused it, not to a later one.
      const std::string blad = sprawdzSale(q.a);
      if (!blad.empty()) {
        std::string h;
        // The size is tested before subtracting because size_t would wrap round with fewer than
        // ten steps. After step 57 there are 58 entries and the last ten, 48 to 57, are printed.
        for (size_t j = historia.size() > 10 ? historia.size() - 10 : 0; j < historia.size(); ++j)
          h += "  " + historia[j] + "\n";
        FAIL() << "seed " << ziarno << " step " << i << ": " << blad << "\nlast steps:\n" << h;
      }
    }
    q.p.t.dialog.skrypt.clear();
    q.wszystkoWyjmij();
    EXPECT_EQ(sprawdzSale(q.a), "") << "seed " << ziarno;
    const Migawka po = migawkaBezKolejnosciSal(q.a);
    // Fatal on a mismatch, since the loop below indexes both snapshots by the same i.
    ASSERT_EQ(po.teksty.size(), pusty.teksty.size());
    for (size_t i = 0; i < po.teksty.size(); ++i) {
      std::string x = po.teksty[i], y = pusty.teksty[i];
      if (i == 18 || i == 19) {  // the pools
        x = pulaBezKolejnosci(x);
        y = pulaBezKolejnosci(y);
      }
      // Cells here are seven characters wide. Where the starting plan has a free cell, its text is
      // copied over the final one, so a leftover "wf 101" is ignored while every other cell is
      // still compared. Equal sizes keep the offsets aligned; strings of different size go
      // uncorrected to the comparison and fail there.
      if (i < 18 && i % 3 == 1 && x.size() == y.size()) {
        // A free cell keeps the note typed into it in the subjects view.
        for (size_t c = 0; c + 7 <= y.size(); c += 7)
          if (y.compare(c, 7, "==    \t") == 0) x.replace(c, 7, y, c, 7);
      }
      EXPECT_EQ(x, y) << "seed " << ziarno << ", string " << i;
    }
    EXPECT_EQ(po.lekcje, pusty.lekcje) << "seed " << ziarno;
  }
}

}  // namespace
