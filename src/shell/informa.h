// The message dialog informa: every message, question and small input of
// the program goes through it, driven by the protocol in Komunikat.
#pragma once
#include "platform/controls.h"
#include "shell/stan.h"

namespace shell {

class Informa : public platform::Form {
 public:
  explicit Informa(Komunikat& k);

  const Komunikat& protokol() const { return k_; }

  platform::TextBox Panel_tek{"Panel_tek"};
  platform::TextBox Text1_tek{"Text1_tek"};
  platform::Button command_tek1{"command_tek1"};
  platform::Button Command_tek2{"Command_tek2"};
  platform::Button Command_tek3{"Command_tek3"};

 private:
  void aktywuj();
  Komunikat& k_;
};

}  // namespace shell
