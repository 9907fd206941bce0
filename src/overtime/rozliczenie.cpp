#include "overtime/rozliczenie.h"

namespace overtime {

RozliczenieNauczyciela::RozliczenieNauczyciela() {
  for (auto& s : odDo) s.assign(10, ' ');
  for (auto* a : {&zwolnienia, &kolkaWpisane, &kolka, &zastepstwa})
    for (auto& s : *a) s.assign(2, ' ');
  for (auto* a : {&sumaPlk, &sumaK, &sumaZ})
    for (auto& s : *a) s.assign(3, ' ');
  for (auto& s : nadgodzinyPlk) s.assign(3, ' ');
  for (auto& s : nadgodzinyZ) s.assign(2, ' ');
  for (auto& s : nadgodzinyRazem) s.assign(2, ' ');
}

}  // namespace overtime
