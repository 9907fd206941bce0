// A whole application with fake services and the scripted message dialog,
// for driving handlers headless.
#pragma once
#include <string>

#include "platform/cp1250.h"
#include "platform/errors.h"
#include "app/aplikacja.h"
#include "support/dialog_skryptowy.h"
#include "support/fakes.h"

struct AplikacjaTestowa {
  platform::FakeServices fs;
  shell::DialogSkryptowy dialog;
  app::Aplikacja a{uslugi()};
  // Steps that the step guard skipped since this application was made; a
  // test of a normal path expects none.
  long pominieteKroki() const { return platform::skippedSteps().count - krokiNaPoczatku; }
  const long krokiNaPoczatku = platform::skippedSteps().count;

  platform::Services uslugi() {
    platform::Services s = fs.services();
    s.modal = &dialog;
    return s;
  }
};

// UTF-8 literal -> code page 1250.
inline std::string cp(const char* s) { return platform::cp1250(s); }
