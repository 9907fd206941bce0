// Runs the statement-file reader over arbitrary bytes. What reads holds only
// values a record can hold, saves to the same bytes record by record, and can
// be taken over, settled and exported without failing.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "overtime/eksport_godzin.h"
#include "overtime/plik_zestawienia.h"
#include "overtime/przeliczenia.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bajty(reinterpret_cast<const char*>(data), size);
  overtime::OdczytZestawienia o = overtime::zdekodujZestawienie(bajty);
  if (o.blad != 0) {
    if (!o.rekordy.empty() || size >= overtime::RozliczenieNauczyciela::kRozmiar) std::abort();
    return 0;
  }
  for (const auto& r : o.rekordy) {
    for (float v : r.lekcjeZPlanu)
      if (!std::isfinite(v) || v < 0) std::abort();
    for (float v : r.lekcjePlanowane)
      if (!std::isfinite(v) || v < 0) std::abort();
    // A sound record reads back as itself.
    const std::string b = overtime::zapakuj(r);
    if (overtime::zapakuj(overtime::rozpakuj(b)) != b) std::abort();
  }

  overtime::Nadgodziny n;
  overtime::przejmijZestawienie(n, std::move(o), "01.01.2027", false);
  for (int w = 1; w <= 6; ++w) {
    overtime::przeliczTydzien(n.rekord(1), w);
    overtime::przeliczZastepstwa(n.rekord(1), w);
  }
  const std::string przed = overtime::PlikExela(n, 1, n.liczbaWZestawieniu);
  overtime::przeliczWszystkich(n, 1);
  const std::string po = overtime::PlikExela(n, 1, n.liczbaWZestawieniu);
  if (przed.empty() || po.empty()) std::abort();
  return 0;
}
