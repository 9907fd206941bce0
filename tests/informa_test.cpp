/*
 * Drives the modal question dialog through a script and checks what it shows and what it leaves
 * behind. A test presets the number and text in a.kom, may queue a button press, and calls zapytaj
 * with a text and a kind; the showing is then read from t.dialog.pokazane. The input box and a.kom
 * outlive a showing, so one question can influence the next in the same application.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/aplikacja_testowa.h"

namespace {

using Napisy = std::vector<std::string>;

// Kind 0 tests the first three letters in either case: CZYTAJ gets three buttons, Cz is too short
// and gets OK. Kind -1 has Tak and Nie anyway, and the same opening only adds Anuluj; a leading
// blank defeats it. Kind 3 limits typing to the length of the preset, so 12345 gives 5.
TEST(Informa, KindAndCzyTextChooseTheButtonsAndTheInputBox) {
  struct Case {
    const char* text;
    int kind;
    int16_t liczba;
    const char* tekst;
    Napisy buttons;  // UTF-8
    bool box;
    const char* boxText;
    int maxLength;
  } cases[] = {
      {"Czy przed wyjściem zapisać plan na dysk ?", -1, 0, "", {"Tak", "Nie", "Anuluj"}, false, "", 2},
      {" Czy wydruk na drukarkę ?", -1, 0, "", {"Tak", "Nie"}, false, "", 2},
      {"Usunąć klasę ?", -1, 0, "", {"Tak", "Nie"}, false, "", 2},
      {"CZYTAJ uważnie.", 0, 0, "", {"Tak", "Nie", "Anuluj"}, false, "", 2},
      {"Taki kod już istnieje.", 0, 0, "", {"OK"}, false, "", 2},
      {"Cz", 0, 0, "", {"OK"}, false, "", 2},
      {"Podaj liczbę", 1, 22, "", {"Tak", "Opuść"}, true, "22", 2},
      {"Czy liczba?", 1, -5, "", {"Tak", "Opuść"}, true, "-5", 2},
      {"Podaj tekst", 3, 0, "12345", {"Tak", "Opuść"}, true, "12345", 5},
      {"Podaj tekst", 3, 0, "", {"Tak", "Opuść"}, true, "", 0},
      {"Czy kod?", 2, 9, "abc", {"OK"}, true, "", 2},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.text + std::string(" kind ") + std::to_string(c.kind));
    AplikacjaTestowa t;
    t.a.kom.liczbaWpisana = c.liczba;
    t.a.kom.tekstWpisany = cp(c.tekst);
    t.a.zapytaj(cp(c.text), c.kind);
    ASSERT_EQ(t.dialog.pokazane.size(), 1u);
    const auto& p = t.dialog.pokazane[0];
    Napisy captions;
    for (auto& b : p.przyciski) captions.push_back(platform::utf8(b));
    EXPECT_EQ(captions, c.buttons);
    EXPECT_EQ(p.poleWidoczne, c.box);
    EXPECT_EQ(p.komunikat, cp(c.text));
    auto& box = t.a.informa.Text1_tek;
    if (c.box) {
      EXPECT_EQ(p.pole, c.boxText);
      EXPECT_TRUE(box.hasFocus());
    }
    EXPECT_EQ(box.maxLength(), c.maxLength);
  }
}

// Kind 4 sets neither the captions nor the box, so Tak, Opuść and the 14 stay from the number
// question; only the message is new.
TEST(Informa, AnOtherKindKeepsWhatTheLastShowingLeftButHidesTheThirdButton) {
  AplikacjaTestowa t;
  t.a.zapytaj(cp("Czy zapisać?"), 0);
  t.a.kom.liczbaWpisana = 14;
  t.a.zapytaj("Liczba", 1);
  t.a.zapytaj("Inny", 4);
  const auto& p = t.dialog.pokazane.back();
  EXPECT_EQ(p.przyciski, (Napisy{"Tak", cp("Opuść")}));
  EXPECT_TRUE(p.poleWidoczne);
  EXPECT_EQ(p.pole, "14");
  EXPECT_EQ(p.komunikat, "Inny");
  EXPECT_EQ(t.a.informa.Text1_tek.maxLength(), 2);
}

// Only button 1 copies the box: the text goes over as typed, and the number is its leading numeric
// part without fraction or sign, so -3.99 gives 3. Button 2 zeroes the number and keeps the text;
// button 3 leaves both alone.
TEST(Informa, ButtonsSetTheAnswerAndTheEnteredValues) {
  using O = shell::DialogSkryptowy::Odpowiedz;
  struct Case {
    const char* what;
    int kind;
    int16_t liczba;  // preset
    const char* tekst;
    O action;
    // A magnitude above 32767 leaves the preset number, though the text is still taken: -32768 has
    // the magnitude 32768, so 3 stays. The same happens to 98765, cut from 9876543 by the
    // five-character preset.
    int16_t wantAnswer, wantLiczba;
    const char* wantTekst;
  } cases[] = {
      {"preset kept", 1, 22, "old", {1, false, ""}, -1, 22, "22"},
      {"typed over the preset", 1, 22, "old", {1, true, "7"}, -1, 7, "7"},
      {"minus sign", 1, 22, "old", {1, true, "-8"}, -1, 8, "-8"},
      {"empty box", 1, 22, "old", {1, true, ""}, -1, 0, ""},
      {"box holds at most 2", 1, 22, "old", {1, true, "123"}, -1, 12, "12"},
      {"Opusc", 1, 22, "old", {2, true, "7"}, 0, 0, "old"},
      {"Anuluj", -1, 22, "old", {3, false, ""}, 7, 22, "old"},
      {"Nie", -1, 22, "old", {2, false, ""}, 0, 0, "old"},
      {"leading blanks and fraction", 3, 3, "", {1, true, "  12.9xyz"}, -1, 12, "  12.9xyz"},
      {"plus sign", 3, 3, "", {1, true, "+5"}, -1, 5, "+5"},
      {"fraction of a negative", 3, 3, "", {1, true, "-3.99"}, -1, 3, "-3.99"},
      {"no number", 3, 3, "", {1, true, "abc"}, -1, 0, "abc"},
      {"sign alone", 3, 3, "", {1, true, "- 4"}, -1, 0, "- 4"},
      {"largest 16-bit", 3, 3, "", {1, true, "32767"}, -1, 32767, "32767"},
      {"too large", 3, 3, "", {1, true, "32768"}, -1, 3, "32768"},
      {"too large negative", 3, 3, "", {1, true, "-32768"}, -1, 3, "-32768"},
      {"huge", 3, 3, "", {1, true, "99999999999999999999999"}, -1, 3, "99999999999999999999999"},
      {"preset length limits typing", 3, 3, "12345", {1, true, "9876543"}, -1, 3, "98765"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    AplikacjaTestowa t;
    t.a.kom.liczbaWpisana = c.liczba;
    t.a.kom.tekstWpisany = c.tekst;
    t.a.kom.odpowiedz = 99;
    t.dialog.dodaj(c.action);
    // The text for kind -1 must open with Czy, because button 3 exists only in the three-button
    // form.
    const int answer = t.a.zapytaj(c.kind == -1 ? cp("Czy dalej?") : "Podaj", c.kind);
    EXPECT_EQ(answer, c.wantAnswer);
    EXPECT_EQ(t.a.kom.odpowiedz, c.wantAnswer);
    EXPECT_EQ(t.a.kom.liczbaWpisana, c.wantLiczba);
    EXPECT_EQ(t.a.kom.tekstWpisany, c.wantTekst);
    EXPECT_FALSE(t.a.informa.visible());
  }
}

// Tak reads the box even while it is hidden. The values are changed to 0 and x in between, so the
// 7 can only come from the box.
TEST(Informa, AQuestionAfterANumberInputTakesTheHiddenBoxsOldText) {
  AplikacjaTestowa t;
  t.dialog.wpisz("7").tak();
  t.a.kom.liczbaWpisana = 22;
  t.a.zapytaj("Podaj", 1);
  t.a.kom.liczbaWpisana = 0;
  t.a.kom.tekstWpisany = "x";
  EXPECT_EQ(t.a.zapytaj(cp("Zapisać?"), -1), -1);
  EXPECT_FALSE(t.dialog.pokazane.back().poleWidoczne);
  EXPECT_EQ(t.a.kom.liczbaWpisana, 7);
  EXPECT_EQ(t.a.kom.tekstWpisany, "7");
}

// Command_tek3 stands halfway between the other two buttons, (250 + 4235) / 2 = 2242.5. The input
// box has the same left and top, so the two must not show together.
TEST(Informa, ButtonRowAndTextPanelLayout) {
  AplikacjaTestowa t;
  t.a.zapytaj(cp("Czy zapisać?"), -1);
  auto& d = t.a.informa;
  EXPECT_DOUBLE_EQ(d.command_tek1.top(), 1365);
  EXPECT_DOUBLE_EQ(d.Command_tek2.top(), 1365);
  EXPECT_DOUBLE_EQ(d.Command_tek3.top(), 1365);
  EXPECT_DOUBLE_EQ(d.Text1_tek.top(), 1365);
  EXPECT_DOUBLE_EQ(d.command_tek1.left(), 250);
  EXPECT_DOUBLE_EQ(d.Command_tek3.left(), 2242.5);
  EXPECT_DOUBLE_EQ(d.Command_tek2.left(), 4235);
  EXPECT_DOUBLE_EQ(d.Text1_tek.left(), 2242.5);
  EXPECT_DOUBLE_EQ(d.Text1_tek.width(), 1005);
  EXPECT_DOUBLE_EQ(d.Panel_tek.top(), 100);
  EXPECT_DOUBLE_EQ(d.Panel_tek.left(), (d.scaleWidth() - 5265) / 2);
  EXPECT_EQ(d.Panel_tek.text(), cp("Czy zapisać?"));
}

// The pushed callback runs while the dialog is up, which is when the position and mode are read.
// The dialog, 5490 wide, is centred across the window: 1000 + (14700 - 5490) / 2 = 5605.
TEST(Informa, PytaniePlacesTheDialogOverTheMainWindowAndRestoresTrybWidoku) {
  for (int tryb : {0, 1, 2}) {
    platform::FakeServices fs;
    app::Aplikacja a{fs.services()};
    a.okno.move(1000, 700, 14700, 8115);
    a.widok.trybWidoku = tryb;
    int during = -1;
    double left = 0, top = 0;
    fs.modal.push([&](platform::Form&) {
      during = a.widok.trybWidoku;
      left = a.informa.left();
      top = a.informa.top();
      a.informa.Command_tek2.press();
    });
    a.kom.rodzajKomunikatu = -1;
    a.kom.komunikat = "Dalej?";
    a.pytanie();
    EXPECT_EQ(during, 2);
    EXPECT_EQ(a.widok.trybWidoku, tryb);
    EXPECT_DOUBLE_EQ(left, 1000 + (14700 - 5490) / 2.0);
    EXPECT_DOUBLE_EQ(top, 700);
    EXPECT_EQ(a.kom.odpowiedz, 0);
  }

  // A dialog that cannot be shown returns at once; the answer stays as it was.
  platform::FakeServices fs;
  platform::Services s = fs.services();
  s.modal = nullptr;
  app::Aplikacja a{s};
  a.widok.trybWidoku = 1;
  a.kom.odpowiedz = 7;
  EXPECT_EQ(a.zapytaj("Dalej?", -1), 7);
  EXPECT_EQ(a.widok.trybWidoku, 1);
}

}  // namespace
