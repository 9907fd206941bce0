// The application object, as handlers in the subsystem folders name it.
#pragma once
#include "shell/aplikacja.h"

namespace app {
using Aplikacja = shell::Aplikacja;
}  // namespace app
