// Runs the plan-file reader over arbitrary bytes. A file that reads and
// passes the reader's checks is taken over by an application and written
// again; writing what was read and reading it back must give the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files_output/plik_planu.h"
#include "files_output/sprawdzenie_planu.h"
#include "platform/errors.h"
#include "app/aplikacja.h"
#include "support/fakes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bajty(reinterpret_cast<const char*>(data), size);
  files_output::ZawartoscPlanu z;
  try {
    z = files_output::zdekodujPlan(bajty);
    files_output::sprawdzPlan(z);
  } catch (const platform::RuntimeError&) {
    return 0;
  }
  const std::string raz = files_output::zakodujPlan(z);
  const std::string dwa = files_output::zakodujPlan(files_output::zdekodujPlan(raz));
  if (raz != dwa) std::abort();

  static platform::FakeServices fs;
  app::Aplikacja a(fs.services());
  try {
    files_output::przejmijPlan(a, std::move(z));
  } catch (const platform::RuntimeError&) {
  }
  return 0;
}
