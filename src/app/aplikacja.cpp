#include "app/aplikacja.h"

#include "app/polaczenia.h"

namespace app {

Aplikacja::Aplikacja(platform::Services s) : shell::Powloka(s, *this) { polacz(*this); }

}  // namespace app
