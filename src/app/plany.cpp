/*
 * Builds the main window and names the groups of controls that are hidden together. The
 * constructor sets the design values, then adds the controls from back to front, so the order of
 * the add calls is also the stacking order. The list methods return addresses of the window's own
 * members, which ukryj then hides.
 */
#include "app/plany.h"

#include "platform/cp1250.h"
#include "shell/kolory.h"

namespace app {

namespace kolor = shell::kolor;

// The panels are base classes, so their controls already exist when this body starts placing them.
PLANY::PLANY() : shell::RamaOkna("PLANY") {
  setCaption("Dorvask 2.0");
  move(1200, 900, 14700, 8115);
  // Sets an inner area of 14580 by 7395, which scaleHeight() below depends on.
  setScaleSize(14700 - 2 * 60, 8115 - 2 * 60 - 300 - 300);
  setBackColor(kolor::Pomaranczowy);
  platform::Font f;
  f.bold = true;
  setFont(f);
  setBorderStyle(2);
  setMaxButton(false);

  // Title picture: below everything else; then the toolbar.
  add(Image1);
  add(Panel3D6);

  // Information boxes and the grids.
  add(Text3);
  add(text3_bis);
  for (int d = 1; d <= 6; ++d) {
    add(klasa(d));
    add(naucz(d));
  }
  add(grid);

  // Status panel.
  Panel3d5.move(0, 0, 3480, 345);
  Panel3d5.setBackColor(kolor::Jasny);
  Panel3d5.setForeColor(kolor::Granat);
  Panel3d5.setVisible(false);
  add(Panel3d5);
  // A margin of 60 on each side: 3480 - 120 = 3360 wide, 345 - 120 = 225 high.
  Panel3D5text.move(60, 60, 3360, 225);
  Panel3D5text.setAlignment(2);
  Panel3D5text.setBackColor(kolor::Jasny);
  Panel3D5text.setForeColor(kolor::Granat);
  Panel3d5.add(Panel3D5text);
  // Added after the text, so the bar covers it as it widens from 10.
  Label3.move(80, 60, 10, 225);
  Label3.setBackColor(kolor::Granat);
  Label3.setVisible(false);
  Panel3d5.add(Label3);

  // Bottom button row.
  for (Button* b : {&Command1, &klawisz_druk, &koniec_grid, &Command2, &Command3, &Command6, &klasy_przed,
                    &naucz_przed, &usunac, &Command11, &Command9, &Command10, &uwaga, &uwaga2})
    add(*b);
  // Measured from the bottom edge, 7395 - 500 = 6895, so the scale size must be set first.
  for (Button* b : {&uwaga, &uwaga2}) b->setTop(scaleHeight() - 500);
  add(blok);

  // Workbook panel.
  exel.setWidth(1690);
  exel.setHeight(1395);
  exel.setBackColor(kolor::Jasny);
  exel.setVisible(false);
  add(exel);
  OLE1.setObjectClass("Excel.Sheet.8");
  OLE1.move(105, 105, 1480, 1185);
  OLE1.setToolTip("Excel");
  exel.add(OLE1);

  // Data-entry panel.
  add(Panel3D2);

  // Subject-name panel and its table (the load formats the header).
  add(PanelPrzed);

  // Note box: above the panels.
  UwagaText.setWidth(3615);
  UwagaText.setHeight(4095);
  UwagaText.setMultiLine(true);
  UwagaText.setLocked(true);
  UwagaText.setScrollBars(2);
  UwagaText.setAlignment(2);
  UwagaText.setBackColor(platform::colour::White);
  UwagaText.setForeColor(kolor::Granat);
  platform::Font duza;
  duza.size = 9.75;
  UwagaText.setFont(duza);
  UwagaText.setVisible(false);
  add(UwagaText);

  // Menu bar.
  for (MenuItem* m : {&odklas, &sep1, &zapklas, &sep2, &wydruklisty, &druki, &export_do_exela, &sep3, &nazwyprzed})
    plan.add(*m);
  // druki is itself an entry of plan, so these two form a submenu.
  druki.add(drukowanie);
  druki.add(wydruki);
  for (MenuItem* m : {&daneklas, &sep4, &danenaucz, &sep5, &danelekcje}) dane.add(*m);
  for (MenuItem* m : {&ukladrecz, &sep6, &przedmioty}) ukladplan.add(*m);
  widok.add(tlo);
  widok.add(litery);
  // The bar keeps addresses of members, so the window must stay where it was built.
  for (MenuItem* m : {&plan, &dane, &ukladplan, &widok, &blokada, &pomoc, &blokada_usun, &nadgodziny, &wyj})
    menuBar().push_back(m);
  zapklas.setEnabled(false);
  wydruklisty.setEnabled(false);
  drukowanie.setVisible(false);
  export_do_exela.setVisible(false);
  export_do_exela.setEnabled(false);
  danenaucz.setEnabled(false);
  danelekcje.setEnabled(false);
  ukladplan.setEnabled(false);
  widok.setVisible(false);
  widok.setEnabled(false);
}

std::vector<platform::Control*> PLANY::paneleNarzedzi() { return {&PanelPrzed, &exel, &uwaga, &UwagaText}; }

std::vector<platform::Control*> PLANY::wyjsciaWydruku() {
  return {&wydruk_plik, &export_exel, &naucz_przed, &klasy_przed};
}

std::vector<platform::Control*> PLANY::polaInformacji() { return {&Text3, &text3_bis}; }

// Covers wyjsciaWydruku and polaInformacji completely, but of paneleNarzedzi only exel and uwaga.
// PanelPrzed, UwagaText and the day grids are not hidden through this list.
std::vector<platform::Control*> PLANY::ekranyPlanu() {
  return {&wydruk_plik, &export_exel, &exel,      &klasy_przed, &naucz_przed, &uwaga,    &usunac,
          &Text3,       &text3_bis,   &Command2,  &Command3,    &Command6,    &Command9, &Command11,
          &Command10,   &uwaga2,      &blok,      &Panel3d5,    &grid,        &Command1, &klawisz_druk,
          &koniec_grid};
}

// Earlier visibility is not recorded, so callers must show again whatever they need.
void ukryj(const std::vector<platform::Control*>& lista) {
  for (platform::Control* c : lista) c->setVisible(false);
}

}  // namespace app
