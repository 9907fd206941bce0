/*
 * Writes the overtime statements as TAB-separated text, each teacher's record giving two header
 * lines, six week lines and a month line. zakresEksportu chooses the teachers and PlikExela
 * narrows that range to the records that exist. Empty and zero values become a blank, so the
 * number of fields in a week line does not change.
 */
#include "overtime/eksport_godzin.h"

#include <algorithm>

#include "overtime/pola.h"

namespace overtime {

namespace {

constexpr char kTab = '\t';
constexpr char kKoniecWiersza = '\r';

// A value of a text field: trimmed, " " when its value is 0.
std::string wartoscLubSpacja(const std::string& pole) {
  return wartoscPola(pole) == 0 ? " " : pokazPole(pole);
}

}  // namespace

ZakresEksportu zakresEksportu(const Nadgodziny& n, bool panelPokazany, bool od71Wybrane) {
  if (!panelPokazany) return {1, n.liczbaWZestawieniu};
  // With fewer than 71 teachers this range is empty and PlikExela returns an empty text.
  if (od71Wybrane) return {71, n.liczbaWZestawieniu};
  return {1, std::min(70, n.liczbaWZestawieniu)};
}

std::string PlikExela(const Nadgodziny& n, int od, int doN) {
  std::string out;
  if (n.liczbaWZestawieniu < 1 || static_cast<int>(n.rozliczenia.size()) < 2) return out;
  // Teachers are counted from 1 and element 0 is passed over, so the last usable index is the size
  // less one.
  const int ostatni = std::min(n.liczbaWZestawieniu, static_cast<int>(n.rozliczenia.size()) - 1);
  od = std::max(od, 1);
  doN = std::min(doN, ostatni);
  // The weeks are dated alike in every record; teacher 1's tell which.
  const RozliczenieNauczyciela& pierwszy = n.rozliczenia[1];
  for (int i = od; i <= doN; ++i) {
    const RozliczenieNauczyciela& r = n.rozliczenia[static_cast<size_t>(i)];
    out += pokazPole(r.nazwisko) + kTab + pokazPole(r.miesiac) + kTab + pokazPole(r.dataZestawienia) + kTab +
           std::to_string(n.liczbaWZestawieniu) + kKoniecWiersza;
    out += std::to_string(r.wymiar) + kTab + std::to_string(r.etat) + kTab + std::to_string(r.dniPracy) +
           kKoniecWiersza;
    for (int l = 1; l <= 6; ++l) {
      const size_t t = static_cast<size_t>(l - 1);
      const bool datowany = tydzienDatowany(pierwszy, l);
      out += datowany ? pokazPole(r.odDo[t]) : std::string(" ");
      for (int d = 1; d <= 6; ++d) {
        const auto k = static_cast<size_t>(RozliczenieNauczyciela::indeks(l, d));
        if (!datowany) {
          // An undated week still writes its four fields a day, which keeps the later columns in
          // place: 1 + 6 * 4 + 6 = 31 fields in either case.
          for (int p = 0; p < 4; ++p) out += std::string(1, kTab) + " ";
          continue;
        }
        const std::string pl = tekstPl(r.lekcjePlanowane[k]);
        out += kTab;
        out += pokazPole(r.zwolnienia[k]).size() == 2 ? "zw" : " ";
        out += kTab;
        out += pl.empty() ? " " : pl;
        out += kTab + wartoscLubSpacja(r.kolka[k]);
        out += kTab + wartoscLubSpacja(r.zastepstwa[k]);
      }
      for (const std::string* pole : {&r.sumaPlk[t], &r.sumaK[t], &r.sumaZ[t], &r.nadgodzinyPlk[t],
                                       &r.nadgodzinyZ[t], &r.nadgodzinyRazem[t]})
        out += kTab + (datowany ? wartoscLubSpacja(*pole) : std::string(" "));
      out += kKoniecWiersza;
    }
    // 28 TABs put the three month values in fields 29 to 31, under the weekly nadgodzinyPlk,
    // nadgodzinyZ and nadgodzinyRazem.
    out += std::string(28, kTab);
    out += wartoscLubSpacja(r.nadgodzinyPlk[6]) + kTab + wartoscLubSpacja(r.nadgodzinyZ[6]) + kTab +
           wartoscLubSpacja(r.nadgodzinyRazem[6]) + kKoniecWiersza;
  }
  return out;
}

}  // namespace overtime
