/*
 * Tells whether lessons are placed by looking at the length of the class pool and at the room
 * counters instead of scanning the plan. planPusty holds the variants and the two document-wide
 * tests call it with a fixed form; the last two functions read a single cell.
 */
#include "timetable/ulozone_lekcje.h"

#include <algorithm>

#include "timetable/komorki_planu.h"
#include "timetable/pule.h"

namespace timetable {

bool planPusty(const school_data::DaneSzkoly& s, const Plan& p, FormaPlanuPustego forma) {
  // Equal length is taken to mean that no item has left the pool.
  const bool pelne = static_cast<long>(p.pulaKlas.size()) == s.pelnaDlugoscPuli;
  // Every room counter of every slot at zero (the manual entry asks after
  // each lesson, so no string of zeros is built to compare with).
  const auto wolne = [&] {
    const size_t n = static_cast<size_t>(s.liczbaLekcji) * static_cast<size_t>(s.liczbaDni);
    // 8 lessons on 5 days need exactly 40 counters; a string of another length, such as an empty
    // one, does not pass as free.
    return p.zajeteSale.size() == n && std::all_of(p.zajeteSale.begin(), p.zajeteSale.end(), [](char c) { return c == '0'; });
  };
  switch (forma) {
    case FormaPlanuPustego::Pelna: return p.pulaKlas.empty() || p.zajeteSale.empty() || (pelne && wolne());
    case FormaPlanuPustego::BezPustychSal: return p.pulaKlas.empty() || (pelne && wolne());
    case FormaPlanuPustego::PelnePuleIWolneSale: return pelne && wolne();
    case FormaPlanuPustego::SaleWolne: return wolne();
    case FormaPlanuPustego::PulePelne: return p.pulaKlas.empty() || pelne;
    case FormaPlanuPustego::PrzebudowaNauczycieli:
      return ((s.pelnaDlugoscPuli > 0 && p.pulaKlas.empty()) || pelne) && wolne();
  }
  return false;
}

bool lekcjaUlozona(const Dokument& dok) {
  // The test for an empty string is needed because SaleWolne fails on missing counters, and the
  // negation would report a lesson.
  return !dok.plan.zajeteSale.empty() && !planPusty(dok.szk, dok.plan, FormaPlanuPustego::SaleWolne);
}

bool nicNieUmieszczono(const Dokument& dok) {
  return planPusty(dok.szk, dok.plan, FormaPlanuPustego::PelnePuleIWolneSale);
}

bool lekcjaWPlanie(const Dokument& dok, int d, int r, int k) {
  // A closed cell counts as no lesson, like a free one.
  return !wolnaLubZamknieta(wez(dok.plan.planKlas[static_cast<size_t>(d)], komorkaKlasy(dok.szk, r, k), 2));
}

std::string komorkaPlanuNauczycieli(const Dokument& dok, int d, int r, int c) {
  // Column c is the teacher number, which komorkaNauczyciela takes before the row. A cell outside
  // the string throws in wez.
  return wez(dok.plan.planNauczycieli[static_cast<size_t>(d)], komorkaNauczyciela(dok.szk, c, r), 5);
}

}  // namespace timetable
