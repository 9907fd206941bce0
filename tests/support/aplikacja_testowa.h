// A whole application with fake services and the scripted message dialog,
// for driving handlers headless.
#pragma once
#include <string>

#include "platform/cp1250.h"
#include "app/aplikacja.h"
#include "support/dialog_skryptowy.h"
#include "support/fakes.h"

struct AplikacjaTestowa {
  platform::FakeServices fs;
  shell::DialogSkryptowy dialog;
  app::Aplikacja a{uslugi()};

  platform::Services uslugi() {
    platform::Services s = fs.services();
    s.modal = &dialog;
    return s;
  }
};

// UTF-8 literal -> code page 1250.
inline std::string cp(const char* s) { return platform::cp1250(s); }
