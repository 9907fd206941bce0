#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/koniec_pracy.h"

namespace {

// A session manager that writes down what it was asked.
struct ZapisKonca : platform::KoniecPracy {
  std::vector<std::string> wywolania;
  bool zgoda = true;
  std::string prawo = "yes";
  bool zakonczSesje() override {
    wywolania.push_back("session");
    return zgoda;
  }
  // The flag goes into the logged text, so a test can tell that 1 or -1 arrived as true and 0 as
  // false.
  bool wylacz(bool pomijaj) override {
    wywolania.push_back(pomijaj ? "poweroff forced" : "poweroff");
    return zgoda;
  }
  bool uruchomPonownie(bool pomijaj) override {
    wywolania.push_back(pomijaj ? "reboot forced" : "reboot");
    return zgoda;
  }
  std::string mozeWylaczyc() override {
    wywolania.push_back("may power off?");
    return prawo;
  }
};

}  // namespace

TEST(EndingTheSession, EachCallAsksForItsOwnEndAndPassesTheForceFlagOn) {
  ZapisKonca k;
  EXPECT_TRUE(platform::wyloguj(k, 0));
  EXPECT_TRUE(platform::wyloguj(k, -1));
  EXPECT_TRUE(platform::zamknijSystem(k, 0));
  EXPECT_TRUE(platform::zamknijSystem(k, 1));
  EXPECT_TRUE(platform::restartSystemu(k, 0));
  EXPECT_TRUE(platform::restartSystemu(k, -1));
  // Powering off and restarting first look at the right, on Linux.
  const std::vector<std::string> oczekiwane = {"session", "session",
                                               "may power off?", "poweroff", "may power off?", "poweroff forced",
                                               "may power off?", "reboot", "may power off?", "reboot forced"};
  EXPECT_EQ(k.wywolania, oczekiwane);
}

TEST(EndingTheSession, ARefusalIsFalseWhateverTheRightSaid) {
  ZapisKonca k;
  // prawo stays "yes" here, so the false results come from the refused call and not from a missing
  // right.
  k.zgoda = false;
  EXPECT_FALSE(platform::wyloguj(k, 0));
  EXPECT_FALSE(platform::zamknijSystem(k, 0));
  EXPECT_FALSE(platform::restartSystemu(k, 1));
}

TEST(EndingTheSession, TheRightIsHeldOnlyWhenTheSessionManagerSaysYes) {
  ZapisKonca k;
  // Only "yes" counts as holding the right; "challenge" is treated like a plain "no".
  for (const char* odpowiedz : {"no", "challenge", "na", ""}) {
    k.prawo = odpowiedz;
    EXPECT_FALSE(platform::uprawnienieZamkniecia(k)) << odpowiedz;
  }
  k.prawo = "yes";
  EXPECT_TRUE(platform::uprawnienieZamkniecia(k));
}

TEST(EndingTheSession, TheServicesTakeTheLinuxRoad) {
  EXPECT_TRUE(platform::czyNT());
  EXPECT_TRUE(platform::czyNT2());
}
