/*
 * Builds one reusable dialog and adapts it to each request. The caller fills the shared Komunikat;
 * on activation aktywuj reads the kind and the text from it and chooses captions, visible controls
 * and the starting input. The button handlers write the answer back into the same Komunikat and
 * hide the form, so results must be read before the next question overwrites them.
 */
#include "shell/informa.h"

#include <cmath>
#include <string>

#include "platform/cp1250.h"
#include "shell/kolory.h"

namespace shell {
namespace {

constexpr platform::Colour kTlo = kolor::Pomaranczowy;
constexpr platform::Colour kGranat = kolor::Granat;

// The number a text begins with: leading blanks, an optional sign, digits and
// an optional fraction; false when the text begins with no number.
bool liczbaNaPoczatku(const std::string& t, double& v) {
  // Parsed by hand, stopping at the first character that does not fit: " 12.5x" gives 12.5 and
  // "-3" gives -3. Gathering the digits in a double means a long run of them cannot overflow an
  // integer.
  size_t i = 0;
  while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
  bool minus = false;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) minus = t[i++] == '-';
  double x = 0;
  bool cyfry = false;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
    x = x * 10 + (t[i++] - '0');
    cyfry = true;
  }
  if (i < t.size() && t[i] == '.') {
    double f = 0.1;
    for (++i; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i, f /= 10) {
      x += (t[i] - '0') * f;
      // A digit on either side of the point is enough, so ".5" counts as a number while "." and
      // "-" do not.
      cyfry = true;
    }
  }
  v = minus ? -x : x;
  return cyfry;
}

}  // namespace

Informa::Informa(Komunikat& k) : platform::Form("informa"), k_(k) {
  setCaption("Plan lekcji");
  move(0, 0, 5490, 2100);
  // The inner area is the outer size less 45 on each side, and 375 more in height: 5400 by 1635.
  setScaleSize(5490 - 2 * 45, 2100 - 2 * 45 - 375);
  setBackColor(kTlo);
  setBorderStyle(3);
  setControlBox(false);
  setMaxButton(false);
  setMinButton(false);
  setVisible(false);

  platform::Font duza;
  duza.size = 9.75;
  Panel_tek.setWidth(5265);
  Panel_tek.setHeight(1380);
  Panel_tek.setMultiLine(true);
  Panel_tek.setLocked(true);
  Panel_tek.setAlignment(2);
  Panel_tek.setBackColor(kolor::Jasny);
  Panel_tek.setForeColor(kGranat);
  Panel_tek.setFont(duza);

  Text1_tek.setWidth(1005);
  Text1_tek.setHeight(270);
  Text1_tek.setBackColor(platform::colour::White);
  Text1_tek.setForeColor(kGranat);
  Text1_tek.setFont(duza);
  Text1_tek.setVisible(false);

  const char* napisy[] = {"Tak", "Nie", "Anuluj"};
  platform::Button* przyciski[] = {&command_tek1, &Command_tek2, &Command_tek3};
  for (int i = 0; i < 3; ++i) {
    przyciski[i]->setCaption(napisy[i]);
    przyciski[i]->setWidth(1005);
    przyciski[i]->setHeight(285);
    przyciski[i]->setBackColor(kTlo);
    przyciski[i]->setForeColor(kGranat);
    przyciski[i]->setHoverBackColor(kTlo);
    przyciski[i]->setHoverForeColor(kGranat);
  }
  add(Panel_tek);
  add(Text1_tek);
  add(command_tek1);
  add(Command_tek2);
  add(Command_tek3);

  platform::podlacz(Activate, [this] { aktywuj(); });
  // Answer -1 is the left button, whether it reads Tak or OK. The number loses its sign and
  // fraction, so "-2.7" stores 2, and text with no leading number stores 0. Above 32767 it would
  // not fit the 16-bit field, so liczbaWpisana keeps its former value; the raw text is stored in
  // either case.
  platform::podlacz(command_tek1.Click, [this] {
    k_.odpowiedz = -1;
    double v = 0;
    if (!liczbaNaPoczatku(Text1_tek.text(), v)) v = 0;
    double calosc = std::trunc(std::fabs(v));
    if (calosc <= 32767) k_.liczbaWpisana = static_cast<int16_t>(calosc);
    k_.tekstWpisany = Text1_tek.text();
    hide();
  });
  // Answer 0 also clears the number, while tekstWpisany stays as the caller left it.
  platform::podlacz(Command_tek2.Click, [this] {
    k_.odpowiedz = 0;
    k_.liczbaWpisana = 0;
    hide();
  });
  // Answer 7 leaves both the number and the text untouched.
  platform::podlacz(Command_tek3.Click, [this] {
    k_.odpowiedz = 7;
    hide();
  });
}

void Informa::aktywuj() {
  Panel_tek.setLeft((scaleWidth() - Panel_tek.width()) / 2);
  Panel_tek.setTop(100);
  Text1_tek.setMaxLength(2);
  // Hidden first because the form keeps its state between questions; only the "czy" branch shows
  // it again.
  Command_tek3.setVisible(false);

  // Compares just the first three characters, ignoring case, so "Czy zapisać?" matches; a shorter
  // text simply fails to match.
  const bool czy = platform::lower(k_.komunikat.substr(0, 3)) == "czy";
  const int rodzaj = k_.rodzajKomunikatu;
  // Must be tested before the plain -1 and 0 branches: a kind 0 text beginning with "czy" gets
  // three buttons here instead of a single OK.
  if ((rodzaj == -1 || rodzaj == 0) && czy) {
    Text1_tek.setVisible(false);
    command_tek1.setCaption("Tak");
    Command_tek2.setCaption("Nie");
    Command_tek2.setVisible(true);
    Command_tek3.setVisible(true);
  } else if (rodzaj == -1) {
    Text1_tek.setVisible(false);
    command_tek1.setCaption("Tak");
    Command_tek2.setCaption("Nie");
    Command_tek2.setVisible(true);
  } else if (rodzaj == 0) {
    Text1_tek.setVisible(false);
    command_tek1.setCaption("OK");
    Command_tek2.setVisible(false);
  } else if (rodzaj == 1) {
    Text1_tek.setVisible(true);
    // Kind 1 offers the current liczbaWpisana for editing, whereas kind 2 starts from an empty
    // box.
    Text1_tek.setText(std::to_string(k_.liczbaWpisana));
    Text1_tek.setMaxLength(2);
    Text1_tek.setFocus();
    command_tek1.setCaption("Tak");
    Command_tek2.setCaption(platform::cp1250("Opuść"));
    Command_tek2.setVisible(true);
  } else if (rodzaj == 3) {
    Text1_tek.setVisible(true);
    Text1_tek.setText(k_.tekstWpisany);
    // The limit is the length of the offered text, so a four-character text is edited within four
    // characters.
    Text1_tek.setMaxLength(static_cast<int>(k_.tekstWpisany.size()));
    Text1_tek.setFocus();
    command_tek1.setCaption("Tak");
    Command_tek2.setCaption(platform::cp1250("Opuść"));
    Command_tek2.setVisible(true);
  } else if (rodzaj == 2) {
    Text1_tek.setVisible(true);
    Text1_tek.setText("");
    Text1_tek.setMaxLength(2);
    Text1_tek.setFocus();
    command_tek1.setCaption("OK");
    Command_tek2.setVisible(false);
  }

  // The buttons and the input box share one row; at the design sizes its top is 2100 - 285 - 450 =
  // 1365.
  const double gora = height() - command_tek1.height() - 450;
  command_tek1.setTop(gora);
  Command_tek2.setTop(gora);
  Command_tek3.setTop(gora);
  Text1_tek.setTop(gora);
  command_tek1.setLeft(250);
  Command_tek2.setLeft(width() - Command_tek2.width() - 250);
  Command_tek3.setLeft((width() - Command_tek3.width()) / 2);
  Text1_tek.setWidth(command_tek1.width());
  // The input box takes the place of the third button. They do not collide, because the branch
  // that shows that button hides the box.
  Text1_tek.setLeft(Command_tek3.left());
  Panel_tek.setText(k_.komunikat);
}

}  // namespace shell
