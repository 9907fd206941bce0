/*
 * Recomputes week and month totals inside the records and returns a Przeliczenie listing the texts
 * to show. The totals live in text fields, so each step reads numbers back from fields that
 * earlier steps wrote: week sums first, then the week's overtime, then the month. przeliczTydzien
 * handles lessons and clubs, przeliczZastepstwa handles substitutions, and each uses the other's
 * stored result for the week's whole overtime. przeliczWszystkich starts all teachers' dated weeks
 * afresh from the timetable and the typed clubs. Zeros are blanked before a field is shown, which
 * does not disturb later sums because blanks count as 0.
 */
#include "overtime/przeliczenia.h"

#include <algorithm>

#include "overtime/pola.h"

namespace overtime {

namespace {

constexpr size_t kSzerokoscSumy = 3;       // sumaPlk, sumaK, sumaZ, nadgodzinyPlk
constexpr size_t kSzerokoscNadgodzin = 2;  // nadgodzinyZ, nadgodzinyRazem

size_t tydzien(int w) { return static_cast<size_t>(w - 1); }
size_t dzien(int w, int d) { return static_cast<size_t>(RozliczenieNauczyciela::indeks(w, d)); }
// Zero-based place of the month in the arrays of seven; weeks 1..6 take places 0..5.
constexpr size_t kMiesiac = 6;

// Copies the text as it is at the call, so wyczyscZero has to run on the field beforehand.
void pokaz(Przeliczenie& p, int w, int k, const std::string& pole) {
  p.komorki.push_back({w, k, pokazPole(pole)});
}

// The month's overtime from pl and k, and its whole overtime.
void miesiacPlk(RozliczenieNauczyciela& r) {
  // Undated weeks are summed too, with whatever their fields hold. Zero totals are written as "0";
  // blanking them is left to the callers.
  long plk = 0, razem = 0;
  for (int w = 1; w <= 6; ++w) {
    plk += wartoscPola(r.nadgodzinyPlk[tydzien(w)]);
    razem += wartoscPola(r.nadgodzinyRazem[tydzien(w)]);
  }
  wpiszLiczbe(r.nadgodzinyPlk[kMiesiac], plk, kSzerokoscSumy);
  wpiszLiczbe(r.nadgodzinyRazem[kMiesiac], razem, kSzerokoscNadgodzin);
}

// Copies a week total into a narrower overtime field: the number whole.
void przepisz(std::string& do_, const std::string& z, size_t szerokosc) {
  // A blank total stays blank here, whereas going through wpiszLiczbe would make it "0".
  const std::string t = pokazPole(z);
  if (t.empty()) {
    do_.assign(szerokosc, ' ');
  } else {
    do_ = t;
    if (do_.size() < szerokosc) do_.resize(szerokosc, ' ');
  }
}

}  // namespace

Przeliczenie przeliczTydzien(RozliczenieNauczyciela& r, int R) {
  Przeliczenie p;
  if (R < 1 || R > 6) return p;
  const size_t t = tydzien(R);
  const bool datowany = tydzienDatowany(r, R);
  if (datowany) {
    // sumaK is the running total of the loop below, so it must start blank or the previous result
    // would be added again.
    r.sumaK[t].assign(kSzerokoscSumy, ' ');
    r.sumaPlk[t].assign(kSzerokoscSumy, ' ');
    double s = 0;
    for (int d = 1; d <= 6; ++d) {
      // Brings in the substitution hours that przeliczZastepstwa left in sumaZ, so that the week's
      // whole overtime below counts them.
      przepisz(r.nadgodzinyZ[t], r.sumaZ[t], kSzerokoscNadgodzin);
      const long k = wartoscPola(r.kolka[dzien(R, d)]);
      wpiszLiczbe(r.sumaK[t], wartoscPola(r.sumaK[t]) + k, kSzerokoscSumy);
      // Clubs go into this sum as well as into sumaK: 20.5 lessons and 2 clubs make 22.5, which is
      // written as 23.
      s += static_cast<double>(r.lekcjePlanowane[dzien(R, d)]) + static_cast<double>(k);
    }
    // A total ending in one half is rounded up.
    wpiszLiczbe(r.sumaPlk[t], najblizsza(s + 0.001), kSzerokoscSumy);
    // The total is raised to the smaller of etat and wymiar: with both at 18, a week of 16 counts
    // as 18 and gives no overtime.
    const long dolna = std::min<long>(r.etat, r.wymiar);
    if (wartoscPola(r.sumaPlk[t]) < dolna) wpiszLiczbe(r.sumaPlk[t], dolna, kSzerokoscSumy);
    wyczyscZero(r.sumaPlk[t]);
    wyczyscZero(r.sumaK[t]);
    pokaz(p, R, 25, r.sumaPlk[t]);
    pokaz(p, R, 26, r.sumaK[t]);
  }
  r.nadgodzinyPlk[t].assign(kSzerokoscSumy, ' ');
  // Below the obligatory hours the field stays blank. Otherwise a total of 23 against a wymiar of
  // 18 gives 5, and a shortfall gives 0. On an undated week sumaPlk is used as it already stands.
  if (r.etat >= r.wymiar) {
    const long n = najblizsza(static_cast<double>(wartoscPola(r.sumaPlk[t]) - r.wymiar));
    wpiszLiczbe(r.nadgodzinyPlk[t], std::max(0L, n), kSzerokoscSumy);
  }
  wyczyscZero(r.nadgodzinyPlk[t]);
  pokaz(p, R, 28, r.nadgodzinyPlk[t]);
  wpiszLiczbe(r.nadgodzinyRazem[t], wartoscPola(r.nadgodzinyPlk[t]) + wartoscPola(r.nadgodzinyZ[t]),
              kSzerokoscNadgodzin);
  wyczyscZero(r.nadgodzinyRazem[t]);
  pokaz(p, R, 30, r.nadgodzinyRazem[t]);

  // Has to follow the week's own overtime fields, which it adds up. The month's nadgodzinyZ is not
  // summed here, only blanked if zero and shown; przeliczZastepstwa computes it.
  miesiacPlk(r);
  wyczyscZero(r.nadgodzinyPlk[kMiesiac]);
  wyczyscZero(r.nadgodzinyZ[kMiesiac]);
  wyczyscZero(r.nadgodzinyRazem[kMiesiac]);
  p.razem[1] = pokazPole(r.nadgodzinyPlk[kMiesiac]);
  p.razem[2] = pokazPole(r.nadgodzinyZ[kMiesiac]);
  p.razem[3] = pokazPole(r.nadgodzinyRazem[kMiesiac]);
  p.kolumnaZero = !datowany;
  return p;
}

Przeliczenie przeliczZastepstwa(RozliczenieNauczyciela& r, int R) {
  Przeliczenie p;
  // An undated or out-of-range week leaves the record untouched and reports nothing to show.
  if (R < 1 || R > 6 || !tydzienDatowany(r, R)) return p;
  const size_t t = tydzien(R);
  long z = 0;
  for (int d = 1; d <= 6; ++d) z += wartoscPola(r.zastepstwa[dzien(R, d)]);
  wpiszLiczbe(r.sumaZ[t], z, kSzerokoscSumy);
  wyczyscZero(r.sumaZ[t]);
  // Every substitution hour is an overtime hour.
  przepisz(r.nadgodzinyZ[t], r.sumaZ[t], kSzerokoscNadgodzin);
  pokaz(p, R, 27, r.sumaZ[t]);
  pokaz(p, R, 29, r.nadgodzinyZ[t]);
  // Uses the stored nadgodzinyPlk, so a change to lessons or clubs needs przeliczTydzien as well.
  wpiszLiczbe(r.nadgodzinyRazem[t], wartoscPola(r.nadgodzinyPlk[t]) + wartoscPola(r.nadgodzinyZ[t]),
              kSzerokoscNadgodzin);
  // Summed only after week R's two fields are written, so the month includes their new values.
  long mz = 0, mr = 0;
  for (int w = 1; w <= 6; ++w) {
    mz += wartoscPola(r.nadgodzinyZ[tydzien(w)]);
    mr += wartoscPola(r.nadgodzinyRazem[tydzien(w)]);
  }
  wpiszLiczbe(r.nadgodzinyZ[kMiesiac], mz, kSzerokoscNadgodzin);
  wpiszLiczbe(r.nadgodzinyRazem[kMiesiac], mr, kSzerokoscNadgodzin);
  wyczyscZero(r.nadgodzinyRazem[t]);
  pokaz(p, R, 30, r.nadgodzinyRazem[t]);
  wyczyscZero(r.nadgodzinyZ[kMiesiac]);
  wyczyscZero(r.nadgodzinyRazem[kMiesiac]);
  p.razem[2] = pokazPole(r.nadgodzinyZ[kMiesiac]);
  p.razem[3] = pokazPole(r.nadgodzinyRazem[kMiesiac]);
  return p;
}

Przeliczenie przeliczWszystkich(Nadgodziny& n, int R) {
  Przeliczenie p;
  if (n.liczbaWZestawieniu < 1) {
    p.kolumnaZero = true;
    return p;
  }
  // The early return above guarantees a count of at least 1, which clamp needs for its bounds to
  // be in order.
  const int pokazany = std::clamp(n.biezacyNauczyciel, 1, n.liczbaWZestawieniu);
  // Every record shares the week dates; the shown teacher's judge them.
  std::array<bool, 7> datowany{};
  for (int w = 1; w <= 6; ++w) datowany[static_cast<size_t>(w)] = tydzienDatowany(n.rekord(pokazany), w);

  for (int i = 1; i <= n.liczbaWZestawieniu; ++i) {
    RozliczenieNauczyciela& r = n.rekord(i);
    for (int j = 1; j <= 6; ++j) {
      // An undated week keeps its old totals, and miesiacPlk still adds them to the month.
      if (!datowany[static_cast<size_t>(j)]) continue;
      const size_t t = tydzien(j);
      r.sumaZ[t].assign(kSzerokoscSumy, ' ');
      r.nadgodzinyZ[t].assign(kSzerokoscNadgodzin, ' ');
      double s = 0;
      long k = 0;
      for (int d = 1; d <= 6; ++d) {
        // The typed clubs replace whatever kolka held for the day.
        r.kolka[dzien(j, d)] = r.kolkaWpisane[dzien(j, d)];
        const long wpisane = wartoscPola(r.kolkaWpisane[dzien(j, d)]);
        s += static_cast<double>(r.lekcjeZPlanu[dzien(j, d)]) + static_cast<double>(wpisane);
        k += wpisane;
      }
      // Without the small addition made in przeliczTydzien, a half goes to the even number here:
      // 20.5 gives 20.
      wpiszLiczbe(r.sumaPlk[t], najblizsza(s), kSzerokoscSumy);
      // The weekly hours are the week's lessons and clubs.
      r.etat = static_cast<int16_t>(std::clamp<long>(wartoscPola(r.sumaPlk[t]), INT16_MIN, INT16_MAX));
      // etat was just replaced by this week's total, so this is the week's excess: 22 against a
      // wymiar of 18 gives 4.
      const long ponad = static_cast<long>(r.etat) - r.wymiar;
      if (ponad >= 1)
        wpiszLiczbe(r.nadgodzinyPlk[t], ponad, kSzerokoscSumy);
      else
        r.nadgodzinyPlk[t].assign(kSzerokoscSumy, ' ');
      wpiszLiczbe(r.sumaK[t], k, kSzerokoscSumy);
      wyczyscZero(r.sumaK[t]);
      // The substitution hours were blanked above, so the week's whole overtime equals the part
      // from lessons and clubs.
      przepisz(r.nadgodzinyRazem[t], r.nadgodzinyPlk[t], kSzerokoscNadgodzin);
    }
    miesiacPlk(r);
    r.nadgodzinyZ[kMiesiac].assign(kSzerokoscNadgodzin, ' ');
  }

  RozliczenieNauczyciela& r = n.rekord(pokazany);
  if (R >= 1 && R <= 6 && datowany[static_cast<size_t>(R)]) {
    const size_t t = tydzien(R);
    wyczyscZero(r.sumaPlk[t]);
    wyczyscZero(r.nadgodzinyPlk[t]);
    wyczyscZero(r.nadgodzinyRazem[t]);
    wyczyscZero(r.nadgodzinyPlk[kMiesiac]);
    wyczyscZero(r.nadgodzinyRazem[kMiesiac]);
    pokaz(p, R, 25, r.sumaPlk[t]);
    pokaz(p, R, 26, r.sumaK[t]);
    pokaz(p, R, 28, r.nadgodzinyPlk[t]);
    pokaz(p, R, 30, r.nadgodzinyRazem[t]);
    p.razem[1] = pokazPole(r.nadgodzinyPlk[kMiesiac]);
    p.razem[3] = pokazPole(r.nadgodzinyRazem[kMiesiac]);
    // Given a value because an unset entry would leave the old month total on display.
    p.razem[2] = std::string();
  }
  // Taken after the loop, when etat holds the total of the last dated week; it is reported even if
  // week R is not shown.
  p.etat = r.etat;
  p.kolumnaZero = true;
  return p;
}

}  // namespace overtime
