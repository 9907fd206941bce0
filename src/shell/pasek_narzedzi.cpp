/*
 * Lays out the toolbar at its start-up values and sets its tool-tips. The constructor places the
 * buttons first, since the day frame is positioned from the last of them, then fills the frame
 * from left to right. The later teksty call depends on the chosen language and changes nothing but
 * tool-tips.
 */
#include "shell/pasek_narzedzi.h"

#include "platform/cp1250.h"
#include "shell/dni_tygodnia.h"
#include "shell/kolory.h"
#include "shell/powloka.h"

namespace shell {

PasekNarzedzi::PasekNarzedzi() {
  platform::Font f;
  f.bold = true;
  Panel3D6.move(0, 0, 9405, 465);
  Panel3D6.setBackColor(kolor::Pomaranczowy);
  const char* twarze[] = {"", "", "K", "N", "L", "", "P"};
  const char* obrazki[] = {"folder", "dyskietka", "", "", "", "siatka", ""};
  for (int i = 2; i <= 8; ++i) {
    platform::Button& b = pic(i);
    // Buttons sit 415 apart, so pic(2) starts at 100 and pic(8) at 2590; the caption and picture
    // tables start at 0, hence i - 2.
    b.move(100 + (i - 2) * 415, 50, 315, 315);
    b.setCaption(twarze[i - 2]);
    b.setPicture(obrazki[i - 2]);
    b.setFont(f);
    // Three looks: 2 and 3 are grey on the panel colour, 4 to 6 violet on yellow, 7 and 8 violet
    // on the light colour with a paler hover.
    if (i <= 3) {
      b.setForeColor(kolor::Szary);
      b.setHoverForeColor(kolor::Szary);
      b.setBackColor(kolor::Pomaranczowy);
      b.setHoverBackColor(kolor::Pomaranczowy);
    } else {
      b.setForeColor(kolor::Fiolet);
      b.setHoverForeColor(kolor::Niebieski);
      b.setBackColor(i <= 6 ? kolor::Zolty : kolor::Jasny);
      b.setHoverBackColor(i <= 6 ? kolor::Zolty : kolor::Bladozolty);
    }
    b.setEnabled(i == 2 || i == 4);
    Panel3D6.add(b);
  }

  // Day options, the free-room label and the two output check boxes.
  frame3d1.move(pic(8).left() + 2 * pic(8).width(), 105, 9405 - 3220 - 1300, 240);
  frame3d1.setBackColor(kolor::Pomaranczowy);
  // The frame starts disabled as a whole, while the visibility of its children is set one by one.
  frame3d1.setEnabled(false);
  Panel3D6.add(frame3d1);
  // Each option shows the first two letters of its day's name.
  const std::string dni = platform::cp1250(kDniTygodnia);
  // Running left edge: the options start at 0, 500, 1010, 1510, 2010 and 2510, and the loop leaves
  // 3010 for what follows.
  double lewo = 0;
  for (int d = 1; d <= 6; ++d) {
    platform::OptionButton& o = Option3d(d);
    o.move(lewo, 0, d == 2 ? 510 : 500, 240);
    lewo = o.right();
    // Two characters are two bytes only because dni was converted to code page 1250; in UTF-8 the
    // Ś of Środa alone takes both bytes.
    o.setCaption(nazwaDnia(dni, d).substr(0, 2));
    o.setBackColor(kolor::Pomaranczowy);
    o.setForeColor(kolor::Granat);
    // Day 6 starts hidden but still takes its width, so the controls after it do not move when it
    // appears.
    o.setVisible(d <= 5);
    grupaDni.push_back(&o);
    frame3d1.add(o);
  }
  // Done once the list is complete; the options receive the address of the member vector, not of a
  // copy.
  for (platform::OptionButton* o : grupaDni) o->setGroup(&grupaDni);
  text_sale.move(lewo, 0, 1455, 255);
  text_sale.setBackColor(kolor::Pomaranczowy);
  text_sale.setForeColor(kolor::Granat);
  text_sale.setVisible(false);
  frame3d1.add(text_sale);
  // Same left edge as text_sale, so the two occupy one place and both start hidden.
  wydruk_plik.move(lewo, 25, 1450, 195);
  wydruk_plik.setCaption("wydruk do pliku");
  wydruk_plik.setBackColor(kolor::Pomaranczowy);
  wydruk_plik.setForeColor(kolor::Granat);
  wydruk_plik.setVisible(false);
  frame3d1.add(wydruk_plik);
  export_exel.move(wydruk_plik.right() + 200, 25, 1230, 195);
  export_exel.setCaption("export-excel");
  export_exel.setBackColor(kolor::Pomaranczowy);
  export_exel.setForeColor(kolor::Granat);
  export_exel.setVisible(false);
  export_exel.setValue(1);  // the printout also goes to the workbook
  frame3d1.add(export_exel);
}

void teksty(Powloka& s) {
  const bool polski = s.ust.jezyk == 1;
  // Clearing all seven first leaves tips on buttons 7 and 8 alone. Language 1 gives Polish, any
  // other value English.
  for (int i = 2; i <= 8; ++i) s.okno.pic(i).setToolTip("");
  s.okno.pic(7).setToolTip(polski ? platform::cp1250("Układanie planu.") : "Laying plan.");
  s.okno.pic(8).setToolTip(polski ? platform::cp1250("Wpisywanie nazw przedmiotów.") : "Entering names lesson.");
}

}  // namespace shell
