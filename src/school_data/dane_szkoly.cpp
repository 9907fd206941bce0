#include "school_data/dane_szkoly.h"

#include "platform/cp1250.h"
#include "shell/sloty.h"

namespace school_data {

int numerNauczyciela(const DaneSzkoly& s, std::string_view kod) {
  const long f = shell::szukaj(s.kodyNauczycieli, platform::upper(kod));
  if (f <= 0 || (f - 1) % 4 != 0) return 0;
  return static_cast<int>((f - 1) / 4 + 1);
}

}  // namespace school_data
