/*
 * Builds the overtime window: the constructor sets up every control with its colours, font,
 * caption and starting place, then hangs the controls on the frame or on the form itself. The
 * helpers etykieta, pole and linia give a control its common look, and whatever differs is set
 * after them. The legend, the hint, the range panel, the workbook note and the clearing button
 * start hidden. All measures are in twips.
 */
#include "overtime/godziny.h"

#include "platform/cp1250.h"
#include "shell/kolory.h"

namespace overtime {

namespace {

constexpr platform::Colour kTlo = shell::kolor::Pomaranczowy;  // &H0080C0FF
constexpr platform::Colour kPola = shell::kolor::Jasny;
constexpr platform::Colour kLitery = shell::kolor::Granat;
// The lowest byte is red, so this is pure red.
constexpr platform::Colour kCzerwony = 0x000000FF;
constexpr platform::Colour kLinia = shell::kolor::Granat;

platform::Font verdana(bool pogrubiona = false, double rozmiar = 8.25) {
  platform::Font f;
  f.name = "Verdana";
  f.size = rozmiar;
  f.bold = pogrubiona;
  f.charset = 238;
  return f;
}

// Sets the place, caption, both colours, font and alignment at once. A label that needs another
// colour or a bold font must get it after this call, or it is overwritten here. The caption is
// given in UTF-8 and converted to code page 1250.
void etykieta(Label& l, const char* utf8, double x, double y, double w, double h, int wyrownanie = 0) {
  l.move(x, y, w, h);
  l.setCaption(platform::cp1250(utf8));
  l.setBackColor(kTlo);
  l.setForeColor(kLitery);
  l.setFont(verdana());
  l.setAlignment(wyrownanie);
}

// Text boxes share one height, 285; dlugosc goes to setMaxLength as it is.
void pole(TextBox& t, double x, double y, double w, int dlugosc = 0) {
  t.move(x, y, w, 285);
  t.setBackColor(kPola);
  t.setForeColor(kLitery);
  t.setFont(verdana());
  t.setMaxLength(dlugosc);
}

void linia(Picture& p) {
  p.setBackColor(kLinia);
  p.move(0, 0, 30, 30);
}

}  // namespace

// The menu item's caption is itself the record of the mode, so a change to that text must be made
// here too, or the automatic mode is no longer recognised.
bool Godziny::automatyka() const { return automat.caption() == "&Automatyka"; }

Godziny::Godziny() : platform::Form("godziny") {
  setCaption("rozliczenie nadgodzin");
  setBackColor(kTlo);
  setForeColor(kLitery);
  setFont(verdana());
  setBorderStyle(3);
  // The title bar gets no buttons; the button captioned "Zamknij" below stands in for them.
  setControlBox(false);
  setMaxButton(false);
  setMinButton(false);
  move(0, 570, 11910, 6405);
  // Inner size: the frame, the caption and the menu bar taken off.
  setScaleSize(11910 - 2 * 45, 6405 - 2 * 45 - 375 - 300);
  setVisible(false);

  // The frame that holds the statement.
  Panel3D1.move(0, 420, 11910 - 100, scaleHeight() - 450);
  Panel3D1.setBackColor(kTlo);
  Panel3D1.setForeColor(kLitery);
  Panel3D1.setFont(verdana());

  etykieta(Label1, "Wykaz godzin ponadwymiarowych", 200, 90, 11910 - 400, 330, 2);
  // Set after etykieta, which has just given the label the plain 8.25 font.
  Label1.setFont(verdana(true, 12));

  // The header: name, code, month and date; weekly hours, etat, work days.
  const double r1 = 560, r2 = 980;
  etykieta(Label2(0), "imię i nazwisko:", 200, r1 + 30, 1500, 255, 1);
  // The name goes in label, not in Text1: Label2(0) belongs to label, and each further Label2(i)
  // to Text1(i). The loops over Text1 therefore start at 1.
  pole(label, 1750, r1, 2700);
  etykieta(Label2(1), "kod:", 4550, r1 + 30, 450, 255, 1);
  pole(Text1(1), 5050, r1, 500, 2);
  etykieta(Label2(2), "miesiąc:", 5650, r1 + 30, 800, 255, 1);
  pole(Text1(2), 6500, r1, 1800);
  etykieta(Label2(6), "data:", 8400, r1 + 30, 500, 255, 1);
  pole(Text1(6), 8950, r1, 1300);
  etykieta(Label2(3), "wymiar zatrudnienia:", 200, r2 + 30, 1900, 255, 1);
  pole(Text1(3), 2150, r2, 450, 2);
  // The weekly hours start at 18.
  Text1(3).setText("18");
  etykieta(Label2(4), "etat:", 2700, r2 + 30, 550, 255, 1);
  pole(Text1(4), 3300, r2, 450, 2);
  etykieta(Label2(5), "dni pracy:", 3850, r2 + 30, 1000, 255, 1);
  pole(Text1(5), 4900, r2, 450, 2);

  // The column group headers above the grid; Saturday's is empty and bold.
  const char* naglowki[] = {"od-do", "poniedziałek", "wtorek", "środa", "czwartek", "piątek", "", "łącznie",
                            "rozliczenie godzin"};
  for (int i = 0; i <= 8; ++i) {
    // The headers all get the same place and width here; only the captions tell them apart.
    etykieta(dni(i), naglowki[i], 0, 3000, 1285, 255, 2);
    dni(i).setBackColor(kPola);
    dni(i).setBorderStyle(1);
  }
  dni(6).setFont(verdana(true));

  grid1.setRows(7);
  // As many columns as a week line of PlikExela has fields: the dates, four for each of six days
  // and six totals, 1 + 24 + 6 = 31.
  grid1.setCols(31);
  grid1.setFixedRows(1);
  grid1.setFixedCols(0);
  // Seven rows of 190 twips fit between the column headers and the arrows.
  grid1.move(100, 0, 0, 7 * 190 + 30);
  grid1.setBackColor(platform::colour::White);
  grid1.setForeColor(kLitery);
  grid1.setBackColorFixed(kPola);
  grid1.setForeColorFixed(kLitery);
  grid1.setFont(verdana(false, 7));
  grid1.setScrollBars(0);
  for (int r = 0; r < 7; ++r) grid1.setRowHeight(r, 190);

  const char* sumy[] = {"razem:", "", "", ""};
  for (int i = 0; i <= 3; ++i) {
    // razem(0) is the right-aligned caption "razem:"; razem(1) to razem(3) are the white, bordered
    // boxes for the values.
    etykieta(razem(i), sumy[i], 0, 0, 590, 255, i == 0 ? 1 : 2);
    if (i > 0) {
      razem(i).setBackColor(platform::colour::White);
      razem(i).setBorderStyle(1);
    }
  }
  razem(0).setWidth(600);

  for (int k = 0; k <= 9; ++k) linia(Picture1(k));
  for (Picture* p : {&Picture2, &Picture3, &Picture4, &Picture5}) linia(*p);
  for (int k : {2, 3, 4}) Picture1(k).setEnabled(false);

  // Arrows, "Zamknij" and the hidden clearing button.
  strzalka(0).setPicture("strzalka_lewo");
  strzalka(1).setPicture("strzalka_prawo");
  strzalka(0).move(300, 0, 540, 375);
  strzalka(1).move(900, 0, 540, 375);
  Command3D1.setCaption("Zamknij");
  Command3D1.move(1600, 0, 1200, 375);
  for (Button* b : {&strzalka(0), &strzalka(1), &Command3D1, &Command3D2}) {
    b->setBackColor(kPola);
    b->setForeColor(kLitery);
    b->setHoverBackColor(kTlo);
    b->setHoverForeColor(kLitery);
    b->setFont(verdana(true));
  }
  strzalka(0).setToolTip(platform::cp1250("poprzedni nauczyciel"));
  strzalka(1).setToolTip(platform::cp1250("następny nauczyciel"));
  Command3D2.setCaption("Nowe zestawienie");
  Command3D2.move(3000, 0, 1800, 375);
  Command3D2.setVisible(false);

  // The legend, over the header while it is shown.
  Panel3d4.setBackColor(kPola);
  Panel3d4.setForeColor(kLitery);
  Panel3d4.move(0, 0, 3600, 1150);
  etykieta(Label3, "zw-zwolnienia", 120, 90, 3360, 240);
  etykieta(Label4, "pl-lekcje planowane", 120, 330, 3360, 240);
  etykieta(Label5, "k-kółka        n-nie odbyły się", 120, 570, 3360, 240);
  etykieta(Label6, "z-zastępstwa lub l. dodatkowe", 120, 810, 3360, 240);
  for (Label* l : {&Label3, &Label4, &Label5, &Label6}) {
    // Replaces the window's background that etykieta has set, so that the labels blend into the
    // legend.
    l->setBackColor(kPola);
    Panel3d4.add(*l);
  }
  Panel3d4.setVisible(false);

  // The hint, red, above the date column.
  etykieta(Panel3D2, "Po wpisaniu daty, naciśnij ENTER.", 200, 2650, 4500, 255);
  Panel3D2.setForeColor(kCzerwony);
  Panel3D2.setFont(verdana(true));
  Panel3D2.setVisible(false);

  // The teacher range of the clipboard text.
  Panel3D3.setBackColor(kTlo);
  Panel3D3.setForeColor(kLitery);
  Panel3D3.move(5650, 0, 2650, 1000);
  etykieta(Label7, "kopiowanie listy nauczycieli", 100, 60, 2450, 255);
  Option3d1.setCaption("od 1 do 70");
  Option3d2.setCaption("od 71 do 100");
  Option3d1.move(150, 360, 2300, 255);
  Option3d2.move(150, 650, 2300, 255);
  // setGroup is handed the address of this member, not a list of its own, so zakres_ must be
  // filled with both buttons and live as long as they do.
  zakres_ = {&Option3d1, &Option3d2};
  for (platform::OptionButton* o : zakres_) {
    o->setBackColor(kTlo);
    o->setForeColor(kLitery);
    o->setFont(verdana());
    o->setGroup(&zakres_);
  }
  // The range 1 to 70 is the starting choice, set once both buttons are in the group.
  Option3d1.setValue(true);
  Panel3D3.add(Label7);
  Panel3D3.add(Option3d1);
  Panel3D3.add(Option3d2);
  Panel3D3.setVisible(false);

  // The embedded workbook, and the note shown in its place while the main
  // window's workbook is open.
  OLE1.setObjectClass("Excel.Sheet.8");
  OLE1.move(10450, r1, 1100, 705);
  OLE1.setToolTip("Excel");
  etykieta(infoOle, "Przechodź do Excela naciskając lewy ALT+TAB", 9000, r2, 2550, 540, 2);
  infoOle.setBorderStyle(1);
  infoOle.setVisible(false);

  // The read and save buttons at the top left, above the frame.
  const char* obrazy[] = {"folder", "dyskietka"};
  for (int i = 0; i <= 1; ++i) {
    pic(i).move(120 + 420 * i, 60, 345, 330);
    // Each image has a second copy, 15 twips further right and down and hidden at the start: for
    // the folder 135, 75 against 120, 60.
    pik2(i).move(120 + 420 * i + 15, 75, 345, 330);
    pic(i).setPicture(obrazy[i]);
    pik2(i).setPicture(obrazy[i]);
    pic(i).setTransparent(true);
    pik2(i).setTransparent(true);
    pik2(i).setVisible(false);
  }
  pic(0).setToolTip(platform::cp1250("Odczyt danych"));
  pic(1).setToolTip(platform::cp1250("Zapis danych"));

  // What lies where: the frame holds all but the menu, the clearing button
  // and the image buttons.
  for (int i = 0; i <= 6; ++i) Panel3D1.add(Label2(i));
  Panel3D1.add(Label1);
  Panel3D1.add(label);
  for (int i = 1; i <= 6; ++i) Panel3D1.add(Text1(i));
  for (int i = 0; i <= 8; ++i) Panel3D1.add(dni(i));
  Panel3D1.add(grid1);
  for (int k = 0; k <= 9; ++k) Panel3D1.add(Picture1(k));
  for (Picture* p : {&Picture2, &Picture3, &Picture4, &Picture5}) Panel3D1.add(*p);
  for (int i = 0; i <= 3; ++i) Panel3D1.add(razem(i));
  Panel3D1.add(strzalka(0));
  Panel3D1.add(strzalka(1));
  Panel3D1.add(Command3D1);
  Panel3D1.add(OLE1);
  Panel3D1.add(infoOle);
  Panel3D1.add(Panel3D2);
  Panel3D1.add(Panel3D3);
  Panel3D1.add(Panel3d4);
  add(Panel3D1);
  add(Command3D2);
  for (int i = 0; i <= 1; ++i) {
    add(pic(i));
    add(pik2(i));
  }

  // The menu bar holds pointers to this form's own members, in the order of the list, so the items
  // must stay where they are while the form is in use.
  for (MenuItem* m : {&od_zap[0], &od_zap[1], &legenda, &automat, &info}) menuBar().push_back(m);
}

}  // namespace overtime
