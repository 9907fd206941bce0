/*
 * Builds the main window in its start-up state: geometry, colours, captions, parent panels and
 * menus. Controls are added from the back to the front, the title picture first and the note box
 * last, so the order of the add calls matters. Many controls share a place and start hidden;
 * showing one of them means hiding its neighbours. Some positions are worked out from controls or
 * sizes set earlier in the constructor, so those steps cannot be swapped freely.
 */
#include "shell/plany.h"

#include "platform/cp1250.h"

namespace shell {
namespace {

constexpr platform::Colour kPomaranczowy = 0x0080C0FF;  // RGB 255, 192, 128
constexpr platform::Colour kJasny = 0x00C0E0FF;         // RGB 255, 224, 192
constexpr platform::Colour kGranat = 0x00800000;        // RGB 0, 0, 128

// Gives a row button its look and size and leaves it hidden with no position; the caller places
// it. The caption comes in as UTF-8 and is converted here. Hover colours equal the normal ones, so
// the button does not change under the mouse.
void przycisk(Button& b, const char* napis, double szer, double wys = 300) {
  b.setCaption(platform::cp1250(napis));
  b.setWidth(szer);
  b.setHeight(wys);
  b.setBackColor(kPomaranczowy);
  b.setForeColor(kGranat);
  b.setHoverBackColor(kPomaranczowy);
  b.setHoverForeColor(kGranat);
  b.setVisible(false);
}

}  // namespace

PLANY::PLANY() : platform::Form("PLANY") {
  setCaption("Dorvask 2.0");
  move(1200, 900, 14700, 8115);
  // Inner area: 60 off each side, and two further strips of 300 off the height, which gives 14580
  // by 7395. The note buttons below are placed from this height.
  setScaleSize(14700 - 2 * 60, 8115 - 2 * 60 - 300 - 300);
  setBackColor(kPomaranczowy);
  platform::Font f;
  f.bold = true;
  setFont(f);
  setBorderStyle(2);
  setMaxButton(false);

  // Title picture: below everything else.
  Image1.setPicture("tytul");
  Image1.setTransparent(true);
  Image1.setWidth(4980);
  Image1.setHeight(5535);
  Image1.setVisible(false);
  add(Image1);

  // Toolbar.
  Panel3D6.move(0, 0, 9405, 465);
  Panel3D6.setBackColor(kPomaranczowy);
  add(Panel3D6);
  const char* twarze[] = {"", "", "K", "N", "L", "", "P"};
  const char* obrazki[] = {"folder", "dyskietka", "", "", "", "siatka", ""};
  for (int i = 2; i <= 8; ++i) {
    Button& b = pic(i);
    // A step of 415 with a width of 315 leaves gaps of 100; pic(8) ends at 2590 + 315 = 2905.
    b.move(100 + (i - 2) * 415, 50, 315, 315);
    b.setCaption(twarze[i - 2]);
    b.setPicture(obrazki[i - 2]);
    b.setFont(f);
    // Buttons 2 and 3 are grey on the panel colour; 4 to 6 get a yellow face and 7 and 8 a light
    // one.
    if (i <= 3) {
      b.setForeColor(0x00C0C0C0);
      b.setHoverForeColor(0x00C0C0C0);
      b.setBackColor(kPomaranczowy);
      b.setHoverBackColor(kPomaranczowy);
    } else {
      b.setForeColor(0x00800080);
      b.setHoverForeColor(0x00C00000);
      b.setBackColor(i <= 6 ? 0x0080FFFF : kJasny);
      b.setHoverBackColor(i <= 6 ? 0x0080FFFF : 0x00C0FFFF);
    }
    // At the start just the folder button and "K" can be pressed.
    b.setEnabled(i == 2 || i == 4);
    Panel3D6.add(b);
  }

  // Day options, the free-room label and the two output check boxes.
  frame3d1.move(pic(8).left() + 2 * pic(8).width(), 105, 9405 - 3220 - 1300, 240);
  // The frame starts two button widths after the left edge of pic(8), at 2590 + 630 = 3220, so the
  // buttons must be placed before it.
  frame3d1.setBackColor(kPomaranczowy);
  frame3d1.setEnabled(false);
  Panel3D6.add(frame3d1);
  // The third entry is the UTF-8 form of Ś followed by r. The escape ends there because r is not a
  // hexadecimal digit; a letter from a to f in its place would be read as part of it.
  const char* dni[] = {"Pn", "Wt", "\xC5\x9Ar", "Cz", "Pt", "So"};
  // Each option begins where the previous one ends; the second is 10 wider, so the six end at
  // 3010.
  double lewo = 0;
  for (int d = 1; d <= 6; ++d) {
    OptionButton& o = Option3d(d);
    o.move(lewo, 0, d == 2 ? 510 : 500, 240);
    lewo = o.right();
    o.setCaption(platform::cp1250(dni[d - 1]));
    o.setBackColor(kPomaranczowy);
    o.setForeColor(kGranat);
    // The sixth day is laid out but hidden.
    o.setVisible(d <= 5);
    grupaDni.push_back(&o);
    frame3d1.add(o);
  }
  // Needs the full list, so it runs after the loop that fills grupaDni and passes the address of
  // the member itself.
  for (OptionButton* o : grupaDni) o->setGroup(&grupaDni);
  text_sale.move(lewo, 0, 1455, 255);
  text_sale.setBackColor(kPomaranczowy);
  text_sale.setForeColor(kGranat);
  text_sale.setVisible(false);
  frame3d1.add(text_sale);
  // Shares its left edge with text_sale, so these two are alternatives for one place.
  wydruk_plik.move(lewo, 25, 1450, 195);
  wydruk_plik.setCaption("wydruk do pliku");
  wydruk_plik.setBackColor(kPomaranczowy);
  wydruk_plik.setForeColor(kGranat);
  wydruk_plik.setVisible(false);
  frame3d1.add(wydruk_plik);
  export_exel.move(wydruk_plik.right() + 200, 25, 1230, 195);
  export_exel.setCaption("export-excel");
  export_exel.setBackColor(kPomaranczowy);
  export_exel.setForeColor(kGranat);
  export_exel.setVisible(false);
  frame3d1.add(export_exel);

  // Information boxes and the grids.
  for (TextBox* t : {&Text3, &text3_bis}) {
    // Both boxes lie on the same rectangle; showing both at once would leave one covering the
    // other.
    t->move(100, 3500, 9440, 400);
    t->setBackColor(kJasny);
    t->setForeColor(kGranat);
    t->setVisible(false);
    add(*t);
  }
  for (int d = 1; d <= 6; ++d) {
    for (Grid* g : {&klasa(d), &naucz(d)}) {
      // The class grid and the teacher grid of all six days, twelve in total, are stacked on one
      // rectangle directly under the toolbar, which ends at 465. They start hidden, and whichever
      // is shown fills that place.
      g->move(100, 465, 9405, 2500);
      g->setBackColor(platform::colour::WindowBackground);
      g->setForeColor(kGranat);
      g->setVisible(false);
      add(*g);
    }
  }
  // Starts at the same corner as the day grids but is taller, so it covers them when visible.
  grid.move(100, 465, 9355, 5000);
  grid.setVisible(false);
  add(grid);

  // Status panel.
  Panel3d5.move(0, 0, 3480, 345);
  Panel3d5.setBackColor(kJasny);
  Panel3d5.setForeColor(kGranat);
  Panel3d5.setVisible(false);
  add(Panel3d5);
  // Positions inside the panel are relative to it: 60 + 3360 leaves a margin of 60 on the right of
  // its 3480.
  Panel3D5text.move(60, 60, 3360, 225);
  Panel3D5text.setAlignment(2);
  Panel3D5text.setBackColor(kJasny);
  Panel3D5text.setForeColor(kGranat);
  Panel3d5.add(Panel3D5text);
  // Begins as a strip 10 wide and as high as the text, and is added after the text so that it lies
  // over it.
  Label3.move(80, 60, 10, 225);
  Label3.setBackColor(kGranat);
  Label3.setVisible(false);
  Panel3d5.add(Label3);

  // Bottom button row.
  przycisk(Command1, "", 825);
  // The one button of this row that gets a left position here; apart from the tops of the two note
  // buttons, the rest have only a size so far.
  Command1.setLeft(105);
  przycisk(klawisz_druk, "", 825);
  przycisk(koniec_grid, "OK", 825);
  for (Button* b : {&Command2, &Command3, &Command6, &usunac, &Command11, &Command9, &Command10})
    przycisk(*b, "", 690);
  przycisk(klasy_przed, "", 1380);
  przycisk(naucz_przed, "", 1560);
  przycisk(uwaga, "uwaga", 690);
  przycisk(uwaga2, "info", 690);
  for (Button* b : {&Command1, &klawisz_druk, &koniec_grid, &Command2, &Command3, &Command6, &klasy_przed,
                    &naucz_przed, &usunac, &Command11, &Command9, &Command10, &uwaga, &uwaga2})
    add(*b);
  // Uses the inner height set at the top of the constructor: 7395 - 500 = 6895.
  for (Button* b : {&uwaga, &uwaga2}) b->setTop(scaleHeight() - 500);
  blok.setWidth(780);
  blok.setHeight(300);
  blok.setCaption("Blokuj");
  blok.setBackColor(kPomaranczowy);
  blok.setForeColor(kGranat);
  blok.setVisible(false);
  add(blok);

  // Workbook panel.
  exel.setWidth(1690);
  exel.setHeight(1395);
  exel.setBackColor(kPomaranczowy);
  exel.setVisible(false);
  add(exel);

  // Data-entry panel.
  Panel3D2.move(105, 570, 3345, 5500);
  Panel3D2.setBackColor(kPomaranczowy);
  Panel3D2.setVisible(false);
  add(Panel3D2);
  Label9.move(0, 105, 3345, 225);
  Label9.setAlignment(2);
  Label9.setBackColor(kPomaranczowy);
  Label9.setForeColor(kGranat);
  Panel3D2.add(Label9);
  Check3d1.setWidth(780);
  Check3d1.setHeight(255);
  Check3d1.setBackColor(kPomaranczowy);
  Check3d1.setForeColor(kGranat);
  Check3d1.setVisible(false);
  Panel3D2.add(Check3d1);
  Label8.setCaption(platform::cp1250("Liczba dni pracy szkoły  :"));
  Label8.setBackColor(kPomaranczowy);
  Label8.setForeColor(kGranat);
  Label8.setVisible(false);
  Panel3D2.add(Label8);
  Text7.setVisible(false);
  Panel3D2.add(Text7);
  // The list keeps its entries in sorted order, so the position of an entry need not match the
  // order in which it was added.
  klasy.setSorted(true);
  klasy.move(210, 1575, 825, 2565);
  nau.move(1890, 1575, 2900, 3535);
  List1.move(6000, 1650, 900, 3150);
  Lista_kody.setVisible(false);
  for (ListBox* l : {&klasy, &nau, &List1, &Lista_kody}) {
    // Covers all four lists, so each starts hidden, whatever was set before.
    l->setVisible(false);
    Panel3D2.add(*l);
  }

  // Subject-name panel and its table (the load formats the header).
  PanelPrzed.move(5460, 630, 3855, 4575);
  PanelPrzed.setBackColor(kPomaranczowy);
  PanelPrzed.setVisible(false);
  add(PanelPrzed);
  tabelaprzed.move(210, 105, 3375, 3900);
  // One of the 30 rows is the fixed header, which leaves 29 for entries; no column is fixed.
  tabelaprzed.setRows(30);
  tabelaprzed.setCols(2);
  tabelaprzed.setFixedRows(1);
  tabelaprzed.setFixedCols(0);
  PanelPrzed.add(tabelaprzed);

  // Note box: above the panels.
  UwagaText.setWidth(3615);
  UwagaText.setHeight(4095);
  UwagaText.setMultiLine(true);
  // Locked: the user can scroll and read the text but not type in it.
  UwagaText.setLocked(true);
  UwagaText.setScrollBars(2);
  UwagaText.setAlignment(2);
  UwagaText.setBackColor(platform::colour::White);
  UwagaText.setForeColor(kGranat);
  platform::Font duza;
  duza.size = 9.75;
  UwagaText.setFont(duza);
  UwagaText.setVisible(false);
  add(UwagaText);

  // Menu bar.
  for (MenuItem* m : {&odklas, &sep1, &zapklas, &sep2, &wydruklisty, &druki, &export_do_exela, &sep3, &nazwyprzed})
    plan.add(*m);
  // druki is itself an entry of the plan menu, so these two items form a second level.
  druki.add(drukowanie);
  druki.add(wydruki);
  // The separators are menu items like the others, and their place in the list is their place in
  // the menu.
  for (MenuItem* m : {&daneklas, &sep4, &danenaucz, &sep5, &danelekcje}) dane.add(*m);
  for (MenuItem* m : {&ukladrecz, &sep6, &przedmioty}) ukladplan.add(*m);
  widok.add(tlo);
  widok.add(litery);
  for (MenuItem* m : {&plan, &dane, &ukladplan, &widok, &blokada, &pomoc, &blokada_usun, &nadgodziny, &wyj})
    menuBar().push_back(m);
  // Start-up state of the menus: saving, list printing, teacher data, lesson data and planning are
  // disabled, and code elsewhere has to enable them before use.
  zapklas.setEnabled(false);
  wydruklisty.setEnabled(false);
  drukowanie.setVisible(false);
  export_do_exela.setVisible(false);
  export_do_exela.setEnabled(false);
  danenaucz.setEnabled(false);
  danelekcje.setEnabled(false);
  ukladplan.setEnabled(false);
  // The colour items tlo and litery sit in this menu, which is both hidden and disabled, so they
  // are out of the user's reach at the start.
  widok.setVisible(false);
  widok.setEnabled(false);
}

}  // namespace shell
